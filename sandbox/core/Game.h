#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/core/Rules.h"
#include "sandbox/core/World.h"

namespace sandbox {

// Which sending of a request this is. A client that sends a request again, after its answer was lost, keeps the
// sequence number of the first sending.
struct Sending {
    std::uint64_t session = 0;  // the session's check code
    std::uint32_t sequence = 0;
};

// The server without its sockets: runs each command, control and timer as one transaction on the world.
// The design tables must have been loaded (loadTables).
class Game {
public:
    explicit Game(WorldOptions options);

    World& world() { return m_world; }
    static bool needsSession(Command command);

    // The answer, always with "ret". `from` is 0 when there is no session. A command that gives or takes value
    // (base/ValueCommands.h) sent again under the same sequence number gets the answer of its first sending, and
    // changes nothing.
    json::Value handle(Command command, PlayerId from, const json::Value& body, std::optional<Sending> sending = {});
    // The answer that handle() would give now to the last of these requests, made one after the other, with nothing
    // that they changed kept: no player, no shared state and no push. Counts as nothing done. A request without a
    // "random_factor" of its own takes the one of the answer before, as a battle's result names its battle's seed.
    json::Value tryOut(const std::vector<std::pair<Command, json::Value>>& requests, PlayerId from);
    // Throws std::runtime_error when the control is unknown or refuses. "try" gives tryOut()'s answer of "command" to
    // "body", after "first" ({command, body}) when it is given. "done" tells how often each command of the
    // list in base/ValueCommands.h was done, since the server started: a repeat answered as before is not counted.
    json::Value control(const std::string& name, const json::Value& arguments);
    // The player that a control with these arguments is about; 0 when nobody has logged in.
    PlayerId subjectOf(const json::Value& arguments) const;
    // Ends the day and runs the timers, if they are due.
    void tick();

private:
    // The answer to keep for a repeat of this command.
    struct Remembered {
        Command command;
        Sending sending;
    };

    json::Value run(const Rules::Handler& handler, PlayerId from, const json::Value& body,
                    std::optional<Remembered> remembered = {});
    void attempt(const char* what, const std::function<void()>& change);

    World m_world;
    PlayerId m_latestPlayer = 0;
    std::map<int, int> m_done;
    std::vector<Seconds> m_timersRunAt;
};

}  // namespace sandbox
