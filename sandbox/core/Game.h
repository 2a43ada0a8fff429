#pragma once

#include <string>
#include <vector>

#include "sandbox/core/Rules.h"
#include "sandbox/core/World.h"

namespace sandbox {

// The server without its sockets: runs each command, control and timer as one transaction on the world.
// The design tables must have been loaded (loadTables).
class Game {
public:
    explicit Game(WorldOptions options);

    World& world() { return m_world; }
    static bool needsSession(Command command);

    // The answer, always with "ret". `from` is 0 when there is no session.
    json::Value handle(Command command, PlayerId from, const json::Value& body);
    // Throws std::runtime_error when the control is unknown or refuses.
    json::Value control(const std::string& name, const json::Value& arguments);
    // The player that a control with these arguments is about; 0 when nobody has logged in.
    PlayerId subjectOf(const json::Value& arguments) const;
    // Ends the day and runs the timers, if they are due.
    void tick();

private:
    json::Value run(const Rules::Handler& handler, PlayerId from, const json::Value& body);
    void attempt(const char* what, const std::function<void()>& change);

    World m_world;
    PlayerId m_latestPlayer = 0;
    std::vector<Seconds> m_timersRunAt;
};

}  // namespace sandbox
