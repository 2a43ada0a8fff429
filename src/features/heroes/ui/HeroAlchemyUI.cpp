/*
 * Runs the alchemy screen as a cycle around one source hero and the payment chosen for it. The
 * picker hands a hero to choose, which accepts it only if a recipe exists; refresh then fills the
 * five windows, and showCosts picks the items and heroes that start will send. The model answers
 * through events: AlchemyFinished runs a timed sequence on the input cover that ends by presenting
 * the hero and clearing the source, while AlchemyFailed only puts the gear back. The recipe table
 * is loaded in the constructor and freed in the destructor, so every lookup has to fall between
 * the two.
 */
#include "features/heroes/ui/HeroAlchemyUI.h"

#include <algorithm>

#include "base/Format.h"
#include "data/items/CurrencyTexts.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/common/ui/InfoPopups.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/AwardNewHeroUI.h"
#include "features/heroes/ui/HeroCardPicture.h"
#include "features/heroes/ui/HeroSelectPanel.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"
#include "toolkit/ShapedPanel.h"

namespace {

using namespace engine::actions;
using hero_ui::runAfter;

// The windows on the source and the four results, round each slot's button.
const std::array<std::vector<Vec2>, HeroAlchemyUI::kSlots> kWindows{{
    {{-203, 214}, {-203, -159}, {44, -228}, {184, -129}, {228, 38}, {139, 214}},
    {{-182, 85}, {-93, -90}, {119, -71}, {119, 85}},
    {{-96, 121}, {-141, -47}, {115, -221}, {115, 141}},
    {{-42, 187}, {-180, 88}, {-167, -107}, {215, -107}, {215, 12}},
    {{-126, 151}, {-126, -111}, {135, -111}, {121, 83}},
}};
// Scales both the window corners and the result pointer on tall displays, so the two have to
// change together.
constexpr Vec2 kTallStretch{1.2F, 1.28F};
// Serves as the distance between cost frames and, in playResult, as the basis for the delay
// between their fades.
constexpr float kFramePitch = 90;
constexpr float kSlideSeconds = 2.5F;
constexpr float kSlide = 400;

HeroesModule& heroes() {
    return *HeroesModule::getInstance();
}

// Null means that the hero has no recipe; choose refuses such a hero and refresh shows the blank
// state for it.
const HeroAlchemyConfig* recipeOf(int heroId) {
    return HeroAlchemyConfigManager::getInstance()->getConfigByHeroID(heroId);
}

}  // namespace

HeroAlchemyUI* HeroAlchemyUI::create() {
    return engine::make<HeroAlchemyUI>();
}

HeroAlchemyUI::HeroAlchemyUI() : m_cover(hero_ui::makeInputCover()) {
    // Has to precede any recipeOf call, the ones made through refresh below included.
    HeroAlchemyConfigManager::getInstance()->loadingConfig();
    observe(Event::AlchemyFinished, [this] { playResult(); });
    observe(Event::AlchemyFailed, [this] { refused(); });

    addLayout("res/Module/AlchemyUI/AlchemyUI.ExportJson");
    onClick("closeBtn", [] {
        goToModule(ModuleName::MODULE_HOME_PAGE);
        post(Event::ShowTabBar);
    });
    onTap("startBtn", [this] { start(); });
    m_gear = hero_ui::addEffect(find("animationPanel"), "AlchemyGear_Animation", {320, 480});

    Widget* tip = find("changeTip");
    tip->runAction(repeatForever(sequence({easeOut(fadeIn(1), 1.5F), delay(1), easeIn(fadeOut(1), 1.5F)})));
    addChild(m_cover);
    // Has to run before refresh, which writes through the m_pictures pointers that are filled in
    // here.
    makeSlots();

    m_picker = HeroSelectPanel::createWithDefaultHero(nullptr, false);
    openPopup(m_picker);
    // The answer of choose goes back to the picker: false for a hero without a recipe, true once
    // the hero has become the source.
    m_picker->addSelectEvent([this](Hero* hero) { return choose(hero); });
    refresh();
    unlocks().enterTheUnlockUI(Feature::HeroAlchemy);
}

HeroAlchemyUI::~HeroAlchemyUI() {
    // The picker was opened as a popup, not added as a child, and its handler captures this
    // screen, so it is closed here explicitly.
    closePopup(m_picker);
    HeroAlchemyConfigManager::getInstance()->freeConfig();
}

void HeroAlchemyUI::makeSlots() {
    const Vec2 stretch = isTallDisplay() ? kTallStretch : Vec2{1, 1};
    Widget* panel = find("heroesPanel");
    for (int slot = 0; slot < kSlots; ++slot) {
        Widget* button = find(formatText("heroBtn%d", slot));
        auto* window = vorn::VNPanelPolygon::create();
        window->setClippingEnabled(true);
        window->setPosition(button->position());
        panel->addChild(window, 1);
        std::vector<Vec2> corners = kWindows[slot];
        // The corners are relative to the button's position, so stretching them keeps the window
        // around its button: on a tall display {-203, 214} becomes {-243.6, 273.92}.
        for (Vec2& corner : corners) corner = {corner.x * stretch.x, corner.y * stretch.y};
        window->setPointClip(std::move(corners));

        auto* picture = ImageView::create();
        picture->setName("heroImage");
        picture->setAnchor({0.5F, 0.7F});
        window->addChild(picture);
        m_pictures[slot] = picture;

        // The source button opens the picker on the current source, which is null before the first
        // choice and after each result. The others open the hero whose id refresh stored in the
        // button's tag.
        if (slot == 0) {
            onTap(button, [this] {
                m_picker->changeSelectedHero(m_source);
                m_picker->show();
            });
        } else {
            onTap(button, [](Widget* pressed) {
                showHeroInfoPopView(pressed->tag());
                playSound("sound_open");
            });
        }
    }
}

// Expects a hero, not null. The recipe is checked before m_source changes, so a refused hero
// leaves the earlier source and its payment in place, with the picker still open.
bool HeroAlchemyUI::choose(Hero* hero) {
    if (!recipeOf(hero->m_id)) {
        showTip(localized("heroAlchemy_cannot"));
        return false;
    }
    m_source = hero;
    refresh();
    m_picker->hide();
    return true;
}

void HeroAlchemyUI::refresh() {
    const HeroAlchemyConfig* recipe = m_source ? recipeOf(m_source->m_id) : nullptr;
    if (!recipe) {
        for (ImageView* picture : m_pictures) picture->setVisible(false);
        for (int slot = 1; slot < kSlots; ++slot) find(formatText("heroBtn%d", slot))->setTouchable(false);
        setVisible("costCurrencyImage", false);
        setVisible("costLabel", false);
        setVisible("changeTip", true);
        find("itemsBlock")->removeAllChildren();
        // Forgets the items and heroes that were picked to pay for the previous source.
        m_payment = {};
        return;
    }

    // The result at index i goes to slot i + 1. playResult uses the same offset to choose the
    // pointer's animation, so the order of this list must not change in between.
    m_results = recipe->toHeroes;
    for (int slot = 0; slot < kSlots; ++slot) {
        // A recipe with fewer than four results leaves the other windows empty.
        const int heroId = slot == 0                                    ? m_source->m_id
                           : slot <= static_cast<int>(m_results.size()) ? m_results[slot - 1]
                                                                        : 0;
        ImageView* picture = m_pictures[slot];
        picture->setVisible(heroId != 0);
        if (heroId != 0) showCardPicture(picture, heroId, 0.1F);
        // The source button stays touchable even when the screen is blank, since it is the way
        // back to the picker.
        if (slot == 0) continue;
        Widget* button = find(formatText("heroBtn%d", slot));
        button->setTag(heroId);
        button->setTouchable(heroId != 0);
    }
    setImage("costCurrencyImage", getCurrencyIconName(recipe->costCurrency));
    setText("costLabel", recipe->costValue);
    setVisible("costCurrencyImage", true);
    setVisible("costLabel", true);
    setVisible("changeTip", false);
    showCosts();
}

// Needs a source that has a recipe, because the lookup is dereferenced unchecked; refresh calls it
// only after testing that. The frames are drawn from the same selection that start sends, so what
// is shown is what is paid.
void HeroAlchemyUI::showCosts() {
    Widget* block = find("itemsBlock");
    block->removeAllChildren();
    m_payment = CostSelection::choose(growth::alchemyCosts(*recipeOf(m_source->m_id)), m_source);
    float x = kFramePitch;
    for (const CostTally& tally : m_payment.tallies) {
        hero_ui::addCostFrame(block, tally, {x, block->size().height / 2});
        x += kFramePitch;
    }
}

// Checks the source before the payment, since without a source there is nothing to pay for. The
// gear switches to animation 1 before the request and keeps it until playResult or refused sets it
// back to 0.
void HeroAlchemyUI::start() {
    if (!m_source) {
        alert(localized("heroAlchemy_null"));
        return;
    }
    playClickSound();
    if (!m_payment.isMet()) {
        alert(localized("heroAlchemy_itemNotEnough"));
        return;
    }
    m_gear->play(1);
    heroes().alchemyConvert(m_source, m_payment.items, m_payment.heroes);
}

// The steps run on the cover, so that a second result in the first one's time takes its place: left running, the
// first would present the hero early and sweep the second's pointer from under its next step.
void HeroAlchemyUI::playResult() {
    m_picker->refreshCards();
    m_cover->stopAllActions();
    m_cover->removeAllNodes();
    m_cover->setTouchable(true);
    int index = 0;
    for (Widget* frame : find("itemsBlock")->widgets()) {
        frame->stopAllActions();
        frame->runAction(moveBy(kSlideSeconds, {-kSlide, 0}));
        // The delay is the time a frame needs to slide one pitch: 90 / 400 * 2.5 = 0.5625 seconds.
        // The frame at index 2 therefore waits 1.125 seconds, by which time it has moved 180 to
        // the left, to where the first frame began to fade.
        frame->runAction(
            sequence({delay(kFramePitch / kSlide * kSlideSeconds * static_cast<float>(index)), fadeOut(0.3F)}));
        ++index;
    }

    runAfter(m_cover, kSlideSeconds, [this] {
        const bool tall = isTallDisplay();
        Skeleton* pointer =
            hero_ui::addEffect(m_cover, "AlchemyGearXulie_Texiao", tall ? Vec2{320, 540} : m_cover->size().center());
        if (tall) pointer->setScale(kTallStretch.x, kTallStretch.y);
        // Counts from the pointer's appearance, so the pointer turns 3.5 seconds after the result
        // came in, one second before the hero is presented.
        runAfter(m_cover, 1, [this, pointer] {
            // Looks for the source's own id among the results, so m_source must carry the new
            // hero's id by now. The third result plays animation 3; an id that is not in the list
            // plays 0.
            const auto found = std::ranges::find(m_results, m_source ? m_source->m_id : 0);
            pointer->play(found == m_results.end() ? 0 : static_cast<int>(found - m_results.begin()) + 1);
        });
    });
    runAfter(m_cover, 4.5F, [this] {
        m_cover->setTouchable(false);
        m_gear->play(0);
        // Has to come before m_source is cleared, as the popup presents that very hero. The
        // refresh that follows then finds no source and blanks the screen for the next round.
        if (m_source) openPopup(AwardNewHeroUI::createWithHeroes({m_source}, true));
        m_source = nullptr;
        refresh();
        if (heroes().m_linkCleared && unlocks().functionEnable(Feature::HeroLink)) {
            showTip(localized("hero_clearLinkedHeroes"));
        }
    });
    // Leaves the pointer up for another 0.08 seconds after the step that opens the award popup.
    runAfter(m_cover, 4.58F, [this] { m_cover->removeAllNodes(); });
}

// Only the gear is reset; the source and the payment stay, so the player can press start again.
void HeroAlchemyUI::refused() {
    m_gear->play(0);
}
