/*
 * Lays out six dungeon tiles as one page of the map. The constructor creates the tiles,
 * instanceIdStart gives them their dungeon numbers, and SetPageType gives each its shape and
 * place. The last two do not depend on each other, but a tile needs both before it is first
 * updated on screen.
 */
#include "features/campaign/ui/InstancePage.h"

#include "engine/core/Log.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/campaign/ui/InstanceItem.h"

namespace {

// The shape is an index for InstanceItem::setInsType. Each arrangement uses each of the six shapes
// once, and tallY replaces y on a tall display.
struct Slot {
    int shape;
    float x;
    float y;
    float tallY;
};
using Arrangement = std::array<Slot, InstancePage::kTileCount>;

// content/campaign/world_map.py paints each dungeon to fit its tile.
constexpr std::array<Arrangement, 4> kArrangements{{
    {{{0, 10, 395, 475},
      {1, 170, 580, 700},
      {2, 395, 580, 700},
      {3, 170, 395, 475},
      {4, 10, 10, 10},
      {5, 305, 10, 10}}},
    {{{5, 10, 415, 495}, {4, 335, 415, 495}, {2, 10, 195, 235}, {1, 245, 195, 235}, {3, 10, 10, 10}, {0, 470, 10, 10}}},
    {{{0, 10, 395, 475},
      {3, 170, 615, 735},
      {1, 170, 395, 475},
      {2, 395, 395, 475},
      {4, 10, 10, 10},
      {5, 305, 10, 10}}},
    {{{4, 10, 415, 535}, {5, 305, 415, 535}, {2, 10, 195, 275}, {1, 245, 195, 275}, {3, 10, 10, 10}, {0, 470, 10, 10}}},
}};

}  // namespace

Size InstancePage::pageSize() {
    return {640, isTallDisplay() ? 970.f : 810.f};
}

InstancePage::InstancePage() {
    setOrigin(Origin::Corner);  // the map anchors it at its top
    addLayout("res/Module/WorldMap/WorldMap_7.ExportJson");

    ImageView* background = addImage(this, "worldmap_instance_9window.png", {}, anchors::BottomLeft);
    background->setNinePatchSize(pageSize());
    background->setZOrder(-1);

    // These tags from 1 to 6 last only until instanceIdStart replaces them with dungeon numbers.
    int tag = 1;
    for (InstanceItem*& tile : m_tiles) find("content")->addChild(tile = InstanceItem::create(), 0, tag++);
}

void InstancePage::instanceIdStart(int firstNumber) {
    // Starting from 7, the tiles become dungeons 7 to 12 in the order of m_tiles.
    for (InstanceItem* tile : m_tiles) tile->updateInfo(firstNumber++);
}

void InstancePage::SetPageType(int type) {
    if (type < 0 || type >= std::ssize(kArrangements)) return engine::log::info("类型错误");

    for (int index = 0; index < kTileCount; ++index) {
        const Slot& slot = kArrangements[type][index];
        m_tiles[index]->setInsType(slot.shape);
        m_tiles[index]->setPosition({slot.x, isTallDisplay() ? slot.tallY : slot.y});
    }
}
