#pragma once

#include "engine/action/Action.h"
#include "toolkit/Ui.h"

namespace vorn {

/// Resizes a widget from the size that it has when the action is made.
class VNSizeTo : public engine::Action {
public:
    static VNSizeTo* createWithUIPanel(Layout* panel, float seconds, Size size);
    static VNSizeTo* createWithUIImageView(ImageView* image, float seconds, Size size);
    /// Keeps the bottom of the content in view.
    static VNSizeTo* createWithUIScrollView(ScrollView* view, float seconds, Size size);

    VNSizeTo(Widget* widget, float seconds, Size size);

protected:
    void update(float progress) override;

private:
    WeakPtr<Widget> m_widget;
    Size m_from;
    Size m_to;
};

}  // namespace vorn
