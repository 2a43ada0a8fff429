/*
 * Runs Lua scripts against a session and keeps checking the game's totals against the server's.
 * The constructor registers C++ functions as Lua globals, runs the prelude that builds further
 * ones on them, and hooks compareTotals to the session's settling. A call from the script enters
 * dispatch, which turns the arguments into JSON, runs the stored function and turns its result
 * back. A C++ exception on that path, a mismatch of totals included, becomes a Lua error, which
 * play returns as text unless the script catches it.
 */
#include "tools/drive/Journey.h"

#include <filesystem>
#include <lua.hpp>

#include "tools/drive/LuaJson.h"
#include "tools/drive/Session.h"
#include "tools/drive/Totals.h"

namespace drive {
namespace {

// The part of the vocabulary that takes functions or compares tables, which is easier said in Lua.
constexpr const char* kPrelude = R"lua(
local function show(value)
    if type(value) == "string" then return ("%q"):format(value) end
    if type(value) ~= "table" then return tostring(value) end
    local parts = {}
    for key, item in pairs(value) do
        parts[#parts + 1] = (type(key) == "number" and "" or key .. " = ") .. show(item)
    end
    return "{" .. table.concat(parts, ", ") .. "}"
end

local function same(a, b)
    if type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for key, item in pairs(a) do if not same(item, b[key]) then return false end end
    for key in pairs(b) do if a[key] == nil then return false end end
    return true
end

function expect(got, wanted, what)
    if same(got, wanted) then return end
    error(("%sgot %s, wanted %s"):format(what and what .. ": " or "", show(got), show(wanted)), 2)
end

function dump(value) print(show(value)) end

function wait_until(condition, seconds)
    for _ = 1, (seconds or 15) * 30 do
        if condition() then return end
        advance(1 / 30)
        yield_real_time()
    end
    if not condition() then error("the condition never held", 2) end
end

function wait_gone(path, seconds)
    wait_until(function() return not visible(path) end, seconds)
end

-- A push reaches the game over the socket, in real time: wait until the game has heard it.
function push(command, body)
    local before = posted(command)
    server("push", {command = command, body = body})
    wait_until(function() return posted(command) > before end)
end

-- allow_differ("gold", function() ... end): only while the block runs.
local allow_from_now = allow_differ
function allow_differ(total, block)
    if type(total) == "function" then total, block = nil, total end
    if not block then return allow_from_now(total) end
    allow_from_now(total, true)
    block()
    end_allowance(total)
end

function sent_by(action)
    local before = #sent()
    action()
    settle()
    return {unpack(sent(), before + 1)}
end

function times_sent(command)
    local times = 0
    for _, each in ipairs(sent()) do if each == command then times = times + 1 end end
    return times
end

function drag_onto(from, to, seconds)
    local a, b = position(from), position(to)
    drag(a.x, a.y, b.x, b.y, seconds)
    settle()
end
)lua";

// Message handler for lua_pcall: it runs before the stack unwinds, while the lines that led to the
// error can still be listed. Level 1 leaves the handler itself out.
int addTraceback(lua_State* state) {
    luaL_traceback(state, state, lua_tostring(state, 1), 1);
    return 1;
}

// `require` looks in the nearest "lib" folder beside the journey or above it.
std::string modulePath(const std::string& journey) {
    std::string path;
    auto folder = std::filesystem::absolute(journey).parent_path();
    // Nearest first, because Lua tries the patterns in order. For /a/b/x.lua it looks for
    // /a/b/lib, then /a/lib, and stops at the root, which has no relative path.
    for (; folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "lib")) path += (folder / "lib/?.lua;").string();
    }
    return path + "tests/journeys/lib/?.lua";
}

}  // namespace

Journey::Journey(Session& session, Options options)
    : m_session(session), m_options(std::move(options)), m_state(luaL_newstate()) {
    // The C++ functions come before the prelude, which keeps their allow_differ in a local as it
    // loads and then puts its own in its place.
    luaL_openlibs(m_state);
    defineTime();
    defineInput();
    defineLooking();
    defineTraffic();
    defineWorld();
    luaL_loadbuffer(m_state, kPrelude, std::string_view(kPrelude).size(), "=prelude");
    lua_call(m_state, 0, 0);
    m_session.setOnSettled([this] { compareTotals(); });
}

Journey::~Journey() {
    // The hook holds a pointer to this journey, and the session outlives it.
    m_session.setOnSettled(nullptr);
    lua_close(m_state);
}

std::string Journey::compareTotals(const std::string& when) {
    // Kept as well as returned: the settling hook drops the return value, and compareAtTheEnd
    // reads the reason from here.
    const std::string why = m_lastWhy = totals::whyNotNow(m_session);
    m_compared.count(why);
    if (!why.empty()) return why;
    const json::Value game = totals::ofGame();
    const auto differing =
        totals::differing(game, totals::ofServer(m_session, game["user_id"]), m_session.serverClock());
    std::string lines;
    for (const auto& [key, line] : differing) {
        if (!m_mayDiffer.contains(key) && !m_mayDiffer.contains("")) lines += line;
    }
    // Reached only when a comparison was made. With blocks at 0, an allowance for "gold" stays
    // while gold differs and goes at the first agreement; with blocks at 1 it outlasts agreement
    // too.
    for (auto allowed = m_mayDiffer.begin(); allowed != m_mayDiffer.end();) {
        auto& [key, allowance] = *allowed;
        // Given just before the difference that it allows, or just after: a total that agrees no longer needs it,
        // whether it differed before or never did.
        const bool differs = key.empty() ? !differing.empty() : differing.contains(key);
        const bool over = !differs && allowance.blocks == 0;
        allowed = over ? m_mayDiffer.erase(allowed) : std::next(allowed);
    }
    if (!lines.empty()) {
        throw Failure(
            fmt::format("{}he game's totals differ from the server's:{}", when.empty() ? "T" : when + ", t", lines));
    }
    return "";
}

void Journey::compareAtTheEnd() {
    // Which compares, as every settle does.
    m_session.settle();
    const std::string why = m_lastWhy;
    if (why.empty() || why == totals::kNoRole || !m_session.server().isRunning()) return;
    throw Failure(fmt::format("The totals could not be compared with the server's: {}; {}", why, m_compared.summary()));
}

std::optional<std::string> Journey::play(const std::string& path) {
    lua_getglobal(m_state, "package");
    lua_pushstring(m_state, modulePath(path).c_str());
    lua_setfield(m_state, -2, "path");

    // The handler must lie right below the chunk, where -2 finds it. When loading fails, lua_pcall
    // is skipped and the loader's message is on top instead.
    lua_pushcfunction(m_state, addTraceback);
    const bool failed = luaL_loadfile(m_state, path.c_str()) != 0 || lua_pcall(m_state, 0, 0, -2) != 0;
    const char* message = failed ? lua_tostring(m_state, -1) : nullptr;
    return failed ? std::optional<std::string>(message ? message : "an error without a message") : std::nullopt;
}

void Journey::define(const char* name, Function function) {
    lua_pushlightuserdata(m_state, this);
    // The index is the slot that push_back is about to fill. A pointer to the function would
    // dangle once the vector grows.
    lua_pushinteger(m_state, static_cast<lua_Integer>(m_functions.size()));
    lua_pushcclosure(m_state, dispatch, 2);
    lua_setglobal(m_state, name);
    m_functions.push_back(std::move(function));
}

void Journey::defineAction(const char* name, std::function<void(const json::Value&)> action) {
    define(name, [action = std::move(action)](const json::Value& arguments) {
        action(arguments);
        // Null reaches the script as nil.
        return json::Value();
    });
}

int Journey::dispatch(lua_State* state) {
    auto* journey = static_cast<Journey*>(lua_touserdata(state, lua_upvalueindex(1)));
    try {
        json::Value arguments(Json::arrayValue);
        for (int i = 1; i <= lua_gettop(state); ++i) arguments.append(toJson(state, i));
        pushJson(state, journey->m_functions[lua_tointeger(state, lua_upvalueindex(2))](arguments));
        // Inside the try, so that a failure thrown here becomes a Lua error too, although the
        // result is already pushed.
        journey->m_session.checkWarnings();
        return 1;
    } catch (const std::exception& failure) {
        // Level 1 is the Lua code that made the call, so the message starts with its place, such
        // as "script.lua:12:".
        luaL_where(state, 1);
        lua_pushstring(state, failure.what());
        lua_concat(state, 2);
    }
    // Outside the catch, because lua_error jumps away without returning and would skip the release
    // of the exception.
    return lua_error(state);
}

}  // namespace drive
