#pragma once

#include "toolkit/Ui.h"

/// A vertical scroll view with inertia whose dragging can be switched off.
class VNScrollView : public ScrollView {
public:
    static VNScrollView* create(Size size = {});

    void setScrollalbe(bool scrollable) { setScrollable(scrollable); }
};
