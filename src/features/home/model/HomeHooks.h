#pragma once

#include <functional>
#include <vector>

class GuideOverlay;
struct BeginnerGuideConfig;
struct FunctionUnlockConfig;

using UnlockRules = std::vector<const FunctionUnlockConfig*>;

// What the guide and the unlock rules need of the screens.
struct HomeHooks {
    // Puts the guide's overlay on screen; null when it cannot be shown.
    std::function<GuideOverlay*(const BeginnerGuideConfig&)> showGuide = [](const auto&) { return nullptr; };
    std::function<void(const UnlockRules&, bool useSecondText)> showUnlocks = [](const UnlockRules&, bool) {};
    // Whether a mission is being repeated automatically.
    std::function<bool()> isOnHook = [] { return false; };
};

HomeHooks& homeHooks();
