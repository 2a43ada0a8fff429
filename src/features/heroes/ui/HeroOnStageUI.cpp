/*
 * Drops the line-up pop-up in from the top and lets the player put a hero into each open place. A
 * tap on a place opens one shared picker, where choosing a hero only previews it; the confirm
 * button sends the change to HeroesModule, and the LineUpChanged event then hides the picker and
 * plays a celebration. m_slot joins these steps: it is set when the picker opens and read by the
 * preview, the confirm button and the power refresh. The pop-up refuses to close until its
 * entrance has ended.
 */
#include "features/heroes/ui/HeroOnStageUI.h"

#include "base/Format.h"
#include "base/Look.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroCardPicture.h"
#include "features/heroes/ui/HeroSelectPanel.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/ui/UnlockEffect.h"
#include "scene/SceneController.h"
#include "toolkit/VNAlertView.h"

namespace {

using namespace engine::actions;
using hero_ui::runAfter;

// The entrance and the exit each last the sum of these two, 0.8 seconds. The timers that allow
// closing and that remove the pop-up wait for the same sum, so a change here keeps moves and
// timers in step.
constexpr float kDropSeconds = 0.5F;
constexpr float kSettleSeconds = 0.3F;
constexpr float kOvershoot = 20;
constexpr float kHiddenBoardY = 1230;
constexpr int kVeilOpacity = 128;
constexpr float kCelebrationSeconds = 1.08F;

constexpr float kLinkSignX = 480;
constexpr float kLinkSignParkedY = 1150;
constexpr float kLinkSignShownY = 1030;
constexpr float kLinkSignGoneY = 1180;

HeroesModule& heroes() {
    return *HeroesModule::getInstance();
}

void nextGuideStep() {
    guides().postFinishStepNotification(Event::GuideNextStep);
}

// Falls past its place and springs back.
engine::Action* drop(Vec2 place) {
    // For a place at y 500 the board falls to 480 in 0.5 seconds, then rises to 500 in 0.3.
    return sequence(
        {easeInOut(moveTo(kDropSeconds, place - Vec2{0, kOvershoot}), 2), easeInOut(moveTo(kSettleSeconds, place), 2)});
}

}  // namespace

HeroOnStageUI* HeroOnStageUI::create() {
    return engine::make<HeroOnStageUI>();
}

bool HeroOnStageUI::heroOnstageUnlocked(int slot) {
    // Only places 1 and 2 depend on an unlock; place 0 is open from the start.
    if (slot == 1) return unlocks().functionEnable(Feature::SecondLineUpSlot);
    if (slot == 2) return unlocks().functionEnable(Feature::ThirdLineUpSlot);
    return true;
}

HeroOnStageUI::HeroOnStageUI() {
    useResource("res/Module/HeroOnStageUI/HeroOnStageUI0.plist");
    useResource("res/Module/HeroesMainUI/effect/SkillAniriyaoshifajineng0.plist");
    useResource("res/Module/HeroesMainUI/effect/SkillAniriyaoshifajineng.ExportJson");
    observe(Event::LineUpChanged, [this](auto* slot) { heroOnstageChangedCall(payloadInt(slot)); });
    observe(Event::HeroAttributesChanged, [this] { refreshZhandouli(); });
    startWork();
}

HeroOnStageUI::~HeroOnStageUI() {
    // The picker and the celebration were opened as pop-ups of their own, not added as children of
    // this one, so they have to be closed here.
    if (m_picker) closePopup(m_picker);
    if (m_celebration) closePopup(m_celebration);
}

void HeroOnStageUI::startWork() {
    addLayout("res/Module/HeroOnStageUI/HeroOnStageUI.ExportJson");
    m_blackBack = find("blackBack");
    m_board = find("mainBackImage");
    m_linkBtn = onTap("linkBtn", [this] { gotoHeroLinkUI(); });
    // The places must exist before reloadView() fills them, and playEntrance() needs the board
    // still where the layout put it.
    for (int slot = 0; slot < Hero::kStageSlots; ++slot) m_places[slot] = makePlace(slot);

    openPopup(this);
    reloadView();
    playEntrance();
    checkUnlockState();
}

HeroOnStageUI::HeroOnstagePanel HeroOnStageUI::makePlace(int slot) {
    HeroOnstagePanel place;
    place.frame = find<ImageView>(formatText("heroFrameImage%d", slot));
    place.lock = addImage(place.frame, {}, {0, 90});
    place.heroBlock = find(formatText("heroFrameImage%d/heroBlock", slot));
    place.heroImage = addImage(place.heroBlock, {});
    // The picture lies inside the frame's hero block, so the trim, the add sign and the attribute
    // strip are raised to 2 to cover it, and the number to 3 to stay above the trim.
    addImage(place.frame, "OnStageUI_frameTop.png", {0, 157})->setZOrder(2);
    place.add = addImage(place.frame, "OnStageUI_addBtn.png", {0, 30});
    place.add->setZOrder(2);
    place.number = addImage(place.frame, formatText("OnStageUI_%d.png", slot + 1), {42, 138});
    place.number->setZOrder(3);
    place.attributes = addImage(place.frame, "OnStageUI_attriBack.png", {0, -92});
    place.attributes->setZOrder(2);
    place.level = addLabel(place.attributes, {}, {-58, 38}, {30, engine::colors::White, anchors::Center});
    place.name = addLabel(place.attributes, {}, {0, 5}, {24, engine::colors::White, anchors::Center});
    place.rating = addImage(place.attributes, {}, {-50, -38});
    addImage(place.attributes, "common_zhandouliImage.png", {18, -28});
    place.power = addLabel(place.attributes, {}, {24, -52}, {20, engine::colors::White, anchors::Center});
    place.power->setName("powerLabel");

    place.change = find<Button>(formatText("changeBtn%d", slot));
    // The frame and the button both open the picker. Neither handler checks the unlock, because
    // reloadView() makes the frame untouchable and hides the button of a locked place.
    for (Widget* opener : {static_cast<Widget*>(place.frame), static_cast<Widget*>(place.change)}) {
        opener->setTag(slot);
        onTap(opener, [this, slot] { showHeroSelectPanel(slot); });
    }
    return place;
}

void HeroOnStageUI::playEntrance() {
    const float offsetY = extraDisplayHeight();
    // The resting height has to be read before the board is moved away. With the board laid out at
    // 500 and 100 of extra height, it rests at 600 and hides at 1330; close() uses both values
    // again.
    m_shownY = m_board->positionY() + offsetY;
    m_hiddenY = offsetY + kHiddenBoardY;
    m_board->setPositionY(m_hiddenY);
    m_board->runAction(drop({m_board->positionX(), m_shownY}));
    playSound("sound_showLinkSkillPop");

    m_blackBack->setOpacity(0);
    m_blackBack->runAction(fadeTo(kDropSeconds, kVeilOpacity));
    // The handler is set at once, but close() ignores taps until showAnimDone() has run.
    onTap(m_blackBack, [this] { close(); });
    runAfter(this, kDropSeconds + kSettleSeconds, [this] { showAnimDone(); });

    m_linkBtn->setPosition({kLinkSignX, offsetY + kLinkSignParkedY});
    m_linkBtn->setRotation(-45);
    // The sign starts to move at 0.6 seconds, 0.2 before closing is allowed, which is why
    // gotoHeroLinkUI() has to remember an early tap.
    m_linkBtn->runAction(sequence(
        {delay(0.6F),
         easeElasticOut(spawn({moveTo(0.3F, {kLinkSignX, offsetY + kLinkSignShownY}), rotateTo(0.7F, 0)}), 1)}));
}

void HeroOnStageUI::showAnimDone() {
    // This must be set before leaveForLinks(), whose close() would otherwise return without doing
    // anything.
    m_canClose = true;
    nextGuideStep();
    if (m_linksAsked) leaveForLinks();
}

void HeroOnStageUI::checkUnlockState() {
    Node* effect =
        showUnlockEffect(m_linkBtn, unlocks().sholdShowFunctionButtonUnlockEffect(Feature::HeroLink), {32, -128});
    if (effect) effect->setScale(0.8F);
}

void HeroOnStageUI::reloadView() {
    // Everything is read again from the model, so this also wipes a preview that was never
    // confirmed when the picker hides.
    for (int slot = 0; slot < Hero::kStageSlots; ++slot) {
        HeroOnstagePanel& place = m_places[slot];
        const bool open = heroOnstageUnlocked(slot);
        place.number->setPicture(formatText("OnStageUI_%d.png", slot + 1));
        place.frame->setPicture(open ? "OnStageUI_heroBackFrame.png" : "OnStageUI_heroBackFrameLocked.png");
        place.frame->setTouchable(open);
        place.lock->setVisible(!open);
        setGray(place.number, !open);
        setShown(place.change, open);
        // A locked place shows only its lock and greyed number, and its hero and power are not
        // looked up.
        if (!open) {
            place.lock->setPicture(formatText("OnStageUI_unlock%d.png", slot));
            place.add->setVisible(false);
            place.attributes->setVisible(false);
            place.heroImage->setVisible(false);
            continue;
        }
        // The preview of another hero hides this label, so it has to be turned on again here. In
        // an empty place it stays out of sight with the attribute strip that holds it.
        place.power->setVisible(true);
        place.power->setText(std::to_string(UserInfo::getInstance()->getFighting(slot)));
        reloadHeroPanel(slot, heroes().getHeroByOnStagePos(slot));
    }
}

void HeroOnStageUI::reloadHeroPanel(int slot, const Hero* hero) {
    // The hero comes from the caller instead of the model, so the picker can preview one who is
    // not in the line-up yet. Null shows the place as empty. The power label is left to the
    // callers.
    HeroOnstagePanel& place = m_places[slot];
    place.heroImage->setVisible(hero);
    place.attributes->setVisible(hero);
    place.add->setVisible(!hero);
    if (!hero) {
        place.change->setPictures("OnStageUI_onStageBtn.png", "OnStageUI_onStageBtnPress.png");
        return;
    }

    place.change->setPictures("OnStageUI_changeBtn.png", "OnStageUI_changeBtnPress.png");
    const auto* table = HeroConfigManager::getInstance();
    showCardPicture(place.heroImage, hero->m_id);
    // The size is read after the card picture is set, as the height depends on it. A block 200
    // wide and a picture 400 high give the position 120, 220.
    const Size picture = place.heroImage->size();
    place.heroImage->setPosition({0.6F * place.heroBlock->size().width, 0.55F * picture.height});
    place.level->setText(std::to_string(hero->m_level));
    place.name->setText(hero_ui::nameOf(hero->m_id));
    place.name->setColor(hero_ui::colourOf(hero->m_id));
    place.rating->setPicture(formatText("common_heroRating_%s.png", table->getRating(hero->m_id)));
}

void HeroOnStageUI::showHeroSelectPanel(int slot) {
    // The third place cannot be filled while the second is empty.
    if (slot == 2 && !heroes().getHeroByOnStagePos(1)) {
        alert(localized("hero_2empty"));
        return;
    }
    if (!m_picker) makePicker();
    // The select handler and the confirm button read m_slot, so it is set before the picker is
    // given a hero.
    m_slot = slot;
    m_picker->setSelectableHeroes(std::nullopt);
    m_picker->changeSelectedHero(heroes().getHeroByOnStagePos(slot));
    m_picker->show();
    nextGuideStep();
}

void HeroOnStageUI::makePicker() {
    m_picker = HeroSelectPanel::createWithDefaultHero(nullptr, false);
    openPopup(m_picker);
    m_picker->addSelectEvent([this](Hero* hero) { return heroSelectPanelSelectHero(hero); });
    m_picker->addHideEvent([this] { heroSelectPanelHide(); });

    m_confirm = Button::create();
    m_confirm->setName("selectBtn");
    m_confirm->setPosition({320, 293});
    // The confirm button lives inside the picker's own panel and stays hidden until a hero other
    // than the present one is chosen.
    m_picker->find("bagPanel")->addChild(m_confirm);
    onTap(m_confirm, [this] { selectBtnClick(); });
    setShown(m_confirm, false);
}

bool HeroOnStageUI::heroSelectPanelSelectHero(Hero* hero) {
    const Hero* present = heroes().getHeroByOnStagePos(m_slot);
    // While the line-up guide runs, only the hero whose bp_pos is the last index of the list is
    // accepted: with 5 heroes, that is 4. Returning false refuses the choice.
    if (guides().isRunning(Guide::LineUp) && hero->bp_pos != static_cast<int>(heroes().m_heroList.size()) - 1) {
        showTip(localized("beginnerGuide_selectHero"));
        return false;
    }
    // The hero who already holds this very place may be chosen again; that brings back the normal
    // view without a confirm button.
    if (hero->isOnStage() && hero != present) {
        showTip(localized("hero_alreadyOnStage"));
        return false;
    }
    if (hero->isLinked()) {
        showTip(localized("hero_alreadyLink"));
        return false;
    }

    reloadHeroPanel(m_slot, hero);
    const bool changes = hero != present;
    if (changes) m_confirm->setPictures("OnStageUI_selectBtn.png", "OnStageUI_selectBtnPress.png");
    setShown(m_confirm, changes);
    // Power is kept by place, not by hero, so the number would still belong to the present hero
    // while another is previewed.
    m_places[m_slot].power->setVisible(!changes);
    nextGuideStep();
    return true;
}

void HeroOnStageUI::selectBtnClick() {
    if (m_slot < 0 || !m_picker->selectedHero()) return;
    // The present hero is null when the place was empty. Nothing is redrawn here; that waits for
    // the LineUpChanged event.
    heroes().changeHeroOnStage(m_slot, heroes().getHeroByOnStagePos(m_slot), m_picker->selectedHero());
}

void HeroOnStageUI::heroSelectPanelHide() {
    reloadView();
    setShown(m_confirm, false);
    nextGuideStep();
}

void HeroOnStageUI::heroOnstageChangedCall(int slot) {
    if (m_picker) m_picker->hide();
    playSound("sound_hero_onStage");
    const Hero* hero = heroes().getHeroByOnStagePos(slot);
    // A place that was emptied gets the sound but no celebration.
    if (!hero) return;

    // A second answer in the first one's time takes its place: left up, its layer would swallow every tap for good.
    if (m_celebration) closePopup(m_celebration);
    Screen* celebration = Screen::create();
    m_celebration = celebration;
    Layout* cover = hero_ui::makeInputCover(0);
    cover->setTouchable(true);
    celebration->addChild(cover);
    openPopup(celebration);
    Skeleton* effect = hero_ui::addEffect(cover, "SkillAniriyaoshifajineng", cover->size().center());
    hero_ui::showCardOnBone(effect, "Layer6", hero->m_id);
    // The timer holds a reference to its layer. That keeps the layer's address from being reused
    // by a later celebration, so the comparison in heroOnStageAnimDone() cannot mistake one for
    // the other.
    runAfter(this, kCelebrationSeconds,
             [this, celebration = RefPtr<Screen>(celebration)] { heroOnStageAnimDone(celebration); });

    const auto* table = HeroConfigManager::getInstance();
    playSound(engine::random::next() % 2 ? table->getSound1(hero->m_id) : table->getSound0(hero->m_id));
}

// Each celebration ends its own layer, if a later one has not already taken it away.
void HeroOnStageUI::heroOnStageAnimDone(const Screen* celebration) {
    // With changes 0.5 seconds apart, the first timer finds the second layer here and leaves it
    // alone; the second timer closes it at its own end.
    if (m_celebration == celebration) {
        closePopup(m_celebration);
        m_celebration = nullptr;
    }
    if (unlocks().functionEnable(Feature::HeroLink)) showTip(localized("hero_clearLinkedHeroes"));
}

// Before any place was chosen there is no power to refresh.
void HeroOnStageUI::refreshZhandouli() {
    if (m_slot < 0) return;
    // The preview may have hidden the label, so it is shown again along with the new value.
    m_places[m_slot].power->setVisible(true);
    m_places[m_slot].power->setText(std::to_string(UserInfo::getInstance()->getFighting(m_slot)));
}

// Every tap on the link button sounds and, with the links locked, says so. The button moves in before the entrance is
// over, while close() would not yet let the line-up go: a tap then leaves for the links once it may close, or the
// line-up would stay over the link screen.
void HeroOnStageUI::gotoHeroLinkUI() {
    playClickSound();
    if (!unlocks().functionEnable(Feature::HeroLink)) {
        unlocks().showFunctionDisableAlert(Feature::HeroLink);
        return;
    }
    if (m_canClose) {
        leaveForLinks();
    } else {
        m_linksAsked = true;
    }
}

void HeroOnStageUI::leaveForLinks() {
    goToModule(ModuleName::MODULE_HERO_LINK);
    close();  // it slides away over the link screen
}

void HeroOnStageUI::close() {
    // The second test keeps further taps during the exit from starting the moves and the final
    // timer again.
    if (!m_canClose || m_closing) return;
    m_closing = true;

    const float offsetY = extraDisplayHeight();
    m_blackBack->setOpacity(kVeilOpacity);
    m_blackBack->runAction(sequence({delay(kSettleSeconds), fadeTo(kDropSeconds, 0)}));
    m_blackBack->onRelease({});
    const float x = m_board->positionX();
    // The entrance in reverse: a dip of 20 in 0.3 seconds, then up to the hidden height in 0.5.
    // The veil and the link sign wait out the dip before they leave.
    m_board->runAction(sequence({easeInOut(moveTo(kSettleSeconds, {x, m_shownY - kOvershoot}), 2),
                                 easeInOut(moveTo(kDropSeconds, {x, m_hiddenY}), 2)}));
    m_linkBtn->runAction(
        sequence({delay(kSettleSeconds), easeInOut(moveTo(kDropSeconds, {kLinkSignX, offsetY + kLinkSignGoneY}), 2)}));
    runAfter(this, kDropSeconds + kSettleSeconds, [this] { hideAnimDone(); });
}

void HeroOnStageUI::hideAnimDone() {
    // A line-up guide still running while skills are locked is interrupted first, and only then
    // told that the pop-up has closed.
    if (guides().isRunning(Guide::LineUp) && !unlocks().functionEnable(Feature::Skills)) {
        guides().postFinishStepNotification(Event::GuideInterrupt);
    }
    guides().postFinishStepNotification(Event::GuideLineUpClosed);
    // Removal comes last, as the pop-up may not outlive it.
    closePopup(this);
}
