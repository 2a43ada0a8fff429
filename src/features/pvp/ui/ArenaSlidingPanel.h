#pragma once

#include "toolkit/Screen.h"

/// A list that slides in from one side and out again; a tap beside it or on its close button closes it.
/// The arena's top list and its prestige exchange are made so.
class ArenaSlidingPanel : public Screen {
protected:
    struct Slide {
        float start;  // x of "topListContainer" when it opens
        float shown;
        float gone;
    };

    ArenaSlidingPanel(const std::string& layout, Slide slide);

    void CallbackClose();
    void CallbackRemove();

private:
    Slide m_slide;
};
