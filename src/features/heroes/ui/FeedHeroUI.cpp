/*
 * Shows the heroes on stage, feeds the chosen one and lists the bonus of each love level. m_slot
 * is the shared selection: a tap on a head sets it, and showHero, refreshLove, buildAttributeList
 * and feed read it. Feeding just sends a request; the bars and numbers change when HeroFed or
 * HeroLoveLevelUp comes back. buildAttributeList keeps its rows in m_rows, where update hides the
 * ones out of view and levelUp recolours them. The feeding tables are loaded in the constructor
 * and dropped in the destructor, so they serve this screen for its lifetime.
 */
#include "features/heroes/ui/FeedHeroUI.h"

#include <algorithm>
#include <cstdint>

#include "base/Answer.h"
#include "base/Format.h"
#include "base/TextColour.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/FeedTables.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ScrollView.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/FeedHeroModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/FeedAchievementCell.h"
#include "features/heroes/ui/HeroOnStageUI.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"

namespace {

using namespace engine::actions;

constexpr int kTopLoveLevel = 100;
// A hundred rows of 41 make up the inner height of 4100 set in the constructor.
constexpr float kRowHeight = 41;
// Where a bonus ends: English names are longer than the 70 points that a row once left them.
constexpr float kBonusEnd = 235;
constexpr int kLowestFedQuality = 3;
constexpr int kSpeedNumber = 14;
// The speed value is divided by this for display: 250 shows as +2, since whole-number division
// drops the rest.
constexpr int kSpeedUnitsPerPoint = 100;
constexpr float kMilestoneHeight = 140;
constexpr float kParkedY = -10000;

constexpr RetCode kNotFineEnough = static_cast<RetCode>(90001);
constexpr RetCode kNoFood = static_cast<RetCode>(90002);

constexpr Color3 kLevelColour{177, 157, 93};
constexpr Color3 kNameColour{141, 135, 129};
constexpr Color3 kValueColour{147, 110, 151};
constexpr Color3 kLockedColour{100, 100, 100};
constexpr Color3 kShownHead{255, 255, 255};
constexpr Color3 kOtherHead{144, 144, 144};
constexpr Color3 kGainColour{255, 192, 0};

FeedHeroModule& feeding() {
    return *FeedHeroModule::getInstance();
}

// Null stands for a place without a hero, so the result has to be tested before use.
const Hero* heroAt(int slot) {
    return HeroesModule::getInstance()->getHeroByOnStagePos(slot);
}

// An empty place counts as quality 0, which lies below kLowestFedQuality.
int qualityOf(const Hero* hero) {
    return hero ? HeroConfigManager::getInstance()->getQualityByID(hero->m_id) : 0;
}

int milestoneCount() {
    return FeedAchievementConfigManager::getInstance()->getConfigDict().count();
}

}  // namespace

FeedHeroUI* FeedHeroUI::create() {
    return engine::make<FeedHeroUI>();
}

FeedHeroUI::FeedHeroUI() {
    // Loaded first, because the summary, the milestone list and the attribute rows read these
    // tables.
    HeroLoveLevelConfigManager::getInstance()->loadingConfig();
    FeedHeroConfigManager::getInstance()->loadingConfig();
    FeedAchievementConfigManager::getInstance()->loadingConfig();
    useResource("res/Module/FeedHero/FeedHeroUI0.plist");
    useResource("res/Module/FeedHero/SkillAnishifadebuff0.plist");
    useResource("res/Module/FeedHero/SkillAnishifadebuff.ExportJson");
    observe(Event::HeroFed, [this] { refreshLove(true); });
    observe(Event::HeroLoveLevelUp, [this] { levelUp(); });
    TipsModule::getInstance()->clearTooManyFish();
    feeding().updatePropArray();

    scheduleUpdate();
    post(Event::HideTabBar);
    addLayout("res/Module/FeedHero/FeedHeroUI_1.ExportJson");
    onTap("clostBtn", [this] { close(); });
    onTap("eatBtn", [this] { feed(); });

    m_summary = FeedAchievementCell::create();
    const int hearts = feeding().getHaveLoveNum();
    m_summary->updateAll(FeedAchievementConfigManager::getInstance()->getNowLevel(hearts), hearts, true);
    m_summary->setPosition({-15, isTallDisplay() ? 921.F : 745.F});
    find("cellbg")->addChild(m_summary);
    onTap({m_summary, "lookUpBtn"}, [this] { openMilestones(); });

    find<ScrollView>("scrollViewBg")->setInnerSize({200, 4100});
    onTap("chengjiuClose", [this] { closeMilestones(); });
    auto* milestones = find<ScrollView>("ScrollViewChengjiuBg");
    milestones->removeAllChildren();
    milestones->setInnerSize({450, static_cast<float>(milestoneCount()) * kMilestoneHeight});

    // Creates the head pictures that refreshHeads, called from showHero, looks up by name.
    setUpHeads();
    showHero();
    unlocks().enterTheUnlockUI(Feature::HeroFeeding);
}

FeedHeroUI::~FeedHeroUI() {
    unscheduleUpdate();
    post(Event::ShowTabBar);
    HeroLoveLevelConfigManager::getInstance()->removeAllConfig();
    FeedHeroConfigManager::getInstance()->removeAllConfig();
    FeedAchievementConfigManager::getInstance()->removeAllConfig();
}

void FeedHeroUI::setUpHeads() {
    for (int slot = 0; slot < Hero::kStageSlots; ++slot) {
        // Slots count from 0 and the widget names from 1, so slot 0 is mul/hero1Btn.
        Widget* button = find(formatText("mul/hero%dBtn", slot + 1));
        button->setTag(slot);
        onTap(button, [this, slot] {
            // Tested at the time of the tap, since the handler is bound to empty places too.
            if (!heroAt(slot)) return;
            m_slot = slot;
            showHero();
        });
        const Hero* hero = heroAt(slot);
        if (!hero) continue;

        auto* window = Layout::create({200, 72});
        // Cuts the picture down to a strip of 200 by 72 around the head.
        window->setClipping(true);
        window->setPosition({-100, -36});
        window->setName("headWindow");
        button->addChild(window);
        auto* picture = ImageView::create();
        picture->setName("head");
        HeroConfigManager::getInstance()->setHeroImageForImageView(picture, hero->m_id);
        picture->setScale(0.5F);
        const Vec2 head = HeroConfigManager::getInstance()->getHeadPoint(hero->m_id);
        const Size size = picture->size();
        // Without a head point there is nothing to centre on, and an empty picture would mean a
        // division by zero. The picture then hangs by its top centre from the window's upper edge.
        if (head == Vec2{} || size.width <= 0 || size.height <= 0) {
            picture->setAnchor({0.5F, 1});
            picture->setPosition({100, 72});
        } else {
            // The head point becomes the anchor and is pinned to the window's centre. In a picture
            // of 300 by 400, a head at (150, 300) gives the anchor (0.5, 0.75).
            picture->setAnchor({head.x / size.width, head.y / size.height});
            picture->setPosition({100, 36});
        }
        window->addChild(picture, -1);
    }
}

void FeedHeroUI::refreshHeads() {
    for (int slot = 0; slot < Hero::kStageSlots; ++slot) {
        Widget* button = find(formatText("mul/hero%dBtn", slot + 1));
        setUsable(button, slot != m_slot);
        if (Widget* head = button->tryFind("headWindow/head")) head->setColor(slot == m_slot ? kShownHead : kOtherHead);
        // A place that the rules have not opened stays shut.
        if (!heroAt(slot) && !HeroOnStageUI::heroOnstageUnlocked(slot)) {
            button->setTouchable(false);
            // This runs on each change of hero, so the name is looked up first to add the lock
            // just once.
            if (!button->tryFind("slotLock")) addImage(button, "common_slotLock.png")->setName("slotLock");
        }
    }
}

void FeedHeroUI::showHero() {
    refreshHeads();
    const Hero* hero = heroAt(m_slot);
    if (!hero) return;

    auto* picture = find<ImageView>("nowHeroImage");
    HeroConfigManager::getInstance()->setHeroImageForImageView(picture, hero->m_id);
    // The breathing action may have been cut off halfway, so size and rotation are reset before a
    // new one starts.
    picture->setScale(1);
    picture->setRotation(0);
    picture->stopAllActions();
    picture->runAction(CardActionsFactory::getBreatheAction(1, 2));
    setText("heroname", hero_ui::nameOf(hero->m_id), hero_ui::colourOf(hero->m_id));
    refreshLove(false);
    // The rows are built a moment later, for whichever slot m_slot names by then.
    hero_ui::runAfter(this, 0.1F, [this] { buildAttributeList(); });
}

// A full bar where the table knows no next level.
void FeedHeroUI::refreshLove(bool showGain) {
    const int have = feeding().getNowLevelHaveExp(m_slot);
    const int need = feeding().getNextLevelNeedExp(m_slot);
    const int level = feeding().getNowHeroLoveLevel(m_slot);
    // The test of need also keeps the division below from dividing by zero. With 30 of 40 the bar
    // stands at 75 percent; at the top both numbers show need.
    const bool atTop = level >= kTopLoveLevel || need <= 0;
    // In 64 bits, for a hundred times the experience may not fit in 32.
    const auto percent = atTop ? 100 : std::clamp<std::int64_t>(std::int64_t{have} * 100 / need, 0, 100);
    setPercent("feedExpBar", static_cast<int>(percent));
    setText("expNum", atTop ? formatText("%d/%d", need, need) : formatText("%d/%d", have, need));
    setText("levelupLabel", formatText("%.2f%%", feeding().getCrit(m_slot) * 100));
    refreshFood();
    if (showGain) floatGain();
}

void FeedHeroUI::refreshFood() {
    const Props& food = feeding().getFeedPropsArray();
    // There are four places; with less food the remaining ones are just emptied.
    for (int index = 0; index < 4; ++index) {
        Widget* place = find(formatText("propbg%d", index + 1));
        place->removeAllChildren();
        if (index >= static_cast<int>(food.size())) continue;
        PropMes* item = food[index];
        place->addChild(item->getIcon());
        const EquipmentsConfig* row = configOf(item);
        addLabel(place, formatText("+%d", row ? row->abylityArgs : 0), {0, -50},
                 {18, TextColour::getColour(TextColour::GREEN), anchors::Left});
        addImage(place, "FeedHeroUI_haogan.png", {-25, -50});
    }
}

void FeedHeroUI::floatGain() {
    if (!m_gain) {
        m_gain = addLabel(find("uiBg"), {}, {280, 200}, {24, kGainColour, anchors::Center});
        m_gain->setName("gainLabel");
        m_gain->setZOrder(100);
    }
    const int gained = feeding().getFeedExp();
    m_gain->setText(feeding().isCrit() ? formatText("%s +%d", localized("property_crit_prob"), gained)
                                       : formatText("+%d", gained));
    // A quick second feeding restarts the animation, and the nearly instant fadeIn brings back a
    // label that had faded out. One run takes about 1.2 seconds.
    m_gain->stopAllActions();
    m_gain->runAction(sequence(
        {fadeIn(0.00001F), scaleTo(0, 0.1F), scaleTo(0.1F, 1.4F), scaleTo(0.1F, 1), delay(0.5F), fadeOut(0.5F)}));
}

void FeedHeroUI::buildAttributeList() {
    auto* list = find<ScrollView>("scrollViewBg");
    list->setBounces(true);
    list->removeAllChildren();
    // The map refers to the rows just removed, so it has to be emptied together with the list.
    m_rows.clear();
    const Hero* hero = heroAt(m_slot);
    if (!hero) return;

    const int quality = qualityOf(hero);
    const int level = hero->m_loveLevel;
    if (quality >= kLowestFedQuality) {
        const auto* table = FeedHeroConfigManager::getInstance();
        for (int loveLevel = 1; loveLevel <= kTopLoveLevel; ++loveLevel) {
            const int attribute = table->getPropertyID(hero->m_id, loveLevel);
            const int value = table->getPropertyValue(quality, loveLevel, attribute);
            // Level 1 lies on top at 99 * 41 + 31 = 4090, and level 100 at the bottom at 31.
            const float y = static_cast<float>(kTopLoveLevel - loveLevel) * kRowHeight + 31;
            auto* row = Widget::create();
            row->setName("loveRow");
            const bool locked = level < loveLevel;
            // Centred, so that two and three digits keep clear of the heart.
            addLabel(row, std::to_string(loveLevel), {20, y},
                     {24, locked ? kLockedColour : kLevelColour, anchors::Center})
                ->setTag(1);
            addImage(row, "FeedHeroUI_love.png", {50, y});
            addLabel(row, localized(formatText("property%d", attribute)), {90, y},
                     {24, locked ? kLockedColour : kNameColour, anchors::Left})
                ->setTag(2);
            const int shown = attribute == kSpeedNumber ? value / kSpeedUnitsPerPoint : value;
            addLabel(row, formatText("+%d", shown), {kBonusEnd, y},
                     {24, locked ? kLockedColour : kValueColour, anchors::Right})
                ->setTag(3);
            list->addChild(row);
            m_rows[loveLevel] = row;
        }
    }
    setText("loveNum", level);
    if (level >= 8) {
        // Puts the row of the current level 21 points above the lower edge. For level 50 the row
        // lies at 50 * 41 + 31 = 2081 and the inner position becomes 2050 - 4110 = -2060.
        list->setInnerPosition({list->innerPosition().x, static_cast<float>(level) * kRowHeight - 4110});
    }
}

void FeedHeroUI::update(float /*seconds*/) {
    const Hero* hero = heroAt(m_slot);
    if (!hero || qualityOf(hero) < kLowestFedQuality) return;
    const int first = static_cast<int>(find<ScrollView>("scrollViewBg")->innerPosition().y / kRowHeight);
    for (int level = 1; level <= kTopLoveLevel; ++level) {
        const auto row = m_rows.find(level);
        // The rows are built as a full run from 1 to 100, so a gap means that the list has not
        // been built yet.
        if (row == m_rows.end()) break;
        // Keeps just the rows around the view visible: an inner position of -2060 gives first =
        // -50, so levels 41 to 51 are shown.
        row->second->setVisible(first + 90 < level && level < first + 102);
    }
}

void FeedHeroUI::levelUp() {
    const int level = feeding().getNowHeroLoveLevel(m_slot);
    setText("loveNum", level);
    // Recolours the reached rows instead of building the list again. Tags 1 to 3 are the number,
    // name and value labels from buildAttributeList, and the break relies on ascending keys: at
    // level 7, rows 1 to 7 take the unlocked colours and row 8 ends the loop.
    for (const auto& [rowLevel, row] : m_rows) {
        if (rowLevel > level) break;
        const Color3 colours[] = {kLevelColour, kNameColour, kValueColour};
        for (int tag = 1; tag <= 3; ++tag) {
            if (Widget* label = row->tryFindByTag(tag)) label->setColor(colours[tag - 1]);
        }
    }
    const int hearts = feeding().getHaveLoveNum();
    m_summary->updateAll(FeedAchievementConfigManager::getInstance()->getNowLevel(hearts), hearts, true);
}

void FeedHeroUI::feed() {
    const Hero* hero = heroAt(m_slot);
    if (!hero) return;
    if (qualityOf(hero) < kLowestFedQuality) return showErrorTip(kNotFineEnough);
    const Props& food = feeding().getFeedPropsArray();
    if (food.empty()) return showErrorTip(kNoFood);

    // Feeds the first item of the list, the one that refreshFood puts in propbg1.
    feeding().sendMesFeedHero(food.front()->place, m_slot);
    if (!m_feedEffect) {
        Widget* ground = find("aniBg");
        m_feedEffect = hero_ui::addEffect(ground, "SkillAnishifadebuff", {});
    }
    m_feedEffect->play(0);
    playSound("sound_feedHeroBtn");
}

void FeedHeroUI::openMilestones() {
    playClickSound();
    find("touchbg")->setPosition({0, 0});
    auto* list = find<ScrollView>("ScrollViewChengjiuBg");
    list->setBounces(true);
    // The cells are made afresh at each opening, so they show the current number of hearts.
    list->removeAllChildren();
    const int count = milestoneCount();
    const int hearts = feeding().getHaveLoveNum();
    for (int level = 1; level <= count; ++level) {
        FeedAchievementCell* cell = FeedAchievementCell::create();
        // The look-up button is hidden in these cells, as its handler is bound to the summary cell
        // alone.
        cell->updateAll(level, hearts, false);
        // Level 1 comes on top: of 10 milestones it lies at 9 * 140 = 1260, and the last one at 0.
        cell->setPosition({-95, static_cast<float>(count - level) * kMilestoneHeight});
        list->addChild(cell);
    }
}

void FeedHeroUI::closeMilestones() {
    playClickSound();
    find("touchbg")->setPosition({0, kParkedY});
}

void FeedHeroUI::close() {
    playClickSound();
    returnToHub();
}
