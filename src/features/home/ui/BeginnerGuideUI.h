#pragma once

#include "features/home/model/GuideOverlay.h"
#include "toolkit/Screen.h"

struct BeginnerGuideConfig;
struct BeginnerGuideStep;

/// Shows the running guide above the pop-ups, step by step: a mask with a hole over the control to use, a hand, and a
/// board on which a hero speaks. Only touches in the hole reach the screen below.
class BeginnerGuideUI : public Screen, public GuideOverlay {
public:
    /// Shows the first step and joins the controller's scene. Null when there is no such scene.
    static BeginnerGuideUI* create(const BeginnerGuideConfig& guide);

    explicit BeginnerGuideUI(const BeginnerGuideConfig& guide);
    ~BeginnerGuideUI() override;

    Guide getNowGuidingID() const override;
    int getNowStep() const override { return m_nowStep; }
    void setNowStepAndShow(int step) override;
    void setHandPoint(Vec2 point) override;
    void playCurrentSound() override;
    void setHidden(bool hidden) override { setVisible(!hidden); }
    void dismiss() override;

    /// Whether a touch there is left to the screen below.
    bool letsThrough(Vec2 point) const;
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    void onEnterFinished() override { checkFinish(); }

private:
    /// Null once the last step has ended.
    const BeginnerGuideStep* currentStep() const;

    void showStep();
    void showBoard(const BeginnerGuideStep& step);
    void showMask(const BeginnerGuideStep& step);
    void showHole(const BeginnerGuideStep& step);
    void showPortrait(int heroId);
    void showHand(const BeginnerGuideStep& step);

    void clickNextStep();
    void finishThisStep();
    void checkFinish();

    const BeginnerGuideConfig& m_config;
    int m_nowStep = 0;
    bool m_dismissed = false;
    Skeleton* m_handArmature;
};
