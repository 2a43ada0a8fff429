#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sandbox/core/Player.h"

namespace sandbox {

class Request;

// Everything that the features have registered. Hooks of one kind run in the order of their features' names.
class Rules {
public:
    enum class Access {
        Role,     // a session whose player has a role
        Session,  // a session, perhaps before role creation
        Anyone,
    };
    using Handler = std::function<void(Request&)>;
    using PlayerHook = std::function<void(Player&)>;
    using WorldHook = std::function<void(World&)>;
    using FieldHook = std::function<void(const Player&, json::Value& fields)>;
    using DeedHook = std::function<void(Player&, const Happening&)>;

    struct Route {
        Handler handler;
        Access access;
    };
    struct Timer {
        Seconds period;
        WorldHook hook;
    };

    static const Rules& all();

    void on(Command command, Handler handler, Access access = Access::Role);
    // A test control. Its player is the body's "user_id", or else the last one who logged in.
    void control(const std::string& name, Handler handler);

    // Runs for every new role; then onVeteran or onSimulated, once the core has set level, heroes and goods.
    void onNewPlayer(PlayerHook hook) { newPlayer.push_back(std::move(hook)); }
    void onVeteran(PlayerHook hook) { veteran.push_back(std::move(hook)); }
    void onSimulated(PlayerHook hook) { simulated.push_back(std::move(hook)); }
    // Once, when the simulated players exist.
    void onNewWorld(WorldHook hook) { newWorld.push_back(std::move(hook)); }

    // Add fields to the user info, to every figure record and to the badge counters.
    void onUserInfo(FieldHook hook) { userInfo.push_back(std::move(hook)); }
    void onFigure(FieldHook hook) { figure.push_back(std::move(hook)); }
    void onTodo(FieldHook hook) { todo.push_back(std::move(hook)); }

    void onDeed(Deed deed, DeedHook hook) { deeds[deed].push_back(std::move(hook)); }
    // At midnight UTC, just before every today() is forgotten. Once, however many days have passed.
    void onDayEnd(WorldHook hook) { dayEnd.push_back(std::move(hook)); }
    // Once whenever at least `period` has passed.
    void every(Seconds period, WorldHook hook) { timers.push_back({period, std::move(hook)}); }

    std::map<Command, Route> routes;
    std::map<std::string, Handler> controls;
    std::vector<PlayerHook> newPlayer, veteran, simulated;
    std::vector<WorldHook> newWorld, dayEnd;
    std::vector<FieldHook> userInfo, figure, todo;
    std::map<Deed, std::vector<DeedHook>> deeds;
    std::vector<Timer> timers;
};

// A constant of this type at the end of a feature's file adds its rules to the server.
struct Registration {
    Registration(const char* feature, void (*describe)(Rules&));
};

}  // namespace sandbox
