/*
 * Veils the whole design area and plays two effects around a finish picture. The opening
 * animations start when the entrance has finished, and a timer then switches both to their second
 * ones. A tap on the veil closes the screen and hands over to the next guide.
 */
#include "features/campaign/ui/NextInstanceOpenUI.h"

#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/home/model/BeginnerGuideModule.h"

namespace {

constexpr Color4 kVeil{8, 6, 20, 200};
constexpr int kParticlesZOrder = 200;
constexpr float kBurstSeconds = 11.f / 30;

}  // namespace

NextInstanceOpenUI::NextInstanceOpenUI() {
    auto* panel = Layout::create(engine::designSize());
    panel->setBackgroundColor(kVeil);
    addChild(panel);
    onTap(panel, [this] { CallbackClose(); });

    m_burst = addSkeleton(panel, "EquipmentLvUp_Jiesuan", engine::designSize().center());
    m_particles = addSkeleton(panel, "EquipmentLvUp_Jiesuanlizi", engine::designSize().center(), kParticlesZOrder);
    addImage(panel, "MissionSelect_finishInstance.png", {320, 580});
}

void NextInstanceOpenUI::onEnterFinished() {
    m_burst->play("Animation1");
    m_particles->play(0);
    // The first animations get 11/30 of a second, about 0.37, before the second ones replace them.
    scheduleOnce("settle", kBurstSeconds, [this] {
        m_burst->play("Animation1_Copy1");
        m_particles->play(1);
    });
}

void NextInstanceOpenUI::CallbackClose() {
    // The pop-up goes first, then the event, and the guide starts last; the later steps read no
    // member of this screen.
    closePopup(this, vorn::NEWUSER_LAYER);
    post(Event::GuideNextDungeonClosed);
    guides().startGuide(Guide::NextDungeon);
}
