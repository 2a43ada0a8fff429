#pragma once

#include <string>

#include "toolkit/Screen.h"

/// The bill of a fishing: how long, where, with which rod, and what was caught. The catch goes into the bag here,
/// unless it came by mail.
class FishAwardUI : public Screen {
public:
    static FishAwardUI* create() { return engine::make<FishAwardUI>(); }
    FishAwardUI();

    /// Fills it from the answer's text and opens it.
    void showWithJson(const std::string& answer);
};
