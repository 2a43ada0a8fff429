#pragma once

#include "engine/core/RefPtr.h"

/// How far a download has come. It is complete when the two are equal.
struct LoadPercent : engine::Object {
    static LoadPercent* create(int done, int total) { return engine::make<LoadPercent>(done, total); }

    LoadPercent(int doneSteps, int totalSteps) : done(doneSteps), total(totalSteps) {}

    int done;
    int total;
};
