#pragma once

#include <vector>

#include "toolkit/Screen.h"

struct CardHandBookConfig;

/// The album of what the altars can give: pages of heroes, and pages of items. A tap on a card explains it.
class CardHandBook : public Screen {
public:
    static CardHandBook* create();
    CardHandBook();
    ~CardHandBook() override;

private:
    enum class Tab : int { Items = 2, Heroes = 3 };

    void buildGrid();
    void showTab(Tab tab);
    const std::vector<CardHandBookConfig>& entries() const;
    void buildDots(int pageCount);
    void turnPage(int direction);
    void fillPage();

    std::vector<Widget*> m_slots;
    std::vector<Widget*> m_dots;  // one for each page
    Tab m_tab = Tab::Heroes;
    int m_page = 0;
};
