#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "data/tables/ItemKinds.h"

class Hero;
class Piece;
class PropMes;

// What is loaded after the user info, in the order in which it is asked for.
enum class LoginStep {
    Bag,
    Heroes,
    LinkHeroes,  // resolved against the heroes
    Friends,
    Skills,
    BattlePushes,
    Fragments,
    LoginRewards,
    LevelRewards,
    OnlineAward,
    ChargeActivity,
    MonthCard,
    Gift98,
    ScriptActivities,
    ClearChat,
    OwnedAvatars,
    WornAvatar,
    DungeonStars,
    FinishedGuides,
    HeroAttributes,
    ResetEquipmentPanel,
};

// What the player's state needs of the floors above it. Until a hook is filled, it does nothing.
struct DataHooks {
    // Each feature adds its own: dataHooks().loginSteps[LoginStep::Friends] = [] { ... };
    std::map<LoginStep, std::function<void()>> loginSteps;
    // What screens keep of a role, forgotten when a login brings another: a new role on another realm finds them as at
    // the first start. The same role logging in again keeps them. Models say so where they are made.
    std::vector<std::function<void()>> forgetRole;

    // Signing in
    std::function<int()> channelNumber = [] { return 0; };
    std::function<void()> showRoleCreation = [] {};
    std::function<void()> submitRoleToChannel = [] {};
    std::function<void(std::int64_t userId)> reportPhone = [](std::int64_t) {};
    std::function<void()> reportRegistration = [] {};

    // Where awards go
    std::function<PropMes*(int place)> itemAt = [](int) { return nullptr; };
    std::function<void(PropMes*)> addItem = [](PropMes*) {};
    std::function<void(Hero*)> addHero = [](Hero*) {};
    std::function<Piece*(PieceType, int place)> fragmentsAt = [](PieceType, int) { return nullptr; };
    std::function<void(Piece*)> addFragments = [](Piece*) {};
    std::function<void(int partId)> addAvatarPart = [](int) {};
    std::function<int()> skillPotions = [] { return 0; };
    std::function<void(int total)> setSkillPotions = [](int) {};

    std::function<bool(const Hero*)> isHeroLinked = [](const Hero*) { return false; };
};

DataHooks& dataHooks();
