/*
 * Small building blocks shared by the hero screens: heads and names, rows of costs, attribute
 * rows, locked skill slots, effects and delayed steps. They keep no state of their own; they read
 * the config tables and attach what they build to the widget passed in. Several give their widgets
 * a name or tag so that a screen can find them again later.
 */
#include "features/heroes/ui/HeroWidgets.h"

#include "base/Json.h"
#include "base/TextColour.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/common/ui/InfoPopups.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/CostSelection.h"
#include "toolkit/Screen.h"

namespace hero_ui {
namespace {

constexpr Color3 kLacking{255, 100, 100};
constexpr float kCostHeadScale = 0.5F;

const HeroConfigManager& heroTable() {
    return *HeroConfigManager::getInstance();
}

ImageView* costIcon(const growth::Cost& cost) {
    // The tables give icons for items through PropMes, so one is made from the bare id just to ask
    // for its icon.
    if (cost.kind != growth::CostKind::Hero) return PropMes::create(json::object({{"id", cost.id}}))->getIcon();

    ImageView* head = heroTable().getHeroIconByID(cost.id);
    head->setScale(kCostHeadScale);
    return head;
}

Color3 tallyColour(const CostTally& tally) {
    if (!tally.isMet()) return kLacking;
    return TextColour::getColour(tally.usesStandIn ? TextColour::YELLOW : TextColour::GREEN);
}

}  // namespace

const std::string& nameOf(int heroId) {
    return heroTable().getNameByID(heroId);
}

Color3 colourOf(int heroId) {
    return qualityColour(heroTable().getQualityByID(heroId));
}

ImageView* makeHead(int heroId) {
    auto* head = ImageView::create();
    heroTable().setHeroIconForImageViewWithFrame(head, heroId, false);
    return head;
}

void showCardOnBone(Skeleton* skeleton, std::string_view bone, int heroId) {
    skeleton->replaceDisplay(bone, heroTable().getHeroImageByID(heroId)->frame());
}

void addCostFrame(Widget* block, const CostTally& tally, Vec2 position) {
    ImageView* frame = addImage(block, "common_itemBackFrame.png", position);
    frame->setName("costFrame");
    // Every frame in a row has the same name, so the tag with the cost's id is what tells them
    // apart.
    frame->setTag(tally.cost.id);
    frame->addChild(costIcon(tally.cost));

    Label* count = addLabel(frame, formatText("%d/%d", tally.owned, tally.cost.count), {0, -40},
                            {20, tallyColour(tally), anchors::Bottom});
    count->setName("countLabel");
    count->setOutline(engine::colors::Black, 1);

    // The cost is copied into the handler because the tally is only borrowed and may be gone by
    // the time of a tap. Its kind decides whether the id is looked up as a hero or as an item.
    bindTap(frame, [cost = tally.cost] {
        cost.kind == growth::CostKind::Hero ? showHeroInfoPopView(cost.id) : showItemInfoPopView(cost.id);
        playSound("sound_open");
    });
}

void addCostRow(Widget* block, std::span<const CostTally> tallies, float pitch) {
    Vec2 place = block->size().center();
    // Centres the row on the block: with a pitch of 100, three frames sit at -100, 0 and 100 from
    // the middle, and two at -50 and 50. The count becomes a float before the subtraction, since
    // an unsigned 0 - 1 would wrap and integer halving would put an even row off centre.
    place.x -= (static_cast<float>(tallies.size()) - 1) / 2 * pitch;
    for (const CostTally& tally : tallies) {
        addCostFrame(block, tally, place);
        place.x += pitch;
    }
}

// The cover spans the whole display. Touch isn't switched on here; the screens do that when they
// want input held back.
Layout* makeInputCover(int zOrder) {
    auto* cover = Layout::create(VNAutoLayoutController::sharedInstance()->getCurrentDisplaySize());
    cover->setName("inputCover");
    cover->setZOrder(zOrder);
    return cover;
}

// Nothing here removes the effect when it has played, so that is up to whoever clears the parent.
// It is returned so that the caller can move it.
Skeleton* addEffect(Node* parent, const std::string& name, Vec2 position) {
    auto* effect = Skeleton::create(name);
    effect->setPosition(position);
    effect->play();
    parent->addChild(effect);
    return effect;
}

void runAfter(Node* node, float seconds, std::function<void()> step) {
    using namespace engine::actions;
    // The step is one of the node's actions, so stopAllActions on that node cancels it. Screens
    // rely on this to skip an animation, which makes the choice of node matter.
    node->runAction(sequence({delay(seconds), call(std::move(step))}));
}

void addAttributeRows(Widget* block, const AttributeRows& rows, int raisedBy, const HeroStage& hero) {
    const Color3 grey = TextColour::getColour(TextColour::GRAY);
    float y = rows.firstY;
    for (const ShownAttribute& attribute : kShownAttributes) {
        // raisedBy only chooses which attributes appear; the number shown comes from the hero's
        // table at the given level and evolution. A skipped attribute leaves no gap: with firstY
        // 100 and spacing 30, the first two rows shown are at 100 and 70.
        if (EquipmentsAttributeConfigManager::getInstance()->getValueByIdAndKey(raisedBy, attribute.key) <= 0) continue;

        const int value = heroTable().getAttributeValue(hero.heroId, attribute.key, hero.level, hero.evolution);
        addImage(block, attribute.icon, {rows.iconX, y});
        addLabel(block, localized(std::string("property_") + attribute.key), {rows.nameX, y},
                 {20, grey, anchors::Left});
        addLabel(block, std::to_string(value), {rows.valueX, y}, {20, engine::colors::White, anchors::Left})
            ->setName(attribute.label);
        y -= rows.spacing;
    }
}

// The evolution steps that open slots are marked by their number, where the game has a mark for it.
void showLockedSkillSlot(ImageView* slot, int heroId, int slotIndex) {
    // The plain lock comes first and stays if the hero has no evolution path or no step opens this
    // slot.
    slot->setPicture("common_skilllock.png");
    const auto* path = HeroEvolutionConfigManager::getInstance()->getHeroEvolutionConfigByHeroID(heroId);
    if (!path) return;

    for (int step = 1; step <= path->stepCount(); ++step) {
        // Steps and unlockSkillPos count from 1, but the vector and slotIndex from 0. Slot 2 is
        // thus opened by the step whose unlockSkillPos is 3, and step 5 is read from entry 4.
        if (path->evolutionLevels[static_cast<std::size_t>(step - 1)].unlockSkillPos != slotIndex + 1) continue;
        slot->setPicture("common_skilllockEvoBack.png");
        // A slot opened by a step other than 5 or 10 shows the evolution background without a
        // number.
        if (step == 5) addImage(slot, "common_skilllockEvo5.png");
        if (step == 10) addImage(slot, "common_skilllockEvo10.png");
    }
}

}  // namespace hero_ui
