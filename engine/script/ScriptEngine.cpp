#include "engine/script/ScriptEngine.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kHandlers = "engine.handlers";

// Bytecode is not verified, so a crafted chunk could do anything: every loader takes text only.
constexpr const char* kTextOnlyLoaders = R"(
    local load, loadfile = load, loadfile
    _G.load = function(chunk, name, _, ...) return load(chunk, name, "t", ...) end
    _G.loadstring = _G.load
    _G.loadfile = function(path, _, ...) return loadfile(path, "t", ...) end
    _G.dofile = function(path) return assert(loadfile(path, "t"))() end
)";

constexpr luaL_Reg kOpenLibraries[] = {
    {"", luaopen_base},
    {LUA_LOADLIBNAME, luaopen_package},
    {LUA_TABLIBNAME, luaopen_table},
    {LUA_STRLIBNAME, luaopen_string},
    {LUA_MATHLIBNAME, luaopen_math},
};

ScriptEngine* installed = nullptr;

std::vector<void (*)(lua_State*)>& moduleOpeners() {
    static auto* openers = new std::vector<void (*)(lua_State*)>;
    return *openers;
}

int addTraceback(lua_State* state) {
    luaL_traceback(state, state, lua_tostring(state, 1), 1);
    return 1;
}

int load(lua_State* state, const std::string& source, const std::string& name) {
    return luaL_loadbufferx(state, source.data(), source.size(), ("@" + name).c_str(), "t");
}

void reportError(lua_State* state) {
    const char* message = lua_tostring(state, -1);
    log::warn("Script error: {}", message ? message : "(no message)");
    lua_pop(state, 1);
}

}  // namespace

ScriptEngine* ScriptEngine::current() {
    return installed;
}

ScriptEngine& ScriptEngine::install() {
    if (!installed) {
        installed = new ScriptEngine;
        // The state lives on, but what its scripts dropped is freed, so that leak checks see only real leaks.
        std::atexit([] { lua_gc(installed->m_state, LUA_GCCOLLECT, 0); });
    }
    return *installed;
}

void ScriptEngine::addModules(void (*open)(lua_State*)) {
    moduleOpeners().push_back(open);
    if (installed) {
        open(installed->m_state);
        lua_settop(installed->m_state, 0);
    }
}

ScriptEngine::ScriptEngine() : m_state(luaL_newstate()) {
    // Only what the screens' scripts use: the debug library, the foreign function interface, the compiler's own
    // modules and native modules would reach past the bindings to what the engine holds, and files and programs are
    // not a screen's business.
    for (const luaL_Reg& library : kOpenLibraries) {
        lua_pushcfunction(m_state, library.func);
        lua_pushstring(m_state, library.name);
        lua_call(m_state, 1, 0);
    }
    lua_getglobal(m_state, "package");
    lua_pushnil(m_state);
    lua_setfield(m_state, -2, "loadlib");
    lua_pushstring(m_state, "");
    lua_setfield(m_state, -2, "cpath");
    lua_settop(m_state, 0);
    executeString(kTextOnlyLoaders);

    lua_newtable(m_state);
    lua_setfield(m_state, LUA_REGISTRYINDEX, kHandlers);

    // `require` keeps its preload table and otherwise looks only in the search paths.
    lua_getglobal(m_state, "package");
    lua_getfield(m_state, -1, "loaders");
    lua_newtable(m_state);
    lua_rawgeti(m_state, -2, 1);
    lua_rawseti(m_state, -2, 1);
    lua_pushcfunction(m_state, findModule);
    lua_rawseti(m_state, -2, 2);
    lua_setfield(m_state, -3, "loaders");
    lua_settop(m_state, 0);

    for (auto* open : moduleOpeners()) {
        open(m_state);
        lua_settop(m_state, 0);
    }
}

void ScriptEngine::addSearchPath(const std::string& folder) {
    if (std::ranges::find(m_searchPaths, folder) == m_searchPaths.end()) m_searchPaths.push_back(folder);
}

int ScriptEngine::executeString(const std::string& source, const std::string& name) {
    if (!makeRoom(2)) return LUA_ERRRUN;
    const int status = load(m_state, source, name);
    if (status == 0) return call(0);
    reportError(m_state);
    return status;
}

std::optional<std::string> ScriptEngine::readScript(lua_State* state, const std::string& name) {
    for (;;) {
        auto source = files::read(name);
        if (!source) return source;
        bool damaged = source->empty();
        if (!damaged) {
            damaged = load(state, *source, name) != 0;
            lua_pop(state, 1);
        }
        if (!damaged || !files::setAsideDownload(name, "script")) return source;
        // A name that the search paths resolve may find the game's own now; a full path finds nothing more.
        if (!files::exists(name)) return std::nullopt;
    }
}

int ScriptEngine::addHandler(lua_State* caller, int stackIndex) {
    lua_pushvalue(caller, stackIndex);
    lua_getfield(caller, LUA_REGISTRYINDEX, kHandlers);
    lua_insert(caller, -2);
    lua_rawseti(caller, -2, ++m_lastHandler);
    lua_pop(caller, 1);
    return m_lastHandler;
}

void ScriptEngine::removeHandler(int handler) {
    m_removedHandlers.push_back(handler);
    if (forgetRemovedHandlers()) return;
    // A node that dies while a script is at the end of its stack: its function stays kept, and never runs, until then.
    log::warn("The scripts' stack is full: handler {} is forgotten once it has room", handler);
}

bool ScriptEngine::forgetRemovedHandlers() {
    if (m_removedHandlers.empty()) return true;
    if (!lua_checkstack(m_state, 2)) return false;
    lua_getfield(m_state, LUA_REGISTRYINDEX, kHandlers);
    for (const int handler : std::exchange(m_removedHandlers, {})) {
        lua_pushnil(m_state);
        lua_rawseti(m_state, -2, handler);
    }
    lua_pop(m_state, 1);
    return true;
}

bool ScriptEngine::makeRoom(int values) {
    if (lua_checkstack(m_state, values)) return true;
    log::error("The scripts' stack is full: what was to be handed to them is dropped");
    return false;
}

bool ScriptEngine::executeHandler(int handler, int argumentCount) {
    if (!makeRoom(kHandlerRoom)) {
        lua_pop(m_state, argumentCount);
        return false;
    }
    forgetRemovedHandlers();
    lua_getfield(m_state, LUA_REGISTRYINDEX, kHandlers);
    lua_rawgeti(m_state, -1, handler);
    lua_remove(m_state, -2);
    lua_insert(m_state, -argumentCount - 1);
    return call(argumentCount) == 0;
}

int ScriptEngine::findModule(lua_State* state) {
    std::string file = luaL_checkstring(state, 1);
    std::ranges::replace(file, '.', '/');
    file += ".lua";

    for (const std::string& folder : installed->m_searchPaths) {
        const std::string path = folder + "/" + file;
        if (!files::staysInFolder(file) || !files::exists(path)) continue;
        // Nothing when it was set aside as damaged: a later folder holds the game's own.
        const auto source = readScript(state, path);
        if (!source) continue;
        return load(state, *source, path) == 0 ? 1 : lua_error(state);
    }
    lua_pushfstring(state, "\n\tno script '%s'", file.c_str());
    return 1;
}

int ScriptEngine::call(int argumentCount) {
    const int handlerIndex = lua_gettop(m_state) - argumentCount;
    lua_pushcfunction(m_state, addTraceback);
    lua_insert(m_state, handlerIndex);
    const int status = lua_pcall(m_state, argumentCount, 0, handlerIndex);
    if (status != 0) reportError(m_state);
    lua_remove(m_state, handlerIndex);
    return status;
}

}  // namespace engine
