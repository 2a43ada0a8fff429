/*
 * Shows the heroes in use in a carousel and lets the player raise or undo the evolution of the one
 * in front. Whenever the carousel stops, and after each result, refresh rebuilds the screen for
 * that hero and stores what evolve relies on: the currency flags, the requirement flags and the
 * exact items and heroes to consume. evolve checks those in turn and either explains what is
 * lacking, asks for confirmation through alertOk, or sends the request. The model replies with
 * events, whose animations run on an input cover and call refresh partway through.
 */
#include "features/heroes/ui/HeroEvolutionUI.h"

#include <algorithm>
#include <span>

#include "base/Format.h"
#include "base/TextColour.h"
#include "data/items/CurrencyTexts.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/CostSelection.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/heroes/ui/HeroesLineSelectUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"
#include "toolkit/VNAlertView.h"
#include "toolkit/VNPageView.h"

namespace {

using namespace engine::actions;
using hero_ui::runAfter;

constexpr float kCardWidth = 220;
constexpr float kRequirementPitch = 90;
constexpr float kBadgeGap = 30;
constexpr Vec2 kGatherPoint{320, 570};
// firstY is only a placeholder; refresh copies the rows and sets it from the height of each block.
constexpr hero_ui::AttributeRows kRows{.firstY = 0, .spacing = 32, .iconX = 25, .nameX = 45, .valueX = 100};

bool isInUse(const Hero& hero) {
    return hero.isOnStage() || hero.isLinked() || hero.m_evolutionLevel > 0;
}

const HeroEvolutionConfig* pathOf(const Hero& hero) {
    return HeroEvolutionConfigManager::getInstance()->getHeroEvolutionConfigByHeroID(hero.m_id);
}

// Compares object identity, not hero ids, so another copy of the same hero in the bag does not
// count.
bool isInBag(const Hero* hero) {
    const Heroes& bag = HeroesModule::getInstance()->m_heroList;
    return std::ranges::find(bag, hero, &RefPtr<Hero>::get) != bag.end();
}

}  // namespace

HeroEvolutionUI* HeroEvolutionUI::create() {
    return engine::make<HeroEvolutionUI>();
}

HeroEvolutionUI::HeroEvolutionUI() : m_cover(hero_ui::makeInputCover(10)) {
    post(Event::HideTabBar);
    observe(Event::HeroEvolved, [this] { playEvolutionResult(); });
    observe(Event::HeroUnevolved, [this] { playUnevolutionResult(); });

    addLayout("res/Module/HeroEvolution/HeroEvolution.ExportJson");
    onClick("backBtn", [] {
        goToModule(ModuleName::MODULE_HOME_PAGE);
        post(Event::ShowTabBar);
    });
    onTap("prevHeroBtn", [this] { stepHero(-1); });
    onTap("nextHeroBtn", [this] { stepHero(1); });
    onTap("prevPageBtn", [this] { turnPage(-1); });
    onTap("nextPageBtn", [this] { turnPage(1); });
    onTap("evolutionBtn", [this] { evolve(); });
    onTap("unevolutionBtn", [this] { unevolve(); });
    // The undo button starts disabled and is enabled by refresh once the shown hero has an
    // evolution to undo.
    find("unevolutionBtn")->setEnabled(false);
    find("unevolutionBtn")->setTouchable(false);
    m_cover->setName("effectCover");
    addChild(m_cover, 10);

    auto* module = HeroesModule::getInstance();
    for (const auto& hero : module->m_heroList) {
        if (isInUse(*hero)) m_heroes.push_back(hero);
    }
    // Takes the hero that another screen left in the model and clears the field, so that the
    // choice applies to this opening only. If it is missing or not among the heroes in use, the
    // one at stage position 0 is tried.
    RefPtr<Hero> first = std::exchange(module->m_selectedHero, nullptr);
    if (!first || std::ranges::find(m_heroes, first) == m_heroes.end()) first = module->getHeroByOnStagePos(0);
    // Has to precede refresh, which finds the hero to show through the carousel.
    buildCarousel(first.get());

    Widget* lights = find("effectLightsPanel");
    hero_ui::addEffect(lights, "Church_Laizixingxingdelizi", lights->size().center());
    refresh();
}

HeroEvolutionUI::~HeroEvolutionUI() = default;

void HeroEvolutionUI::onEnterFinished() {
    Screen::onEnterFinished();
    guides().postFinishStepNotification(Event::GuideNextStep);
    unlocks().enterTheUnlockUI(Feature::HeroEvolution);
}

// Replaces any earlier carousel. The order of m_heroes is also the carousel's order, since
// shownHero uses the carousel's index to look into that list.
void HeroEvolutionUI::buildCarousel(const Hero* first) {
    Widget* block = find("heroesBlock");
    block->removeAllChildren();
    m_carousel = HeroesLineSelectUI::createWithHeroes(m_heroes, first, kCardWidth);
    m_carousel->setName("heroCarousel");
    // Looping needs at least three heroes; with none, one or two it stays off.
    m_carousel->m_loop = m_heroes.size() != 2 && m_heroes.size() > 1;
    m_carousel->setSize(block->size());
    m_carousel->m_minScale = 0.5F;
    m_carousel->m_maxScale = 0.8F;
    m_carousel->m_minOpacity = 1;
    m_carousel->m_maxOpacity = 1;
    m_carousel->m_minBrightness = 0.4F;
    m_carousel->m_maxBrightness = 1;
    // Scrolling alone changes nothing else on the screen. The details, costs and stored flags
    // follow only once the carousel has stopped on a hero.
    m_carousel->addScrollStopEvent([this] {
        refresh();
        playSound("sound_heroChanged");
    });
    block->addChild(m_carousel);
}

// Returns null when there is no carousel yet or its index lies outside the list, an empty list
// included; callers have to check.
Hero* HeroEvolutionUI::shownHero() const {
    const int index = m_carousel ? m_carousel->getCurrentHeroIndex() : -1;
    return index >= 0 && index < static_cast<int>(m_heroes.size()) ? m_heroes[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
}

// A hero that an evolution consumed, or that was sold meanwhile, is no longer the player's to evolve.
void HeroEvolutionUI::dropHeroesThatLeft() {
    // Leaves the carousel and its position untouched in the common case where nobody has left.
    if (std::ranges::all_of(m_heroes, [](const auto& hero) { return isInBag(hero.get()); })) return;

    // Read before the list shrinks, because the carousel's index refers to the old order. The
    // reference keeps the hero alive even if the erase below drops the list's own.
    const RefPtr<Hero> current(shownHero());
    std::erase_if(m_heroes, [](const auto& hero) { return !isInBag(hero.get()); });
    buildCarousel(current && isInBag(current.get()) ? current.get() : nullptr);
}

// Clears everything that belonged to the previous hero before looking at the new one, so an early
// return leaves no old payment or requirement behind. dropHeroesThatLeft goes first because it may
// replace both the list and the carousel that shownHero reads.
void HeroEvolutionUI::refresh() {
    dropHeroesThatLeft();
    for (const char* block : {"heroPropertyBlock1", "heroPropertyBlock2"}) find(block)->removeAllChildren();
    // These are plain pointers to widgets inside the page view, so they are dropped together with
    // it.
    m_frames.clear();
    if (m_pageView) std::exchange(m_pageView, nullptr)->removeFromParent();
    setUsable("prevPageBtn", false);
    setUsable("nextPageBtn", false);
    m_requirementsMet = false;
    m_consumedItems.clear();
    m_consumedHeroes.clear();

    const Hero* hero = shownHero();
    const bool hasHero = hero != nullptr;
    for (const char* name : {"heroName1", "heroEvoLevelBack1"}) setVisible(name, hasHero);
    if (!hero) {
        for (const char* name : {"heroName2", "heroEvoLevelBack2", "needTitle", "needCurrencyImage", "costLabel"}) {
            setVisible(name, false);
        }
        setUsable("evolutionBtn", false);
        return;
    }

    const int evolution = hero->m_evolutionLevel;
    showName("heroName1", "heroEvoLevelBack1", *hero, evolution);
    setText("evoLevel1", evolution);
    Widget* undo = find("unevolutionBtn");
    undo->setEnabled(evolution > 0);
    undo->setTouchable(evolution > 0);

    const HeroEvolutionConfig* path = pathOf(*hero);
    const bool universal = hero->m_id == growth::kUniversalHero;
    // A path without steps has no last step to show: such a hero cannot evolve at all.
    const bool evolvable = path && path->stepCount() > 0 && !universal && evolution >= 0;
    // With five steps, level 4 can still evolve, using the step at index 4, while level 5 is
    // complete.
    const bool complete = evolvable && evolution >= path->stepCount();
    if (!evolvable || complete) {
        for (const char* name : {"heroName2", "heroEvoLevelBack2", "needTitle", "needCurrencyImage", "costLabel"}) {
            setVisible(name, false);
        }
        setShown("nextImage", true);
        setImage("nextImage", complete ? "HeroEvolution_top.png" : "HeroEvolution_cannotEvo.png");
        setUsable("evolutionBtn", false);
        // A hero that cannot evolve gets no attribute rows; a complete one goes on to show its
        // present values.
        if (!complete) {
            setVisible("heroEvoLevelBack1", false);
            return;
        }
        const HeroEvolutionLevelConfig& last = path->evolutionLevels.back();
        Widget* present = find("heroPropertyBlock1");
        hero_ui::AttributeRows rows = kRows;
        rows.firstY = present->size().height - 14;
        hero_ui::addAttributeRows(present, rows, last.propertyId, {hero->m_id, hero->m_level, evolution});
        // Does not open the way to another evolution: evolve returns early once the level has
        // reached the step count.
        m_requirementsMet = true;
        return;
    }

    // The step at index n leads from level n to n + 1, so a hero at level 2 reads index 2 and is
    // shown level 3 as its goal.
    const HeroEvolutionLevelConfig& step = path->evolutionLevels[static_cast<std::size_t>(evolution)];
    for (const char* name : {"heroName2", "heroEvoLevelBack2", "needTitle", "needCurrencyImage", "costLabel"}) {
        setVisible(name, true);
    }
    setShown("nextImage", false);
    showName("heroName2", "heroEvoLevelBack2", *hero, evolution + 1);
    setText("evoLevel2", evolution + 1);
    setVisible("heroEvoLevelBack1", evolution != 0);
    // Stays usable even when something is lacking, since evolve is what tells the player which
    // condition fails.
    setUsable("evolutionBtn", true);

    auto* user = UserInfo::getInstance();
    // Only the step's own currency is compared with the purse; the other one counts as enough. A
    // currency that is neither gold nor diamonds leaves both flags false, and evolve then stops at
    // the gold message.
    m_goldEnough = m_diamondsEnough = false;
    if (step.currencyType == CURRENCY_TYPE_GOLD) {
        setImage("needCurrencyImage", "common_goldIcon.png");
        m_goldEnough = user->getUserGold() >= step.cost;
        m_diamondsEnough = true;
    } else if (step.currencyType == CURRENCY_TYPE_DIAMOND) {
        setImage("needCurrencyImage", "common_diamondIcon.png");
        m_diamondsEnough = user->getDiamond() >= step.cost;
        m_goldEnough = true;
    }
    setText("costLabel", step.cost);

    hero_ui::AttributeRows rows = kRows;
    // Both blocks use the same property id and hero level and differ only in evolution level, so
    // the rows can be compared side by side.
    for (const auto& [block, level] :
         {std::pair{"heroPropertyBlock1", evolution}, std::pair{"heroPropertyBlock2", evolution + 1}}) {
        Widget* target = find(block);
        rows.firstY = target->size().height - 14;
        hero_ui::addAttributeRows(target, rows, step.propertyId, {hero->m_id, hero->m_level, level});
    }
    showRequirements(step, *hero);
}

void HeroEvolutionUI::showName(const char* name, const char* badge, const Hero& hero, int /*evolution*/) {
    Widget* label = setText(name, hero_ui::nameOf(hero.m_id), hero_ui::colourOf(hero.m_id));
    Widget* back = find(badge);
    // The badge follows the name's width, so the text has to be set first: a label at x = 100 that
    // is 80 wide puts the badge at 210.
    back->setPositionX(label->position().x + label->size().width + kBadgeGap);
}

void HeroEvolutionUI::showRequirements(const HeroEvolutionLevelConfig& step, const Hero& hero) {
    const CostSelection selection =
        CostSelection::choose(growth::evolutionCosts(step, hero.m_id), &hero, CostSelection::StandIns::Accepted);
    m_consumedItems = selection.items;
    m_consumedHeroes = selection.heroes;
    m_requirementsMet = selection.isMet();
    m_usesUniversalFragment = selection.usesStandInFor(growth::CostKind::HeroFragment);
    m_usesUniversalHero = selection.usesStandInFor(growth::CostKind::Hero);

    Widget* back = find("needItemsBackImage");
    m_pageView = VNPageView::create(back->size());
    m_pageView->setName("requirementPages");
    m_pageView->setPosition(back->position() - Vec2{back->size().width, back->size().height} / 2);
    // Placed beside the background image and one level above it, so that the frames are drawn over
    // it.
    if (back->parent()) back->parent()->addChild(m_pageView, back->zOrder() + 1);

    const std::span<const CostTally> tallies(selection.tallies);
    // Each pass takes one page's worth of tallies, and the last page takes whatever remains.
    for (std::size_t first = 0; first < tallies.size(); first += kRequirementsPerPage) {
        auto* page = Layout::create(m_pageView->size());
        hero_ui::addCostRow(page,
                            tallies.subspan(first, std::min<std::size_t>(kRequirementsPerPage, tallies.size() - first)),
                            kRequirementPitch);
        // Collects the frames of all pages; playEvolutionResult later picks out those on the
        // visible one.
        for (const auto& frame : page->children()) {
            if (auto* widget = dynamic_cast<Widget*>(frame.get())) m_frames.push_back(widget);
        }
        m_pageView->addPage(page);
    }
    const bool paged = m_pageView->pageCount() > 1;
    setUsable("prevPageBtn", paged);
    setUsable("nextPageBtn", paged);
}

void HeroEvolutionUI::stepHero(int direction) {
    // With fewer than two heroes there is nowhere to scroll, so the player gets a message instead.
    if (m_heroes.size() < 2) return (void)alert(localized("heroEvolution_only"));
    direction < 0 ? m_carousel->scrollToPrevHero() : m_carousel->scrollToNextHero();
}

void HeroEvolutionUI::turnPage(int direction) {
    if (!m_pageView) return;
    // Pages do not wrap round: going back from page 0 stays at 0, and going forward from the last
    // stays there.
    const int page = std::clamp(m_pageView->currentPage() + direction, 0, m_pageView->pageCount() - 1);
    m_pageView->scrollToPage(page);
    playSound(direction < 0 ? "sound_leftSlide" : "sound_rightSlide");
}

void HeroEvolutionUI::evolve() {
    if (guides().isRunning(Guide::HeroEvolution)) WorldMapModule::getInstance()->setMustWin(true);
    guides().postFinishStepNotification(Event::GuideNextStep);
    const Hero* hero = shownHero();
    const HeroEvolutionConfig* path = hero ? pathOf(*hero) : nullptr;
    // A missing hero also ends here, because path is null then.
    if (!path || hero->m_evolutionLevel < 0 || hero->m_evolutionLevel >= path->stepCount()) return;

    const HeroEvolutionLevelConfig& step = path->evolutionLevels[static_cast<std::size_t>(hero->m_evolutionLevel)];
    if (hero->m_level < step.needLevel) {
        confirm(
            localized("heroEvolution_levelNotEnough", step.needLevel), [this] { alertOk(GoUpgrade); },
            VNAlertButtonType::GoUpgrade);
    } else if (!m_goldEnough) {
        alert(localized("271"));
    } else if (!m_diamondsEnough) {
        alert(localized("272"));
    } else if (!m_requirementsMet) {
        alert(localized("heroEvolution_itemNotEnough"));
    } else if (m_usesUniversalHero || m_usesUniversalFragment) {
        confirm(localized(m_usesUniversalHero ? "heroEvolution_useAnyHero" : "heroEvolution_useAnyPiece"),
                [this] { alertOk(ConfirmStandIn); });
    } else {
        HeroesModule::getInstance()->evolveHero(hero, m_consumedItems, m_consumedHeroes);
    }
}

void HeroEvolutionUI::unevolve() {
    const Hero* hero = shownHero();
    const HeroEvolutionConfig* path = hero ? pathOf(*hero) : nullptr;
    // Unlike evolve, this accepts a level equal to the step count, as the last step can be undone
    // too.
    if (!path || hero->m_evolutionLevel <= 0 || hero->m_evolutionLevel > path->stepCount()) return;

    // The step to undo is the one that led to the present level: a hero at level 3 is charged by
    // the entry at index 2.
    const HeroEvolutionLevelConfig& last = path->evolutionLevels[static_cast<std::size_t>(hero->m_evolutionLevel - 1)];
    confirm(localized("heroEvolution_unevoAlert", last.unevoCost, getCurrencyName(last.unevoCurrencyType)),
            [this] { alertOk(Unevolve); });
}

// Looks the hero up again when the player confirms instead of keeping it from when the question
// was asked, and does nothing if none is shown any more.
void HeroEvolutionUI::alertOk(AlertTag tag) {
    Hero* hero = shownHero();
    if (!hero) return;
    switch (tag) {
        case Unevolve: HeroesModule::getInstance()->unevolveHero(hero); break;
        case GoUpgrade:
            // Hands the hero to the next screen through the same model field that this constructor
            // reads and clears.
            HeroesModule::getInstance()->m_selectedHero = hero;
            goToModule(ModuleName::MODULE_HERO_RESEARCH_EXP);
            break;
        case ConfirmStandIn: HeroesModule::getInstance()->evolveHero(hero, m_consumedItems, m_consumedHeroes); break;
    }
}

void HeroEvolutionUI::playEvolutionResult() {
    m_cover->setTouchable(true);
    playSound("sound_heroEvolute");
    if (m_pageView) {
        // Motes start only from frames on the page in view; frames on other pages would send them
        // from places the player cannot see.
        const Layout* shown = m_pageView->page(m_pageView->currentPage());
        for (Widget* frame : m_frames) {
            if (frame->parent() != shown) continue;
            Skeleton* mote =
                hero_ui::addEffect(m_cover, "GuiYuDecomposition_LiZi", m_cover->toLocal(frame->worldPosition()));
            // The wait and the flight add up to 1.33 seconds, so the motes arrive just as the
            // light of the 1.3 second step appears.
            mote->runAction(sequence({delay(0.5F), easeIn(moveTo(0.83F, kGatherPoint), 2)}));
        }
    }
    runAfter(m_cover, 0.5F, [this] {
        // Tested when the step runs, as a refresh in the meantime may have removed the page view.
        if (m_pageView) m_pageView->setVisible(false);
    });
    runAfter(m_cover, 1.3F, [this] {
        hero_ui::addEffect(m_cover, "HeroLvUp_HeroVaryLight", {320, 510});
        playSound("sound_evolutionSuccess");
    });
    // Swaps in the new values 0.1 seconds after the light has started, while the cover still takes
    // the touches.
    runAfter(m_cover, 1.4F, [this] { refresh(); });
    runAfter(m_cover, 2.37F, [this] { clearCover(); });
}

void HeroEvolutionUI::playUnevolutionResult() {
    m_cover->setTouchable(true);
    hero_ui::addEffect(m_cover, "AntiEvolution_Texiao", {320, 480});
    // The values change shortly before the cover is cleared, so input returns only to a screen
    // that is already up to date.
    runAfter(m_cover, 2.5F, [this] { refresh(); });
    runAfter(m_cover, 2.75F, [this] { clearCover(); });
}

// Ends both result sequences. The motes stay on the cover after their flight, so this is also what
// removes them.
void HeroEvolutionUI::clearCover() {
    m_cover->setTouchable(false);
    m_cover->removeAllNodes();
}
