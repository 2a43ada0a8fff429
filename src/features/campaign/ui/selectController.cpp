/*
 * Ties each button to its place in the list, so that taps and direct calls both end in
 * selectByIndex().
 */
#include "features/campaign/ui/selectController.h"

#include "toolkit/WidgetTools.h"

void selectController::resetBtnList(Buttons buttons) {
    for (Widget* button : m_buttons) {
        // The old handlers hold this controller and an index into the replaced list.
        button->setTouchable(false);
        button->onRelease({});
    }
    m_buttons = std::move(buttons);
    for (int index = 0; index < std::ssize(m_buttons); ++index) {
        bindTap(m_buttons[index], [this, index] { selectByIndex(index); });
    }
    selectByIndex(0);
}

void selectController::selectByIndex(int index) {
    for (int each = 0; each < std::ssize(m_buttons); ++each) {
        m_buttons[each]->setActive(each != index);
        if (each == index) doSelect(m_selectedIndex = index);
    }
}
