#pragma once

#include <functional>

/// What the toolkit needs from the floors above it.
struct ToolkitHooks {
    enum class Refill { Stamina = 1, Energy = 2 };

    /// Opens the pop-up that sells a refill. False when one is open already: the refusal then shows as a tip.
    std::function<bool(Refill refill)> offerRefill = [](Refill) { return false; };
    /// The store channel's floating tool bar, which makes way for text entry.
    std::function<void(bool shown)> showToolBar = [](bool) {};
};

ToolkitHooks& toolkitHooks();
