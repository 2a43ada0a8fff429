#pragma once

#include "engine/action/Action.h"
#include "toolkit/Ui.h"

namespace vorn {

/// Fades a widget between two opacities. The first one is set as soon as the action is made.
class VNOpacityTo : public engine::Action {
public:
    static VNOpacityTo* createWithUIWidget(Widget* widget, int from, int to, float seconds);

    VNOpacityTo(Widget* widget, int from, int to, float seconds);

protected:
    void update(float progress) override;

private:
    WeakPtr<Widget> m_widget;
    int m_from;
    int m_to;
};

}  // namespace vorn
