#pragma once

#include <string>

#include "base/Notifications.h"

/// What the player has chosen for a new role, and the two requests that make it.
class CreatePlayerModule : public Model<CreatePlayerModule> {
public:
    static constexpr bool kKeepsNoRole = true;  // what is chosen before a role exists
    /// True for male.
    bool getPlayerSex() const { return m_playerSex; }
    void setPlayerSex(bool male) { m_playerSex = male; }
    const std::string& getPlayerName() const { return m_playerName; }
    void setPlayerName(std::string name) { m_playerName = std::move(name); }
    int getPlayerHero() const { return m_playerHero; }
    void setPlayerHero(int heroId) { m_playerHero = heroId; }

    void checkNickNames(const std::string& name);
    void createRole();

private:
    friend Singleton;
    CreatePlayerModule();

    void CallbackCheckIsNameOk(engine::Object* payload);
    void createRoleCallBack(engine::Object* payload);

    bool m_playerSex = true;
    std::string m_playerName;
    int m_playerHero = 0;
};
