/*
 * Sets up the scene's fixed parts at construction: the network cover, the observers for alerts and
 * tips, and a ring of touch-catching panels. Other layers come and go through addLayer and
 * removeLayer, which share one counter per band that decides both touch priority and z-order. Tip
 * events end in nodes added to this scene, and only while it is the running one.
 */
#include "toolkit/VNScene.h"

#include "data/items/PropMes.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/scene/Director.h"
#include "net/Net.h"
#include "toolkit/CoverageLayer.h"
#include "toolkit/EquipmentTip.h"
#include "toolkit/Popups.h"
#include "toolkit/ToolkitHooks.h"
#include "toolkit/VNTips.h"

namespace vorn {
namespace {

constexpr int kGuardZOrder = 128;
constexpr float kGuardDepth = 1000;

struct NetworkAlert {
    Event event;
    void (Net::*show)();
};

constexpr NetworkAlert kNetworkAlerts[] = {
    {Event::ConnectionFailed, &Net::showAlert},
    {Event::ClientTooOld, &Net::UpdateClient},
    {Event::ClientTooNew, &Net::TooNew},
    {Event::SessionInvalid, &Net::UnValideSession},
    {Event::Kicked, &Net::KickDown},
};

// Guards the unchecked indexing of m_nextPriority in addLayer and removeLayer.
bool isBand(TouchPriority band) {
    return band >= MODULE_LAYER && band <= NET_LAYER;
}

// True means that the hook has dealt with the shortage, and showTips then leaves out the error
// text. Other codes give false and so show their text.
bool offerRefillFor(RetCode code) {
    if (code == RetCode::E_NOT_ENOUGH_STAMINA) return toolkitHooks().offerRefill(ToolkitHooks::Refill::Stamina);
    if (code == RetCode::E_NOT_ENOUGH_ENERGY) return toolkitHooks().offerRefill(ToolkitHooks::Refill::Energy);
    return false;
}

}  // namespace

VNScene* VNScene::create() {
    return engine::make<VNScene>();
}

VNScene* VNScene::running() {
    return dynamic_cast<VNScene*>(engine::Director::instance().runningScene());
}

VNScene::VNScene() {
    addLayer(CoverageLayer::create(), NET_LAYER);
    forwardNetworkAlerts();
    observe(Event::ErrorTip, [this](auto* payload) { showTips(RetCode(payloadInt(payload))); });
    observe(Event::TextTip, [this](auto* payload) { showTextTips(payloadText(payload)); });
    observe(Event::ItemTip, [this](auto* payload) { showTextPropTips(payloadAs<PropMes>(payload)); });
    addGuardLayer();
}

void VNScene::addLayer(engine::Layer* layer, TouchPriority band) {
    if (!layer || !isBand(band)) return;

    // Counted first, because a layer may open another one as it enters.
    const int priority = m_nextPriority[band]--;
    layer->setTouchPriority(priority);
    // Priorities count down, so a later layer lies above an earlier one in its band: with the
    // counter at -10, the first gets priority -10 and z-order 10, the next -11 and 11.
    addChild(layer, -priority);
}

void VNScene::removeLayer(engine::Layer* layer, TouchPriority band) {
    // The parent check keeps a second removal, or a layer that was never added, from raising the
    // band's counter.
    if (!layer || !isBand(band) || layer->parent() != this) return;

    ++m_nextPriority[band];
    removeChild(layer);
}

void VNScene::keyBackClicked() {
    post(Event::BackKeyPressed);
}

// The back key is bound from the end of entering to the start of leaving, and onExitStarted
// unbinds it by the same owner, this.
void VNScene::onEnterFinished() {
    engine::Director::instance().backKey().add(this, [this] { keyBackClicked(); });
}

void VNScene::onExitStarted() {
    engine::Director::instance().backKey().remove(this);
}

// Every live scene forwards these; the network layer sees to it that only one alert shows.
void VNScene::forwardNetworkAlerts() {
    for (const NetworkAlert& alert : kNetworkAlerts) {
        // The lambda may hold the entry by reference because the table is static and outlives the
        // loop. Net's instance is looked up when an alert arrives, not here.
        engine::NotificationCenter::instance().addObserver(
            this, NotificationId(alert.event).name(), [&alert] { (Net::getInstance()->*alert.show)(); }, this);
    }
}

// Takes the touches that land on the black bars, which widgets parked beyond the design area would otherwise get.
void VNScene::addGuardLayer() {
    auto* guard = WidgetLayer::create();
    // Added directly instead of through addLayer, so it uses up no band's number. Its -128 lies
    // below the first priority of each band, the lowest of which is -125.
    guard->setTouchPriority(-kGuardZOrder);
    addChild(guard, kGuardZOrder);

    const auto [width, height] = engine::designSize();
    // Four strips, each 1000 deep and sharing an edge with the design area; the left one runs from
    // x = -1000 to 0 over the full height.
    const Rect margins[] = {{-kGuardDepth, 0, kGuardDepth, height},
                            {width, 0, kGuardDepth, height},
                            {0, height, width, kGuardDepth},
                            {0, -kGuardDepth, width, kGuardDepth}};
    for (const Rect& margin : margins) {
        auto* panel = Layout::create(margin.size);
        panel->setPosition(margin.origin);
        panel->setTouchable(true);
        guard->addChild(panel, kGuardZOrder);
    }
}

void VNScene::showTips(RetCode code) {
    // The running check comes first, so a scene that is not on stage neither offers a refill nor
    // shows a text.
    if (isRunning() && !offerRefillFor(code)) showTextTips(localized(std::to_string(static_cast<int>(code))));
}

void VNScene::showTextTips(const std::string& text) {
    if (isRunning()) addChild(VNTips::create(text), VNTips::kZOrder);
}

void VNScene::showTextPropTips(const PropMes* item) {
    if (!isRunning() || !item) return;

    const EquipmentsConfig* config = EquipmentsConfigManager::getInstance()->getConfigByID(item->getId());
    if (!config) return;

    // The quality's name is itself a localized text, found by number: quality 3 looks up
    // "Equip_level_3". Equipment then gets its own tip besides the text.
    const std::string quality = localized(formatText("Equip_level_%d", config->quality));
    showTip(localized("worldmap_getEquip", quality, config->name));
    if (config->isEquipment()) addChild(EquipmentTip::create(*item, *config), VNTips::kZOrder);
}

}  // namespace vorn
