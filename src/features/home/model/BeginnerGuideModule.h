#pragma once

#include <set>

#include "base/Guide.h"
#include "base/Notifications.h"
#include "features/home/model/GuideOverlay.h"

// Knows which guides the player has finished, starts the others on their triggers, and keeps the one that runs.
// Screens report what the player did by posting the Event::Guide... events.
class BeginnerGuideModule : public Model<BeginnerGuideModule> {
public:
    static constexpr int kNoStep = -1;
    // Set for a battle that the first-fight guide pauses.
    static inline bool inBeginnerFight = false;

    void getFinishedGuides();
    // Until the login's list comes, every guide is unfinished, as at the first start.
    void forgetRole() {
        m_finishedGuides.clear();
        m_markedSinceAsked.clear();
    }
    bool isUnfinishedById(Guide id) const { return !m_finishedGuides.contains(id); }
    // Also for the ids that are only marks: Guide(missionId).
    void setGuideOver(Guide id);

    // Nothing shows when the guide is finished or another one runs.
    void startGuide(Guide id);
    void postFinishStepNotification(Event event) { post(event); }
    void postShowGuideNotification(NotificationId trigger) { post(trigger, trigger.number()); }
    // Ends the running guide, whose overlay has shown its last step.
    void finishGuide(Guide id);
    void interruptCurrentGuide();
    void ignoreNextInterruption() { m_ignoreInterruption = true; }
    // An overlay that dies with its scene takes the running guide with it.
    void forgetOverlay(const GuideOverlay* overlay);

    bool isOnGuiding() const { return currentGuidingUI != nullptr; }
    // Guide::None when none runs.
    Guide getOnGuidingID() const;
    bool isRunning(Guide id) const { return isOnGuiding() && getOnGuidingID() == id; }
    // The step that this guide shows, from 0; kNoStep unless it runs.
    int stepOf(Guide id) const { return isRunning(id) ? currentGuidingUI->getNowStep() : kNoStep; }
    // Does nothing unless this guide runs.
    void jumpToStep(Guide id, int step);

    // Whether a guide will want the screen once this mission's battle is over.
    bool haveGuideWhenBattleDone(int missionId) const;
    bool playsStepSounds() const { return m_playStepSound; }
    bool isTestAlwaysShow() const { return false; }

    // Null unless a guide runs. The scene owns it.
    GuideOverlay* currentGuidingUI = nullptr;

private:
    friend Singleton;
    BeginnerGuideModule();

    void netGetFinishedGuidesDone(engine::Object* payload);
    void netSignGuideDone(engine::Object* payload);
    void startWork();
    void applyOldUserRules();
    void showGuideUI(engine::Object* payload);
    void hideCurrentGuide();
    void showCurrentGuide();

    std::set<Guide> m_finishedGuides;
    std::set<Guide> m_markedSinceAsked;  // since the list was last asked for
    int m_hideCount = 0;                 // below 0 while pop-ups hide the overlay
    bool m_ignoreInterruption = false;
    bool m_playStepSound = true;
};

inline BeginnerGuideModule& guides() {
    return *BeginnerGuideModule::getInstance();
}
