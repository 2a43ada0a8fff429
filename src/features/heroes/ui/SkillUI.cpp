/*
 * Shows the skills of one line-up hero at a time above the player's backpack of skill bottles, and
 * turns taps into upgrade pop-ups and drags into move requests. Requests go to SkillModule, and
 * the widgets are brought up to date when the matching event arrives. There are two ways of
 * dragging: backpack skills move as the shared m_dragImage, while skills already placed on a slot
 * go through PropDrag, which is given m_placedSkills. The maps keyed by backpack position let an
 * upgrade change single widgets without a rebuild. They hold bare pointers, so they must be
 * emptied together with the widgets they point to.
 */
#include "features/heroes/ui/SkillUI.h"

#include "base/Format.h"
#include "data/player/Hero.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/ui/DigitLabel.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/heroes/ui/SkillBottleUI.h"
#include "features/heroes/ui/SkillUpgradeUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/ui/UnlockEffect.h"
#include "scene/SceneController.h"

namespace {

using namespace engine::actions;

constexpr int kGeniusSkill = 3;
constexpr int kBottleZ = 11;
constexpr int kDragZ = 20;
constexpr int kGlowTag = 820;
constexpr int kPulses = 5;
constexpr float kPulseSpacing = 0.5F;
constexpr int kMostPulsedBottles = 15;
constexpr int kPulsedPositions = 30;
// Later than the start of the last pulse, which comes at 4 * 0.5 = 2 seconds.
constexpr float kRefreshDelay = 2.5F;
constexpr float kPressSeconds = 0.1F;
constexpr const char* kAskedBeforeRefreshKey = "SkillRefresh";
constexpr Size kHeadClip{200, 72};
constexpr Color3 kDimmedHead{144, 144, 144};

Widget* addDigits(Widget* parent, int number, Vec2 position) {
    auto* label = DigitLabel::create("res/Module/Skill/SkillUI_LVNum.png", {13, 18}, std::to_string(number), '0');
    label->setPosition(position);
    parent->addChild(label, 1);
    return label;
}

// The level goes with the skill id, and an upgrade changes the id, so a level shown on screen has
// to be looked up anew after each upgrade.
int tableLevel(int skillId) {
    return SkillConfigManager::GetInstance()->getLevel(skillId);
}

}  // namespace

SkillUI* SkillUI::create() {
    return engine::make<SkillUI>();
}

SkillUI::SkillUI() {
    post(Event::HideTabBar);
    post(Event::HasNewSkillExp, false);
    observe(Event::SkillMoved, [this] { updateHeroAllSkill(); });
    // The payload is the backpack position of the upgraded skill, not its id.
    observe(Event::SkillUpgraded, [this](auto* payload) { upgradeSkillCall(payloadInt(payload)); });
    observe(Event::SpecialSkillUpgraded, [this] { specialSkillCall(); });
    observe(Event::SkillsRefreshed, [this] { refreshMesCall(); });
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
    observe(Event::CloseSkillScreen, [this] { closeBtnCall(); });
    observe(Event::ForbidLeavingSkills, [this] { setCannotQuit(); });
    observe(Event::AllowLeavingSkills, [this] { setCanQuit(); });
    build();
}

SkillUI::~SkillUI() {
    // It hears some of what it says as it goes; nothing of it should be rebuilt now.
    stopObservingAll();
    post(Event::SkillUpgradePopupOpened);
    post(Event::SkillUpgradePopupClosed);
    post(Event::SpecialSkillUpgraded);
    post(Event::SkillsRefreshed);
    post(Event::ClearNewSkillMarks);
    post(Event::NewSkillCount, 0);
    post(Event::ShowTabBar);
}

void SkillUI::build() {
    useResource("res/Module/Skill/SkillStrengthenUI0.plist");
    m_root = addLayout("res/Module/Skill/SkillStrengthenUI_1.ExportJson");
    onTap("closeBtn", [this] { closeBtnCall(); });  // it clicks only when it may close
    // The limit is inclusive: at level 28 the button works, at 29 it is hidden and disabled. The
    // glow behind the bottles in refreshMesCall keeps to the same limit.
    if (UserInfo::getInstance()->getLevel() <= kTopRefreshLevel) {
        onTap("refreshBtn", [this] { refreshBtnCall(); });
    } else {
        setShown("refreshBtn", false);
        find("refreshBtn")->setEnabled(false);
    }

    refreshMesCall();
    setText("skillNum", SkillModule::getInstance()->getTotalPotionNum());
    buildHeroButtons();

    // The dragged picture has a layer of its own with a high z order, so it is drawn over the
    // shelf and the slots. skillIconTouchMove converts touches into this layer's coordinates.
    m_dragLayout = Layout::create(m_root->size());
    m_dragLayout->setName("dragLayout");
    addChild(m_dragLayout, kDragZ);
    m_dragImage = ImageView::create();
    m_dragImage->setName("dragImage");
    m_dragImage->setVisible(false);
    m_dragLayout->addChild(m_dragImage, kDragZ);
    // Needed although refreshMesCall has already called it: the head pictures did not exist then,
    // and buildHeroButtons has since made the selected hero's button touchable. This pass tints
    // the heads and turns that button off again.
    updateHeroAllSkill();
}

void SkillUI::onEnterFinished() {
    PropDrag::onEnterFinished();
    guides().postFinishStepNotification(Event::GuideNextStep);
    checkUnlockState();
    unlocks().enterTheUnlockUI(Feature::Skills);
    guides().startGuide(Guide::Skills);
}

// Only positions 1 and 2 can be locked, and only while their feature is off and nobody stands
// there. A hero already in place keeps the button usable.
bool SkillUI::isHeroButtonLocked(int stagePos) const {
    const auto* heroes = HeroesModule::getInstance();
    switch (stagePos) {
        case 1: return !unlocks().functionEnable(Feature::SecondLineUpSlot) && !heroes->getHeroByOnStagePos(1);
        case 2: return !unlocks().functionEnable(Feature::ThirdLineUpSlot) && !heroes->getHeroByOnStagePos(2);
        default: return false;
    }
}

void SkillUI::buildHeroButtons() {
    const auto* heroes = HeroConfigManager::getInstance();
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        // Buttons are numbered from 1 and stage positions from 0, so position 0 belongs to
        // "mul/hero1Btn".
        Widget* button = find(formatText("mul/hero%dBtn", stagePos + 1));
        button->setTag(stagePos);
        button->setTouchable(true);
        onTap(button, [this, stagePos] { CallbackChangeShowingHero(stagePos); });
        if (isHeroButtonLocked(stagePos)) {
            button->setTouchable(false);
            addImage(button, "common_slotLock.png")->setName("slotLock");
        }

        const Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(stagePos);
        if (!hero) continue;
        auto* clip = Layout::create(kHeadClip);
        clip->setName("headClip");
        clip->setClipping(true);
        clip->setPosition({-kHeadClip.width / 2, -kHeadClip.height / 2});
        button->addChild(clip, -1);
        ImageView* picture = heroes->getHeroImageByID(hero->m_id);
        picture->setName("headPicture");
        picture->setScale(0.5F);
        const Vec2 head = heroes->getHeadPoint(hero->m_id);
        const Size size = picture->size();
        // A head point of (0, 0) counts as not set, and the size checks keep the division below
        // from meeting a zero. In both cases the top middle of the picture is lined up with the
        // top middle of the clip.
        if (head == Vec2{} || size.width <= 0 || size.height <= 0) {
            picture->setAnchor({0.5F, 1});
            picture->setPosition({kHeadClip.width / 2, kHeadClip.height});
        } else {
            // Making the head point the anchor puts it in the middle of the clip, at (100, 36),
            // whatever the scale. A head at (150, 300) in a 300 by 400 picture gives the anchor
            // (0.5, 0.75).
            picture->setAnchor({head.x / size.width, head.y / size.height});
            picture->setPosition({kHeadClip.width / 2, kHeadClip.height / 2});
        }
        clip->addChild(picture);
    }
}

Hero* SkillUI::shownHero() const {
    return HeroesModule::getInstance()->getHeroByOnStagePos(m_showingHeroPos);
}

void SkillUI::refreshMesCall() {
    Widget* shelf = find("skillBg");
    // The three maps point into these children, so they are cleared along with them, before
    // anything can look up a widget that is gone.
    shelf->removeAllChildren();
    m_bottles.clear();
    m_backpackIcons.clear();
    m_backpackLevels.clear();

    const bool refreshable = UserInfo::getInstance()->getLevel() <= kTopRefreshLevel;
    const float firstRow = isTallDisplay() ? 903 : 770;
    const float rowPitch = isTallDisplay() ? 130 : 110;
    int n = 0;
    for (const auto& skill : SkillModule::getInstance()->getPlayerAllSkill()) {
        SkillBottleUI* bottle = SkillBottleUI::create();
        bottle->setTag(skill->m_skillId);
        bottle->initUI(skill->m_skillId, skill->m_exp, true);
        // Five bottles to a row, placed by the running count and not by m_bpPos, so gaps in the
        // backpack leave no holes. For n = 7 the column is 2 and the row 1: x is 265, and y is 773
        // on a tall display or 660 on others.
        bottle->setPosition({static_cast<float>(n % 5) * 105 + 55, firstRow - rowPitch * static_cast<float>(n / 5)});
        shelf->addChild(bottle, kBottleZ);
        // Entered before createTrouchSkill runs below, which finds the bottle here to mark a
        // locked skill.
        m_bottles[skill->m_bpPos] = bottle;
        bottle->addStart([this](SkillBottleUI* pressed) { SkillBottleStart(pressed); });
        bottle->addMove([this](SkillBottleUI* moved) { SkillBottleMove(moved); });
        bottle->addRelease([this](SkillBottleUI* released) { SkillBottleRelease(released); });
        if (skill->m_status != SkillStatus::Locked && refreshable) {
            // (40, 46) from the bottle's lower-left corner, behind it.
            ImageView* glow = addImage(bottle, "SkillStrengthenUI_ligth.png", bottle->corner() + Vec2{40, 46});
            // refreshBtnCall finds the glow by this tag to take it off.
            glow->setTag(kGlowTag);
            glow->setZOrder(-1);
            glow->runAction(repeatForever(sequence({fadeOut(1), fadeIn(1)})));
        }
        createTrouchSkill(*skill, bottle->getImage(), true);
        ++n;
    }
    updateHeroAllSkill();
    showRefreshPrice();
}

// One field serves two meanings: with refresh stones in hand it shows how many there are, without
// them the price beside a diamond icon.
void SkillUI::showRefreshPrice() {
    const int stones = SkillModule::getInstance()->countRefreshStones();
    setText("refreshNum", stones > 0 ? stones : SkillModule::kRefreshPrice);
    setImage("refreshImage", stones > 0 ? "RoleBagIcon_shop_refresh.png" : "common_diamondIcon.png");
}

// Builds the icon and level for a backpack skill or for one of the hero's own. Only backpack
// skills are entered in the maps, and their level starts hidden. The icon's name matters:
// skillIconTouchRelease reads it to tell the two kinds apart.
void SkillUI::createTrouchSkill(const SkillMes& skill, Widget* parent, bool isBackpack) {
    const int skillId = skill.m_skillId;
    ImageView* icon = addImage(parent, SkillConfigManager::GetInstance()->getIconName(skillId));
    icon->setTag(skillId);
    ImageView* levelIcon = addImage(parent, "SkillUI_LV.png", {-10, -20});
    levelIcon->setZOrder(1);
    Widget* level = addDigits(parent, tableLevel(skillId), {10, -20});
    if (isBackpack) {
        m_backpackLevels[skill.m_bpPos] = level;
        icon->setName("playerHave");
        m_backpackIcons[skill.m_bpPos] = icon;
        levelIcon->setVisible(false);
        level->setVisible(false);
    } else {
        icon->setName("heroHave");
    }
    icon->setTouchable(true);
    // The tag follows the upgrades of a backpack skill.
    icon->onPress([this, icon] { skillIconTouchBegin(icon, icon->tag()); });
    // The hero's own skills get no move handler, so they can be tapped but never set m_dragging.
    if (isBackpack) icon->onMove([this, icon] { skillIconTouchMove(icon, icon->tag()); });
    icon->onRelease([this, icon] { skillIconTouchRelease(icon); });
    icon->onCancel([this, icon] { skillIconTouchCancel(icon); });

    if (skill.m_status == SkillStatus::Locked) {
        if (auto bottle = m_bottles.find(skill.m_bpPos); bottle != m_bottles.end()) {
            bottle->second->setIsShowUnlockImage(true);
        }
    } else if (skill.m_status == SkillStatus::Open &&
               SkillModule::getInstance()->getNewSkillOpen().contains(skill.m_bpPos)) {
        addImage(parent, "common_newTipsBackNew.png", {-25, 25})->setName("NewTips");
    }
}

void SkillUI::updateHeroAllSkill() {
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        showHeroLittleHead(stagePos, stagePos == m_showingHeroPos);
    }
    m_slots.clear();
    m_placedSkills.clear();
    m_placedLevels.clear();
    // PropDrag is told of the empty list here too, because the return below would otherwise skip
    // it and leave the previous hero's icons in play.
    setPropArray(m_placedSkills);

    const Hero* hero = shownHero();
    if (!hero || hero->m_skills.empty()) return;

    const auto* skills = SkillConfigManager::GetInstance();
    for (std::size_t j = 0; j < hero->m_skills.size(); ++j) {
        const SkillMes& record = *hero->m_skills[j];
        auto* slot = tryFind<ImageView>(formatText("skill%d", record.m_pos));
        if (!slot) continue;
        slot->removeAllChildren();
        // A slot takes one of three forms: one of the hero's own skills, which can only be tapped;
        // an open slot, which accepts drops; or a locked one.
        if (record.isOwn()) {
            const bool genius = skills->getSkillType(record.m_skillId) == kGeniusSkill;
            slot->setPicture(genius ? "common_skillbg3.png" : "common_skillbg1.png");
            createTrouchSkill(record, slot, false);
            addImage(slot, genius ? "common_skillTag_genius.png" : "common_skillTag_pro.png", {-14, 35})->setZOrder(2);
        } else if (record.m_status == SkillStatus::Open) {
            slot->setPicture("SkillUI_skillBg.png");
            // The tag is the position sent with a move request. It is set before
            // createCanTakeOffSkill, which copies it to the placed icon.
            slot->setTag(record.m_pos);
            // An id of 0 means that the open slot is empty. If the backpack has no record at
            // m_bpPos, the slot is likewise left as a bare drop target.
            if (record.m_skillId != 0) {
                if (const SkillMes* placed = SkillModule::getInstance()->getPlayerSkillByPos(record.m_bpPos)) {
                    createCanTakeOffSkill(slot, *placed);
                }
            }
            // Occupied slots are listed as well, so a skill can be dropped onto one that is
            // already filled.
            m_slots.push_back(slot);
        } else {
            showLockedSlot(slot, *hero, static_cast<int>(j));
        }
    }
}

void SkillUI::showLockedSlot(ImageView* slot, const Hero& hero, int index) const {
    hero_ui::showLockedSkillSlot(slot, hero.m_id, index);
}

void SkillUI::createCanTakeOffSkill(ImageView* slot, const SkillMes& record) {
    auto* icon = SkillImage::create();
    icon->m_iconName = SkillConfigManager::GetInstance()->getIconName(record.m_skillId);
    icon->setImage(icon->m_iconName);
    icon->setName("placedSkill");
    icon->m_skillId = record.m_skillId;
    // The backpack position stays the same through an upgrade while the id changes, so
    // upgradeSkillCall matches placed icons by it.
    icon->m_bpPos = record.m_bpPos;
    icon->setTag(slot->tag());
    icon->setDragEnabled(true);
    icon->setTouchable(true);
    addImage(icon, "SkillUI_LV.png", {-10, -20})->setZOrder(1);
    Widget* level = addDigits(icon, tableLevel(record.m_skillId), {10, -20});
    level->setTag(1);
    slot->addChild(icon);
    m_placedSkills.emplace_back(icon);
    setPropArray(m_placedSkills);
    // The level is a child of the icon, so this entry has to be erased whenever the icon is taken
    // away.
    m_placedLevels[record.m_bpPos] = level;
}

void SkillUI::showHeroLittleHead(int stagePos, bool selected) {
    Widget* button = find(formatText("mul/hero%dBtn", stagePos + 1));
    auto* picture = button->tryFind<Widget>("headClip/headPicture");
    if (selected) {
        button->setBright(false);
        // The hero on show cannot be tapped again; choosing another one gives the touch back.
        button->setTouchable(false);
        if (picture) picture->setColor({255, 255, 255});
        setImage("Panel_87/ImageView_145", formatText("SkillUI_skillBg%d.png", stagePos));
        return;
    }
    button->setBright(true);
    // The lock is asked for again because this runs for every position on each update; a plain
    // true would open the locked buttons.
    button->setTouchable(!isHeroButtonLocked(stagePos));
    if (picture) picture->setColor(kDimmedHead);
}

void SkillUI::CallbackChangeShowingHero(int stagePos) {
    // An empty position is ignored and the current hero stays on show.
    if (!HeroesModule::getInstance()->getHeroByOnStagePos(stagePos)) return;
    m_showingHeroPos = stagePos;
    // This screen observes the event itself, and that is what redraws the slots. The new position
    // must therefore be stored first.
    post(Event::SkillMoved);
}

void SkillUI::skillIconTouchBegin(Widget* icon, int skillId) {
    icon->stopAllActions();
    icon->runAction(scaleTo(kPressSeconds, 1.1F));
    m_dragImage->setPicture(SkillConfigManager::GetInstance()->getIconName(skillId));
    // Carries the skill id to skillIconTouchCancel, which sends it if the drag ends on a slot. The
    // picture stays hidden until the first move, so a mere tap doesn't flash it.
    m_dragImage->setTag(skillId);
    m_dragImage->setVisible(false);
}

void SkillUI::skillIconTouchMove(Widget* icon, int skillId) {
    const SkillMes* skill = SkillModule::getInstance()->getPlayerSkillBySkillID(skillId);
    // Returning before m_dragging is set keeps a locked skill from being dropped anywhere, and a
    // release on its icon still counts as a tap.
    if (skill && skill->m_status == SkillStatus::Locked) return;
    m_dragImage->setPosition(m_dragLayout->toLocal(icon->touch().location));
    m_dragImage->setVisible(true);
    m_dragging = true;
}

// Ends every press, whether cancelled or released. After a drag it first looks for the slot under
// the picture, so the picture's position and tag must be intact until then; dropped elsewhere,
// nothing is sent.
void SkillUI::skillIconTouchCancel(Widget* icon) {
    if (m_dragging) {
        const Vec2 dropped = m_dragImage->worldPosition();
        // Looping over a copy keeps the loop valid should the request lead to updateHeroAllSkill,
        // which clears m_slots.
        for (ImageView* slot : std::vector(m_slots)) {
            if (!slot->containsWorldPoint(dropped)) continue;
            // The skill already there gives way at once. Its level entry and its place in the drag
            // list go first, while the icon can still be read, and then the widgets.
            if (auto* placed = slot->tryFind<SkillImage>("placedSkill")) {
                m_placedLevels.erase(placed->m_bpPos);
                std::erase(m_placedSkills, RefPtr(placed));
                setPropArray(m_placedSkills);
                slot->removeAllChildren();
            }
            playClickSound();
            // False puts a skill onto a slot; touchRelease passes true to take one off.
            SkillModule::getInstance()->sendMesMoveSkill(m_dragImage->tag(), false, slot->tag(), m_showingHeroPos);
        }
    }
    icon->stopAllActions();
    icon->runAction(scaleTo(kPressSeconds, 1));
    m_dragImage->setVisible(false);
    m_dragging = false;
}

// An upgrade changes the id that the bottle holds.
void SkillUI::SkillBottleStart(SkillBottleUI* bottle) {
    skillIconTouchBegin(bottle, bottle->getSkillID());
}

void SkillUI::SkillBottleMove(SkillBottleUI* bottle) {
    skillIconTouchMove(bottle, bottle->getSkillID());
}

void SkillUI::SkillBottleRelease(SkillBottleUI* bottle) {
    skillIconTouchCancel(bottle);
}

void SkillUI::skillIconTouchRelease(Widget* icon) {
    // Tested before skillIconTouchCancel below, which resets the flag; a drag must not open the
    // pop-up as well.
    if (!m_dragging) {
        if (icon->name() == "heroHave") {
            const Hero* hero = shownHero();
            // Whichever of the hero's own icons is tapped, the pop-up opens for the skill at
            // position 0 and is given the hero's bp_pos. Backpack skills pass kBackpackSkill in
            // its place.
            const SkillMes* special = hero ? hero->getSkillBySkillPos(0) : nullptr;
            if (hero && special) openUpgrade(special->m_skillId, hero->bp_pos);
        } else {
            openUpgrade(icon->tag(), SkillUpgradeUI::kBackpackSkill);
        }
    }
    skillIconTouchCancel(icon);
}

void SkillUI::openUpgrade(int skillId, int heroPos) {
    auto* popup = SkillUpgradeUI::create();
    popup->setID(skillId, heroPos);
    openPopup(popup);
    playClickSound();
}

void SkillUI::touchMove(PropBox* icon) {
    PropDrag::touchMove(icon);
    m_moved = true;
}

void SkillUI::touchRelease(PropBox* box) {
    auto* icon = dynamic_cast<SkillImage*>(box);
    // A release counts as a drag only if touchMove ran and PropDrag is still dragging. This is
    // read before the base class handles the release, and m_moved is reset before any return so
    // that the next touch starts afresh.
    const bool moved = m_moved && isDragging();
    m_moved = false;
    if (!icon || !icon->isDragEnabled()) return;

    playClickSound();
    if (!moved) {
        PropDrag::touchRelease(box);
        auto* popup = SkillUpgradeUI::create();
        popup->setID(icon->m_skillId, SkillUpgradeUI::kBackpackSkill);
        openPopup(popup);
        return;
    }
    // Keeps the icon alive once m_placedSkills lets go of it, as the lines below still use it.
    // Where it was dropped plays no part: after a move, any release asks for the skill to be taken
    // off its slot.
    const RefPtr kept(icon);
    m_placedLevels.erase(icon->m_bpPos);
    std::erase(m_placedSkills, kept);
    icon->setTouchable(false);
    icon->setVisible(false);
    setPropArray(m_placedSkills);
    SkillModule::getInstance()->sendMesMoveSkill(icon->m_skillId, true, icon->tag(), m_showingHeroPos);
}

// The record keeps its backpack position but has a new id, so everything is found by position and
// then given the new id and level. Each lookup may come up empty, for instance when the skill is
// not placed on the hero on show.
void SkillUI::upgradeSkillCall(int bagPos) {
    const SkillMes* record = SkillModule::getInstance()->getPlayerSkillByPos(bagPos);
    if (!record) return;
    const int level = tableLevel(record->m_skillId);
    // The touch handlers read the id from this tag at the time of the touch, so a stale one would
    // open or move the wrong skill.
    if (auto icon = m_backpackIcons.find(bagPos); icon != m_backpackIcons.end())
        icon->second->setTag(record->m_skillId);
    if (auto label = m_backpackLevels.find(bagPos); label != m_backpackLevels.end()) {
        setText(label->second, level);
    }
    for (const auto& placed : m_placedSkills) {
        if (placed->m_bpPos == bagPos) placed->m_skillId = record->m_skillId;
    }
    if (auto label = m_placedLevels.find(bagPos); label != m_placedLevels.end()) setText(label->second, level);
    if (auto bottle = m_bottles.find(bagPos); bottle != m_bottles.end()) {
        bottle->second->initUI(record->m_skillId, record->m_exp, true);
    }
    setText("skillNum", SkillModule::getInstance()->getTotalPotionNum());
}

// The hero's own skills are in none of the maps, so the slots are rebuilt as a whole.
void SkillUI::specialSkillCall() {
    updateHeroAllSkill();
    setText("skillNum", SkillModule::getInstance()->getTotalPotionNum());
}

void SkillUI::refreshBtnCall() {
    if (!unlocks().functionEnable(Feature::SkillRefresh))
        return unlocks().showFunctionDisableAlert(Feature::SkillRefresh);
    unlocks().enterTheUnlockUI(Feature::SkillRefresh);

    auto& settings = engine::Settings::instance();
    // The first tap only asks. The flag is set at the end of this method, so when the player
    // confirms, the second call finds it true and goes on to the refresh.
    if (settings.getBool(kAskedBeforeRefreshKey)) {
        for (int pulse = 0; pulse < kPulses; ++pulse) {
            hero_ui::runAfter(this, kPulseSpacing * static_cast<float>(pulse), [this] { pulseBottles(); });
        }
        // The bottles look locked and lose their glow while the request waits; refreshMesCall
        // later replaces them with new ones.
        for (const auto& [bagPos, bottle] : m_bottles) {
            bottle->setIsShowUnlockImage(true);
            if (Node* glow = bottle->childByTag(kGlowTag)) glow->removeFromParent();
        }
        hero_ui::runAfter(this, kRefreshDelay, [] { SkillModule::getInstance()->sendMesRefresh(); });
    } else {
        confirm(
            localized("SKILLUI_refresh"), [this] { refreshBtnCall(); }, VNAlertButtonType::Ok);
    }
    settings.setBool(kAskedBeforeRefreshKey, true);
}

// Makes one random draw for each usable skill, 15 at most. Draws can repeat or hit a position
// without a bottle, so 8 usable skills give 8 draws but perhaps fewer bottles in motion.
void SkillUI::pulseBottles() {
    const int count = std::min(SkillModule::getInstance()->getCanUseSkillNum(), kMostPulsedBottles);
    for (int pulse = 0; pulse < count; ++pulse) {
        const auto bottle = m_bottles.find(engine::random::below(kPulsedPositions));
        if (bottle != m_bottles.end()) bottle->second->setAnimation();
    }
}

void SkillUI::checkUnlockState() {
    if (Node* effect = showUnlockEffect(
            find("refreshBtn"), unlocks().sholdShowFunctionButtonUnlockEffect(Feature::SkillRefresh), {40, 25})) {
        effect->setScale(0.5F);
    }
}

void SkillUI::closeBtnCall() {
    // The close button and the CloseSkillScreen event both come through here, so
    // ForbidLeavingSkills holds back either until AllowLeavingSkills arrives.
    if (!m_canQuit) return;
    // Leaving while the line-up guide runs and hero research is still locked reports the guide as
    // interrupted, before the screen goes.
    if (guides().isRunning(Guide::LineUp) && !unlocks().functionEnable(Feature::HeroResearch)) {
        guides().postFinishStepNotification(Event::GuideInterrupt);
    }
    playClickSound();
    returnToHub();
}
