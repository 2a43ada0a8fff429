#pragma once

#include <array>
#include <vector>

#include "base/Feature.h"
#include "base/ModuleName.h"
#include "base/MotionDelegate.h"
#include "toolkit/Screen.h"

class StoryLayerUI;
class VNTimerLabel;

/// The main screen: the heroes of the line-up, a button for each feature, and the reward row. It also stages the
/// introduction of a first login, as the opening guide calls for it. It is built anew on every visit.
class HomePageUI : public Screen {
public:
    static HomePageUI* create();

    HomePageUI();
    ~HomePageUI() override;

    // No button leads to these.
    void feedHero();
    void diamondWork();
    void activityBtn();

protected:
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    void update(float seconds) override;

private:
    static constexpr int kLineUpSlots = 3;
    static constexpr const char* kRedDot = "common_newTipsBack.png";

    static ImageView* addDot(Widget* button, Vec2 position, const char* picture = kRedDot);

    // HomePageUI.cpp: the heroes and their voices
    void setUpHeroes();
    void heroOnStageChanged();
    void showLineUpHint();
    void followTilt();
    void updateVoices(float seconds);
    void letAHeroSpeak();

    // HomePageButtons.cpp: the ways to the features
    void setUpFeatureButtons();
    void showRedDots();
    void checkUnlockState();
    void checkChurchUnlock();
    void adventureBtnCall();
    void tavernBtnCall();
    void fishBtnCall();
    void strengthBtnCall();
    void researchBtnCall();
    void shopBtnCall();
    void singlePVPBtnCall();
    void churchBtnCall();
    void mailBoxBtn();
    void guildBtnCall();
    void getGuildInfoCall();
    void changHeroOnstage();
    void gotoCardShop();

    // HomePageRewards.cpp: the reward row and the charge offers
    void setUpRewardRow();
    void bindRewardButtons();
    void addActivityButtons();
    void addOnlineTimer();
    void setUpChargeButtons();
    void showRewardBtns();
    int layOutRewardButtons();
    void hideRewardBtns();
    void hideAwardAniOver();
    void checkAwardTips();
    void refreshOnlineTime();
    void check3xChargeAward();
    void checkShowSoulBoxBtn();
    void show98Gift();
    void showFreeStamina();
    void showMonthCard();
    void chargeActiviteAward();
    void openServerAward();
    void levelAward();
    void signInAward();
    void onLineAward();
    void showChargeView();
    void showFirstChargeView();
    void openSoulBox(Widget* button);
    void showLuaActivity(Widget* button);
    void restButton(Widget* button);

    // HomePageIntroduction.cpp
    void observeIntroduction();
    void clearStageForIntroduction();
    void playStory(int storyId);
    void showFirstGuideAnim();
    void showSkillGuide();
    void showOrHideHero(bool visible);
    void showHomeUI();
    void showHomeUIAnimDone();

    MotionDelegate m_motion;
    Vec2 m_bgPosition;
    std::array<Widget*, kLineUpSlots> m_sayBubbles{};
    float m_voiceTimer = 0;
    bool m_voiceShown = false;

    std::vector<Widget*> m_activityButtons;  // a button's tag is its activity's index
    VNTimerLabel* m_onlineTimer = nullptr;
    Skeleton* m_rechargeArmature = nullptr;

    WeakPtr<StoryLayerUI> m_storyLayer;
};
