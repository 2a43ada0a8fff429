// How the smithy shows that an upgrade or a power-up has worked.
#include "engine/action/Actions.h"
#include "engine/core/Values.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Skeleton.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/EquipGrowupUI.h"

namespace {

using namespace engine::actions;

constexpr float kLeadInSeconds = 0.01f;
// About 0.83 seconds, so an upgrade of three levels plays for some 2.5 seconds.
constexpr float kSecondsPerLevel = 50 / 60.0f;  // one blow of the smith's hammer
constexpr float kPowerUpSeconds = 1.5f;
// An alpha of 204 out of 255 covers four fifths of what lies beneath.
constexpr Color4 kDimming{0, 0, 0, 204};

// Drawn into the dimming, it leaves a fifth of it.
Sprite* lightPatch(const char* frame, const Widget* over) {
    Sprite* patch = Sprite::createWithFrame(frame);
    // The patch's own colour counts for nothing; what is already there is multiplied by one minus
    // its alpha. Over the dimming that is 1 - 0.8 = 0.2, which brings an alpha of 204 down to
    // about 41.
    patch->setBlend({engine::BlendFactor::Zero, engine::BlendFactor::OneMinusDestinationAlpha});
    patch->setPosition(over->worldCenter());
    return patch;
}

}  // namespace

// The levels go into the bag one blow at a time, or all at once on a tap.
void EquipGrowupUI::CallbackMixSuccess(const engine::Array* levels) {
    // An empty list must stop here, because the last level is fetched at size() - 1.
    if (!levels || levels->empty()) return;

    Layout* panel = Layout::create(size());
    panel->setName("upgradeResult");
    // The tap handler and the steps hold their levels by reference count, since they run after
    // this call, when the list may be gone.
    const RefPtr<PropMes> lastLevel = levels->at<PropMes>(levels->size() - 1);
    panel->addChild(makeDimmingCover());

    Skeleton* smith = Skeleton::create("EquipmentUpgrading_Blacksmith");
    smith->setPosition({320, isTallDisplay() ? 765 : 660});
    smith->play(0, Skeleton::Loop::Once);
    panel->addChild(smith, 1);

    Screen* layer = Screen::create();
    layer->addChild(panel);
    // The panel is a child of the layer, so the plain layer pointer held by its tap handler stays
    // good for as long as the panel can be tapped.
    bindTap(panel, [=] { CallbackInstantFinish(layer, lastLevel); });

    std::vector<engine::Action*> steps{delay(kLeadInSeconds)};
    for (std::size_t index = 0; index < levels->size(); ++index) {
        const RefPtr<PropMes> level = levels->at<PropMes>(index);
        // Each level goes in only after its blow, and the refresh follows it so that the smithy
        // shows that level.
        steps.insert(steps.end(),
                     {call(CallbackPlayUpgradeSound), delay(kSecondsPerLevel),
                      call([level] { CallbackPushNewItem(level); }), call([] { post(Event::RefreshSmithy); })});
    }
    steps.push_back(call([layer] { CallbackremovePopLayer(layer); }));
    layer->runAction(sequence(steps));
    openPopup(layer);
}

// All is dimmed but the slot and the attributes.
Node* EquipGrowupUI::makeDimmingCover() const {
    const Widget* attributes = m_upgradePanel->find("blackbackground");
    Sprite* overAttributes = lightPatch("common_littleWhite.png", attributes);
    // Stretched to the size of the attributes, while the patch over the slot keeps the size of its
    // frame.
    overAttributes->setSize(attributes->size());

    auto* cover = engine::RenderTexture::create(size());
    cover->render({lightPatch("equipmentBack1.png", m_upgradeSlot), overAttributes}, kDimming);
    cover->setPosition(size().center());
    return cover;
}

void EquipGrowupUI::CallbackPlayUpgradeSound() {
    playSound("sound_powerup");
}

void EquipGrowupUI::CallbackPushNewItem(PropMes* item) {
    if (item) playerBag().addNewEquip(item);
}

// Puts in the last level directly, so the levels not yet played never enter the bag.
void EquipGrowupUI::CallbackInstantFinish(Screen* layer, PropMes* lastLevel) {
    CallbackPushNewItem(lastLevel);
    CallbackremovePopLayer(layer);
    post(Event::RefreshSmithy);
}

void EquipGrowupUI::CallbackremovePopLayer(Screen* layer) {
    // Stopped before closing, or a step still waiting could put an earlier level in after the last
    // one.
    layer->stopAllActions();
    closePopup(layer);
}

void EquipGrowupUI::CallbackPowerupSuccess() {
    playSound("sound_quencing");

    Skeleton* light = Skeleton::create("Powerupqianghua");
    light->play();
    Widget* effect = Widget::create();
    effect->addChild(light);
    // The effect runs its own removal, so the pointer held by the step is good when the step
    // comes.
    effect->runAction(sequence({delay(kPowerUpSeconds), call([effect] { CallbackRemoveItemSelf(effect); })}));
    m_powerUpPanel->find("ImageView_451")->addChild(effect, -1);
}

void EquipGrowupUI::CallbackRemoveItemSelf(Widget* effect) {
    effect->removeFromParent();
    // The refresh waits for the light to end, so the new level shows about 1.5 seconds after the
    // success arrives.
    post(Event::RefreshSmithy);
}
