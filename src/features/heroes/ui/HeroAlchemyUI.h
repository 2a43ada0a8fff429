#pragma once

#include <array>
#include <vector>

#include "features/heroes/model/CostSelection.h"
#include "toolkit/Screen.h"

class HeroSelectPanel;

namespace vorn {
class VNPanelPolygon;
}

/// Alchemy: a hero with a recipe is turned into one of four others, which the server picks and a gear points to.
class HeroAlchemyUI : public Screen {
public:
    static constexpr int kSlots = 5;  // the source, and four results

    static HeroAlchemyUI* create();
    HeroAlchemyUI();
    ~HeroAlchemyUI() override;

private:
    void makeSlots();
    bool choose(Hero* hero);
    void refresh();
    void showCosts();
    void start();
    void playResult();
    void refused();

    RefPtr<Hero> m_source;
    std::vector<int> m_results;
    CostSelection m_payment;
    std::array<ImageView*, kSlots> m_pictures{};
    Skeleton* m_gear = nullptr;
    Layout* m_cover;
    RefPtr<HeroSelectPanel> m_picker;
};
