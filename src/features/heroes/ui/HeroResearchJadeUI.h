#pragma once

#include "toolkit/Screen.h"

class HeroJadeCell;
class VNTableView;

/// The pop-up in which spare heroes are turned into jade, one at a time.
class HeroResearchJadeUI : public Screen {
public:
    /// Opens it, filled; or says why the feature is still closed.
    static void open(bool fromShop);
    /// The list stays empty until reloadViewAndRemovCell(false).
    static HeroResearchJadeUI* create();
    HeroResearchJadeUI();

    /// Builds the list anew, or only takes out the row that was converted.
    void reloadViewAndRemovCell(bool onlyRemoveSelected);

    bool m_fromShop = false;

private:
    void fillList();
    void showJade();
    void askToConvert(HeroJadeCell* cell);
    void convert();
    void playResult();
    void skipResult();
    void uncover();

    VNTableView* m_table = nullptr;
    RefPtr<HeroJadeCell> m_selectedCell;
    Layout* m_cover;
};
