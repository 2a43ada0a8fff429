#pragma once

#include "tests/support/PlayerTest.h"

class AwardPopUI;

/// PlayerTest in a scene where the award pop-up can open.
class AwardScene : public PlayerTest {
protected:
    AwardScene();

    /// The topmost one, or null.
    static AwardPopUI* popUp();
    /// The name and number of each of its rows.
    static std::vector<std::string> rows();
};
