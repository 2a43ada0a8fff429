/*
 * Shows one skill as a bottle and passes its touches on to the owner's handlers. create builds the
 * layout, and initUI then sets the skill, connects the touches and makes the lock. A release
 * inside reaches released, which may open the upgrade popup; a cancelled touch just shrinks the
 * bottle and reports the release.
 */
#include "features/heroes/ui/SkillBottleUI.h"

#include "data/tables/SkillConfigManager.h"
#include "engine/action/Actions.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/heroes/ui/SkillUpgradeUI.h"

namespace {

using namespace engine::actions;

constexpr float kPressSeconds = 0.1F;
constexpr float kPulseSeconds = 0.2F;

}  // namespace

SkillBottleUI* SkillBottleUI::create() {
    return engine::make<SkillBottleUI>();
}

SkillBottleUI::SkillBottleUI() {
    setName("skillBottle");
    // The bottle stands on its middle.
    Widget* root = addFixedLayout("res/Module/Skill/SkillBottleUI_1.ExportJson");
    // Minus half the layout's size: 120 by 200 gives (-60, -100).
    m_corner = Vec2{root->size().width, root->size().height} / -2;
    root->setPosition(m_corner);
    // Nothing in this class turns the detail on again, so it stays off for the life of this
    // bottle.
    observe(Event::DisableSkillDetail, [this] { m_showsDetail = false; });
}

void SkillBottleUI::initUI(int skillId, int /*exp*/, bool /*flag*/) {
    m_skillId = skillId;
    const auto* skills = SkillConfigManager::GetInstance();
    setImage("skillIcon", skills->getIconName(skillId));
    setLevel(skills->getLevel(skillId));

    Widget* touchArea = find("bottleImage");
    touchArea->setTouchable(true);
    touchArea->onPress([this, touchArea] {
        // Ends a scaling still under way, so that two do not pull against each other.
        touchArea->stopAllActions();
        touchArea->runAction(scaleTo(kPressSeconds, 1.1F));
        emit(m_onStart, this);
    });
    touchArea->onMove([this] { emit(m_onMove, this); });
    touchArea->onRelease([this] { released(); });
    touchArea->onCancel([this, touchArea] {
        touchArea->stopAllActions();
        touchArea->runAction(scaleTo(kPressSeconds, 1));
        emit(m_onRelease, this);
    });

    // initUI may run again for another skill, and the old lock would otherwise remain under the
    // new one.
    if (m_lockImage) m_lockImage->removeFromParent();
    m_lockImage = addImage(getImage(), "common_skillUnLock.png", {0, 35});
    m_lockImage->setName("lockImage");
    m_lockImage->setZOrder(1000);
    m_lockImage->setVisible(false);
}

void SkillBottleUI::released() {
    Widget* touchArea = find("bottleImage");
    touchArea->stopAllActions();
    touchArea->runAction(scaleTo(kPressSeconds, 1));
    // Holds a reference to the end of the method, so that m_onRelease can still be called if
    // opening the popup makes others let go of the bottle.
    const RefPtr self(this);
    if (m_touchEnable) {
        playClickSound();
        if (m_showsDetail) {
            auto* popup = SkillUpgradeUI::create();
            popup->setID(m_skillId, SkillUpgradeUI::kBackpackSkill);
            openPopup(popup);
        }
    }
    emit(m_onRelease, this);
}

void SkillBottleUI::setLevel(int level) {
    setText("levelTabel", level);
}

void SkillBottleUI::setLevelVisible(bool visible) {
    setVisible("LevelIcon", visible);
    setVisible("levelTabel", visible);
}

void SkillBottleUI::setIsShowUnlockImage(bool shown) {
    if (m_lockImage) m_lockImage->setVisible(shown);
}

void SkillBottleUI::setAnimation() {
    // There is no lock before initUI.
    if (!m_lockImage) return;
    m_lockImage->setVisible(false);
    // A call in mid-pulse drops the pending step and starts over. The lock appears after 0.2 + 0.2
    // = 0.4 seconds, even if it was hidden before.
    stopAllActions();
    runAction(sequence(
        {scaleTo(kPulseSeconds, 1.3F), scaleTo(kPulseSeconds, 1), call([this] { m_lockImage->setVisible(true); })}));
}
