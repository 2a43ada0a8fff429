/*
 * Turns the strip's scroll position into the look of a row of hero cards. For each card,
 * placeItems works out an offset from the middle and brings it round to the nearer side, then
 * showCard turns the offset into position, scale, opacity and brightness. Shadows are made once in
 * the constructor, while pictures are fetched when a card nears the view and dropped when it
 * leaves.
 */
#include "features/heroes/ui/HeroesLineSelectUI.h"

#include <algorithm>
#include <cmath>

#include "data/tables/HeroConfigManager.h"
#include "engine/ui/ImageView.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "resources/ResourceManager.h"

namespace {

constexpr Size kSize{640, 400};
constexpr float kCardReach = 256;  // from a card's middle, at scale 1

// A share from 0 to 1 becomes a level from 0 to 255, cut down to a whole number: 0.75 gives 191.
int toLevel(float share) {
    return static_cast<int>(share * 255);
}

}  // namespace

HeroesLineSelectUI* HeroesLineSelectUI::create(std::vector<int> heroIds, int startIndex, float cardWidth) {
    return engine::make<HeroesLineSelectUI>(std::move(heroIds), startIndex, cardWidth);
}

HeroesLineSelectUI* HeroesLineSelectUI::createWithHeroes(const Heroes& heroes, const Hero* first, float cardWidth) {
    std::vector<int> ids;
    int startIndex = 0;
    for (const auto& hero : heroes) {
        if (hero.get() == first) startIndex = static_cast<int>(ids.size());
        ids.push_back(hero->m_id);
    }
    auto* carousel = create(std::move(ids), startIndex, cardWidth);
    // Replaces the constructor's choice, which already loops at two cards.
    carousel->m_loop = heroes.size() > 2;
    return carousel;
}

// The base reads the size before the ids are moved away, and m_cards takes its size from
// m_heroIds, so the order of the members matters.
HeroesLineSelectUI::HeroesLineSelectUI(std::vector<int> heroIds, int startIndex, float cardWidth)
    : SnappingStrip(static_cast<int>(heroIds.size()), startIndex, cardWidth),
      m_loop(heroIds.size() > 1),
      m_heroIds(std::move(heroIds)),
      m_cards(m_heroIds.size()) {
    setSize(kSize);
    for (Card& card : m_cards) {
        card.shadow = addImage(this, "common_Shadow.png");
        card.shadow->setVisible(false);
    }
}

HeroesLineSelectUI::~HeroesLineSelectUI() {
    ResourceManager::getInstance()->rmAllLonelyPNG();
}

void HeroesLineSelectUI::placeItems() {
    const float length = spacing() * static_cast<float>(count());
    for (int index = 0; index < count(); ++index) {
        // With five cards 200 apart the length is 1000, so at scroll 0 the last card's 800 becomes
        // -200 and it stands left of the first.
        float offset = getScrollX() + spacing() * static_cast<float>(index);
        while (offset > length / 2) offset -= length;
        while (offset < -length / 2) offset += length;

        Card& card = m_cards[index];
        // At a least scale of 1 this is 320 + 256 = 576 from the middle.
        const bool nearView = std::abs(offset) <= size().width / 2 + kCardReach * m_minScale;
        card.shadow->setVisible(nearView);
        if (nearView) {
            showCard(card, m_heroIds[index], offset);
        } else if (card.picture) {
            std::exchange(card.picture, nullptr)->removeFromParent();
        }
    }
}

void HeroesLineSelectUI::showCard(Card& card, int heroId, float offset) {
    if (!card.picture) {
        card.picture = HeroConfigManager::getInstance()->getHeroImageByID(heroId);
        card.picture->setName("heroCard");
        card.picture->setAnchor(anchors::Bottom);
        addChild(card.picture);
    }

    // 1 in the middle, falling to 0 at one spacing away and beyond. Half a spacing gives 0.5,
    // which is a scale of 1.125 with the default limits.
    const float nearness = std::max(0.F, (spacing() - std::abs(offset)) / spacing());
    for (ImageView* part : {card.picture, card.shadow}) {
        part->setPosition({size().width / 2 + offset, m_cardY});
        part->setScale(std::lerp(m_minScale, m_maxScale, nearness));
        part->setOpacity(toLevel(std::lerp(m_minOpacity, m_maxOpacity, nearness)));
    }
    const int brightness = toLevel(std::lerp(m_minBrightness, m_maxBrightness, nearness));
    card.picture->setColor({brightness, brightness, brightness});
    // From halfway up the scale range a card is drawn over its neighbours, so this has to follow
    // setScale.
    card.picture->setZOrder(card.picture->scale() >= (m_minScale + m_maxScale) / 2 ? 1 : 0);
}
