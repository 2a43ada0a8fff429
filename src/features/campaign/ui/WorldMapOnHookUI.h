#pragma once

#include "toolkit/Screen.h"

/// Asks on which difficulty a mission is to be repeated, and posts Event::StartOnHook with the answer.
class WorldMapOnHookUI : public Screen {
public:
    static WorldMapOnHookUI* create() { return engine::make<WorldMapOnHookUI>(); }
    WorldMapOnHookUI();
};
