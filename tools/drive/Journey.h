#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Json.h"
#include "tools/drive/Totals.h"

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
    /// that they may; returns "" when it compared, or why it could not. Every settle does this.
    std::string compareTotals(const std::string& when = "");
    /// Settles, and compares, at the end of the journey, where a comparison must be made: it throws Failure too when
    /// the game is in a role and the server is running, but the comparison cannot be made, as while the net's alert
    /// shows.
    void compareAtTheEnd();
    const totals::Tally& compared() const { return m_compared; }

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
    // The totals that may differ from the server's; with "", all of them. Each may until the first comparison made
    // at which it agrees; one allowed for a block, until the block ends.
    struct Allowance {
        int blocks = 0;
    };
    std::map<std::string, Allowance> m_mayDiffer;
    totals::Tally m_compared;
    std::string m_lastWhy;  // why the last comparison could not be made; "" when it was
};

}  // namespace drive
