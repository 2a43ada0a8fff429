/*
 * Builds two small menu screens whose buttons lead to locked features. The shared base hides the
 * tab bar, refreshes the unlock effects when the locks change, and gives both screens the same way
 * to open an entry and to leave. Each screen's constructor loads its layout first, then wires the
 * buttons and lights the entries, since both of those look widgets up by name.
 */
#include "features/home/ui/HomeHubs.h"

#include "engine/scene/Director.h"
#include "features/home/ui/UnlockEffect.h"
#include "scene/SceneController.h"

using enum Feature;
using enum ModuleName;

HomeHub::HomeHub() {
    post(Event::HideTabBar);
    // The derived constructors make the first call themselves: a virtual call from here would not
    // reach their overrides, and the layout is not loaded yet.
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
}

// A refused lock leaves the player on this screen.
void HomeHub::openEntry(Feature lock, ModuleName module) {
    if (unlocks().admits(lock)) goToModule(module);
}

void HomeHub::lightEntry(const char* button, std::initializer_list<Feature> features, UnlockEffectType type,
                         EffectFit fit) {
    Widget* entry = find(button);
    // The screen's centre as seen from the entry, because the effect is placed relative to it.
    // With the centre at (320, 480) and the entry at (200, 300) this is (120, 180), and an offsetY
    // of 6 makes it (120, 186).
    const Vec2 middle = engine::designSize().center() - entry->position();
    const Vec2 offset{0, isTallDisplay() ? fit.tallOffsetY : fit.offsetY};

    Node* effect = markNewFeatures(entry, features, middle + offset, type);
    // There may be no effect to stretch.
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
    onClick("equipGrowUpBtn", [this] { gotoEquipGrowUpUI(); });
    onClick("diamondWorkshopBtn", [this] { gotoDiamondWorkshopUI(); });
    checkUnlockState();
}

void HomePage_ForgingUI::gotoEquipGrowUpUI() {
    openEntry(EquipmentGrowth, MODULE_EQUIP_GROWUP);
}

void HomePage_ForgingUI::gotoDiamondWorkshopUI() {
    openEntry(GemWorkshop, MODULE_DIAMOND_WORKSHOP);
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
    // The destination is looked up at the tap, not when the screen is built.
    onClick("closeBtn", [this] { close(SceneController::getInstance()->getHomeInitModule()); });
    onClick("researchBtn_Exp", [this] { gotoResearchEXP(); });
    onClick("researchBtn_Evolution", [this] { gotoResearchEvolution(); });
    onClick("researchBtn_Convert", [this] { gotoResearchConvert(); });
    checkUnlockState();
    // Sent last, so a guide that moves on finds the buttons wired and the entries lit.
    post(Event::GuideNextStep);
}

void HomePage_HeroResearchUI::gotoResearchEXP() {
    openEntry(HeroResearch, MODULE_HERO_RESEARCH_EXP);
}

void HomePage_HeroResearchUI::gotoResearchEvolution() {
    openEntry(HeroEvolution, MODULE_HERO_EVOLUTION);
}

void HomePage_HeroResearchUI::gotoResearchConvert() {
    openEntry(HeroAlchemy, MODULE_HERO_ALCHEMY);
}

void HomePage_HeroResearchUI::checkUnlockState() {
    lightEntry("researchBtn_Exp", {HeroResearch}, UnlockEffectType::HeroResearch, {0, 0, 1.2f});
    lightEntry("researchBtn_Evolution", {HeroEvolution}, UnlockEffectType::HeroEvolution, {15, 18, 1.3f});
    lightEntry("researchBtn_Convert", {HeroAlchemy}, UnlockEffectType::HeroAlchemy, {0, 25, 1.25f});
}
