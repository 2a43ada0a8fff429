#pragma once

#include "base/Singleton.h"

// Automatic repetition needs nothing of the server, so its model has nothing to do; OnHookUI keeps the state.
class OnHookModule : public Singleton<OnHookModule> {
public:
    void startOnHook() {}
    void stopOnHook() {}
};
