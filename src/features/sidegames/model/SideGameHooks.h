#pragma once

#include <functional>
#include <vector>

#include "features/sidegames/model/FishingRecords.h"

// What the side games' models open on the screens.
struct SideGameHooks {
    std::function<void(const std::vector<FisheryInfo>&)> showFisheries = [](const auto&) {};
};

SideGameHooks& sideGameHooks();
