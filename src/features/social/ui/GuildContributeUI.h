#pragma once

#include "toolkit/Screen.h"

/// The guild's figures, the player's contribution, up to three ways to donate, and the latest donations. It stays
/// hidden until the status has come.
class GuildContributeUI : public Screen {
public:
    static GuildContributeUI* create() { return engine::make<GuildContributeUI>(); }
    GuildContributeUI();

protected:
    void onEnter() override;

private:
    void CallbackRefresh();
    void CallbackDonateSuccess();
    void CallbackDonate(Widget* sender);
    void CallbackClose();
};
