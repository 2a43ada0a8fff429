#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Json.h"

struct lua_State;

namespace drive {

class Session;

/// Plays a Lua script against a session. docs/journeys.md lists what the script can call.
class Journey {
public:
    struct Options {
        /// Where `shot "name"` saves; empty only draws the frame.
        std::string shotsDir;
        /// 1, and one more after each `restart()`.
        int run = 1;
        std::function<void()> restart;
    };

    Journey(Session& session, Options options);
    ~Journey();
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    /// The error, with the script's lines that led to it; nothing when the script ran to its end.
    std::optional<std::string> play(const std::string& path);
    /// Throws Failure when play has settled and the game's totals differ from the server's, unless the script said
    /// that they may. Every settle does this.
    void compareTotals();

private:
    /// A function of the script: its arguments come as an array, and JSON stands in for Lua's values.
    using Function = std::function<json::Value(const json::Value& arguments)>;

    void define(const char* name, Function function);
    void defineAction(const char* name, std::function<void(const json::Value& arguments)> action);
    void defineTime();
    void defineInput();
    void defineLooking();
    void defineTraffic();
    void defineWorld();
    static int dispatch(lua_State* state);

    Session& m_session;
    Options m_options;
    lua_State* m_state;
    std::vector<Function> m_functions;
    // The totals that may differ from the server's; with "", all of them.
    std::set<std::string> m_mayDiffer;
};

}  // namespace drive
