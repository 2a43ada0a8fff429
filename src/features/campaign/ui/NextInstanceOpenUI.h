#pragma once

#include "toolkit/Screen.h"

/// Celebrates the opening of the next dungeon, in the guide's band. A tap anywhere closes it.
class NextInstanceOpenUI : public Screen {
public:
    static NextInstanceOpenUI* create() { return engine::make<NextInstanceOpenUI>(); }
    NextInstanceOpenUI();

protected:
    void onEnterFinished() override;

private:
    void CallbackClose();

    Skeleton* m_burst = nullptr;
    Skeleton* m_particles = nullptr;
};
