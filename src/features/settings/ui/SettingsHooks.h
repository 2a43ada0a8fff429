#pragma once

#include <functional>

/// What the settings pop-up asks of the store channel.
struct SettingsHooks {
    std::function<bool()> hasUserCentre = [] { return false; };
    std::function<bool()> canLogOut = [] { return false; };
};

inline SettingsHooks& settingsHooks() {
    static SettingsHooks hooks;
    return hooks;
}
