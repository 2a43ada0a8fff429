#pragma once

#include "engine/action/Action.h"
#include "toolkit/Ui.h"

namespace vorn {

/// Grows or shrinks the window through which a clipping panel shows, from its lower-left corner.
/// The panel's own size stays.
class VNClippingSizeTo : public engine::Action {
public:
    static VNClippingSizeTo* createWithLayout(Layout* panel, float seconds, Size size);

    VNClippingSizeTo(Layout* panel, float seconds, Size size);

protected:
    void update(float progress) override;

private:
    WeakPtr<Layout> m_panel;
    Size m_from;
    Size m_to;
};

}  // namespace vorn
