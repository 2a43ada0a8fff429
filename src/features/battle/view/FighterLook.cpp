/*
 * Copies a fighter's names, pictures and ratings out of the hero or monster table, then makes
 * views from them. Heads are loaded just long enough for a view to take them.
 */
#include "features/battle/view/FighterLook.h"

#include "data/tables/HeroConfigManager.h"
#include "data/tables/MonsterConfigManager.h"
#include "features/battle/sim/rules/BattlePlayer.h"
#include "resources/ResourceManager.h"
#include "toolkit/VNShaderSprite.h"

namespace {

constexpr float kHeadScale = 0.7f;

/// Keeps a head's picture loaded while a view takes it.
class LoadedHead {
public:
    explicit LoadedHead(const std::string& head) : m_path("res/BossHead/" + head) {
        ResourceManager::getInstance()->addSpriteSyncForLonelyPNG(m_path);
    }
    ~LoadedHead() { ResourceManager::getInstance()->rmSpriteSyncForLonelyPNG(m_path); }

private:
    std::string m_path;
};

}  // namespace

// `human` alone picks the table; a hero's id that is not found is not tried among the monsters.
// The values must follow the order of FighterLook's fields.
FighterLook FighterLook::of(const BattlePlayer& fighter) {
    const int id = fighter.getcardID();
    if (fighter.human) {
        if (const auto* hero = HeroConfigManager::getInstance()->getConfigByHeroID(id)) {
            return {hero->name, hero->halfImage, hero->iconImage, hero->rating, hero->quality, hero->headPoint};
        }
    } else if (const auto* monster = MonsterConfigManager::getInstance()->getConfigByID(id)) {
        return {monster->name,   monster->headImage, monster->cardImage,
                monster->rating, monster->quality,   monster->headPoint};
    }
    // An unknown id gives empty names and quality 0.
    return {};
}

Node* FighterLook::makeHead(bool grey) const {
    // Must be a named local: a temporary would unload the picture before the next line uses it.
    const LoadedHead loaded(head);
    Node* picture = grey ? static_cast<Node*>(vorn::VNShaderSprite::createGraySprite(head)) : ImageView::create(head);
    picture->setScale(kHeadScale);
    return picture;
}

void FighterLook::showHeadIn(ImageView* view) const {
    const LoadedHead loaded(head);
    view->setPicture(head);
}

ImageView* FighterLook::makeCard() const {
    // The folder is needed only for loading; the view asks by the bare name.
    ResourceManager::getInstance()->addSpriteSyncForLonelyPNG("res/CardImage/Card/" + card);
    return ImageView::create(card);
}
