#pragma once

#include "features/social/model/GuildRecords.h"
#include "toolkit/Screen.h"

/// One member, with a portrait baked from the first hero's card and the member's figure.
class GuildMemberCell : public Panel {
public:
    static GuildMemberCell* create() { return engine::make<GuildMemberCell>(); }
    GuildMemberCell();

    /// `number` counts from 1.
    void initWithObject(const GuildMember& member, int number);

private:
    void bakePortrait(const GuildMember& member);
};

/// Everyone in the player's guild.
class GuildMemberUI : public Screen {
public:
    static GuildMemberUI* create() { return engine::make<GuildMemberUI>(); }
    GuildMemberUI();

protected:
    void onEnter() override;

private:
    void CallbackRefreUI();
};
