#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/ModuleName.h"

// What the network layer needs from the floors above it. The defaults stand for a game with nobody signed in and
// nothing on screen.
struct NetHooks {
    using Action = std::function<void()>;

    std::function<std::uint64_t()> userId = [] { return std::uint64_t{0}; };
    std::function<std::uint64_t()> checkCode = [] { return std::uint64_t{0}; };
    std::function<std::string(const std::string& key)> localizedText = [](const std::string& key) { return key; };

    // A modal alert on the running scene with an OK button only.
    std::function<void(const std::string& text, Action onOk)> showAlert = [](const std::string&, Action) {};
    std::function<ModuleName()> homeInitModule = [] { return ModuleName::SCENE_LOGIN; };
    Action goToLoginScene = [] {};
    // Whether the login scene is the one on show, or on its way: going to it then leaves what is on screen in place.
    std::function<bool()> onLoginScene = [] { return true; };
    Action exitApp = [] {};

    // Signs the same player in again, and calls back once that has succeeded.
    std::function<void(Action onSuccess)> loginAgain = [](Action) {};
    // Asks the server for the current tavern floor again.
    Action reenterTavern = [] {};
};

NetHooks& netHooks();
