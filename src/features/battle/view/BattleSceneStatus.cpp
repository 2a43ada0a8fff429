// What stands round the cards: names, skills, the bench, the attribute panels and the comic stamps.

#include <algorithm>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/player/SkillMes.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/BattleScene.h"
#include "features/battle/view/FighterLook.h"
#include "features/battle/view/SkillIcon.h"
#include "features/battle/view/UserAttributionsPanel.h"
#include "features/heroes/ui/SkillDescribeUI.h"
#include "toolkit/ShapedPanel.h"

using namespace engine::actions;

namespace {

/// The widgets and the measures of one side.
struct SidePanel {
    // The strings from here to skills are looked up as widget names, so they must match the layout
    // letter for letter, odd spellings included.
    const char* name;
    const char* rating;
    const char* evolution;
    const char* level;
    const char* skills;
    int skillsX;
    const char* attributesPicture;
    float attributesButtonX;
    float attributesPanelX;
    // How far the button moves on opening, taking the panel along as its child. Closing adds the
    // negated value, so the left button goes from 31 to 251 and back.
    float attributesSlide;
};

constexpr SidePanel kLeftPanel{"leftHeroName",
                               "leftQuality",
                               "leftjinjieImage",
                               "leftHeroLevel",
                               "leftSkillBg",
                               100,
                               "Battle_shuxingLeft.png",
                               31,
                               -250,
                               220};
constexpr SidePanel kRightPanel{"rigntHeroName",
                                "rightQuality",
                                "rightjinjieImage",
                                "rightLevel",
                                "rightSkillBg",
                                403,
                                "Battle_shuxingRight.png",
                                608,
                                31,
                                -220};

constexpr int kAttributesTag = 1;
constexpr int kAttributesZ = 10;

constexpr int kSkillColumns = 3;
constexpr int kSkillPitch = 72;
constexpr int kSkillTop = 305;
constexpr float kSkillScale = 0.7f;
constexpr int kTalentSkillType = 3;

// The slot is the number in the widget names head%d and bloodText%d, the place is the fighter's.
// Places 0 and 3, the first of each side, have no seat.
struct BenchSeat {
    int slot;
    int place;
};
constexpr BenchSeat kBench[] = {{1, 1}, {2, 2}, {3, 4}, {4, 5}};
// Passed to getPlayer like any place; it counts on a null answer, which hides the slot.
constexpr int kNobody = -1;
constexpr Size kBenchHeadSize{85, 85};

// By the kind of comment.
constexpr std::array kStamps{"BattleScene_baoli.png",    "BattleScene_COMBO.png", "BattleScene_tansi.png",
                             "BattleScene_satuo.png",    "BattleScene_dusi.png",  "BattleScene_shaosi.png",
                             "BattleScene_dingbuzhu.png"};
constexpr int kStampOdds = 3;
constexpr int kStampZ = 19;
constexpr float kStampBeat = 0.08f;

const SidePanel& panelOf(int place) {
    return isDefenderPlace(place) ? kRightPanel : kLeftPanel;
}

// A fallen fighter counts as 0 whatever health is on record, and a maximum of 0 returns before the
// division. The casts keep the fraction: 450 of 600 gives 0.75 and so 75, where whole numbers
// would divide to 0.
int healthPercent(const BattlePlayer& fighter) {
    if (fighter.gethp() <= 0 || !fighter.isAlive()) return 0;
    return clampedWhole<int>(static_cast<float>(fighter.getnowHp()) / static_cast<float>(fighter.gethp()) * 100);
}

// The bounds belong to the better colour: 80 is green, 79 and 50 are orange, 49 is red.
Color3 healthColour(int percent) {
    return TextColour::getColour(percent >= 80   ? TextColour::GREEN
                                 : percent >= 50 ? TextColour::ORANGE
                                                 : TextColour::RED);
}

/// One place of the skill grid. Its parts are siblings, a z-order to each kind, so that the whole grid takes four
/// changes of texture instead of four for each skill.
class SkillCell {
public:
    SkillCell(Widget* panel, Vec2 centre) : m_panel(panel), m_centre(centre) {}

    // Locked is tested first, then anything that is not the fighter's own first skill; what
    // remains gets a badge and a frame by its type. The frame is returned because updateSkill
    // hangs the tag and the tap on it.
    ImageView* addFrame(const SkillMes& skill, bool isFirst) const {
        if (skill.m_status == SkillStatus::Locked) return add("common_skilllock.png", {}, FrameZ);
        if (!skill.isOwn() || !isFirst) return add("common_skillbg2.png", {}, FrameZ);

        const bool isTalent = SkillConfigManager::getInstance()->getSkillType(skill.m_skillId) == kTalentSkillType;
        add(isTalent ? "common_skillTag_genius.png" : "common_skillTag_pro.png", {-17, 35}, BadgeZ);
        return add(isTalent ? "common_skillbg3.png" : "common_skillbg1.png", {}, FrameZ);
    }

    ImageView* addIcon(int skillID) const {
        const std::string& picture = SkillConfigManager::getInstance()->getIconName(skillID);
        ImageView* icon = add(picture, {}, IconZ);
        // skillCoruscate reads this name back to load the same picture for its flash, so it has to
        // stay the picture's path.
        icon->setName(picture);
        return icon;
    }

    // An id of 0 gets the bare LV mark, and the return comes before the level table is asked.
    void addLevel(int skillID) const {
        add("BattleSkill_LV.png", {0, -20}, BadgeZ);
        if (skillID == 0) return;
        auto* level = DigitLabel::create("res/Module/Skill/SkillUI_LVNum.png", {13, 18},
                                         std::to_string(SkillConfigManager::getInstance()->getLevel(skillID)));
        level->setAnchor({0, 0.5f});
        put(level, {10, -20}, LevelZ);
    }

private:
    enum { FrameZ = 10, IconZ, BadgeZ, LevelZ };

    // Offsets are given for unscaled pictures and shrink with them: a badge at {-17, 35} lands
    // 11.9 to the left of the centre and 24.5 above it.
    void put(Widget* part, Vec2 offset, int zOrder) const {
        part->setPosition(m_centre + offset * kSkillScale);
        part->setScale(kSkillScale);
        m_panel->addChild(part, zOrder);
    }

    ImageView* add(const std::string& picture, Vec2 offset, int zOrder) const {
        auto* image = ImageView::create(picture);
        put(image, offset, zOrder);
        return image;
    }

    Widget* m_panel;
    Vec2 m_centre;
};

}  // namespace

void BattleScene::addAttributeButton(int place) {
    const SidePanel& side = panelOf(place);
    auto* button = Button::create(side.attributesPicture, side.attributesPicture);
    button->setName(isDefenderPlace(place) ? "rightAttBtn" : "leftAttBtn");
    button->setZoomsWhenPressed(true);
    button->setPosition({side.attributesButtonX, 287 + addHeight()});
    bindTap(button,
            [this, place](Widget* tapped) { isDefenderPlace(place) ? rightAttBtn(tapped) : leftAttBtn(tapped); });
    m_popupLayer->addChild(button, kAttributesZ);

    auto* panel = UserAttributionsPanel::create(true);
    panel->setPosition({side.attributesPanelX, addHeight() - 100});
    panel->setVisible(false);  // or a shaking screen would bring it into view
    updateAttribut(panel, leadingPlace(place));
    button->addChild(panel, kAttributesZ, kAttributesTag);
}

// Moves the button, which carries the panel. On opening, the figures are first refreshed for the
// side's active card, so that card must be set by then.
void BattleScene::slideAttributes(Widget* button, int place) {
    Side& side = sideOf(place);
    side.attrOpen = !side.attrOpen;
    const float slide = panelOf(place).attributesSlide;
    auto* panel = static_cast<UserAttributionsPanel*>(button->childByTag(kAttributesTag));
    if (side.attrOpen) updateAttribut(panel, side.activeCard->getPlace());
    // Shown before the move in both directions, so that the slide can be seen. The callback reads
    // attrOpen when the move ends, not as it was at the tap: a panel reopened while it was closing
    // stays visible.
    panel->setVisible(true);
    button->runAction(sequence({moveBy(0.2f, {side.attrOpen ? slide : -slide, 0}),
                                call([panel, &side] { panel->setVisible(side.attrOpen); })}));
}

void BattleScene::updateAttribut(UserAttributionsPanel* panel, int place) {
    const HeroShowAttri* shown = battle().getHeroattri(place);
    if (!shown) return;
    panel->showAttributions(shown->battle_index, shown->hp, shown->ad, shown->def, shown->dod_prob, shown->crit_prob,
                            shown->skill_speed, shown->tenacity, shown->hit_rate, shown->def_pen);
}

// If the fighter or its attributes are missing, this leaves before touching a widget, so the last
// fighter's details stay.
void BattleScene::updateAllUI(int place) {
    const BattlePlayer* fighter = battle().getPlayer(place);
    const HeroShowAttri* shown = battle().getHeroattri(place);
    if (!fighter || !shown) return;

    const SidePanel& panel = panelOf(place);
    const FighterLook look = FighterLook::of(*fighter);
    if (isDefenderPlace(place)) m_uiLayer->setText("ringPlayerName", battle().getOtherPlayerName());
    m_uiLayer->setImage(panel.rating, formatText("common_heroRating_%s.png", look.rating));
    // Colours are numbered one below the quality: quality 1 asks for colour 0.
    m_uiLayer->setText(panel.name, look.name, TextColour::getColour(look.quality - 1));
    m_uiLayer->setText(panel.level, formatText("LV %d", shown->level));

    Widget* evolution = m_uiLayer->setVisible(panel.evolution, shown->ev_level != 0);
    auto* count =
        BitmapLabel::create("res/Module/HeroEvolution/HeroEvolutionNumber.fnt", std::to_string(shown->ev_level));
    count->setPosition({0, 4});
    evolution->removeAllChildren();
    evolution->addChild(count);

    Widget* grid = m_layout->find(panel.skills);
    grid->removeAllChildren();
    // The map refers to icons of the grid just emptied. Clearing it here keeps showSkillStart from
    // flashing one that has left the screen.
    sideOf(place).skillIcons.clear();
    updateSkill(panel.skillsX, battle().getSkillMesArray(place), grid, sideOf(place).skillIcons);
}

// Fills the grid row by row and records the icons by skill id for showSkillStart. A locked skill
// gets a frame without an icon. Should an id occur twice, both are drawn, but the map keeps the
// later icon.
void BattleScene::updateSkill(int x, const std::vector<RefPtr<SkillMes>>& skills, Widget* panel, SkillIcons& icons) {
    for (int i = 0; i < std::ssize(skills); ++i) {
        const SkillMes& skill = *skills[i];
        const int id = skill.m_skillId;
        // Remainder and whole division give column and row. For i = 4 both are 1, so on the left x
        // is 100 + 72 = 172 and y is 305 - 72 = 233, plus addHeight().
        const SkillCell cell(
            panel, {x + i % kSkillColumns * kSkillPitch, addHeight() + kSkillTop - i / kSkillColumns * kSkillPitch});
        ImageView* frame = cell.addFrame(skill, i == 0);
        const bool isFilled = id != 0 && skill.m_status != SkillStatus::Locked;
        if (isFilled) icons[id] = cell.addIcon(id);
        if (isFilled || skill.isOwn()) cell.addLevel(id);
        if (id != 0) {
            // The tag carries the skill id to showSkillDes. A locked skill can be tapped too, as
            // the test is on the id alone.
            frame->setTag(id);
            bindTap(frame, [this](Widget* tapped) { showSkillDes(tapped); });
        }
    }
}

void BattleScene::showSkillDes(Widget* frame) {
    auto* description = SkillDescribeUI::create();
    description->initUI(frame->tag(), false, true);
    m_popupLayer->addChild(description);
}

// May be called again: a head that has its disc is skipped and just refreshed. It must come before
// other updates of the heads, which look for headImage.
void BattleScene::initBenchHeads() {
    for (const BenchSeat seat : kBench) {
        Widget* head = m_layout->find(formatText("head%d", seat.slot));
        if (head->tryFind("headImage")) continue;
        auto* disc = vorn::VNPanelCircle::create();
        disc->setName("headImage");
        disc->setSize(kBenchHeadSize);
        disc->setClippingEnabled(true);
        head->addChild(disc);
    }
    updateSceenUpHeroHead();
}

// A seat whose fighter leads the side is blanked: if leadingPlace gives 4 for the defenders, slot
// 3 is hidden while slot 4 still shows place 5.
void BattleScene::updateSceenUpHeroHead() {
    for (const BenchSeat seat : kBench) {
        // Where a side's first place is empty, one of these opens the battle.
        sceenUpHeroHead(seat.slot, seat.place == leadingPlace(seat.place) ? kNobody : seat.place);
    }
}

// The disc is emptied even when nobody sits there, so no old picture comes back when the slot is
// shown again.
void BattleScene::sceenUpHeroHead(int slot, int place) {
    const BattlePlayer* fighter = battle().getPlayer(place);
    Widget* disc = m_uiLayer->setVisible(formatText("head%d", slot), fighter != nullptr)->find("headImage");
    m_uiLayer->setVisible(formatText("bloodText%d", slot), fighter != nullptr);
    disc->removeAllChildren();
    disc->removeAllNodes();
    if (!fighter) return;

    const int percent = healthPercent(*fighter);
    m_uiLayer->setText(formatText("bloodText%d", slot), formatText("%d%%", percent), healthColour(percent));
    disc->addChild(FighterLook::of(*fighter).makeHead(!fighter->isAlive()));
}

void BattleScene::showHealth(int place) {
    // The rules' field may have been set up under this screen since the head was tapped, with nobody at that place.
    const BattlePlayer* fighter = battle().getPlayer(place);
    if (!fighter) return;
    const Side& side = sideOf(place);
    // The label shows the raw health, the bars the result of healthPercent, so a fallen fighter's
    // bars are set to 0 in any case.
    side.hpLabel->setText(formatText("%d/%d", fighter->getnowHp(), fighter->gethp()));
    for (LoadingBar* bar : {side.hpBar, side.trailBar}) {
        bar->stopAllActions();  // it may still be gliding to the last fighter's health
        bar->setPercent(healthPercent(*fighter));
    }
}

void BattleScene::showSkillStart(const SkillIcon* icon) {
    if (!icon) return;
    const SkillIcons& icons = sideOf(icon->m_place).skillIcons;
    const auto found = icons.find(icon->m_skillID);
    if (found != icons.end() && found->second) skillCoruscate(found->second);
}

// Lays a copy of the picture on the icon, lets it double in size and fade for half a second, then
// removes it. The icon itself is not changed.
void BattleScene::skillCoruscate(ImageView* icon) {
    addImage(icon, icon->name())->runAction(sequence({spawn({scaleTo(0.5f, 2), fadeTo(0.5f, 50)}), removeSelf()}));
}

// About one call in three drops a stamp, and one stamp shows at a time. The flag is tested first,
// so a call during a stamp returns without drawing a random number.
void BattleScene::funnyCall(int kind) {
    if (m_stampShowing || engine::random::below(kStampOdds) != 0) return;
    m_stampShowing = true;

    Screen* layer = addLayer(kStampZ);
    // Follows the attackers' active card: places 0, 1 and 2 give an x of 290, 430 and 570.
    const Vec2 overHead{getActiveCard(kFirstAttackerPlace)->getPlace() * 140 + 290, 120};
    ImageView* stamp = addImage(layer, kind >= 0 && kind < std::ssize(kStamps) ? kStamps[kind] : "", overHead);
    stamp->setName("commentStamp");
    stamp->setRotation(-25);
    stamp->setScale(0.1f);
    // In all 0.08 + 0.08 + 1 + 0.08 = 1.24 seconds. The closing call is what lets the next stamp
    // through.
    stamp->runAction(sequence({spawn({fadeIn(kStampBeat), scaleTo(kStampBeat, 1.4f)}), scaleTo(kStampBeat, 1), delay(1),
                               fadeOut(kStampBeat), call([this, layer] { funnyOverCall(layer); })}));
}

// Receives the layer that funnyCall added, not the picture, so removing it takes the stamp along.
void BattleScene::funnyOverCall(Node* stamp) {
    m_stampShowing = false;
    stamp->removeFromParent();
}
