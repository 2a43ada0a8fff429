#pragma once

#include <string>

#include "toolkit/Screen.h"

namespace vorn {
class VNScene;
}

/// The root layer of the scene in which the player lives after the login. It holds the header and the chat bar, above
/// whichever module is open, and starts the battles.
class HomeScene : public Screen {
public:
    static vorn::VNScene* scene();
    static HomeScene* create();

    HomeScene();

    /// Ends in the check for a payment that was left unfinished.
    void openLoading();
    void openAnim1();
    void startOpenAnim() {}
    void startLoading() {}
    void overLoading() {}

    void showUnLockSkill();
    void enterGuideBattle();

    // For a tab bar with these widgets. Whatever is absent is passed over.
    void CallbackResetLeftAnimationPos(const std::string& name);
    void hideAllTxtImg();
    void UIButtonPress(Widget* sender);

protected:
    void onEnterFinished() override;
    void onExit() override;

private:
    void initUI();
    void addChatBar();
    void showTabBar();
    void hideTabBar();
    void battleVSCreate();
    void backToLogin();
    void showShopAnim();
    void shopAnimDone(Skeleton* lights);
    void CallBackShowGradeDown(engine::Object* payload);

    void loadingMoveCallBack();
    void checkUnfinishedPayment();
    void askAboutPayment(const std::string& textKey, VNAlertButtonType look, int tag);
    void alertViewClickOk(VNAlertView* alert);
    void alertViewClickCancel(VNAlertView* alert);

    bool m_firstEntry = true;
    WeakPtr<Node> m_chatBar;
    WeakPtr<WidgetLayer> m_loadingLayer;
    WeakPtr<Widget> m_buttonMarker;
};
