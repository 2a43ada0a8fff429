#include "features/home/ui/HomeHubs.h"

#include "engine/scene/Director.h"
#include "features/home/ui/UnlockEffect.h"
#include "scene/SceneController.h"

using enum Feature;
using enum ModuleName;

HomeHub::HomeHub() {
    post(Event::HideTabBar);
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
}

void HomeHub::bindEntry(const char* button, Feature lock, ModuleName module) {
    onClick(button, [lock, module] {
        if (unlocks().admits(lock)) goToModule(module);
    });
}

void HomeHub::lightEntry(const char* button, std::initializer_list<Feature> features, UnlockEffectType type,
                         EffectFit fit) {
    Widget* entry = find(button);
    const Vec2 middle = engine::designSize().center() - entry->position();
    const Vec2 offset{0, isTallDisplay() ? fit.tallOffsetY : fit.offsetY};

    Node* effect = markNewFeatures(entry, features, middle + offset, type);
    if (effect && isTallDisplay()) effect->setScaleY(fit.tallStretch);
}

void HomeHub::close(ModuleName destination) {
    goToModule(destination);
    post(Event::ShowTabBar);
}

HomePage_ForgingUI* HomePage_ForgingUI::create() {
    return engine::make<HomePage_ForgingUI>();
}

HomePage_ForgingUI::HomePage_ForgingUI() {
    useResource("res/Module/HomePage_ForgingUI/HomePage_ForgingUI0.plist");
    addLayout("res/Module/HomePage_ForgingUI/HomePage_ForgingUI_1.ExportJson");
    onClick("closeBtn", [this] { close(MODULE_HOME_PAGE); });
    bindEntry("equipGrowUpBtn", EquipmentGrowth, MODULE_EQUIP_GROWUP);
    bindEntry("diamondWorkshopBtn", GemWorkshop, MODULE_DIAMOND_WORKSHOP);
    checkUnlockState();
}

void HomePage_ForgingUI::checkUnlockState() {
    lightEntry("equipGrowUpBtn", {EquipmentGrowth, EquipmentPowerUp}, UnlockEffectType::EquipmentGrowth, {6, 6, 1.25f});
    lightEntry("diamondWorkshopBtn", {GemWorkshop}, UnlockEffectType::GemWorkshop, {-10, -10, 1.2f});
}

HomePage_HeroResearchUI* HomePage_HeroResearchUI::create() {
    return engine::make<HomePage_HeroResearchUI>();
}

HomePage_HeroResearchUI::HomePage_HeroResearchUI() {
    addLayout("res/Module/HomePage_HeroResearchUI/HomePage_HeroResearchUI.ExportJson");
    onClick("closeBtn", [this] { close(SceneController::getInstance()->getHomeInitModule()); });
    bindEntry("researchBtn_Exp", HeroResearch, MODULE_HERO_RESEARCH_EXP);
    bindEntry("researchBtn_Evolution", HeroEvolution, MODULE_HERO_EVOLUTION);
    bindEntry("researchBtn_Convert", HeroAlchemy, MODULE_HERO_ALCHEMY);
    checkUnlockState();
    post(Event::GuideNextStep);
}

void HomePage_HeroResearchUI::checkUnlockState() {
    lightEntry("researchBtn_Exp", {HeroResearch}, UnlockEffectType::HeroResearch, {0, 0, 1.2f});
    lightEntry("researchBtn_Evolution", {HeroEvolution}, UnlockEffectType::HeroEvolution, {15, 18, 1.3f});
    lightEntry("researchBtn_Convert", {HeroAlchemy}, UnlockEffectType::HeroAlchemy, {0, 25, 1.25f});
}
