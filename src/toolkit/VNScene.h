#pragma once

#include <array>

#include "base/Notifications.h"
#include "base/RetCode.h"
#include "engine/scene/Scene.h"
#include "toolkit/TouchPriority.h"

namespace engine {
class Layer;
}

class PropMes;

namespace vorn {

/// The scene that every screen lives in. It stacks layers in bands, so that what is drawn on top is touched first,
/// and it shows the network cover, the network alerts and the tips.
class VNScene : public Observing<engine::Scene> {
public:
    static VNScene* create();
    /// The running scene, or null when that is of another kind.
    static VNScene* running();

    VNScene();

    /// A null layer or an unknown band is ignored. A layer is removed from the band that it was added to.
    void addLayer(engine::Layer* layer, TouchPriority band);
    void removeLayer(engine::Layer* layer, TouchPriority band);
    /// The touch priority that the band's next layer gets; its z-order is the negative of that.
    int nextPriority(TouchPriority band) const { return m_nextPriority.at(band); }

    void keyBackClicked();

protected:
    void onEnterFinished() override;
    void onExitStarted() override;

private:
    void forwardNetworkAlerts();
    void addGuardLayer();

    bool isRunning() const { return running() == this; }
    void showTips(RetCode code);
    void showTextTips(const std::string& text);
    void showTextPropTips(const PropMes* item);

    // By band. Plain counts: after a removal out of order, two layers can share a priority.
    std::array<int, NET_LAYER + 1> m_nextPriority{0, 0, -10, -100, -120, -121, -125};
};

}  // namespace vorn
