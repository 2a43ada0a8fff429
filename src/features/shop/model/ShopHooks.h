#pragma once

#include <functional>
#include <string>
#include <vector>

// What the shop's and the activities' models need of the screens and of the store channel.
struct ShopHooks {
    // The analytics service's number for the store that took the money.
    std::function<int()> cashSource = [] { return 0; };
    std::function<void(const std::vector<std::string>& lines)> showCheer = [](const auto&) {};
    std::function<void(const std::string& stateText)> showChargeRanking = [](const std::string&) {};
};

ShopHooks& shopHooks();
