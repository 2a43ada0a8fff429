#pragma once

#include "toolkit/Screen.h"

/// What guild events there will be.
class GuildActivityUI : public Screen {
public:
    static GuildActivityUI* create() { return engine::make<GuildActivityUI>(); }
    GuildActivityUI();

private:
    void CallbackClose();
    void CallbackWillOpen();
};
