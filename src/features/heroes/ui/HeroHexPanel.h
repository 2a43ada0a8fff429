#pragma once

#include "toolkit/Ui.h"

namespace vorn {
class VNPanelPolygon;
}

/// The six-cornered chart of a hero's strengths: attack at the top, then anticlockwise hit, speed, constitution, dodge
/// and critical. It is anchored at its centre.
class HeroHexPanel : public ImageView {
public:
    static HeroHexPanel* create();

    HeroHexPanel();

    /// 0 leaves the chart empty.
    void setHeroAttributes(int heroId);
    /// Shows, in orange behind the present shape, the hero that a breakthrough leads to.
    void addHeroBreakAttributes(int heroId);

private:
    vorn::VNPanelPolygon* addPolygon(const std::string& picture);

    vorn::VNPanelPolygon* m_attributes = nullptr;
    vorn::VNPanelPolygon* m_breakAttributes = nullptr;
};
