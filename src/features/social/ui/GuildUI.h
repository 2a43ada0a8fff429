#pragma once

#include <map>

#include "toolkit/Screen.h"

class AvatarBase;

/// The player's own guild: its name, level, rank, members and notice, the player's figure walking on its floor, and
/// the buttons to the guild's pop-ups.
class GuildUI : public Screen {
public:
    static GuildUI* create() { return engine::make<GuildUI>(); }
    GuildUI();

    /// By widget name.
    using Buttons = std::map<std::string, RefPtr<Widget>>;
    const Buttons& getButton() const { return m_buttons; }
    void setButton(Buttons buttons) { m_buttons = std::move(buttons); }

private:
    void setUpButtons();
    void CallbackManage();
    void CallbackOtherGuild();
    void CallbackBackToTavern();
    void CallbackGuildMembers();
    void CallbackContribute();
    void CallbackActivity();
    void CallbackgetStamina();
    void CallbackrefreshUI() {}
    void placeFigure();
    void refreshNotice(engine::Object* payload);
    void refreshMaxPlayerNum();
    void walk();

    Widget* m_floor = nullptr;
    RefPtr<AvatarBase> m_figure;
    Buttons m_buttons;
};
