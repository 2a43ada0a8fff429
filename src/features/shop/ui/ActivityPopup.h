#pragma once

#include "toolkit/Screen.h"

// What the pop-ups of the home page's reward row share: their sheet, and closing on a tap outside the window.
class ActivityPopup : public Screen {
protected:
    explicit ActivityPopup(const std::string& layoutPath);

    void closeOn(std::initializer_list<Event> events);
    void close();
};
