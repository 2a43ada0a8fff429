#pragma once

#include "base/Notifications.h"

class PropMes;

// The gem workshop's requests: punching a hole, setting and removing a gem, and combining three gems.
// Holes count from 0.
class DiamondWorkshopModule : public Model<DiamondWorkshopModule> {
public:
    static constexpr bool kKeepsNoRole = true;  // it only sends and relays
    void addHoleRequest(const PropMes* equipment);
    // False when the gem does not fit the hole, which is said in a tip and sent to nobody.
    bool setDiamondRequest(const PropMes* equipment, int hole, const PropMes* gem);
    void removeDiamondRequest(const PropMes* equipment, int hole);
    // The first gem decides what comes out.
    void combineRequest(const PropMes* first, const PropMes* second, const PropMes* third);

private:
    friend Singleton;
    DiamondWorkshopModule();

    void CallbackAddHole(engine::Object* payload);
    void CallbackSetDiamond(engine::Object* payload);
    void CallbackRemoveDiamond(engine::Object* payload);
    void CallbackCombine(engine::Object* payload);
};
