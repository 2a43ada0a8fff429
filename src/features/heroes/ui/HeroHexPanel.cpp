/*
 * Draws a hero's strengths as a picture cut to a polygon, whose corners lie farther out the higher
 * the hero's ratios are. The constructor builds the present shape and the six tags. The
 * breakthrough shape is built by the same helper on first use, and both are cut anew from the
 * hero's table ratios.
 */
#include "features/heroes/ui/HeroHexPanel.h"

#include <algorithm>

#include "data/tables/HeroConfigManager.h"
#include "toolkit/ShapedPanel.h"

namespace {

struct Tag {
    const char* frame;
    Vec2 position;
};
constexpr Tag kTags[] = {
    {"commonHero_tagGongji.png", {0, 91}},   {"commonHero_tagMingzhong.png", {-85, 49}},
    {"commonHero_tagSudu.png", {-85, -49}},  {"commonHero_tagTizhi.png", {0, -88}},
    {"commonHero_tagShanbi.png", {85, -49}}, {"commonHero_tagBaoji.png", {85, 49}},
};

// A polygon's first corner points to the right; this turns it to the top.
constexpr float kUprightDegrees = -90;

void clipToHero(vorn::VNPanelPolygon* polygon, int heroId) {
    const auto& ratios = HeroConfigManager::getInstance()->getAttributeRatioByID(heroId);
    polygon->setPercentClip({ratios.begin(), ratios.end()});
}

}  // namespace

HeroHexPanel* HeroHexPanel::create() {
    return engine::make<HeroHexPanel>();
}

HeroHexPanel::HeroHexPanel() {
    setPicture("commonHero_hexBack.png");
    m_attributes = addPolygon("commonHero_hex.png");
    for (const auto& [frame, position] : kTags) {
        auto* tag = ImageView::create(frame);
        tag->setPosition(position);
        addChild(tag);
    }
}

vorn::VNPanelPolygon* HeroHexPanel::addPolygon(const std::string& picture) {
    // The longer side makes the polygon square, so that one ratio reaches equally far in each
    // direction. size() comes from the back picture, which therefore has to be set before this
    // runs.
    const float side = std::max(size().width, size().height);
    auto* polygon = vorn::VNPanelPolygon::create();
    polygon->setSize({side, side});
    polygon->setClippingEnabled(true);
    polygon->setRotation(kUprightDegrees);
    addChild(polygon);

    auto* filling = ImageView::create(picture);
    // Cancels the polygon's own turn, so that only the outline is rotated and the picture stays
    // upright.
    filling->setRotation(-kUprightDegrees);
    polygon->addChild(filling);
    return polygon;
}

void HeroHexPanel::setHeroAttributes(int heroId) {
    m_attributes->setVisible(heroId != 0);
    // With 0 there is no hero to look up, so the old outline stays, hidden.
    if (heroId != 0) clipToHero(m_attributes, heroId);
}

void HeroHexPanel::addHeroBreakAttributes(int heroId) {
    // Later calls reuse the polygon and just cut it again. Unlike setHeroAttributes, this has no
    // case for 0, so it needs a real hero.
    if (!m_breakAttributes) {
        m_breakAttributes = addPolygon("churchBreak_orangeHex.png");
        m_breakAttributes->setZOrder(1);
        m_attributes->setZOrder(2);
    }
    clipToHero(m_breakAttributes, heroId);
}
