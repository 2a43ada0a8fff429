#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/Ui.h"

struct CostTally;

/// Small parts that the screens about heroes have in common.
namespace hero_ui {

/// The hero's name, and the colour of its quality.
const std::string& nameOf(int heroId);
Color3 colourOf(int heroId);

/// The head alone, scaled to fit a card frame.
ImageView* makeHead(int heroId);
/// Puts the hero's card picture on a bone.
void showCardOnBone(Skeleton* skeleton, std::string_view bone, int heroId);

/// A framed cost with "owned/needed" on its foot. A tap explains the thing.
void addCostFrame(Widget* block, const CostTally& tally, Vec2 position);
/// A row of them in the middle of the block.
void addCostRow(Widget* block, std::span<const CostTally> tallies, float pitch);

/// An unseen sheet over the whole screen. While it is touchable it swallows every touch.
Layout* makeInputCover(int zOrder = 1);
/// Adds a skeleton that plays its first movement.
Skeleton* addEffect(Node* parent, const std::string& name, Vec2 position);
/// An action of `node`, so it ends with the node's actions.
void runAfter(Node* node, float seconds, std::function<void()> step);

/// A locked skill slot of the hero; where an evolution step opens it, the slot shows that step's mark.
void showLockedSkillSlot(ImageView* slot, int heroId, int slotIndex);

/// An attribute that the hero screens list.
struct ShownAttribute {
    const char* key;
    const char* label;  ///< the widget that shows it, where a layout has one
    const char* icon;
};

inline constexpr std::array<ShownAttribute, 9> kShownAttributes{{
    {"hp", "shengming", "common_shengming.png"},
    {"ad", "gongji", "common_gongji.png"},
    {"def", "fangyu", "common_fangyu.png"},
    {"dod_prob", "shanbi", "common_shanbi.png"},
    {"crit_prob", "baoji", "common_baoji.png"},
    {"skill_speed", "sudu", "common_sudu.png"},
    {"tenacity", "renxing", "common_rengxing.png"},
    {"hit_target", "mingzhong", "common_mingzhong.png"},
    {"def_pen", "pofang", "common_pofang.png"},
}};

/// Where the rows of an attribute list stand in their block.
struct AttributeRows {
    float firstY;
    float spacing;
    float iconX;
    float nameX;
    float valueX;
};

/// A hero at some point of its growth.
struct HeroStage {
    int heroId;
    int level;
    int evolution;
};

/// Lists the hero's value of each attribute that the attribute set `raisedBy` raises.
void addAttributeRows(Widget* block, const AttributeRows& rows, int raisedBy, const HeroStage& hero);

}  // namespace hero_ui
