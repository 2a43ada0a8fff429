#pragma once

#include <optional>
#include <string>
#include <vector>

struct lua_State;

namespace engine {

/// The Lua state that scripted screens run in. Scripts are loaded as source text only. Main thread only.
class ScriptEngine {
public:
    /// The installed engine, or null before `install`.
    static ScriptEngine* current();

    /// Makes the engine on first use; it lives until the process ends.
    static ScriptEngine& install();

    /// Opens binding modules in the state, in the order given: at once if the engine is installed, else when it is.
    static void addModules(void (*open)(lua_State*));

    lua_State* state() const { return m_state; }

    /// Adds a resource folder in which `require` looks, after those added before.
    void addSearchPath(const std::string& folder);

    /// Returns 0, or logs the error and returns its Lua code.
    int executeString(const std::string& source, const std::string& name = "script");

    /// The text of a script file; nothing when there is none. A downloaded one that is empty or is not Lua, as a crash
    /// or a full disk leaves it, is set aside, and the game's own is read.
    std::optional<std::string> readScript(const std::string& name) const { return readScript(m_state, name); }

    /// Keeps the function at this index of the stack of `caller` and returns its handler number, which is never 0.
    int addHandler(lua_State* caller, int stackIndex);
    /// The handler never runs again. Its function is let go at once, or, while the stack is full, once it has room.
    void removeHandler(int handler);

    /// Calls a handler with the `argumentCount` values on top of the stack, which it takes. False on an error.
    bool executeHandler(int handler, int argumentCount = 0);

    /// Whether the stack has room for `values` more, as a hand-over to the scripts needs before it pushes anything;
    /// logs the error when it has not, and the hand-over is dropped.
    bool makeRoom(int values);
    /// What `executeHandler` pushes besides its arguments.
    static constexpr int kHandlerRoom = 3;

private:
    ScriptEngine();

    static int findModule(lua_State* state);
    static std::optional<std::string> readScript(lua_State* state, const std::string& name);
    int call(int argumentCount);
    // False while the stack has no room to let them go.
    bool forgetRemovedHandlers();

    lua_State* m_state;
    std::vector<std::string> m_searchPaths;
    int m_lastHandler = 0;
    std::vector<int> m_removedHandlers;
};

}  // namespace engine
