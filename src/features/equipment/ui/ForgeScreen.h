#pragma once

#include <optional>

#include "features/common/ui/HeroHeadStrip.h"
#include "features/common/ui/PropDrag.h"
#include "features/equipment/ui/BenchIcon.h"

/// What the smithy and the gem workshop share: two tabs above a bench, and below it the items to drag there, which are
/// one page of the backpack and what one hero wears. The layout's part is forge_screen() in content/equipment/parts.py.
class ForgeScreen : public PropDrag {
public:
    ~ForgeScreen() override;

protected:
    using Place = std::optional<PropPlace>;

    struct Plan {
        const char* layout;
        std::array<const char*, 2> tabs;
        Vec2 firstWornCell;
        Vec2 auraPosition;
        Event refresh;
        BenchIcon* (*makeIcon)();
    };

    explicit ForgeScreen(const Plan& plan);

    virtual void CallbackClose();
    /// Only the tab that is not open takes taps.
    virtual void CallbackChangeFunc() = 0;
    virtual void onHeroChanged() = 0;

    void onEnterFinished() override { post(Event::HideTabBar); }
    void touchBegin(PropBox* icon) override { noteStart(icon); }

    int shownHero() const { return m_hero; }
    void showTabs(int openTab);
    void showBalances();
    void showItems();

    /// Null for no place, and for an empty one.
    static PropMes* itemAt(Place place);
    /// With the place as payload, if there is one.
    static void postPlace(Event event, Place place);

private:
    void addCells(const Plan& plan);
    void CallbackPushDownFunc(Widget* tab) { showButtonText(tab, true); }
    void showButtonText(Widget* tab, bool hover);
    void CallbackMovePrev() { turnPage(-1); }
    void CallbackMoveNext() { turnPage(1); }
    void turnPage(int step);
    void CallbackChangeShowingHero(int stagePos);

    const Event m_refresh;
    std::array<Widget*, 2> m_tabs{};
    HeroHeadStrip m_heads;
    Skeleton* m_aura = nullptr;
    std::vector<BenchIcon*> m_icons;  // the page, then the worn pieces
    int m_page = 0;
    int m_hero = 0;
};
