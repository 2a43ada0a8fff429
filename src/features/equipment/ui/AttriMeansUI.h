#pragma once

#include "toolkit/Screen.h"

/// The pop-up that explains what each attribute of one hero of the line-up is good for.
class AttriMeansUI : public Screen {
public:
    static AttriMeansUI* create(int stagePos) { return engine::make<AttriMeansUI>(stagePos); }
    explicit AttriMeansUI(int stagePos);

private:
    ScrollView* addFrame();
    void CallbackcloseSelf() { closePopup(this); }
};
