// Wires the home page and the guide.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/HomeHooks.h"
#include "features/home/ui/BeginnerGuideUI.h"
#include "features/home/ui/HomeHubs.h"
#include "features/home/ui/HomePageUI.h"
#include "features/home/ui/NewFunctionUnlockPopView.h"
#include "scene/SceneHooks.h"

// Connects the home page, its two sub-pages and the beginner guide to the shared hooks. The
// finished guides are requested by a login step, so wiring itself sends nothing. showGuide takes
// the factory as it is, while showUnlocks needs a lambda, because the view it creates must also be
// handed to openPopup; the rules and the text choice pass through unchanged.
void wireHome() {
    dataHooks().loginSteps[LoginStep::FinishedGuides] = [] { guides().getFinishedGuides(); };

    auto& screens = sceneHooks().screens;
    screens[ModuleName::MODULE_HOME_PAGE] = HomePageUI::create;
    screens[ModuleName::MODULE_HOME_FORGING] = HomePage_ForgingUI::create;
    screens[ModuleName::MODULE_HOME_HERO_RESEARCH] = HomePage_HeroResearchUI::create;

    homeHooks().showGuide = BeginnerGuideUI::create;
    homeHooks().showUnlocks = [](const UnlockRules& rules, bool useSecondText) {
        openPopup(NewFunctionUnlockPopView::create(rules, useSecondText));
    };
}
