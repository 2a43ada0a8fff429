#pragma once

#include "base/Notifications.h"

/// Replays an attack that the player suffered, from the record that the battle module keeps, and marks an attack as
/// avenged once a revenge battle for it has been won.
class BeBattledModule : public Model<BeBattledModule> {
public:
    static constexpr bool kKeepsNoRole = true;  // the attacks are the battle module's
    /// The slot of BattleModule's ring. Sends nothing: the battle is simulated from the stored record.
    void playBattle(int index);

private:
    friend Singleton;
    BeBattledModule();

    static void CallbackshowBeatOver();
    static void CallbackbeatFinish();
    void CallbackRevengeOver();
};
