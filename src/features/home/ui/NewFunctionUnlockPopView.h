#pragma once

#include <deque>

#include "features/home/model/HomeHooks.h"
#include "toolkit/Screen.h"

/// Announces newly opened features, one card for each, and then starts the guide of the last that has one.
class NewFunctionUnlockPopView : public Screen {
public:
    static NewFunctionUnlockPopView* create(const UnlockRules& rules, bool useSecondText);

    NewFunctionUnlockPopView(const UnlockRules& rules, bool useSecondText);

private:
    void showUnlock();
    void showUnlockAnimDone();
    void next();
    void hideAnimDone();

    std::deque<const FunctionUnlockConfig*> m_pending;
    bool m_useSecondText;
    const FunctionUnlockConfig* m_guideRule = nullptr;

    Layout* m_cover;
    Layout* m_touchBlocker;  // keeps taps from the cover while a card moves
    WeakPtr<Widget> m_card;
};
