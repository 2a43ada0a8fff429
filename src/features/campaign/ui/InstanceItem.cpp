/*
 * Shows one dungeon as a tile and puts off loading its picture until the tile is near the screen.
 * The constructor starts a per-frame update, which waits for that moment, loads the picture once
 * and then stops itself. Only after the load is it decided whether the tile is open, and an open
 * one also gets its star counter. The tag names the picture and settles the lock, so updateInfo
 * has to run before the first update that finds the tile in reach.
 */
#include "features/campaign/ui/InstanceItem.h"

#include "base/Format.h"
#include "base/Look.h"
#include "data/player/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/io/TextureCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/campaign/ui/CampaignParts.h"

using namespace engine::actions;

namespace {

struct Shape {
    float width;
    float height;
    float tallHeight;
    Vec2 counter;
};
constexpr std::array<Shape, 6> kShapes{{
    {160, 405, 485, {126, 110}},
    {225, 220, 260, {126, 35}},
    {235, 220, 260, {110, 35}},
    {460, 185, 225, {340, 40}},
    {295, 385, 465, {125, 35}},
    {325, 385, 465, {126, 40}},
}};
constexpr int kNarrowShape = 0;  // its counter runs down the side

constexpr float kFrameMargin = 10;
constexpr float kLoadingReach = 300;  // below the screen
constexpr Size kCounterStarSize{22, 22};

int mainProgress() {
    return UserInfo::getInstance()->getMainProgress();
}

BitmapLabel* addCount(Widget* counter, const char* name, float right) {
    auto* label = BitmapLabel::create("res/Module/WorldMap/worldmap_starnum.fnt");
    label->setName(name);
    // Anchored at the right edge, so a longer number grows to the left and away from its star.
    label->setAnchor({1, 0.5f});
    label->setPosition({right, 3});
    counter->addChild(label);
    return label;
}

}  // namespace

InstanceItem::InstanceItem()
    : m_picture(addImage(this, "common_littleWhite.png", {}, anchors::BottomLeft)),
      m_frame(addImage(this, "worldmap_instance_9window.png", {-kFrameMargin, -kFrameMargin}, anchors::BottomLeft)),
      m_counter(Widget::create()) {
    m_picture->setName("picture");
    addStarCounter();
    setClipping(true);
    onClick(this, [this] { post(Event::OpenDungeon, tag()); });
    // Taps stay off until CallbackAddImg knows whether the dungeon is open.
    setTouchable(false);
    scheduleUpdate();
}

InstanceItem::~InstanceItem() {
    // Null if the tile never came into reach, in which case nothing was loaded for it.
    if (m_texture) engine::TextureCache::instance().remove(m_texture);
}

void InstanceItem::addStarCounter() {
    m_counter->setVisible(false);
    addChild(m_counter);
    addImage(m_counter, "worldmap_showsplitsplash.png");
    for (const float x : {-22.f, 64.f}) addImage(m_counter, "common_star.png", {x, 0})->setSize(kCounterStarSize);
    m_starsWon = addCount(m_counter, "starsWon", -33);
    m_starsPossible = addCount(m_counter, "starsPossible", 55);
}

void InstanceItem::updateInfo(int dungeonNumber) {
    setTag(dungeonNumber);
    // Ends an earlier bounce, so a tile that gets another number does not go on jumping.
    m_picture->stopAllActions();
    if (dungeonNumber == mainProgress()) m_picture->runAction(repeatForever(jumpBy(0.5f, {}, 10, 1)));
}

void InstanceItem::setInsType(int shapeIndex) {
    if (shapeIndex < 0 || shapeIndex >= std::ssize(kShapes)) return;

    const Shape& shape = kShapes[shapeIndex];
    setSize({shape.width, isTallDisplay() ? shape.tallHeight : shape.height});
    // The frame sticks out by 10 on each side: a tile of 160 by 405 gets a frame of 180 by 425,
    // which starts at {-10, -10}.
    m_frame->setNinePatchSize({size().width + 2 * kFrameMargin, size().height + 2 * kFrameMargin});
    m_picture->setPosition({});
    m_counter->setPosition(shape.counter);
    if (shapeIndex != kNarrowShape) return;

    // The counter turns by 90 degrees to run down the tile, and its labels turn back by the same
    // angle so that the digits stay upright. They are centred and moved by 20, from -33 to -53 and
    // from 55 to 35, because their right edge no longer points along the counter.
    m_counter->setRotation(90);
    for (BitmapLabel* label : {m_starsWon, m_starsPossible}) {
        label->setRotation(-90);
        label->setAnchor(anchors::Center);
        label->setPositionX(label->positionX() - 20);
    }
}

void InstanceItem::update(float) {
    const float y = worldPosition().y;
    // A tile at height -250 already counts as near, one at -300 does not.
    setVisible(y > -kLoadingReach && y < engine::designSize().height);
    if (!isVisible()) return;

    // Stopping before the load makes it a single attempt. If no texture comes back, the tile stays
    // without a picture and takes no taps.
    unscheduleUpdate();
    // Loading only reads the picture's size; it is decoded when it is first drawn.
    const std::string path = formatText("res/Module/WorldMap/instanceImg/worldmap_instance_%d.png", tag());
    if (engine::Texture* texture = engine::TextureCache::instance().load(path)) CallbackAddImg(texture);
}

void InstanceItem::CallbackAddImg(engine::Texture* texture) {
    m_texture = texture;
    m_picture->setFrame(engine::SpriteFrame::create(texture));

    // With a main progress of 7, dungeons 1 to 7 are open and 8 is locked.
    const bool open = tag() <= mainProgress();
    setTouchable(open);
    setGray(m_picture, !open);
    if (open) showStars();
}

void InstanceItem::showStars() {
    // Progress is looked up from 0 while tags count from 1. Without an entry the counter stays
    // hidden.
    const InstanceStars* progress = campaign().findProgress(tag() - 1);
    if (!progress) return;

    setText(m_starsWon, progress->getGetStars());
    setText(m_starsPossible, progress->getTotalStars());
    m_counter->setVisible(true);
}
