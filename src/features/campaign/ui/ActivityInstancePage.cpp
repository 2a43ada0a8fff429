/*
 * Builds two banners cut along a common slanted edge and lets a tap on one open the game mode
 * behind it. setActivityType must follow construction, since the panels start as None with a
 * stand-by picture. Each panel's tag holds its activity: setPic writes it, and the static tap
 * handler reads it back to find the mode in kActivities.
 */
#include "features/campaign/ui/ActivityInstancePage.h"

#include <optional>

#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"
#include "toolkit/ShapedPanel.h"

namespace {

struct GameMode {
    Feature feature;
    ModuleName module;
    UnlockEffectType effect;
    float effectY;
};
// An activity without a mode is just a picture: it gets no unlock effect and its tap does nothing.
struct Activity {
    const char* picture;
    std::optional<GameMode> mode;
};
// By ActivityEnum.
constexpr std::array<Activity, 4> kActivities{{
    {"worldmap_activityinstance_none.png", {}},
    {"worldmap_activityinstance_vs.png",
     GameMode{Feature::VersusDungeon, ModuleName::MODULE_SINGLE_PVP, UnlockEffectType::VersusDungeon, -10}},
    {"worldmap_activityinstance_1.png", {}},
    {"worldmap_activityinstance_rushsolider.png",
     GameMode{Feature::RushDungeon, ModuleName::MODULE_WHAC_A_MOLE, UnlockEffectType::RushDungeon, 250}},
}};

constexpr Size kPanelSize{640, 305};
constexpr int kPictureTag = 9999;

}  // namespace

ActivityInstancePage::ActivityInstancePage() {
    addFixedLayout("res/Module/WorldMap/WorldMap_7_0.ExportJson");
    // The panels overlap, and their outlines share one edge. The upper one sits at 224, so its
    // lower edge runs from 224 on the left to 224 + 80 = 304 on the right, just where the lower
    // panel's outline ends.
    m_panels = {addPanel({0, 224}, {0, 0}, {{0, 0}, {640, 80}, {640, 304}, {0, 304}}),
                addPanel({0, 0}, {0, -15}, {{0, 0}, {640, 0}, {640, 304}, {0, 224}})};
    observe(Event::UnlocksChanged, [this] { hideSeenEffects(); });
}

vorn::VNPanelPolygon* ActivityInstancePage::addPanel(Vec2 position, Vec2 picturePosition, std::vector<Vec2> outline) {
    auto* panel = vorn::VNPanelPolygon::create();
    panel->setSize(kPanelSize);
    panel->setPosition(position);
    panel->setPointClip(std::move(outline));
    panel->setClippingEnabled(true);
    onTap(panel, CallbackSelect);
    addImage(panel, "worldmap_activityinstance_vs.png", picturePosition, anchors::BottomLeft)->setTag(kPictureTag);
    find("content")->addChild(panel, 0, static_cast<int>(ActivityEnum::None));
    return panel;
}

void ActivityInstancePage::setActivityType(ActivityEnum upper, ActivityEnum lower) {
    setPic(m_panels[0], upper);
    setPic(m_panels[1], lower);
    hideSeenEffects();
}

void ActivityInstancePage::setPic(Widget* panel, ActivityEnum activity) {
    panel->setTag(static_cast<int>(activity));
    // The tag is the index into the table, so every ActivityEnum value needs a row in the same
    // order: Rush is 3 and takes the fourth.
    const auto& [pictureName, mode] = kActivities[panel->tag()];
    Widget* picture = setImage(panel->tryFindByTag(kPictureTag), pictureName);
    if (!mode) return;

    Skeleton* effect = unlocks().getUnlockEffectByType(mode->effect);
    effect->setPosition({picture->size().width / 2, mode->effectY});
    picture->addChild(effect);
    m_unlockEffects.emplace_back(mode->feature, effect);
}

// Effects are only ever hidden here; none is shown again.
void ActivityInstancePage::hideSeenEffects() {
    for (const auto& [feature, effect] : m_unlockEffects) {
        if (!unlocks().sholdShowFunctionButtonUnlockEffect(feature)) effect->setVisible(false);
    }
}

void ActivityInstancePage::CallbackSelect(Widget* panel) {
    const std::optional<GameMode>& mode = kActivities[panel->tag()].mode;
    // Checked before anything else, so a tap on a locked mode neither moves the guide on nor
    // leaves the page.
    if (!mode || !unlocks().admits(mode->feature)) return;

    unlocks().enterTheUnlockUI(mode->feature);
    post(Event::GuideNextStep);
    goToModule(mode->module);
}
