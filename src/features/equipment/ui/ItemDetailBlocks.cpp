/*
 * Fills a scroll view with the details of an item, through three entry points at the end.
 * Equipment and props are shown as blocks: a builder creates its widget, leaves it empty when the
 * item has nothing of that kind, and otherwise measures its labels and finishes with withGround,
 * which gives the block the size that stack relies on. Builders therefore need no knowledge of
 * each other, and their order in the list alone decides the layout. Chest contents take another
 * path: contentOf turns a drop into plain display data and addContentRow draws it at a fixed
 * pitch.
 */
#include "features/equipment/ui/ItemDetailBlocks.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/player/Hero.h"
#include "data/tables/DropListConfigManager.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/SuitTables.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "toolkit/VNLabel.h"

namespace {

using enum TextColour::COLOR_NAME;
using Blocks = std::vector<Widget*>;

constexpr float kBlockWidth = 400;
constexpr float kNoteWidth = 369;
// Text in a note starts 30 from the left, so 30 + 309 leaves the same 30 free on the right of the
// 369 wide plate.
constexpr float kNoteTextWidth = 309;
constexpr float kPadding = 20;  // inside a block, and between two
constexpr float kFontSize = 24;
constexpr float kRowHeight = 30;
constexpr float kScrollSeconds = 0.5f;
constexpr int kWithoutGains = -1;  // as a level

constexpr Color3 kBaseTitleColour{142, 123, 82};
constexpr Color3 kRandomTitleColour{97, 120, 154};
constexpr Color3 kNotWornColour{128, 128, 128};

Color3 colour(TextColour::COLOR_NAME name) {
    return TextColour::getColour(name);
}

// A block hangs from its top-left corner. One that stays empty takes no room.
Widget* emptyBlock() {
    Widget* block = Widget::create();
    block->setAnchor(anchors::TopLeft);
    return block;
}

// The plate goes behind the labels, which are already children, hence the negative z-order. The
// block is made kPadding taller than its plate, and that surplus is the gap to the next block
// below: a plate of 100 gives a block of 120.
Widget* withGround(Widget* block, Size size) {
    addPlate(block, size, {}, anchors::TopLeft)->setZOrder(-1);
    block->setSize({size.width, size.height + kPadding});
    return block;
}

// The plate's height follows the wrapped label: a label 60 high gets a plate of 100, with kPadding
// above and below. Callers may pass an empty text to get an empty block.
Widget* textBlock(const std::string& text, Color3 textColour, float textWidth, float width) {
    Widget* block = emptyBlock();
    if (text.empty()) return block;

    const Label* label = addLabel(block, text, {30, -kPadding}, {.colour = textColour, .wrapWidth = textWidth});
    return withGround(block, {width, label->size().height + 2 * kPadding});
}

Widget* descriptionBlock(const EquipmentsConfig& config) {
    Widget* block = emptyBlock();
    if (config.description.empty()) return block;

    VNLabel* label = VNLabel::create();
    label->setFontSize(kFontSize);
    label->setKeepsWordsWhole(true);
    label->setFitWidth(kBlockWidth - 2 * kPadding);
    label->setText(config.description, colour(DESCRIP_COLOR));
    label->setColorWithJson(config.colorJson);
    label->setAnchor(anchors::TopLeft);
    label->setPosition({kPadding, -kPadding});
    // Text, width and colours are all set before reloadView, and the label's height is read only
    // after it, for the plate.
    label->reloadView();
    block->addChild(label);
    return withGround(block, {kBlockWidth, label->size().height + 2 * kPadding});
}

const EquipmentsAttributeConfig* attributeSet(int id) {
    return EquipmentsAttributeConfigManager::getInstance()->getConfigByID(id);
}

// An item without an attribute set gives an empty text, and so an empty block.
Widget* specialBlock(const PropMes& item, const EquipmentsConfig& config) {
    const auto* set = attributeSet(config.propertyId);
    const std::string text = set ? set->getSpecialString(item.randomFactor, item.level, item.type) : "";
    return textBlock(text, colour(PURPLE), kNoteTextWidth, kNoteWidth);
}

// Counts a place as worn when it lies before the first slot of the stage position after the last
// one, so this depends on worn places being numbered below that limit. The match is by item id, so
// any copy of the item will do.
bool isWornByAnyHero(int itemId) {
    return std::ranges::any_of(playerBag().getAllProps(), [itemId](const auto& entry) {
        return entry.first < places::worn(Hero::kStageSlots, 0) && entry.second->getId() == itemId;
    });
}

// Here abylityArgs is a suit's id, which holds only for items of type SuitPiece; listChestContents
// reads the same field as a drop list's id. The type must be checked before the suit that was
// found is used.
Widget* suitBlock(const EquipmentsConfig& config) {
    Widget* block = emptyBlock();
    const SuitStruct* suit = SuitConfigManager::getInstance()->getSuitById(config.abylityArgs);
    if (config.abylityType != AbilityType::SuitPiece || !suit) return block;

    float y = -kPadding;
    // Draws a line at y and then lowers y by the label's real height, so a name that wraps pushes
    // the following lines down. Calls must be made in reading order.
    const auto addLine = [&](const std::string& text, float x, Color3 lineColour) {
        y -= addLabel(block, text, {x, y}, {.colour = lineColour, .wrapWidth = kBlockWidth})->size().height;
    };

    addLine(suit->getDescrip(), 30, colour(GREEN));
    // Counts different members of the suit, over all heroes on stage: two copies of one member add
    // 1, and two members on two heroes add 2.
    int piecesWorn = 0;
    for (const auto* member : EquipmentsConfigManager::getInstance()->getSuitBySuitID(suit->getID())) {
        const bool worn = isWornByAnyHero(member->ID);
        piecesWorn += worn;
        addLine(member->name, 50, worn ? colour(WHITE) : kNotWornColour);
    }
    y -= kPadding;
    // Piece counts without a bonus are skipped. With 3 pieces worn, the bonuses for 2 and 3 are
    // green and one for 4 is gray.
    for (int pieces = 1; pieces <= places::kWornPerHero; ++pieces) {
        if (const auto bonus = suit->getSuitAbilityByNum(pieces)) {
            addLine(localized("suit_message", pieces, *bonus), 30, colour(piecesWorn >= pieces ? GREEN : GRAY));
        }
    }
    // y is negative by now, so this is the used height plus a padding below: y = -200 gives 220.
    return withGround(block, {kBlockWidth, kPadding - y});
}

// The icon is added in any case; the line with the gem's attribute needs both the gem's table row
// and its attribute set.
void showSetGem(Widget* hole, PropGem& gem) {
    hole->addChild(gem.getIcon());

    const auto* config = EquipmentsConfigManager::getInstance()->getConfigByID(gem.getId());
    if (const auto* set = config ? attributeSet(config->propertyId) : nullptr) {
        addLabel(hole, set->getAttrString(0, 0, config->type, 1), {0, -60},
                 {.fontSize = 18, .anchor = anchors::Center});
    }
}

Widget* gemBlock(const PropMes& item, const EquipmentsConfig& config) {
    Widget* block = emptyBlock();
    if (!config.isEquipment() || item.getGemArray().empty()) return block;

    // The first missing entry ends the row of holes. An entry with id 0 is a hole without a gem,
    // which still takes its place. Centres lie 120 apart: 80, 200, 320.
    for (int index = 0; index < PropMes::kGemHoles && item.getGem(index); ++index) {
        PropGem& gem = *item.getGem(index);
        const bool punched = item.isHolePunched(index);
        Widget* hole =
            addImage(block, punched ? "common_diamondbg1.png" : "common_skilllock.png", {120 * index + 80, -70});
        if (punched && gem.getId() != 0) {
            showSetGem(hole, gem);
        } else {
            // Holes that are still locked get the hint too, so the player sees which kind of gem
            // would fit. The type list is indexed by hole and needs an entry for every hole drawn.
            addGemHint(hole, hintIconFor(config.getDiamondTypeList()[index]));
        }
    }
    return withGround(block, {kBlockWidth, 150});
}

Widget* skillBlock(const EquipmentsConfig& config) {
    std::string text;
    // The line break goes before a description, and only once there is text, so the result neither
    // starts with an empty line nor ends with one. Skills without any description leave the text
    // empty and thus the block too.
    for (const auto& skill : config.skills) text += (text.empty() ? "" : "\n") + skill.description;
    return textBlock(text, colour(WHITE), kBlockWidth, kBlockWidth);
}

// A gain of 0 is left out.
void addAttributeRow(Widget* block, float y, const AttributeEntry& entry, float gain, Color3 gainColour) {
    // Percentages keep two decimals; other values are cut to whole numbers.
    const auto amount = [&](float value) {
        return entry.type == AttributeEntry::Type::Percent ? formatText("%.2f%%", value)
                                                           : formatText("%d", clampedWhole<int>(value));
    };
    const Label* name = addLabel(block, entry.name, {kPadding, y}, {.colour = colour(GRAY)});
    const Label* value = addLabel(block, amount(entry.orig), after(name, 5));
    if (gain > 0) addLabel(block, "+" + amount(gain), after(value, 5), {.colour = gainColour});
}

// The attributes that power-ups raise, from `top` down. Returns the number of rows.
int addRandomAttributes(Widget* block, float top, const PropMes& item, const EquipmentsConfig& config) {
    addImage(block, "EquipDetailLine.png", {kPadding, top}, anchors::TopLeft)->setSize({360, 3});
    addLabel(block, localized("suijishuxing"), {kPadding, top - 20}, {.colour = kRandomTitleColour});

    std::vector<AttributeEntry> entries;
    if (const auto* set = attributeSet(config.extraproperty)) {
        // The second argument is the item's level and the fourth is switched off, so the gain to
        // read here is powerup. attributeBlock does the reverse with up_level and reads append.
        entries = set->getAttrArr(item.randomFactor, item.level, config.quality, kWithoutGains);
    }
    // When no attributes can be listed, the quality says how many there will be: an item of
    // quality 3 shows three red question marks. The caller needs this count for the plate's height
    // in both cases.
    const int rows = entries.empty() ? config.quality : static_cast<int>(entries.size());
    for (int row = 0; row < rows; ++row) {
        const float y = top - 64 - kRowHeight * row;
        if (entries.empty()) {
            addLabel(block, "?", {kPadding, y}, {.colour = colour(RED)});
            continue;
        }
        const AttributeEntry& entry = entries[row];
        // A percentage may show any positive gain, as it is printed with decimals. Other gains are
        // printed as whole numbers, and one below 1 would read "+0".
        const bool showsGain = entry.type == AttributeEntry::Type::Percent || isWholePoint(entry.powerup);
        addAttributeRow(block, y, entry, showsGain ? entry.powerup : 0, colour(ORANGE));
    }
    return rows;
}

// Without base attributes the whole block stays empty, the random attributes included.
Widget* attributeBlock(const PropMes& item, const EquipmentsConfig& config) {
    Widget* block = emptyBlock();
    const auto* set = attributeSet(config.propertyId);
    if (!set) return block;
    const auto entries = set->getAttrArr(item.randomFactor, kWithoutGains, config.quality, item.up_level);
    if (entries.empty()) return block;

    addLabel(block, localized("jichushuxing"), {kPadding, -30}, {.colour = kBaseTitleColour});
    float y = -74;
    for (const auto& entry : entries) {
        addAttributeRow(block, y, entry, isWholePoint(entry.append) ? entry.append : 0, colour(GREEN));
        y -= kRowHeight;
    }

    // With 2 base rows y ends at -134, so foot is -148 and the plate 148 high. For equipment with
    // 3 random rows, 3 * 30 + 90 is added, which makes 328; the 90 covers the line, the title and
    // the space below the rows.
    const float foot = y - 14;
    float height = -foot;
    if (config.isEquipment()) height += kRowHeight * addRandomAttributes(block, foot, item, config) + 90;
    return withGround(block, {kBlockWidth, height});
}

// Stacks the blocks from the bottom up, on a margin that brings them to at least `leastHeight`.
void stack(ScrollView* view, const Blocks& blocks, float leastHeight, float usualMargin) {
    float total = 0;
    for (const Widget* block : blocks) total += block->size().height;

    // Short contents are lifted to the top of the view. With a least height of 470 and a usual
    // margin of 110, blocks of 200 get a margin of 270, blocks of 400 keep 110, and so do blocks
    // of 470 or more.
    float y = total < leastHeight ? std::max(usualMargin, leastHeight - total) : usualMargin;
    for (Widget* block : blocks) {
        // Blocks are anchored at their top, so y is raised by the height first. The first block of
        // the list ends up lowest, and y finishes as the height of the whole content.
        y += block->size().height;
        block->setPosition({0, y});
        view->addChild(block);
    }
    view->setInnerSize({view->innerSize().width, y});
    view->scrollToTop(kScrollSeconds);
}

// What a row needs to know, so that heroes and items can be drawn by the same code.
struct Content {
    Widget* icon;
    std::string name;
    std::string description;
    int quality;
};

Content contentOf(const CDropStruct& drop) {
    const int id = drop.getID();
    if (drop.isHero()) {
        const auto* heroes = HeroConfigManager::getInstance();
        return {heroes->getHeroIconByID(id), heroes->getNameByID(id), heroes->getDescriptionByID(id),
                heroes->getQualityByID(id)};
    }
    const auto* items = EquipmentsConfigManager::getInstance();
    // The item's icon comes from a PropMes made just for this, so that the amount dropped is part
    // of it.
    PropMes* item = PropMes::create(json::object({{"id", id}, {"overlap_count", drop.getNum()}}));
    return {item->getIcon(), items->getNameByID(id), items->getDescriptionByID(id), items->getQualityByID(id)};
}

void addContentRow(ScrollView* view, float y, const Content& content) {
    const float width = view->size().width;
    addPlate(view, {width, 90}, {width / 2, y}, anchors::Center);
    addLabel(view, content.name, {110, y + 20},
             {.fontSize = 20, .colour = qualityColour(content.quality), .anchor = anchors::Left});

    // Without a line break find returns npos, and substr then takes the whole description.
    const std::string firstLine = content.description.substr(0, content.description.find('\n'));
    addLabel(view, firstLine, {110, y - 35}, {.fontSize = 18, .anchor = anchors::BottomLeft})
        ->setArea({width - 130, 40});

    content.icon->setPosition({50, y});
    view->addChild(content.icon);
}

}  // namespace

void listEquipmentDetails(ScrollView* view, const PropMes& item, const EquipmentsConfig& config) {
    // Listed from the bottom of the view to the top, as stack expects.
    const Blocks blocks{descriptionBlock(config), specialBlock(item, config), suitBlock(config),
                        gemBlock(item, config),   skillBlock(config),         attributeBlock(item, config)};
    stack(view, blocks, 520, 0);
}

void listPropDetails(ScrollView* view, const PropMes& item, const EquipmentsConfig& config) {
    // One item of the pile has item.duration left and the others their full time: 3 items of 100
    // seconds, with 40 left on the current one, give 2 * 100 + 40 = 240. The first factor is
    // widened so that the product is not computed in int.
    const std::int64_t seconds = (std::int64_t{item.getNum()} - 1) * config.timeDuration + item.duration;
    const std::string timeLeft = config.timeDuration != 0 ? localized("shop_fishDuration", seconds) : "";
    stack(view, {textBlock(timeLeft, colour(BLUE), kNoteTextWidth, kNoteWidth), descriptionBlock(config)}, 470, 110);
}

void listChestContents(ScrollView* view, const EquipmentsConfig& config) {
    float y = 75;
    if (const auto* drops = DropListConfigManager::getInstance()->getDropListByID(config.abylityArgs)) {
        // Rows are centred at 175, 275 and so on upwards, so the first drop is the lowest. Three
        // drops end at y = 375 and an inner height of 410.
        for (const auto& drop : *drops) addContentRow(view, y += 100, contentOf(*drop));
    }
    view->setInnerSize({view->innerSize().width, y + 35});
}
