/*
 * Builds the report lines as key=value pairs joined by &, with cmd telling the kinds apart: 1 for
 * a device, 2 for a battle step, 3 for a step of the first login. The report functions gather the
 * device's or player's data, the build functions format it, and each line ends in
 * sendSelfStatics(), which hands it to the sending thread.
 */
#include "data/player/Statistics.h"

#include "base/Client.h"
#include "base/Format.h"
#include "base/Text.h"
#include "base/VNDeviceManager.h"
#include "data/player/UserInfo.h"
#include "net/SelfStaticThread.h"

namespace {

constexpr int kLastFollowedLevel = 6;

}  // namespace

void sendSelfStatics(std::string line) {
    SelfStaticThread::SharedThread()->AddAsyncData(std::move(line));
}

void selfBuildStaticsPhone(std::uint64_t uid, const std::string& phone, const std::string& os) {
    sendSelfStatics(formatText("cmd=1&uid=%u&phone=%s&os=%s&ver=%s", uid, stringEscape(phone), stringEscape(os),
                               getVersionString()));
}

void selfBuildStaticsBattle(std::uint64_t uid, int mission, BattlePhase phase, int level) {
    // Level 6 is still reported, level 7 is not.
    if (level > kLastFollowedLevel) return;
    sendSelfStatics(formatText("cmd=2&uid=%u&mission=%d&type=%d&level=%d&ver=%s&sub_ver=%d", uid, mission, phase, level,
                               getVersionString(), UserInfo::getInstance()->getSubVersion()));
}

// Carries no uid, since its phases begin before the player has registered.
void selfBuildNewUser(const std::string& phone, const std::string& os, NewerLoginPhase phase) {
    sendSelfStatics(formatText("cmd=3&phone=%s&os=%s&type=%d", stringEscape(phone), stringEscape(os), phase));
}

// The uid comes from the caller, while reportBattlePhase() takes it from UserInfo.
void reportPhone(std::uint64_t uid) {
    const auto* device = VNDeviceManager::getInstance();
    selfBuildStaticsPhone(uid, device->getDevicePlatform(), device->getSystemVersion());
}

void reportNewUser(NewerLoginPhase phase) {
    const auto* device = VNDeviceManager::getInstance();
    selfBuildNewUser(device->getDevicePlatform(), device->getSystemVersion(), phase);
}

void reportBattlePhase(int mission, BattlePhase phase) {
    const auto* player = UserInfo::getInstance();
    selfBuildStaticsBattle(player->getUserId(), mission, phase, player->getLevel());
}
