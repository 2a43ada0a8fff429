/*
 * Shows the lead hero's card and the player's figure, and redraws both whenever the line-up
 * changes. CallbackUpdateUI serves the first build as well as later changes, so it clears what an
 * earlier run left behind.
 */
#include "features/home/ui/RevolutionHomeUI.h"

#include "data/tables/HeroConfigManager.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/common/ui/Avatar.h"
#include "features/heroes/model/HeroesModule.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"

RevolutionHomeUI* RevolutionHomeUI::create() {
    return engine::make<RevolutionHomeUI>();
}

RevolutionHomeUI::RevolutionHomeUI() {
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_DEFAULT);
    observe(Event::LineUpChanged, [this] { CallbackUpdateUI(); });

    addFixedLayout("res/Module/Revolution_HomePage/Revolution_HomePage_1.ExportJson");
    onTap("ChangeHero", [this] { CallbackchangeHero(); });
    CallbackUpdateUI();
}

RevolutionHomeUI::~RevolutionHomeUI() {
    ResourceManager::getInstance()->rmAllLonelyPNG();
}

void RevolutionHomeUI::CallbackUpdateUI() {
    showLeadHero();

    Avatar* figure = Avatar::getMyAvatar();
    figure->stopWalk();
    figure->setPosition({0, -150});
    figure->setScale(2);
    find("avatarAnchor")->removeAllNodes();
    find("avatarAnchor")->addChild(figure);
}

void RevolutionHomeUI::showLeadHero() {
    const Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(0);
    // With no lead hero the picture stays as it was.
    if (!hero) return;

    const std::string& card = HeroConfigManager::getInstance()->getIconImageByID(hero->m_id);
    // The image is loaded by its full path first; setImage then asks for it by its bare name. The
    // destructor clears the images loaded this way.
    ResourceManager::getInstance()->addSpriteSyncForLonelyPNG("res/CardImage/Card/" + card);
    Widget* picture = setImage("HeroImg", card);
    // Otherwise a second breathing action would run on top of the one from the last update.
    picture->stopAllActions();
    picture->runAction(CardActionsFactory::getBreatheAction(1.5f, 1));
}
