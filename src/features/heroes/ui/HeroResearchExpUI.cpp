/*
 * Runs one screen with two views: research, which turns items into experience potion, and
 * level-up, which spends that potion on a hero of the line-up. Both views are built in the
 * constructor, and switching only slides, fades and shows their blocks. In each, a carousel holds
 * the current choice, its stop event refreshes what is shown for it, and a button sends the
 * request to HeroesModule. The answers arrive as events, which play the result and read the new
 * state from UserInfo and the hero. m_cover blocks input meanwhile, so a path that makes it
 * touchable needs another that ends it.
 */
#include "features/heroes/ui/HeroResearchExpUI.h"

#include <cmath>
#include <numbers>

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/DigitLabel.h"
#include "engine/ui/LoadingBar.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/CostSelection.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroHexPanel.h"
#include "features/heroes/ui/HeroNamePanel.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/heroes/ui/HeroesLineSelectUI.h"
#include "features/heroes/ui/LinerSelectPanel.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"
#include "toolkit/VNAlertView.h"
#include "toolkit/VNNumberTo.h"
#include "toolkit/VNProgressTo.h"

namespace {

using namespace engine::actions;
using hero_ui::runAfter;

constexpr float kItemSpacing = 100;
constexpr float kArcRadius = 350;
constexpr float kCostPitch = 100;
constexpr float kSlideSeconds = 0.35F;
constexpr float kResearchSeconds = 2;
// At this rate the bar runs from 0 to 100 in 0.2 seconds, as long as the potion count takes to
// fall in upgrade() and as long as playUpgradeResult() waits.
constexpr float kUpgradePercentPerSecond = 500;
constexpr float kLevelUpEffectSeconds = 55.0F / 30;

int attributeOf(const Hero& hero, const char* key, int level) {
    // The level is a parameter while the evolution is the hero's present one, so the value before
    // a level-up can be worked out after the hero has changed.
    return HeroConfigManager::getInstance()->getAttributeValue(hero.m_id, key, level, hero.m_evolutionLevel);
}

int growthPerLevel(const Hero& hero, const char* key) {
    // The hero's table row names a set of properties, and the growth for the key is read from that
    // set.
    const int set = HeroConfigManager::getInstance()->getLvUpPropertyId(hero.m_id);
    return clampedWhole<int>(EquipmentsAttributeConfigManager::getInstance()->getValueByIdAndKey(set, key));
}

engine::Action* slide(Vec2 to, bool fadeToVisible) {
    // The move and the fade share one duration and one easing, so a title is fully in or out just
    // as it stops.
    return easeInOut(spawn({moveTo(kSlideSeconds, to), fadeToVisible ? fadeIn(kSlideSeconds) : fadeOut(kSlideSeconds)}),
                     2);
}

}  // namespace

HeroResearchExpUI* HeroResearchExpUI::create() {
    return engine::make<HeroResearchExpUI>();
}

HeroResearchExpUI::HeroResearchExpUI() : m_cover(hero_ui::makeInputCover()) {
    post(Event::HideTabBar);
    for (const char* resource :
         {"res/Animation/LevelUpAnimation/CharacterUpgradesToUpgradeTheSkillsOfGeneralEffects_Lizi.plist",
          "res/Animation/LevelUpAnimation/CUToUSkillsOfGeneralEffects0.plist",
          "res/Module/HeroesMainUI/effect/PartnerToUpGrade_LiziTiao0.plist",
          "res/Module/HeroesMainUI/effect/PartnerToUpGrade_XueLizi.plist",
          "res/Animation/LevelUpAnimation/CUToUSkillsOfGeneralEffects.ExportJson",
          "res/Module/HeroesMainUI/effect/PartnerToUpGrade_LiziTiao.ExportJson"}) {
        useResource(resource);
    }
    // Upgrade and research requests finish in these handlers, not where the buttons are tapped. A
    // refused upgrade has its own event because the cover must come off then too.
    observe(Event::HeroUpgraded, [this] { playUpgradeResult(); });
    observe(Event::HeroUpgradeFailed, [this] { upgradeRefused(); });
    observe(Event::ExpResearched, [this] { playResearchResult(); });

    addLayout("res/Module/HeroResearchEXP/HeroResearchEXP_1.ExportJson");
    setShown("toUpgradeBtn", true);
    setShown("upgradeBtn", false);
    // The second title waits 200 to the right and fully transparent, ready for toUpgradeView() to
    // slide it in.
    find("title2")->setPosition({200, 0});
    find("title2")->setOpacity(0);
    setShown("backBtn", false);
    // The button is made visible again but transparent. toUpgradeView() only fades it in and makes
    // it touchable, so it would never appear if it stayed invisible.
    find("backBtn")->setVisible(true);
    find("backBtn")->setOpacity(0);
    setShown("buyBtn", false);
    setText("costGoldLabel", "");

    setText("expNumbers", formatText("%llu", static_cast<unsigned long long>(UserInfo::getInstance()->getExpPotion())));
    Widget* bottlePanel = find("expBottleAnimPanel");
    m_bottle = hero_ui::addEffect(bottlePanel, "Hero_EXPSpecialEffects", {320, 480});

    buildItemCarousel();
    buildUpgradeSide();

    onClick("closeBtn", [] { goToModule(ModuleName::MODULE_HOME_PAGE); });
    onTap("toUpgradeBtn", [this] { toUpgradeView(); });
    onTap("backBtn", [this] { toResearchView(); });
    onTap("researchBtn", [this] { research(); });
    onTap("expLeft", [this] { m_itemCarousel->scrollToPrevItem(); });
    onTap("expRight", [this] { m_itemCarousel->scrollToNextItem(); });
    onTap("arrow_left", [this] { stepHero(-1); });
    onTap("arrow_right", [this] { stepHero(1); });
    onTap("upgradeBtn", [this] { upgrade(); });
}

HeroResearchExpUI::~HeroResearchExpUI() = default;

void HeroResearchExpUI::onEnterFinished() {
    Screen::onEnterFinished();
    // A guide step that ends with arriving here is reported before this screen's own guide is
    // started.
    guides().postFinishStepNotification(Event::GuideNextStep);
    unlocks().enterTheUnlockUI(Feature::HeroResearch);
    guides().startGuide(Guide::HeroResearch);
}

// Research

void HeroResearchExpUI::buildItemCarousel() {
    const auto options = HeroResearchExpConfigManager::getInstance()->getAllConfigs();
    const int opened = static_cast<int>(UserInfo::getInstance()->getMaxValidTranId());
    Widget* view = find("expItemsView");
    // Options are numbered from 1 and the carousel from 0. With 3 options open it starts at index
    // 2, the newest; with none open the lower limit keeps it at 0.
    m_itemCarousel = LinerSelectPanel::create(static_cast<int>(options.size()), std::max(0, opened - 1), kItemSpacing);
    m_itemCarousel->setName("itemCarousel");
    m_itemCarousel->setSize(view->size());
    m_itemCarousel->setPosition(view->position());
    find("researchExpBlock")->addChild(m_itemCarousel, -1);  // under its arrows

    for (std::size_t index = 0; index < options.size(); ++index) {
        // The carousel supplies only offsets. The pictures are placed by layOutItems(), and until
        // then they wait far to the left.
        ImageView* item = addImage(view, "HeroResearchEXP_expItemGray.png", {-1000, 0});
        item->setName("researchItem");
        // The coloured picture lies over the grey one, so changing its opacity blends an item
        // between grey and colour.
        addImage(item, "HeroResearchEXP_expItem.png")->setName("color");
        ImageView* lock = addImage(item, "HeroResearchEXP_expItemLock.png");
        lock->setName("lock");
        // An opened lock is made transparent, not invisible, because unlockNextOption() looks at
        // its opacity to tell whether it has already gone.
        if (isUnlocked(static_cast<int>(index))) lock->setOpacity(0);
        auto* number = DigitLabel::create("res/Module/HeroResearchEXP/HeroUpgrade_num.png", {34, 34},
                                          std::to_string(options[index]->gainEXP), '0');
        number->setName("numLabel");
        number->setPosition({0, -60});
        item->addChild(number);
        ImageView* tip = addImage(item, "common_newTipsBack.png", {35, 80});
        tip->setName("tip");
        tip->setVisible(false);
        m_items.push_back(item);
    }

    m_itemCarousel->addScrollingEvent([this] { layOutItems(); });
    m_itemCarousel->addScrollStopEvent([this] { showOption(); });
    // An option the player can pay for takes precedence over the newest open one.
    if (const int affordable = checkAffordable(); affordable >= 0) m_itemCarousel->setCurrentIndex(affordable);
    // Called directly so that the costs are filled in even if the carousel has not moved and sent
    // no stop event.
    showOption();
}

bool HeroResearchExpUI::isUnlocked(int index) const {
    // With a highest open number of 3, the indices 0, 1 and 2 are unlocked.
    return static_cast<int>(UserInfo::getInstance()->getMaxValidTranId()) >= index + 1;
}

void HeroResearchExpUI::layOutItems() {
    const float width = find("expItemsView")->size().width;
    const float base = isTallDisplay() ? 275 : 200;
    const auto& offsets = m_itemCarousel->offsets();
    for (std::size_t index = 0; index < m_items.size() && index < offsets.size(); ++index) {
        ImageView* item = m_items[index];
        // The straight offsets are bent onto a circle of radius 350. An offset of 100 becomes 130
        // along the arc, or 0.37 radians: the item sits about 127 to the side and 24 above the
        // lowest point, turned by about -26 degrees.
        const float along = 1.3F * offsets[index];
        const float angle = along / kArcRadius;
        item->setPosition({width / 2 + kArcRadius * std::sin(angle), kArcRadius + base - kArcRadius * std::cos(angle)});
        item->setRotation(-(angle * 180 / std::numbers::pi_v<float>)*1.2F);

        // Falls from 1 in the middle to 0 at 500 along the arc. At 130 it is 0.74, which gives an
        // opacity of 188 and a scale of about 0.82.
        const float nearness = std::max(0.F, (500 - std::abs(along)) / 500);
        item->setOpacity(static_cast<int>(255 * nearness));
        item->setScale(0.7F * nearness + 0.3F);
        item->setVisible(nearness > 0);

        // A much narrower range than the one above: at 130 it is already 0, so a neighbour one
        // step away is grey and has no number. A locked item gets its number in the middle but no
        // colour.
        const float middle = std::max(0.F, (120 - std::abs(along)) / 120);
        item->find("color")->setOpacity(isUnlocked(static_cast<int>(index)) ? static_cast<int>(255 * middle) : 0);
        item->find("numLabel")->setOpacity(static_cast<int>(255 * middle));
    }
}

const HeroResearchExpConfig* HeroResearchExpUI::shownOption() const {
    // The table is looked up by number, one more than the index. The result can be null, and the
    // callers test for it.
    return HeroResearchExpConfigManager::getInstance()->getConfigByID(m_itemCarousel->getCurrentIndex() + 1);
}

void HeroResearchExpUI::showOption() {
    const int index = m_itemCarousel->getCurrentIndex();
    const HeroResearchExpConfig* option = shownOption();
    Widget* block = find("itemsBlock");
    block->removeAllChildren();
    // Cleared before the early return, so the items of the option shown before cannot be left over
    // for a later request.
    m_consumed.clear();
    m_enoughItems = true;
    if (!option) return;

    setText("costGoldLabel", option->costGold);
    // A locked option still shows its costs, but its button cannot be used.
    setUsable("researchBtn", isUnlocked(index));
    const CostSelection selection = CostSelection::choose(growth::researchCosts(*option));
    hero_ui::addCostRow(block, selection.tallies, kCostPitch);
    // These are the very items research() will send, so the row on show and the request come from
    // one selection.
    m_consumed = selection.items;
    m_enoughItems = selection.isMet();
    if (index >= 0 && index < static_cast<int>(m_items.size())) {
        // The yellow mark exists only on a freshly unlocked option, hence the lookup that may find
        // nothing. Showing the option counts as having seen it and removes the mark.
        if (Widget* mark = m_items[static_cast<std::size_t>(index)]->tryFind<Widget>("newUnlockTipImage")) {
            mark->removeFromParent();
        }
    }
}

int HeroResearchExpUI::checkAffordable() {
    int first = -1;
    const auto options = HeroResearchExpConfigManager::getInstance()->getAllConfigs();
    for (std::size_t index = 0; index < options.size() && index < m_items.size(); ++index) {
        // Each option is checked by itself, so two may carry the tip although the items would pay
        // for only one of them.
        const bool affordable = isUnlocked(static_cast<int>(index)) &&
                                CostSelection::choose(growth::researchCosts(*options[index])).isMet();
        m_items[index]->find("tip")->setVisible(affordable);
        if (affordable && first < 0) first = static_cast<int>(index);
    }
    // The lowest affordable index, or -1 if there is none.
    return first;
}

void HeroResearchExpUI::research() {
    // Costs are chosen when the carousel stops. While it moves, the current index may already name
    // another option than the one m_consumed was chosen for.
    if (m_itemCarousel->isMoving()) return;
    playClickSound();
    const HeroResearchExpConfig* option = shownOption();
    if (!option) return;
    if (!m_enoughItems) return (void)alert(localized("heroResearchEXP_itemNotEnough"));

    // By the time the result is played UserInfo holds the new total, so the old one is kept here
    // for the count to start from.
    m_potionBefore = static_cast<std::uint64_t>(UserInfo::getInstance()->getExpPotion());
    HeroesModule::getInstance()->researchEXP(option->ID, m_consumed);
}

void HeroResearchExpUI::playResearchResult() {
    m_cover->setTouchable(true);
    // A tap on the cover ends the show early; otherwise the timer below does.
    m_cover->onRelease([this] { endResearchResult(); });
    for (const auto& child : find("itemsBlock")->children()) child->runAction(fadeOut(0.8F));
    if (const HeroResearchExpConfig* option = shownOption()) {
        // The number of cost items picks the bottle's animation: an option with three costs plays
        // number 3. The end of the show returns it to 0.
        m_bottle->play(static_cast<int>(option->costItems.size()));
    }
    runAfter(m_cover, kResearchSeconds, [this] { endResearchResult(); });
    guides().postFinishStepNotification(Event::GuideExpConverted);
}

void HeroResearchExpUI::endResearchResult() {
    m_bottle->play(0);
    // The timer runs on the cover, so this also cancels it after an early tap and the ending is
    // not played twice.
    m_cover->stopAllActions();
    m_cover->setTouchable(false);
    m_cover->onRelease({});

    auto* user = UserInfo::getInstance();
    const int index = m_itemCarousel->getCurrentIndex();
    const int options = static_cast<int>(m_items.size());
    // Only research on the newest open option opens another, and the last option opens none. With
    // 5 options and 3 open, research at index 2 raises the number to 4; at index 1 it changes
    // nothing.
    if (index + 1 == static_cast<int>(user->getMaxValidTranId()) && index < options - 1) {
        user->setMaxValidTranId(user->getMaxValidTranId() + 1);
        unlockNextOption(index);
    }
    // The cost row was faded out and its items may be used up, so it is built anew from what is
    // left.
    showOption();
    auto* total = find<TextWidget>("expNumbers");
    // A count still running from an earlier result would fight with the new one over the same
    // label.
    total->stopAllActions();
    total->runAction(vorn::VNNumberTo::createWithUILabelAtlas(total, m_potionBefore,
                                                              static_cast<std::uint64_t>(user->getExpPotion()), 0.5F));
    guides().startGuide(Guide::HeroLevelUp);
    // Both the spent items and a newly opened option can change which tips belong on view.
    checkAffordable();
}

void HeroResearchExpUI::unlockNextOption(int index) {
    if (index + 1 >= static_cast<int>(m_items.size())) return;
    ImageView* next = m_items[static_cast<std::size_t>(index) + 1];
    Widget* lock = next->find("lock");
    // Goes on only if the lock is still visible and the next option is the newest open one: from
    // index 2, the highest number must already be 4. The caller therefore raises it first.
    if (lock->opacity() < 1 || static_cast<int>(UserInfo::getInstance()->getMaxValidTranId()) != index + 2) return;

    lock->runAction(easeOut(spawn({fadeOut(0.4F), scaleTo(0.4F, 3)}), 1.5F));
    const Widget* tip = next->find("tip");
    ImageView* mark = addImage(next, "common_newTipsBackYellow.png", tip->position());
    mark->setName("newUnlockTipImage");
    // One level above the ordinary tip, which shares its place, so the yellow mark covers it when
    // both are on.
    mark->setZOrder(tip->zOrder() + 1);
}

// Level-up

void HeroResearchExpUI::buildUpgradeSide() {
    m_hexagon = HeroHexPanel::create();
    m_hexagon->setScale(0.9F);
    Widget* chart = find("attrisPanelBlock");
    m_hexagon->setPosition(chart->size().center());
    chart->addChild(m_hexagon);
    // Added one level up so that it lies over the layout and can catch the taps meant for it.
    addChild(m_cover, 1);
    Widget* block = find("upgradeBlock");
    m_namePanel = HeroNamePanel::create();
    m_namePanel->setPosition({block->size().width / 2, 260});
    block->addChild(m_namePanel, 1);

    auto* heroes = HeroesModule::getInstance();
    m_stageHeroes = heroes->getHeroesOnStage();
    // Takes the hero another screen left here and clears the field, so the next visit does not
    // start on the same one. The reference keeps the hero alive while the carousel is made.
    const RefPtr<Hero> handed = std::exchange(heroes->m_selectedHero, nullptr);
    Widget* strip = find("heroesBlock");
    m_heroCarousel = HeroesLineSelectUI::createWithHeroes(m_stageHeroes, handed.get(), 300);
    // One or two heroes do not go round in a circle; stepHero() then has to watch the ends.
    m_heroCarousel->m_loop = m_stageHeroes.size() > 2;
    m_heroCarousel->setSize(strip->size());
    m_heroCarousel->setPosition({0, extraDisplayHeight() / 2 - 75});
    m_heroCarousel->m_minScale = 0.75F;
    m_heroCarousel->m_maxScale = 1;
    m_heroCarousel->m_minOpacity = 0.35F;
    m_heroCarousel->m_maxOpacity = 1;
    m_heroCarousel->addScrollStopEvent([this] { reloadHero(true); });
    strip->addChild(m_heroCarousel);

    m_growthLabels = {find("shengmingAdd"), find("gongjiAdd")};
    auto* bar = find<LoadingBar>("expProgressBar");
    m_sparkleClip = Layout::create(bar->size());
    m_sparkleClip->setName("sparkleClip");
    m_sparkleClip->setClipping(true);
    m_sparkleClip->setPosition(bar->position() - Vec2{bar->size().width, bar->size().height} / 2);
    if (bar->parent()) bar->parent()->addChild(m_sparkleClip, bar->zOrder());
    m_sparkle = hero_ui::addEffect(m_sparkleClip, "PartnerToUpGrade_LiziTiao", bar->size().center());
    m_sparkle->setVisible(false);
    // The first filling is silent; only a scroll of the carousel plays the change sound.
    reloadHero(false);
}

Hero* HeroResearchExpUI::shownHero() const {
    const int index = m_heroCarousel->getCurrentHeroIndex();
    // Null when the line-up is empty or the index falls outside it, and the methods that use the
    // result handle that.
    return index >= 0 && index < static_cast<int>(m_stageHeroes.size())
               ? m_stageHeroes[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void HeroResearchExpUI::reloadHero(bool withSound) {
    if (withSound) playSound("sound_heroChanged");
    const Hero* hero = shownHero();
    m_namePanel->refreshWithHero(hero);
    m_hexagon->setHeroAttributes(hero ? hero->m_id : 0);
    showProgress();
    // The light and the two growth labels are kept transparent and appear only for a moment after
    // a level-up.
    for (const char* name : {"expProgressLight", "shengmingAdd", "gongjiAdd"}) find(name)->setOpacity(0);
    setText("expNumbers", formatText("%llu", static_cast<unsigned long long>(UserInfo::getInstance()->getExpPotion())));
    if (!hero) return;

    setText("shengming", attributeOf(*hero, "hp", hero->m_level));
    setText("gongji", attributeOf(*hero, "ad", hero->m_level));
    for (const auto& [label, key] : {std::pair{"shengmingAdd", "hp"}, std::pair{"gongjiAdd", "ad"}}) {
        const int growth = growthPerLevel(*hero, key);
        setText(label, formatText("+%d", growth));
        // A growth of zero hides the label altogether, so that the later fade-in does not bring up
        // "+0".
        find(label)->setVisible(growth != 0);
    }
}

void HeroResearchExpUI::showProgress() {
    auto* bar = find<LoadingBar>("expProgressBar");
    const Hero* hero = shownHero();
    if (!hero) {
        bar->setPercent(0);
        setVisible("progressLabel", false);
        return;
    }
    const auto progress = growth::levelProgress(hero->m_id, hero->m_level, static_cast<std::uint64_t>(hero->m_exp));
    // At the highest level there is nothing left to collect, so the bar is shown full and the
    // number is hidden.
    const bool atCap = hero->m_level >= HeroLevelConfigManager::getInstance()->getMaxLevel();
    setText("progressLabel", formatText("%llu", static_cast<unsigned long long>(progress.need)));
    setVisible("progressLabel", !atCap);
    bar->setPercent(atCap ? 100 : progress.percent);
    m_sparkle->setPosition({bar->size().width / 100 * static_cast<float>(bar->percent()), bar->size().height / 2});
}

void HeroResearchExpUI::stepHero(int direction) {
    const int index = m_heroCarousel->getCurrentHeroIndex();
    const int count = static_cast<int>(m_stageHeroes.size());
    // Without the loop a neighbour must exist on that side. With two heroes and index 0, right is
    // allowed and left brings the alert.
    const bool allowed = m_heroCarousel->m_loop || (count > 1 && (direction < 0 ? index > 0 : index < count - 1));
    if (!allowed) return (void)alert(localized("heroUpgrade_onlyOnstage"));
    direction < 0 ? m_heroCarousel->scrollToPrevHero() : m_heroCarousel->scrollToNextHero();
}

void HeroResearchExpUI::upgrade() {
    // During a scroll it is not settled which hero the upgrade would be for.
    if (m_heroCarousel->isMoving()) return;
    const int index = m_heroCarousel->getCurrentHeroIndex();
    Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(index);
    if (!hero) return;

    // Asks for the evolution that the next level needs, not the present one. The special result
    // means no evolution allows that level, so it is treated as the top.
    const int need = growth::evolutionNeededFor(hero->m_id, saturatingAdd(hero->m_level, 1));
    if (need == growth::kNeverReached) return (void)alert(localized("heroUpgrade_atTopLevel"));
    if (hero->m_evolutionLevel < need) {
        const bool guided = guides().isRunning(Guide::HeroEvolution);
        if (guided) guides().postFinishStepNotification(Event::GuideNextStep);
        // The player may answer the message much later, so the callback holds its own reference to
        // the hero.
        const RefPtr<Hero> kept(hero);
        auto openEvolution = [kept] {
            // Hands the hero over through the same field that buildUpgradeSide() takes one from.
            HeroesModule::getInstance()->m_selectedHero = kept;
            goToModule(ModuleName::MODULE_HERO_EVOLUTION);
        };
        const std::string text = localized("heroUpgrade_evoLevelNotEnough", need);
        if (guided) {
            alert(text, openEvolution, VNAlertButtonType::GoEvolve);
        } else {
            confirm(text, openEvolution, VNAlertButtonType::GoEvolve);
        }
        return;
    }
    if (hero->m_level >= HeroLevelConfigManager::getInstance()->getMaxLevel()) {
        return (void)alert(localized("heroUpgrade_atTopLevel"));
    }
    const std::uint64_t potion = static_cast<std::uint64_t>(UserInfo::getInstance()->getExpPotion());
    const std::uint64_t cost = growth::levelUpCost(hero->m_id, hero->m_level, static_cast<std::uint64_t>(hero->m_exp));
    // This test also guards the subtraction below: the values are unsigned, and a cost above the
    // potion would wrap to a huge number.
    if (potion < cost) return (void)alert(localized("heroUpgrade_noExp"));

    auto* bar = find<LoadingBar>("expProgressBar");
    // The bar and the count start before the answer is known. If the upgrade is refused,
    // upgradeRefused() reads the real values again.
    bar->runAction(vorn::VNProgressTo::createWithUIloadingBar(bar, 0, 100, kUpgradePercentPerSecond, false));
    auto* total = find<TextWidget>("expNumbers");
    total->runAction(vorn::VNNumberTo::createWithUILabelAtlas(total, potion, potion - cost, 0.2F));
    HeroesModule::getInstance()->upgradeHero(hero, static_cast<unsigned>(cost));
    // Blocks a second tap until the answer arrives; playLevelUpAnimation() and upgradeRefused()
    // lift it.
    m_cover->setTouchable(true);
}

void HeroResearchExpUI::playUpgradeResult() {
    playSound("sound_hero_upgradeDone");
    find("expProgressLight")->runAction(sequence({fadeIn(0.2F), fadeOut(0.2F)}));
    find("progressLabel")->runAction(fadeOut(0.2F));
    setText("expNumbers", formatText("%llu", static_cast<unsigned long long>(UserInfo::getInstance()->getExpPotion())));
    // Waits for the light to reach its peak and the old number to fade, so the switch to the new
    // progress is less noticeable.
    runAfter(this, 0.2F, [this] { playLevelUpAnimation(); });
}

void HeroResearchExpUI::playLevelUpAnimation() {
    Widget* label = find("progressLabel");
    Widget* bar = find("expProgressBar");
    // The fill and the fade have to stop before showProgress(), or they could go on changing what
    // it sets.
    label->stopAllActions();
    bar->stopAllActions();
    showProgress();
    label->runAction(fadeIn(0.2F));
    bar->runAction(fadeIn(0.2F));
    const Hero* hero = shownHero();
    m_namePanel->refreshWithHero(hero);

    Widget* strip = find("heroesBlock");
    Skeleton* effect = hero_ui::addEffect(strip, "CUToUSkillsOfGeneralEffects", {strip->size().width / 2, 0});
    // The effect removes itself after about 1.83 seconds, so repeated level-ups do not pile up in
    // the strip.
    effect->runAction(sequence({delay(kLevelUpEffectSeconds), removeSelf()}));
    for (Widget* growth : m_growthLabels) growth->runAction(sequence({fadeIn(0.2F), delay(0.5F), fadeOut(0.3F)}));
    // Input returns here, before the attribute count below begins, so the player need not wait for
    // it.
    m_cover->setTouchable(false);
    if (!hero) return;

    // The hero already has its new level, so the old value is worked out from one level less:
    // after reaching 11 the count runs from the value at 10 to the value at 11. The captured
    // reference keeps the hero alive for the delay.
    runAfter(this, 0.7F, [this, kept = RefPtr<const Hero>(hero)] {
        for (const auto& [label, key] : {std::pair{"shengming", "hp"}, std::pair{"gongji", "ad"}}) {
            auto* text = find<TextWidget>(label);
            text->runAction(
                vorn::VNNumberTo::createWithUILabel(text, attributeOf(*kept, key, saturatingSub(kept->m_level, 1)),
                                                    attributeOf(*kept, key, kept->m_level), 0.3F));
        }
    });
}

void HeroResearchExpUI::upgradeRefused() {
    m_cover->setTouchable(false);
    // Shows the unchanged hero and potion again after the animations that ran ahead of the answer.
    reloadHero(false);
    guides().postFinishStepNotification(Event::GuideInterrupt);
}

// Views

void HeroResearchExpUI::toUpgradeView() {
    playClickSound();
    // All blocks must be visible during the slide, since the one leaving and those arriving are on
    // view together.
    for (const char* block : {"researchExpBlock", "upgradeBlock", "upgradeBlock2"}) setVisible(block, true);
    find("title1")->runAction(slide({-200, 0}, false));
    find("title2")->runAction(slide({0, 0}, true));
    Widget* back = find("backBtn");
    back->setTouchable(true);
    back->runAction(easeInOut(fadeIn(kSlideSeconds), 2));
    // The background moves 80 while the content moves 640, an eighth as far, which gives an
    // impression of depth. The height of each is kept.
    for (const auto& [name, x] : {std::pair{"mainBlock", -640.F}, std::pair{"mainBackImage", -80.F}}) {
        Widget* moved = find(name);
        moved->runAction(easeInOut(moveTo(kSlideSeconds, {x, moved->position().y}), 2));
    }
    setShown("toUpgradeBtn", false);
    setShown("upgradeBtn", true);
    guides().postFinishStepNotification(Event::GuideLevelUpPanelShown);
    // The research block is hidden only once it has slid away, and the evolution guide starts when
    // the view stands still.
    runAfter(this, kSlideSeconds, [this] {
        setVisible("researchExpBlock", false);
        guides().startGuide(Guide::HeroEvolution);
    });
}

void HeroResearchExpUI::toResearchView() {
    playClickSound();
    setVisible("researchExpBlock", true);
    find("title1")->runAction(slide({0, 0}, true));
    find("title2")->runAction(slide({200, 0}, false));
    Widget* back = find("backBtn");
    // Turned off at once, so the button cannot be tapped again while it fades.
    back->setTouchable(false);
    back->runAction(easeInOut(fadeOut(kSlideSeconds), 2));
    for (const auto& [name, x] : {std::pair{"mainBlock", 0.F}, std::pair{"mainBackImage", 0.F}}) {
        Widget* moved = find(name);
        moved->runAction(easeInOut(moveTo(kSlideSeconds, {x, moved->position().y}), 2));
    }
    setShown("toUpgradeBtn", true);
    setShown("upgradeBtn", false);
    runAfter(this, kSlideSeconds, [this] {
        // Shown a second time because a timer from toUpgradeView() may still have been pending. If
        // back is tapped 0.1 seconds after the switch, that timer hides the block at 0.35 and this
        // one restores it at 0.45.
        setVisible("researchExpBlock", true);
        setVisible("upgradeBlock", false);
        setVisible("upgradeBlock2", false);
    });
}
