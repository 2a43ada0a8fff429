#pragma once

#include "base/Notifications.h"
#include "data/items/PropMes.h"

// The smithy's requests: upgrading equipment for gold, and powering it up with stones.
class EuipGrowupModule : public Model<EuipGrowupModule> {
public:
    // The answer's levels come with Event::EquipmentUpgraded; it is for the screen to put them into the bag.
    void requestUpgradeItem(const PropMes* target, const Props* consumed, bool autoUpgrade);
    void powerupRequest(const PropMes* item);

    // The equipment as it was when last sent for a power-up.
    PropMes* getPowerUpE() const { return m_powerUpE; }
    void setPowerUpE(PropMes* item) { m_powerUpE = item; }
    void forgetRole() { m_powerUpE = nullptr; }

private:
    friend Singleton;
    EuipGrowupModule();

    void CallbackUpgradeItem(engine::Object* payload);
    void CallbackPowerup(engine::Object* payload);

    engine::RefPtr<PropMes> m_powerUpE;
};
