// Wires heroes and skills.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/heroes/model/ExtractCardModule.h"
#include "features/heroes/model/HeroHooks.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/AwardNewHeroUI.h"
#include "features/heroes/ui/ChurchUI.h"
#include "features/heroes/ui/ExtractCardUI.h"
#include "features/heroes/ui/FeedHeroUI.h"
#include "features/heroes/ui/HeroAlchemyUI.h"
#include "features/heroes/ui/HeroEvolutionUI.h"
#include "features/heroes/ui/HeroLinkUI.h"
#include "features/heroes/ui/HeroResearchExpUI.h"
#include "features/heroes/ui/HeroesMainUI.h"
#include "features/heroes/ui/SkillUI.h"
#include "scene/SceneHooks.h"

namespace {

// Connects the hero and skill models, and the screens built on them, to the shared hooks.
// wireHeroes() fills the data hooks first and the screen table second. Login steps and data hooks
// forward to two singletons whose pointers are captured here once, so those objects must outlive
// the hooks. The screen table holds factories, not screens: nothing is built until one of them is
// called.
void wireModels() {
    DataHooks& hooks = dataHooks();
    auto* heroes = HeroesModule::getInstance();
    auto* skills = SkillModule::getInstance();

    hooks.loginSteps[LoginStep::Heroes] = [heroes] { heroes->loadHerolist(); };
    hooks.loginSteps[LoginStep::LinkHeroes] = [heroes] { heroes->getLinkHeroesList(); };
    hooks.loginSteps[LoginStep::Skills] = [skills] { skills->sendMesGetPlayerAllSkill(); };

    hooks.addHero = [heroes](Hero* hero) { heroes->addNewHeroesByHero(hero); };
    hooks.isHeroLinked = [heroes](const Hero* hero) { return heroes->isLinked(hero); };
    hooks.skillPotions = [skills] { return skills->getTotalPotionNum(); };
    hooks.setSkillPotions = [skills](int total) { skills->addTotalPotionNum(total); };
}

void wireGrowthScreens() {
    // The model side reaches the award popup through this hook, so it needs no knowledge of the UI
    // class. The second argument is fixed here, and callers of the hook cannot choose it.
    heroHooks().showNewHeroes = [](const Heroes& heroes) { openPopup(AwardNewHeroUI::createWithHeroes(heroes, true)); };
    auto& screens = sceneHooks().screens;
    // Registers createScreen, not create, because the table calls its factories without arguments.
    screens[ModuleName::MODULE_EXTRACT_CARD] = ExtractCardUI::createScreen;
    screens[ModuleName::MODULE_HERO_LINK] = HeroLinkUI::create;
    screens[ModuleName::MODULE_CHURCH] = ChurchUI::create;
    screens[ModuleName::MODULE_SKILL] = SkillUI::create;
    screens[ModuleName::MODULE_FEED_HERO] = FeedHeroUI::create;
    // The lambda calls create with an empty argument list. That form still compiles if create has
    // default arguments or overloads, which its bare name could not always offer to the table.
    screens[ModuleName::MODULE_HEROES_MAIN] = [] { return HeroesMainUI::create(); };
    screens[ModuleName::MODULE_HERO_RESEARCH_EXP] = HeroResearchExpUI::create;
    screens[ModuleName::MODULE_HERO_ALCHEMY] = HeroAlchemyUI::create;
    screens[ModuleName::MODULE_HERO_EVOLUTION] = HeroEvolutionUI::create;
}

}  // namespace

// Must run before login steps or hero screens are used, since the slots it fills have no hero code
// behind them until then.
void wireHeroes() {
    wireModels();
    wireGrowthScreens();
}
