#pragma once

#include <cstdint>
#include <string>

// The lines of the statistics report, which shows where new players drop out. Another thread posts them.

enum class NewerLoginPhase : int { SceneOpened = 0, LoginShown = 1, EnterPressed = 2, Registered = 3 };

enum class BattlePhase : int {
    ChallengePressed = 1,
    BattleEntered = 2,
    ReinforcementsAsked = 3,
    ReinforcementsDialogClosed = 4,
    QuickTimeDone = 5,
    BattleFinished = 6,
    BackOnMissions = 7,
    ReinforcementsShown = 8,
    ReinforcementsArrived = 9,
    QuickTimeSkipped = 10,
    WinShown = 11,
    LoseShown = 12,
    BattleLeft = 13,
    WentToShop = 14,
    GaveUp = 15,
};

void sendSelfStatics(std::string line);

// `phone` is the device's maker and `os` its system version.
void selfBuildStaticsPhone(std::uint64_t uid, const std::string& phone, const std::string& os);
void selfBuildNewUser(const std::string& phone, const std::string& os, NewerLoginPhase phase);
// Only beginners are followed: nothing is sent above level 6.
void selfBuildStaticsBattle(std::uint64_t uid, int mission, BattlePhase phase, int level);

// The same three, for this device and the signed-in player.
void reportPhone(std::uint64_t uid);
void reportNewUser(NewerLoginPhase phase);
void reportBattlePhase(int mission, BattlePhase phase);
