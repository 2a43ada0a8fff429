#pragma once

#include "base/Feature.h"
#include "base/Notifications.h"

namespace engine {
class Skeleton;
}

// The animations that draw the eye to a feature which has just opened.
enum class UnlockEffectType : int {
    General = 0,  // a small mark on any button; the others light up one entry of a full screen
    HeroResearch = 1,
    HeroEvolution = 2,
    HeroAlchemy = 3,
    EquipmentGrowth = 4,
    GemWorkshop = 5,
    RushDungeon = 6,
    VersusDungeon = 7,
};

// What a look for newly opened features found.
struct NewUnlocks {
    bool anyNew = false;        // at least one of them is announced
    bool leadsToGuide = false;  // and a guide follows
};

// Says which features are open, by the rules of FunctionUnlockConfig.json, and announces those that open.
// A feature without a rule is closed.
class FunctionUnlockModule : public Model<FunctionUnlockModule> {
public:
    static constexpr bool kKeepsNoRole = true;  // it asks the player's level each time
    // Notes what is open at the login, so that none of it is announced.
    void startWork();

    // Remembers a cleared mission that a rule asks for as a finished guide.
    bool functionEnable(Feature id);
    bool functionAlreadyUnlock(Feature id) const;
    void showFunctionDisableAlert(Feature id) const;
    // What a feature's button asks first: true when it is open, else its locked text is shown.
    bool admits(Feature id);

    // Open, and not yet visited. See UnlockEffect for the usual way to act on it.
    bool sholdShowFunctionButtonUnlockEffect(Feature id);
    // Already playing; null for an unknown type.
    engine::Skeleton* getUnlockEffectByType(UnlockEffectType type) const;
    // A feature's screen calls this as it opens. Returns the id of the greeting that a first visit plays, or 0.
    unsigned enterTheUnlockUI(Feature id);

    NewUnlocks checkAllFunctionsHaveNewUnlock(bool useSecondText = false);

    // The line-up places of another player.
    bool onstage2Enable(int level) const;
    bool onstage3Enable(int level) const;
    // The highest speed step of a battle: 0, 1 or 2.
    int getBattleMaxSpeed();
    bool isTestUnlockAll() const { return false; }

private:
    friend Singleton;
    FunctionUnlockModule() = default;
};

inline FunctionUnlockModule& unlocks() {
    return *FunctionUnlockModule::getInstance();
}
