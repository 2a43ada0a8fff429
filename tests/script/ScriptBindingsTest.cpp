#include <gmock/gmock.h>

#include <lua.hpp>

#include "data/items/PropMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/DropListConfigManager.h"
#include "engine/core/Values.h"
#include "engine/script/ScriptEngine.h"
#include "tools/drive/Session.h"

namespace {

using testing::HasSubstr;

class ScriptBindings : public testing::Test {
protected:
    ScriptBindings() { game.login(); }

    lua_State* state() const { return engine::ScriptEngine::current()->state(); }

    /// Runs the chunk; its error, or empty when it ran.
    std::string run(const std::string& source) const {
        if (luaL_loadstring(state(), source.c_str()) != 0 || lua_pcall(state(), 0, 0, 0) != 0) {
            std::string error = lua_tostring(state(), -1);
            lua_pop(state(), 1);
            return error;
        }
        return {};
    }

    /// What the expression gives, as text.
    std::string value(const std::string& expression) const {
        const std::string error = run("result = tostring(" + expression + ")");
        if (!error.empty()) return "error: " + error;
        lua_getglobal(state(), "result");
        std::string result = lua_tostring(state(), -1);
        lua_pop(state(), 1);
        return result;
    }

    drive::Session game{{.veteran = true}};
};

TEST_F(ScriptBindings, ConstantsAreNumbersUnderTheirRegisteredNames) {
    EXPECT_EQ(value("RetCode_E_BANNED"), "345");
    EXPECT_EQ(value("RetCode_E_GRABED_SEAT"), "311");
    EXPECT_EQ(value("RetCode_E_SIGN_TOO_LOOG"), "319");
    EXPECT_EQ(value("RANK_MIN"), "3000");
    EXPECT_EQ(value("STAR_NEXTINSTANCE"), "8");
    EXPECT_EQ(value("POPUP_LAYER"), "3");
    EXPECT_EQ(value("NONE"), "3");
    EXPECT_EQ(value("TextColour.GREEN"), "1");
    EXPECT_EQ(value("GREEN"), "nil");
    EXPECT_EQ(value("AwardPopUI.TITLE_GODREWARD"), "1");
    EXPECT_EQ(value("TITLE_GODREWARD"), "nil");
}

TEST_F(ScriptBindings, Smoke) {
    EXPECT_EQ(value("UserInfo:getInstance():getDiamond()"), std::to_string(UserInfo::getInstance()->getDiamond()));
    const auto colour =
        value("(function() local c = TextColour:getColour(4) return c.r .. ',' .. c.g .. ',' .. c.b end)()");
    EXPECT_EQ(colour, "240,180,255");
    EXPECT_THAT(run("SceneController:getInstance():changToModule(7)"), HasSubstr("error in function 'changToModule'."));
    EXPECT_THAT(run("UserInfo:getInstance():getDiamond(1)"), HasSubstr("error in function 'getDiamond'"));
}

}  // namespace
