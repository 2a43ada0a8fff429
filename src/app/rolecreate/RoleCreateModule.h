#pragma once

#include <array>

#include "toolkit/Screen.h"

/// The screen on which an account without a role chooses a sex and a name. It lies over the login screen.
class RoleCreateModule : public Screen {
public:
    static RoleCreateModule* create();

    RoleCreateModule();
    ~RoleCreateModule() override;

    // The opening story: a slideshow of one skeleton's movements (RoleCreateStory.cpp).
    /// Without a skeleton there is no story to start.
    void setStoryArmature(Skeleton* armature);
    void startGuideStory();
    static std::string getAnimName(int index);
    static float getAnimTime(int index);

private:
    enum class Sex { Male = 1, Female = 2 };
    struct userInfo {
        Sex sex = Sex::Male;
    };

    void startWork();
    Widget* addRoleItem(const std::string& picture, float pictureShift, float x);
    void bindButtons();
    void addButtonScale(Widget* button);
    static void scaleButton(Widget* button);
    static void normalButton(Widget* button);
    void CallbackStartPlayStory();
    void updateUI();

    void moveToLeft(Widget* sender);
    void moveToRight(Widget* sender);
    void changeToMale(Widget* sender);
    void changeToFemale(Widget* sender);
    /// -1 is to the left.
    void turnCarousel(float direction);

    void createRole();
    void CallbackCreatRoleSuccess();
    void CallbackremoveFromParent();
    void musicCall();

    // The name (RoleCreateName.cpp)
    void buildNameInput();
    void getSuggestName(Widget* sender);
    void CallbackstartInput();
    void editBoxEditingDidBegin();
    void editBoxEditingDidEnd();
    void editBoxTextChanged();
    void attachWithIMEEvent(float keyboardTop);
    void detachWithIMEEvent();
    void closeKeyPad();
    void CallbackcloseKeyPad();
    void slideInputTo(float y);

    void callbackPlayArm();
    void playNextArm();
    void callbackToGoNextPage();
    void callbackRemoveGuide();

    userInfo m_userInfo;
    std::array<Widget*, 2> m_roleItems{};
    bool m_buttonLock = false;

    // Null until startWork().
    TextField* m_input = nullptr;
    EditBox* m_editBox = nullptr;

    RefPtr<Skeleton> m_storyArmature;
    int m_storyIndex = 0;
    int m_storyLength = 1;
};
