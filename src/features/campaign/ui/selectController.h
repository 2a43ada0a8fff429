#pragma once

#include <vector>

#include "toolkit/Ui.h"

/// Makes buttons a radio group: the chosen one is dimmed, which is its selected look. They must not outlive it.
class selectController {
public:
    using Buttons = std::vector<RefPtr<Widget>>;

    virtual ~selectController() = default;

    const Buttons& getBtnList() const { return m_buttons; }
    /// Lets go of the old buttons, and chooses the first of these.
    void resetBtnList(Buttons buttons);
    /// An index outside the list chooses nothing.
    void selectByIndex(int index);
    int selectedIndex() const { return m_selectedIndex; }

protected:
    virtual void doSelect(int /*index*/) {}

private:
    Buttons m_buttons;
    int m_selectedIndex = -1;
};
