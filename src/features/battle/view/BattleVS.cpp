/*
 * Presents both teams before a battle and then takes the layer off the screen. The constructor
 * loads the resources and the layout, gathers the looks of the fighters in a list for each side,
 * and starts the panels sliding. The lists must be filled before showTeam runs, because their
 * lengths choose the frames and getCardImage reads the pictures from them. playAni, which the
 * constructor leaves to its caller, adds the skeleton and runs the clock that ends in the removal.
 */
#include "features/battle/view/BattleVS.h"

#include <span>

#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "toolkit/ShapedPanel.h"

using namespace engine::actions;

namespace {

constexpr float kLayoutOverhang = 88;  // the layout has the tall design size
constexpr Vec2 kPanelHome{-320, -480};
constexpr float kSlideTime = 0.12f;
constexpr float kLeaveTime = 1.67f;

/// A scripted battle's reinforcements have this level, and stay a surprise.
constexpr int kReinforcementLevel = 100;

constexpr float kPictureScale = 1.2f;
constexpr Vec2 kDefaultHeadAnchor{0.5f, 0.7f};
// In scaled units below the window's centre, as deep as the lower edge of the hero frames at -340.
constexpr float kLeastBelowHead = 340;

/// A slanted window for one picture.
struct Frame {
    Vec2 position;
    // Measured from position, in the order top left, bottom left, bottom right, top right.
    std::array<Vec2, 4> corners;
};

// clang-format off
constexpr Frame kOneEnemy[] = {
    {{320, 830}, {{{-330, 140}, {-330, -350}, {330, -350}, {330, 140}}}}};
constexpr Frame kTwoEnemies[] = {
    {{160, 830}, {{{-170, 140}, {-170, -350}, {170, -350}, {170, 140}}}},
    {{480, 830}, {{{-160, 140}, {-160, -350}, {170, -350}, {170, 140}}}}};
// The slants of neighbours run side by side with a small overlap: the first window ends at x 175
// above and 225 below, the second begins at 170 and 220.
constexpr Frame kThreeEnemies[] = {
    {{85, 830},  {{{-95, 140},  {-95, -350},  {140, -350}, {90, 140}}}},
    {{320, 830}, {{{-150, 140}, {-100, -350}, {100, -350}, {160, 140}}}},
    {{560, 830}, {{{-77, 140},  {-130, -350}, {100, -350}, {100, 140}}}}};
constexpr Frame kOneHero[] = {
    {{320, 330}, {{{-330, 150}, {-330, -340}, {330, -340}, {330, 150}}}}};
constexpr Frame kTwoHeroes[] = {
    {{160, 330}, {{{-170, 150}, {-170, -340}, {160, -340}, {160, 150}}}},
    {{480, 330}, {{{-160, 150}, {-160, -340}, {170, -340}, {170, 150}}}}};
constexpr Frame kThreeHeroes[] = {
    {{85, 330},  {{{-95, 150},  {-95, -340},  {85, -340},  {140, 150}}}},
    {{320, 330}, {{{-100, 150}, {-150, -340}, {160, -340}, {110, 150}}}},
    {{560, 330}, {{{-130, 150}, {-80, -340},  {100, -340}, {100, 150}}}}};
// clang-format on

std::span<const Frame> framesFor(bool enemy, std::size_t count) {
    switch (count) {
        case 1: return enemy ? kOneEnemy : kOneHero;
        case 2: return enemy ? kTwoEnemies : kTwoHeroes;
        default: return enemy ? kThreeEnemies : kThreeHeroes;
    }
}

}  // namespace

BattleVS* BattleVS::create() {
    return engine::make<BattleVS>();
}

BattleVS::BattleVS() {
    useResource("res/Scenes/BattleScene/BatleVSUI/BattleVSUI0.plist");
    useResource("res/Scenes/BattleScene/BattleAniVS_Lizi.plist");
    useResource("res/Scenes/BattleScene/BattleAniVS0.plist");
    useResource("res/Scenes/BattleScene/BattleAniVS.ExportJson");
    addFixedLayout("res/Scenes/BattleScene/BatleVSUI/BattleVSUI_1.ExportJson")
        ->setPosition({0, extraDisplayHeight() / 2 - kLayoutOverhang});
    collectFighters();

    slide("upPanel", -960, 340);
    slide("downPanel", 320, -980);
    find("main")->runAction(sequence({delay(0.5f), scaleTo(0.08f, 0.9f), scaleTo(0.08f, 1)}));
    showTeam(true);
    showTeam(false);
}

// Fighters are packed in the order of their places and gaps close up: with places 0 and 2 taken,
// the lists hold them at 0 and 1. The attributes are read for own fighters in a custom battle, and
// must exist there.
void BattleVS::collectFighters() {
    auto* battle = BattleModule::GetInstance();
    for (int place = 0; place < kPlaceCount; ++place) {
        const BattlePlayer* fighter = battle->getPlayer(place);
        if (!fighter) continue;
        if (isDefenderPlace(place)) {
            m_enemyPlayers.push_back(FighterLook::of(*fighter));
        } else if (!battle->isCustomBattle() || battle->getHeroattri(place)->level != kReinforcementLevel) {
            m_ownPlayers.push_back(FighterLook::of(*fighter));
        }
    }
}

void BattleVS::slide(const char* panel, float fromX, float toX) {
    Widget* widget = find(panel);
    widget->setPosition({fromX, kPanelHome.y});
    widget->runAction(sequence({easeInOut(moveTo(kSlideTime, kPanelHome), 2), delay(kLeaveTime - kSlideTime),
                                easeInOut(moveTo(kSlideTime, {toX, kPanelHome.y}), 2)}));
}

void BattleVS::showTeam(bool enemy) {
    const auto frames = framesFor(enemy, (enemy ? m_enemyPlayers : m_ownPlayers).size());
    setVisible(enemy ? "heroUp2" : "heroDown2", frames.size() == 2);
    setVisible(enemy ? "heroUp3" : "heroDown3", frames.size() == 3);

    // Starts at the side's first place because getCardImage tells the side from the index.
    for (int index = enemy ? kFirstDefenderPlace : kFirstAttackerPlace; const Frame& frame : frames) {
        auto* window = vorn::VNPanelPolygon::create();
        window->setPointClip({frame.corners.begin(), frame.corners.end()});
        window->setClippingEnabled(true);
        window->setPosition(frame.position);
        window->addChild(getCardImage(index++));
        find(enemy ? "upHeroPanel" : "downHeroPanel")->addChild(window);
    }
}

// The index is a position in the packed list, shifted by the side's first place, and not a place
// on the field: 4 means the second enemy shown, even if that one fights at place 5.
ImageView* BattleVS::getCardImage(int index) const {
    const auto& team = isDefenderPlace(index) ? m_enemyPlayers : m_ownPlayers;
    const int position = index - firstPlaceOfSide(index);
    if (position < 0 || position >= std::ssize(team)) return nullptr;

    const Vec2 head = team[position].headPoint;
    ImageView* picture = team[position].makeCard();
    const Size size = picture->size();
    picture->setScale(kPictureScale);
    if (head == Vec2{} || size.isEmpty()) {
        picture->setAnchor(kDefaultHeadAnchor);
    } else {
        // The anchor puts the head at the window's centre, unless too little picture would hang
        // below it. The least is 340 / 1.2 = 283.3 unscaled: a head at 200 in a picture 600 high
        // is anchored at 283.3 / 600 = 0.47 instead of 0.33.
        picture->setAnchor({head.x / size.width, std::max(head.y, kLeastBelowHead / kPictureScale) / size.height});
    }
    return picture;
}

// The backdrop clears at 1.45 seconds and the layer goes at 2. The slide already began in the
// constructor, so a late call lets the panels leave before the clock is up.
void BattleVS::playAni() {
    Widget* panel = find("animPanel");
    auto* versus = Skeleton::create("BattleAniVS");
    versus->setPosition(panel->localBounds().center());
    panel->addChild(versus);
    versus->play();
    runAction(
        sequence({delay(1.45f), call([this] { continuePlayAni(); }), delay(0.55f), call([this] { vsAniCall(); })}));
}

void BattleVS::continuePlayAni() {
    find<Layout>("animPanel")->setBackgroundColor(engine::colors::Transparent);
    setVisible("ImageView_38", false);
    setVisible("ImageView_39", false);
}
