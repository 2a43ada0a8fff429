/*
 * Shows a hero's rating, quality, level, name and evolution on a small plate. The constructor
 * creates the parts once, and refreshWithHero refills them for each hero or blanks them when there
 * is none to show. The texts vary in width, so the level and the evolution badge each have a
 * second position, and a long name shrinks to stay clear of the badge. The name has to be set
 * before the evolution, because that step measures it.
 */
#include "features/heroes/ui/HeroNamePanel.h"

#include "base/TextColour.h"
#include "data/player/Hero.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"

namespace {

constexpr Size kPanelSize{196, 100};
constexpr float kQualityFontSize = 20;
constexpr float kNameFontSize = 26;
constexpr float kSmallestNameFontSize = 8;

constexpr int kFirstWideLevel = 100;  // its three digits take the place of the "Lv"
constexpr Vec2 kLevelPlace{50, 20};
constexpr Vec2 kWideLevelPlace{32, 20};

constexpr float kNameY = -22;
constexpr float kEvolvedNameX = -80;
constexpr float kBadgeX = 55;
constexpr float kCrowdedBadgeX = 70;

}  // namespace

HeroNamePanel* HeroNamePanel::create() {
    return engine::make<HeroNamePanel>();
}

template <class T>
T* HeroNamePanel::addPart(T* part, const char* name, Vec2 position, Vec2 anchor) {
    part->setName(name);
    part->setAnchor(anchor);
    part->setPosition(position);
    addChild(part);
    return part;
}

HeroNamePanel::HeroNamePanel() {
    setPicture("common_heroInfoBlock.png");
    setNinePatchSize(kPanelSize);

    m_ratingIcon = addPart(ImageView::create(), "heroRating", {-72, 28});
    m_qualityLabel = addPart(Label::create({}, kQualityFontSize), "heroQuality", {-54, 25}, anchors::Left);
    m_levelIcon = addPart(ImageView::create("common_heroInfoLV.png"), "heroLevelIcon", {32, 25});
    m_levelNumber = addPart(BitmapLabel::create("res/Module/AwardNewHero/AwardNewHero_levelnum.fnt"), "heroLevel",
                            kLevelPlace, anchors::Left);
    m_nameLabel = addPart(Label::create({}, kNameFontSize), "heroName", {0, kNameY});

    m_evolutionBadge =
        addPart(ImageView::create("common_heroEvolutionLevelBack.png"), "heroEvolution", {kBadgeX, kNameY});
    m_evolutionBadge->setVisible(false);
    m_evolutionNumber = BitmapLabel::create("res/Module/HeroEvolution/HeroEvolutionNumber.fnt");
    m_evolutionNumber->setPosition({0, 4});
    m_evolutionBadge->addChild(m_evolutionNumber);
}

void HeroNamePanel::refreshWithHero(const Hero* hero) {
    // A null hero and a hero unknown to the table are treated alike: the plate is blanked.
    const HeroConfig* config = hero ? HeroConfigManager::getInstance()->getConfigByHeroID(hero->m_id) : nullptr;
    if (!config) return clear();

    m_ratingIcon->setVisible(true);
    m_ratingIcon->setPicture(formatText("common_heroRating_%s.png", config->rating));

    // Qualities count from 1 and the colours here from 0, so quality 3 takes colour 2. Name and
    // quality share it.
    const Color3 colour = TextColour::getColour(config->quality - 1);
    m_qualityLabel->setText(localized(formatText("heroQuality%d", config->quality)));
    m_qualityLabel->setColor(colour);
    m_nameLabel->setText(config->name);
    m_nameLabel->setColor(colour);

    showLevel(hero->m_level);
    showEvolution(hero->m_evolutionLevel);
}

void HeroNamePanel::clear() {
    // The evolution number needs no step of its own, being a child of the badge that is hidden
    // here. The next refresh shows these pictures again as its hero needs them.
    for (Widget* picture : {m_ratingIcon, m_levelIcon, m_evolutionBadge}) picture->setVisible(false);
    m_qualityLabel->setText({});
    m_levelNumber->setText({});
    m_nameLabel->setText({});
}

void HeroNamePanel::showLevel(int level) {
    // Level 99 keeps the icon and starts at x 50; level 100 drops the icon and starts at 32.
    m_levelIcon->setVisible(level < kFirstWideLevel);
    m_levelNumber->setText(std::to_string(level));
    m_levelNumber->setPosition(level < kFirstWideLevel ? kLevelPlace : kWideLevelPlace);
}

// The name makes room for the badge. A font that has shrunk stays small for the next hero.
void HeroNamePanel::showEvolution(int evolution) {
    const bool evolved = evolution != 0;
    m_evolutionBadge->setVisible(evolved);
    // Without a badge the name is centred on the plate. With one it starts at the left edge, so
    // that its width alone tells where it ends.
    m_nameLabel->setAnchor(evolved ? anchors::Left : anchors::Center);
    m_nameLabel->setPosition({evolved ? kEvolvedNameX : 0, kNameY});
    if (!evolved) return;

    m_evolutionNumber->setText(std::to_string(evolution));
    const auto overlaps = [this] {
        // Compares the name's right edge with the badge's left edge. With a badge 40 wide at x 55
        // that edge is at 35, so a name may be 115 wide; at x 70 it may be 130.
        return kEvolvedNameX + m_nameLabel->size().width >
               m_evolutionBadge->positionX() - m_evolutionBadge->size().width / 2;
    };
    // Moving the badge 15 to the right comes first, as it costs no legibility.
    if (overlaps()) m_evolutionBadge->setPositionX(kCrowdedBadgeX);
    // Tries 25, 24 and so on, measuring again after each size, and stops at the first that fits.
    // At 8 it gives up, even if the name still touches the badge.
    for (float size = kNameFontSize - 1; size >= kSmallestNameFontSize && overlaps(); --size) {
        m_nameLabel->setFontSize(size);
    }
}
