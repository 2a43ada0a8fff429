/*
 * Decides which beginner guide may start and tracks the one on screen. The server's list of
 * finished guides comes first; startWork then observes the trigger of each unfinished guide, and
 * showGuideUI opens the overlay when one fires. currentGuidingUI is the shared state: while it is
 * set, no other trigger starts a guide. Finishing, interrupting or forgetting the overlay clears
 * it.
 */
#include "features/home/model/BeginnerGuideModule.h"

#include <algorithm>
#include <utility>

#include "base/Answer.h"
#include "base/Client.h"
#include "data/tables/BeginnerGuideConfigManager.h"
#include "data/tables/FunctionUnlockConfigManager.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/model/HomeHooks.h"
#include "net/Net.h"
#include "toolkit/Popups.h"

namespace {

const BeginnerGuideConfig* recordOf(Guide id) {
    return BeginnerGuideConfigManager::getInstance()->getConfigByID(static_cast<int>(id));
}

NotificationId triggerOf(const BeginnerGuideConfig& guide) {
    return NotificationId(guide.triggeringNotification);
}

}  // namespace

BeginnerGuideModule::BeginnerGuideModule() {
    observe(Command::FinishedGuides, [this](auto* payload) { netGetFinishedGuidesDone(payload); });
    observeOwnAnswers(*this, Command::FinishGuide, [this](auto* payload) { netSignGuideDone(payload); });
    observe(Event::GuideInterrupt, [this] { interruptCurrentGuide(); });
    observe(Event::GuideHide, [this] { hideCurrentGuide(); });
    observe(Event::GuideShow, [this] { showCurrentGuide(); });
}

void BeginnerGuideModule::getFinishedGuides() {
    // From here on setGuideOver collects the guides it marks, to be merged into the answer to this
    // request.
    m_markedSinceAsked.clear();
    sendRequest(Command::FinishedGuides);
}

void BeginnerGuideModule::netGetFinishedGuidesDone(engine::Object* payload) {
    m_finishedGuides.clear();
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    for (const int id : json::getInts(*answer, "task_id")) m_finishedGuides.insert(Guide(id));
    // The server hears of these after it has answered.
    m_finishedGuides.insert(m_markedSinceAsked.begin(), m_markedSinceAsked.end());
    // unlocks() has to start before applyOldUserRules, which asks it whether Skills is enabled.
    startWork();
    unlocks().startWork();
    applyOldUserRules();
}

// A guide on screen goes on: forgotten, its overlay would stay up unsteered, under the next guide that starts.
void BeginnerGuideModule::startWork() {
    auto* table = BeginnerGuideConfigManager::getInstance();
    table->loadingConfig();
    for (const BeginnerGuideConfig& guide : table->getConfigArrary()) {
        // Dropping the observer first keeps a second run from registering it twice, and takes it
        // away from a guide finished in the meantime.
        stopObserving(triggerOf(guide));
        if (isUnfinishedById(Guide(guide.ID))) observe(triggerOf(guide), [this](auto* id) { showGuideUI(id); });
    }
}

// A player who is past a lesson is not taught it.
void BeginnerGuideModule::applyOldUserRules() {
    // One open lesson of the two is enough for both to be marked over.
    const bool skillsUntaught = isUnfinishedById(Guide::Skills) || isUnfinishedById(Guide::SkillsFollowUp);
    if (skillsUntaught && unlocks().functionEnable(Feature::Skills)) {
        setGuideOver(Guide::Skills);
        setGuideOver(Guide::SkillsFollowUp);
    }
    if (isUnfinishedById(Guide::BountyFinished) && !isUnfinishedById(Guide::Bag)) setGuideOver(Guide::BountyFinished);
}

// Marks the guide at once, without waiting for the server. An answer to an earlier
// getFinishedGuides may lack this id; m_markedSinceAsked puts it back, so the guide isn't shown
// again.
void BeginnerGuideModule::setGuideOver(Guide id) {
    if (const auto* guide = recordOf(id)) stopObserving(triggerOf(*guide));
    sendRequest(Command::FinishGuide, json::object({{"task_id", static_cast<int>(id)}}), Cover::Hidden);
    m_finishedGuides.insert(id);
    m_markedSinceAsked.insert(id);
}

void BeginnerGuideModule::netSignGuideDone(engine::Object* payload) {
    acceptAnswer(payload, MissingRet::Fails);  // only a refusal matters: it shows its tip
}

void BeginnerGuideModule::startGuide(Guide id) {
    if (isTestingForAndroidInterdicInput()) return;
    // Posts the trigger instead of calling showGuideUI, so a finished guide, whose trigger is no
    // longer observed, doesn't start.
    if (const auto* guide = recordOf(id)) postShowGuideNotification(triggerOf(*guide));
}

void BeginnerGuideModule::showGuideUI(engine::Object* payload) {
    // The payload has to be a boxed notification id, by which the guide is looked up below.
    if (isOnGuiding() || !payloadAs<engine::Boxed<int>>(payload)) return;

    const auto* guide = BeginnerGuideConfigManager::getInstance()->getConfigByNotificationId(payloadInt(payload));
    if (!guide) return;

    GuideOverlay* overlay = homeHooks().showGuide(*guide);
    if (!overlay) return;

    // The first step's own notification may have started another guide meanwhile.
    if (currentGuidingUI) showAlert("ERROR: currentGuidingUI != NULL");
    currentGuidingUI = overlay;
    m_hideCount = 0;
    // Such a guide counts as done once it is shown, even if it is broken off. One with
    // doneMustWhenFinish is marked in finishGuide instead and can come again after an
    // interruption.
    if (!guide->doneMustWhenFinish) setGuideOver(Guide(guide->ID));
}

void BeginnerGuideModule::finishGuide(Guide id) {
    const auto* guide = recordOf(id);
    if (guide && guide->doneMustWhenFinish) setGuideOver(id);
    currentGuidingUI = nullptr;
}

void BeginnerGuideModule::interruptCurrentGuide() {
    // The flag swallows a single interruption and is used up by it.
    if (std::exchange(m_ignoreInterruption, false)) return;
    // The pointer is cleared before dismiss, so anything that dismiss sets off already finds no
    // guide running.
    if (GuideOverlay* overlay = std::exchange(currentGuidingUI, nullptr)) overlay->dismiss();
}

void BeginnerGuideModule::forgetOverlay(const GuideOverlay* overlay) {
    // The comparison keeps an old overlay that goes away late from clearing a newer guide.
    if (currentGuidingUI == overlay) currentGuidingUI = nullptr;
}

// Hides nest: two hides bring the count to -2, the first show to -1 with the overlay still hidden,
// and the second to 0, which shows it. A surplus show is reset to 0, so it can't cancel a later
// hide.
void BeginnerGuideModule::hideCurrentGuide() {
    if (isOnGuiding() && --m_hideCount < 0) currentGuidingUI->setHidden(true);
}

void BeginnerGuideModule::showCurrentGuide() {
    if (!isOnGuiding() || ++m_hideCount < 0) return;

    m_hideCount = 0;
    currentGuidingUI->setHidden(false);
}

Guide BeginnerGuideModule::getOnGuidingID() const {
    return isOnGuiding() ? currentGuidingUI->getNowGuidingID() : Guide::None;
}

void BeginnerGuideModule::jumpToStep(Guide id, int step) {
    if (isRunning(id)) currentGuidingUI->setNowStepAndShow(step);
}

// A running guide other than Bounty settles it. Otherwise the mission id doubles as a guide id:
// for mission 12, guide 12 must be unfinished and some unlock rule must wait for mission 12.
bool BeginnerGuideModule::haveGuideWhenBattleDone(int missionId) const {
    if (isOnGuiding() && !isRunning(Guide::Bounty)) return true;

    const auto waitsForMission = [missionId](const FunctionUnlockConfig& rule) {
        return rule.conditionType == UnlockCondition::Mission && rule.para1 == missionId;
    };
    return isUnfinishedById(Guide(missionId)) &&
           std::ranges::any_of(FunctionUnlockConfigManager::getInstance()->getAllConfigDictionary(), waitsForMission);
}
