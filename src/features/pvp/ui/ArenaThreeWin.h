#pragma once

#include "toolkit/Screen.h"

/// The celebration of three rivals beaten in one set. A tap anywhere sends the arena back to searching.
class ThreeWinLayout : public Screen {
public:
    static ThreeWinLayout* create();
    ThreeWinLayout();

protected:
    void onEnterFinished() override;

private:
    void CallbackClicked();

    RefPtr<Skeleton> m_armature;
};
