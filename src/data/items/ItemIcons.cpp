// How each kind of item is drawn: a picture behind a frame in the colour of its quality, with numbers in the corners.

#include "base/Format.h"
#include "base/Json.h"
#include "data/items/HeroMes.h"
#include "data/items/PiecesMes.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ImageView.h"
#include "resources/ResourceManager.h"

using engine::Vec2;
using engine::ui::ImageView;

namespace {

// Given as the child's order, so that the picture is drawn beneath the frame although it is the
// frame's child.
constexpr int kBehindFrame = -1;
// Corners are fractions of the frame's size, x to the right and y upwards. addToCorner() also uses
// the same pair as the child's anchor.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomRight{1, 0};
// Pushes the fragment mark 10 to the left and 10 up, so that it sticks out past the top left
// corner.
constexpr Vec2 kFragmentMarkOverhang{-10, 10};

constexpr float kFragmentHeadScale = 0.5f;
constexpr float kFragmentBadgeScale = 0.75f;
constexpr float kCardHeadScale = 0.6f;
constexpr float kCardScale = 0.8f;

constexpr const char* kPowerUpFont = "res/CommonUI/common_powerupNum.fnt";
constexpr const char* kUpgradeFont = "res/CommonUI/common_equipLevelNum.fnt";
constexpr const char* kCountFont = "res/CommonUI/common_totalNum.fnt";

ImageView* itemFrame(int quality) {
    return ImageView::create(formatText("equipmentBack%d.png", quality));
}

ImageView* itemPicture(int itemId) {
    const std::string& name = EquipmentsConfigManager::getInstance()->getIconNameByID(itemId);
    ImageView* picture = ImageView::create(name);
    // The view is named after its picture file, so the name differs from item to item.
    picture->setName(name);
    return picture;
}

ImageView* heroHead(const HeroConfig* hero, float scale) {
    // A blank view instead of null, since callers scale it or add it to a frame without a check.
    if (!hero) return ImageView::create();
    // Loaded first, because the view below asks for the picture by its bare file name.
    ResourceManager::getInstance()->addSpriteSyncForLonelyPNG("res/BossHead/" + hero->halfImage);
    ImageView* head = ImageView::create(hero->halfImage);
    head->setScale(scale);
    return head;
}

// Only the best heroes of their quality have one.
void addRatingBadge(ImageView* frame, const HeroConfig* hero, float scale) {
    if (!hero) return;
    // Quality 3 needs "aaa", qualities 4 and 5 need "sss", and no other quality gets a badge. A
    // hero of quality 4 rated "aaa" therefore has none.
    const bool isBest = hero->quality == 3 ? hero->rating == "aaa"
                                           : (hero->quality == 4 || hero->quality == 5) && hero->rating == "sss";
    if (!isBest) return;

    ImageView* badge = ImageView::create(formatText("common_heroCard%dS.png", hero->quality));
    badge->setScale(scale);
    frame->addChild(badge);
}

void addToCorner(ImageView* frame, engine::Node* child, Vec2 corner, Vec2 offset = {}) {
    child->setAnchor(corner);
    // Positions count from the middle of the frame. In a frame 100 wide and 80 high, the corner
    // {1, 0} gives (0.5 * 100, -0.5 * 80) = (50, -40). As the child is anchored at its own
    // matching corner, longer text grows inwards.
    child->setPosition(Vec2{(corner.x - 0.5f) * frame->size().width, (corner.y - 0.5f) * frame->size().height} +
                       offset);
    frame->addChild(child);
}

void addLabel(ImageView* frame, const char* font, std::string text, Vec2 corner) {
    addToCorner(frame, engine::ui::BitmapLabel::create(font, std::move(text)), corner);
}

void addCount(ImageView* frame, int count) {
    // A count of 1, 0 or less is not shown.
    if (count > 1) addLabel(frame, kCountFont, std::to_string(count), kBottomRight);
}

// Gold items show their amount whether they stack or not; diamond items show it only when they do
// not stack.
bool showsItsValue(const EquipmentsConfig& item) {
    return item.abylityType == AbilityType::Gold || (item.abylityType == AbilityType::Diamonds && !item.overlap);
}

}  // namespace

ImageView* PropMes::getIcon() {
    // The qualified call avoids virtual dispatch, so a subclass also hands over the fields that
    // PropMes writes. PiecesMes reads just the id and the count from them.
    if (isFragment()) return PiecesMes::create(PropMes::getJsonData())->getIcon();

    ImageView* picture = itemPicture(m_id);
    // Ask once per drawing, because asking clears the request. The bare picture leaves before a
    // frame is made and has no parent.
    if (takeBareIconRequest()) return picture;

    ImageView* frame = itemFrame(m_colorType);
    frame->addChild(picture, kBehindFrame);
    const auto* config = EquipmentsConfigManager::getInstance()->getConfigByID(m_id);
    // Without a table row the picture and frame still stand, but there are no labels, as some of
    // them read the row.
    if (!config) return frame;

    if (level > 0) addLabel(frame, kPowerUpFont, std::to_string(level), kTopRight);
    // Shown for equipment whenever up_level is not 0, whereas the power-up number above needs a
    // level greater than 0.
    if (up_level != 0 && config->isEquipment())
        addLabel(frame, kUpgradeFont, formatText("LV%d", up_level), kBottomRight);
    addCount(frame, m_num);
    if (showsItsValue(*config)) addLabel(frame, kCountFont, formatText("+%d", config->abylityArgs), kBottomRight);
    return frame;
}

ImageView* PropGem::getIcon() {
    // Gems have their own set of backgrounds, still picked by quality.
    ImageView* frame = ImageView::create(formatText("common_gemBack%d.png", m_colorType));
    frame->addChild(itemPicture(m_id), kBehindFrame);
    return frame;
}

ImageView* PiecesMes::getIcon() {
    const auto* config = PieceCollectionConfigManager::getInstance()->getPieceConfig(m_id);
    // The row says what to draw, so without it only an empty frame is left.
    if (!config) return itemFrame(m_colorType);

    const bool makesHero = config->pieceType == PieceType::Hero;
    // Stays null for item fragments, and addRatingBadge() then adds nothing. It is also null when
    // the table lacks the hero, and heroHead() then gives a blank view.
    const auto* hero = makesHero ? HeroConfigManager::getInstance()->getConfigByHeroID(config->gainID) : nullptr;
    ImageView* picture = makesHero ? heroHead(hero, kFragmentHeadScale) : itemPicture(config->gainID);
    if (takeBareIconRequest()) return picture;

    ImageView* frame = itemFrame(m_colorType);
    frame->addChild(picture, kBehindFrame);
    addRatingBadge(frame, hero, kFragmentBadgeScale);
    addToCorner(frame, ImageView::create(makesHero ? "common_pieceHero.png" : "common_pieceItem.png"), kTopLeft,
                kFragmentMarkOverhang);
    addCount(frame, m_num);
    return frame;
}

ImageView* HeroMes::getIcon() {
    const auto* hero = HeroConfigManager::getInstance()->getConfigByHeroID(m_id);
    ImageView* frame = ImageView::create(formatText("common_heroCardBack%d.png", m_colorType));
    addRatingBadge(frame, hero, 1);
    frame->addChild(heroHead(hero, kCardHeadScale), kBehindFrame);
    // Scales the children along with the frame: the head ends at 0.6 * 0.8 = 0.48 of its own size,
    // the badge at 1 * 0.8 = 0.8.
    frame->setScale(kCardScale);
    return frame;
}
