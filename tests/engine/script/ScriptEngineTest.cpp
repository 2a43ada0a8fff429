#include "engine/script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "engine/io/Files.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"

namespace engine {
namespace {

// A handler that runs `function` after `code` has made it, as a node would add it.
int handlerOf(ScriptEngine& scripts, const char* code, const char* function) {
    scripts.executeString(code);
    lua_getglobal(scripts.state(), function);
    const int handler = scripts.addHandler(scripts.state(), -1);
    lua_pop(scripts.state(), 1);
    return handler;
}

// A counting handler, and the stack filled to its end, as a script deep in calls leaves it.
class ScriptEngineFullStack : public testing::Test {
protected:
    ScriptEngineFullStack() {
        while (lua_checkstack(state, 1)) lua_pushnil(state);
        full = lua_gettop(state);
    }

    // What the stack held is left as it was; then it is emptied for what follows.
    void expectStackUntouched() {
        EXPECT_EQ(lua_gettop(state), full);
        lua_settop(state, 0);
    }

    ScriptEngine& scripts = ScriptEngine::install();
    lua_State* state = scripts.state();
    const int handler = handlerOf(scripts, "calls = 0; function count() calls = calls + 1 end", "count");
    int full = 0;
};

TEST(ScriptEngine, ModulesComeFromTheFirstSearchPathThatHasThem) {
    const test::TempFolder folder;
    folder.write("new/shop/price.lua", "return 2");
    folder.write("old/shop/price.lua", "return 1");
    folder.write("old/name.lua", "return 'old'");
    auto& scripts = ScriptEngine::install();
    scripts.addSearchPath(folder.path() + "/new");
    scripts.addSearchPath(folder.path() + "/old");

    EXPECT_EQ(scripts.executeString("assert(require 'shop.price' == 2 and require 'name' == 'old')"), 0);
}

// As a crash or a full disk leaves a downloaded module: the game's own, in a later folder, is loaded in its place.
TEST(ScriptEngine, AnEmptyDownloadedModuleGivesWayToTheGamesOwn) {
    const test::TempFolder folder;
    const std::string previous = files::writablePath();
    files::setWritablePath(folder.path() + "/data/");
    const std::string downloaded = folder.write("data/scripts/shop/cost.lua", "");
    folder.write("game/shop/cost.lua", "return 3");
    auto& scripts = ScriptEngine::install();
    scripts.addSearchPath(folder.path() + "/data/scripts");
    scripts.addSearchPath(folder.path() + "/game");

    const test::Warnings warnings;
    EXPECT_EQ(scripts.executeString("assert(require 'shop.cost' == 3)"), 0);
    EXPECT_TRUE(warnings.mention(downloaded));
    EXPECT_TRUE(files::exists(downloaded + std::string(files::kSetAsideEnding)));
    files::setWritablePath(previous);
}

TEST(ScriptEngine, BytecodeIsRefusedByEveryLoader) {
    auto& scripts = ScriptEngine::install();
    ASSERT_EQ(
        scripts.executeString("code = string.dump(function() end); assert(not loadstring(code) and load 'return')"), 0);
    lua_getglobal(scripts.state(), "code");
    const std::string bytecode(lua_tostring(scripts.state(), -1), lua_objlen(scripts.state(), -1));
    lua_pop(scripts.state(), 1);

    const test::Warnings warnings;
    EXPECT_NE(scripts.executeString(bytecode), 0);
}

// Nothing past the bindings: no debug library, foreign functions, compiler modules, native modules, files or programs.
TEST(ScriptEngine, ScriptsHaveOnlyTheLibrariesThatTheyUse) {
    auto& scripts = ScriptEngine::install();
    EXPECT_EQ(scripts.executeString(R"(
        assert(string.format and table.sort and math.floor and require and coroutine)
        for _, name in ipairs({"debug", "ffi", "jit", "io", "os", "bit"}) do
            assert(_G[name] == nil and package.loaded[name] == nil, name)
            assert(not pcall(require, name), name)
        end
        assert(not pcall(require, "jit.util") and package.loadlib == nil and package.cpath == "")
    )"),
              0);
}

TEST(ScriptEngine, AHandlerRunsUntilItIsRemovedAndLeavesTheStackClean) {
    auto& scripts = ScriptEngine::install();
    lua_State* state = scripts.state();
    const int handler = handlerOf(scripts, "total = 0; function add(n) total = total + n end", "add");

    lua_pushinteger(state, 5);
    EXPECT_TRUE(scripts.executeHandler(handler, 1));
    scripts.removeHandler(handler);
    const test::Warnings warnings;
    lua_pushinteger(state, 5);
    EXPECT_FALSE(scripts.executeHandler(handler, 1));

    EXPECT_EQ(scripts.executeString("assert(total == 5)"), 0);
    EXPECT_EQ(lua_gettop(state), 0);
}

// A script at the end of its stack cannot be handed anything more: the hand-over is dropped, and said so.
TEST_F(ScriptEngineFullStack, AHandOverThatFindsTheStackFullIsLoggedAndDropped) {
    {
        const test::Warnings warnings;
        EXPECT_FALSE(scripts.executeHandler(handler));
        EXPECT_NE(scripts.executeString("calls = calls + 1"), 0);
        EXPECT_EQ(warnings.count(), 2u);
        EXPECT_TRUE(warnings.mention("stack is full"));
    }
    expectStackUntouched();

    EXPECT_TRUE(scripts.executeHandler(handler));
    EXPECT_EQ(scripts.executeString("assert(calls == 1)"), 0);
    scripts.removeHandler(handler);
}

// A node that dies while a script is at the end of its stack removes its handler all the same, without a push for
// which there is no room: the function is let go once there is.
TEST_F(ScriptEngineFullStack, AHandlerRemovedWhenTheStackIsFullNeverRunsAgain) {
    {
        const test::Warnings warnings;
        scripts.removeHandler(handler);
        EXPECT_TRUE(warnings.mention("stack is full"));
    }
    expectStackUntouched();

    const test::Warnings warnings;
    EXPECT_FALSE(scripts.executeHandler(handler));
    EXPECT_EQ(scripts.executeString("assert(calls == 0)"), 0);
    EXPECT_EQ(lua_gettop(state), 0);
}

}  // namespace
}  // namespace engine
