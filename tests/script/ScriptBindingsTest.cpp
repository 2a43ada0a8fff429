/*
 * Tests the functions, constants and objects that the game offers to Lua scripts, in a game that
 * is logged in and running. Tests run short chunks, read results as text, and fetch the native
 * object behind a script's global to compare both sides. The main subject is ownership: weak
 * pointers show when an object ends, and error texts show that a handle to it is dead. A global
 * set in one chunk lasts until it is cleared, so tests set theirs to nil and run the collector
 * before they check what remains or finish.
 */
#include <gmock/gmock.h>

#include <tolua++.h>
#include <lua.hpp>

#include <cstddef>
#include <memory>
#include <new>

#include "base/TextColour.h"
#include "data/items/ItemFactory.h"
#include "data/items/PropMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/AvatarConfigManager.h"
#include "data/tables/DropListConfigManager.h"
#include "engine/core/Values.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/WidgetLayer.h"
#include "features/common/ui/AvatarBase.h"
#include "scene/AwardPopUI.h"
#include "scene/SceneController.h"
#include "tests/support/Warnings.h"
#include "toolkit/VNScene.h"
#include "tools/drive/Session.h"

namespace {

using testing::HasSubstr;

// Every constant that scripts can name, by where it is found.
constexpr const char* kGlobalConstants = R"(
    CURRENCY_TYPE_NONE CURRENCY_TYPE_GOLD CURRENCY_TYPE_DIAMOND CURRENCY_TYPE_PRESTIGE CURRENCY_TYPE_JADE
    CURRENCY_TYPE_SKIIPOTION STORE_ITEM_TYPE_UNKNOWN STORE_ITEM_TYPE_ITEM STORE_ITEM_TYPE_CHIP STORE_ITEM_TYPE_HERO
    STORE_ITEM_TYPE_DIAMOND ACTION_SRC_DEFAULT ACTION_SRC_BUDDY ACTION_SRC_PUB ACTION_SRC_FISHING ITEN_UNDEFINED ITEM_EQUIP
    ITEM_DIAMOND ITEM_PROPS BOX_COPPER BOX_SILVER BOX_GOLD BOX_END BATTLE_SUCCESS BATTLE_FAIL BATTLE_END STAR_NONE
    STAR_GET STAR_NEXTDEGREE STAR_NEXTMISSION STAR_NEXTINSTANCE MMT_NORMAL MMT_LEADER MMT_BOSS MMT_END GRADE_NONE
    GRADE_SSS GRADE_SS GRADE_S GRADE_SM GRADE_AAA GRADE_AA GRADE_A GRADE_AM GRADE_B GRADE_C Bonus_system Bonus_advature
    Bonus_openbox Bonus_assign Bonus_fish Bonus_spectivity Bonus_normalActivity Bonus_exchange Bonus_unexpected Bonus_key
    RetCode_OK RetCode_E_FAIL RetCode_E_PWDERR RetCode_E_NOTFOUND RetCode_E_NAME_EXISTED RetCode_E_INVALID_PLAYER
    RetCode_E_SYSERR RetCode_E_INVALID_EQUIP_COLUMN RetCode_E_INVALID_SRC_POS RetCode_E_INVALID_SRC_ITEM
    RetCode_E_INVALID_DEST_POS RetCode_E_INVALID_DEST_ITEM RetCode_E_INVALID_OP RetCode_E_LOW_LEVEL
    RetCode_E_INVALID_EQUIP_POS RetCode_E_INVALID_ITEM RetCode_E_TRAN_PB_TO_JSON RetCode_E_NOT_ENOUGH_GOLD
    RetCode_E_NOT_ENOUGH_DIAMOND RetCode_E_NOT_ENOUGH_EXPLOIT RetCode_E_BAD_LUCK RetCode_E_DEGRADE
    RetCode_E_BACKPACK_FULL RetCode_E_INVALID_COMPOSE_CFG RetCode_E_TOO_MANY_UNCOMFIRMED RetCode_E_TOO_MANY_BUDDIES
    RetCode_E_BUDDIES_ALREADY RetCode_E_APPLY_MYSELF RetCode_E_EQUIP_MUTEX RetCode_E_RANKING_TOP RetCode_E_PVP_FIGHTING
    RetCode_E_PUB_FLOOR_FULL RetCode_E_REFRESH_RANKING RetCode_E_TOP_LEVEL RetCode_E_DIDNT_BUY RetCode_E_BOUGHT
    RetCode_E_USER_NAME_TOO_LONG RetCode_E_NICK_NAME_TOO_LONG RetCode_E_PWD_TOO_LONG RetCode_E_INVALID_USER_NAME
    RetCode_E_GRAB_LOGIN RetCode_E_UNFINISHED_TASK RetCode_E_NOT_ENOUGH_STAMINA RetCode_E_OVERLAP_LIMIT
    RetCode_E_TASK_RECVED RetCode_E_PVP_CD_STATE RetCode_E_CANNOT_REFRESH_CD RetCode_E_TIME_NOT_REACHED
    RetCode_E_TIMES_EXHAUSTED RetCode_E_MONSTER_ITEM_LIST_FULL RetCode_E_SYSTEM_BUSY RetCode_E_INVALID_PACKET
    RetCode_E_INVALID_SESSION RetCode_E_SYSTEM_MAINTAIN RetCode_E_NOT_ENOUGH_ENERGY RetCode_E_VIP_LIMIT
    RetCode_E_NO_FISHING_POLE RetCode_E_GRABED_SEAT RetCode_E_HAD_FISHING_SEAT RetCode_E_IMMUNE_STATE RetCode_E_ON_PLAY
    RetCode_E_NOT_ENOUGH_JADE RetCode_E_HERO_BP_FULL RetCode_E_NOT_ENOUGH_EXP RetCode_E_SKILL_MUTEX
    RetCode_E_SIGN_TOO_LOOG RetCode_E_NOT_ENOUGH_SWORD RetCode_E_DIAMOND_MUTEX RetCode_E_MAX_BUY_STAMINA_TIMES
    RetCode_E_ORDER_NOT_EXIST RetCode_E_ORDER_SHIPPED RetCode_E_LEVEL_LIMIT RetCode_E_DEST_TOO_MANY_BUDDIES
    RetCode_E_NOT_ENOUGH_STAR RetCode_E_ON_LINK RetCode_E_EQUIP_CHIP_BP_FULL RetCode_E_HERO_CHIP_BP_FULL
    RetCode_E_STARTED_TASK RetCode_E_TASK_FULL RetCode_E_TIMEOUT RetCode_E_COND_NOT_REACHED RetCode_E_NOT_ENOUGH_PRESTIGE
    RetCode_E_NOT_ENOUGH_REFINE_STONE RetCode_E_NO_CHEST_OR_KEY RetCode_E_NOT_ENOUGH_REFRESH_STONE
    RetCode_E_PUB_PVP_LIMIT RetCode_E_ON_LEARN RetCode_E_DAILY_BUY_LIMIT RetCode_E_DAILY_REFRESH_LIMIT
    RetCode_E_NOT_ENOUGH_CREDIT RetCode_E_REDEEMED RetCode_E_BANNED SERVER_STATE_IDLE SERVER_STATE_NORMAL
    SERVER_STATE_BUSY SERVER_STATE_ALL SERVER_STATE_MAINTAIN SERVER_STATE_HOT SERVER_STATE_NEW TYPE_NONE TYPE_COIN
    TYPE_DIAMOND TYPE_EXPLOIT RANK_MIN NONE_LAYER MODULE_LAYER HOME_LAYER POPUP_LAYER NEWUSER_LAYER HOOK_LAYER NET_LAYER
    EquipType MonsterType DisplayWinSizeType_640_960 DisplayWinSizeType_640_1136 TEXTURE PLIST ARMATURE NONE
    VNTimerLabelStyle_full VNTimerLabelStyle_min_sec VNTimerLabelStyle_text)";
// These names live in the TextColour table. Their numbers follow the order here from 0, so GREEN
// is 1 and PINK, the thirteenth, is 12.
constexpr const char* kColourConstants =
    "WHITE GREEN BLUE PURPLE PURPLE_SELF ORANGE RED YELLOW GRAY PALE_VIOLET UNIQUE DESCRIP_COLOR PINK";
constexpr const char* kTitleConstants = "TITLE_GETREWARD TITLE_GODREWARD";

class ScriptBindings : public testing::Test {
protected:
    // Logs in first, so scripts find a running scene and a user with data.
    ScriptBindings() { game.login(); }

    static lua_State* state() { return engine::ScriptEngine::current()->state(); }

    /// Runs the chunk; its error, or empty when it ran.
    static std::string run(const std::string& source) {
        // Compiling and running both leave their message on top of the stack when they fail, so
        // one branch reads either. A chunk that does not compile is not run.
        if (luaL_loadstring(state(), source.c_str()) != 0 || lua_pcall(state(), 0, 0, 0) != 0) {
            // Copied before the pop, since Lua may collect the string once it is off the stack.
            std::string error = lua_tostring(state(), -1);
            lua_pop(state(), 1);
            return error;
        }
        return {};
    }

    /// What the expression gives, as text.
    static std::string value(const std::string& expression) {
        // The expression passes through a global called result, because a local would end with its
        // chunk. An expression that fails gives "error: " and the message, which a test can
        // compare like any other text.
        const std::string error = run("result = tostring(" + expression + ")");
        if (!error.empty()) return "error: " + error;
        lua_getglobal(state(), "result");
        std::string result = lua_tostring(state(), -1);
        lua_pop(state(), 1);
        return result;
    }

    /// The native object behind a global of the script.
    template <class T>
    static T* object(const char* global) {
        lua_getglobal(state(), global);
        // Neither this call nor the cast checks the class, so T must suit what the script stored.
        // The stack is left as it was found.
        auto* found = static_cast<T*>(tolua_tousertype(state(), -1, nullptr));
        lua_pop(state(), 1);
        return found;
    }

    // Runs a full collection at once, so that finalisers act now and not at some later allocation.
    static void collect() { run("collectgarbage('collect')"); }

    drive::Session game{{.veteran = true}};
};

TEST_F(ScriptBindings, EveryConstantIsANumberWhereItIsRegistered) {
    const auto countNumbers = [](const std::string& table, const char* names) {
        // Splits the list at white space and looks up each name in the table. A name that is
        // absent or no number lowers the count, so 178 is reached only when the whole list is
        // registered.
        return value("(function() local n = 0 for name in ([[" + std::string(names) + "]]):gmatch('%S+') do " +
                     "if type(" + table + "[name]) == 'number' then n = n + 1 end end return n end)()");
    };
    EXPECT_EQ(countNumbers("_G", kGlobalConstants), "178");
    EXPECT_EQ(countNumbers("TextColour", kColourConstants), "13");
    EXPECT_EQ(countNumbers("AwardPopUI", kTitleConstants), "2");
    // The same lists counted among the globals must give 0, or a short name such as RED could
    // collide with a script's own variable.
    EXPECT_EQ(countNumbers("_G", kColourConstants), "0") << "the colour names are not globals";
    EXPECT_EQ(countNumbers("_G", kTitleConstants), "0");

    // Samples pin the actual numbers, since the counts above would not notice constants that have
    // shifted.
    const std::vector<std::pair<const char*, const char*>> values{{"RetCode_E_PWDERR", "256"},
                                                                  {"RetCode_E_GRAB_LOGIN", "294"},
                                                                  {"RetCode_E_NOT_ENOUGH_ENERGY", "308"},
                                                                  {"RetCode_E_GRABED_SEAT", "311"},
                                                                  {"RetCode_E_ORDER_SHIPPED", "324"},
                                                                  {"RetCode_E_BANNED", "345"},
                                                                  {"RANK_MIN", "3000"},
                                                                  {"STAR_NEXTINSTANCE", "8"},
                                                                  {"Bonus_key", "10"},
                                                                  {"NET_LAYER", "6"},
                                                                  {"NONE", "3"},
                                                                  {"TextColour.GREEN", "1"},
                                                                  {"TextColour.PINK", "12"},
                                                                  {"AwardPopUI.TITLE_GODREWARD", "1"}};
    for (const auto& [name, number] : values) EXPECT_EQ(value(name), number) << name;
}

TEST_F(ScriptBindings, ANumberPicksTheNamedColourAndNeverTheQuality) {
    // On the class table, as the shipped scripts call it, and on the instance.
    for (const std::string table : {"TextColour", "TextColour:GetInstance()"}) {
        const auto rgb = [&](const std::string& argument) {
            // Joins the three channels into one text, so a single comparison checks the whole
            // colour.
            return value("(function() local c = " + table + ":getColour(" + argument +
                         ") return c.r .. ',' .. c.g .. ',' .. c.b end)()");
        };
        EXPECT_EQ(rgb("4"), "240,180,255") << table;
        EXPECT_EQ(rgb("TextColour.GREEN"), "60,255,0") << table;
        // Native code has an overload that takes a number as a quality. The script's 4 must not
        // land there, so the two colours have to differ.
        const engine::Color3 quality = TextColour::getColour(4);
        EXPECT_NE(rgb("4"), fmt::format("{},{},{}", quality.r, quality.g, quality.b)) << table;
        const engine::Color3 named = TextColour::getColour("ORANGE");
        EXPECT_EQ(rgb("'ORANGE'"), fmt::format("{},{},{}", named.r, named.g, named.b)) << table;
        // nil is accepted and gives white, while a table raises an error.
        EXPECT_EQ(rgb("nil"), "255,255,255") << table;
        EXPECT_THAT(run(table + ":getColour({})"), HasSubstr("error in function 'getColour'.")) << table;
    }

    // Deleting a copy that the script was given frees it at once, and the collector leaves it alone.
    EXPECT_EQ(
        run("local given = TextColour:getColour(1) given:delete() local made = Color3:new(1, 2, 3) made:delete()"), "");
    collect();
}

TEST_F(ScriptBindings, AMisusedFunctionRaisesItsNamedError) {
    // One case for each kind of misuse: a plain number where a module is expected, an argument too
    // many, a call with a dot instead of a colon, nil for a needed widget, and text for a numeric
    // field. The error names the function as the script called it.
    const std::vector<std::pair<const char*, const char*>> misuses{
        {"SceneController:getInstance():changToModule(7)", "error in function 'changToModule'."},
        {"UserInfo:getInstance():getDiamond(1)", "error in function 'getDiamond'."},
        {"Net:GetInstance():sendLuaMessage(4, '{}', true, true, 1)", "error in function 'sendLuaMessage'."},
        {"UserInfo.getInstance()", "error in function 'getInstance'."},
        {"HeroConfigManager:GetInstance():setHeroImageForImageView(nil, 9100001)",
         "error in function 'setHeroImageForImageView'."},
        {"SoulBoxConfigManager:GetInstance().enableVipLevel = 'five'", "invalid type in variable assignment."},
    };
    for (const auto& [source, error] : misuses) EXPECT_THAT(run(source), HasSubstr(error)) << source;
}

// A binding takes any number that a script hands on, a spoilt answer's too: it stops at the ends of the type of the
// parameter or field that takes it, truncated toward 0, and NaN is 0.
TEST_F(ScriptBindings, ANumberStopsAtTheEndsOfTheTypeThatTakesIt) {
    // Globals, because each value() below runs a chunk of its own and has to find the same item
    // and colour.
    ASSERT_EQ(run("item, colour = PropMes(), Color3(0, 0, 0)"), "");
    struct Case {
        const char* number;
        const char* asInt;
        const char* asUnsigned;
        const char* asByte;
    };
    // The same number meets three ranges: 300.7 becomes 300 as an int and as an unsigned, but
    // stops at 255 as a byte; -12.9 becomes -12 as an int and 0 in the other two.
    const std::vector<Case> cases{
        {"1e300", "2147483647", "4294967295", "255"},
        {"-1e300", "-2147483648", "0", "0"},
        {"1/0", "2147483647", "4294967295", "255"},
        {"0/0", "0", "0", "0"},
        {"1e23", "2147483647", "4294967295", "255"},
        {"300.7", "300", "300", "255"},
        {"12.9", "12", "12", "12"},
        {"-12.9", "-12", "0", "0"},
    };
    for (const auto& [number, asInt, asUnsigned, asByte] : cases) {
        const std::string n = number;
        // Written and read back through a field; the lines below take the same number through a
        // parameter and through a constructor.
        EXPECT_EQ(value("(function() item.level = " + n + " return item.level end)()"), asInt) << number;
        EXPECT_EQ(value("VNTimerLabel:create(" + n + ", VNTimerLabelStyle_full, false):getTime()"), asUnsigned)
            << number;
        EXPECT_EQ(value("(function() colour.r = " + n + " return colour.r end)()"), asByte) << number;
        EXPECT_EQ(value("Color3(" + n + ", 0, 0).r"), asByte) << number;
    }
    run("item, colour = nil, nil");
    collect();

    // A hero's experience, 64 bits in the game, takes a script's number the same way.
    const std::pair<const char*, const char*> experience[] = {
        {"1e300", "9.2233720368548e+18"}, {"-1e300", "-9.2233720368548e+18"}, {"0/0", "0"}, {"12.9", "12"}};
    for (const auto& [number, kept] : experience) {
        const std::string n = number;
        // Both fields are set in one chunk and returned together, so the hero need not outlast it.
        EXPECT_EQ(value("(function() local hero = Hero:create() hero.m_exp = " + n + " hero.m_loveTotalExp = " + n +
                        " return hero.m_exp .. ' ' .. hero.m_loveTotalExp end)()"),
                  std::string(kept) + " " + kept)
            << number;
    }

    // encodeJson keeps a whole number within 64 bits whole, and gives any other as it is, NaN as null.
    EXPECT_EQ(value("(encodeJson({2^53, -2^63, 2^63, 1e300, -1e300, 0/0, 0.5}):gsub('%s', ''))"),
              "[9007199254740992,-9223372036854775808,9.2233720368547758e+18,1.0000000000000001e+300,"
              "-1.0000000000000001e+300,null,0.5]");
}

TEST_F(ScriptBindings, TheAwardPopUpShowsTheFigureItIsGiven) {
    const int clothes = 710201;  // the boy's first clothes
    // The test holds a share of its own, so the figure lives on when the script lets go of it and
    // can be compared by address.
    const engine::RefPtr<AvatarBase> figure = AvatarFactory::createAvatar(json::object({{"sex", 1},
                                                                                        {"head_decoration", 710101},
                                                                                        {"clothes", clothes},
                                                                                        {"weapon", 720301},
                                                                                        {"nick_name", "Brannoch"},
                                                                                        {"user_id", "88123"},
                                                                                        {"vip_level", 4}}));
    // Lua stores a bare pointer with a class name, so the pointer is converted to the named class
    // before it is pushed.
    tolua_pushusertype(state(), static_cast<engine::ui::Widget*>(figure.get()), "Widget");
    lua_setglobal(state(), "figure");
    // With no items and one avatar the window goes straight to the outfit page. The window stays
    // in a global so that the test can fetch it afterwards.
    ASSERT_EQ(run(R"(
        shown = AwardPopUI:create()
        downcast(runningScene(), "VNScene"):addLayer(shown, POPUP_LAYER)
        local avatars = Array:create()
        avatars:addObject(figure)
        shown:setItemList(Array:create(), avatars)
        figure = nil
    )"),
              "");
    auto* popup = object<AwardPopUI>("shown");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->find("avatarBackground")->isShown());
    EXPECT_FALSE(popup->find("background")->isShown());
    const auto* shownFigure = dynamic_cast<AvatarBase*>(popup->find("avatarBackground/avatar")->widgets().at(0));
    ASSERT_NE(shownFigure, nullptr);
    EXPECT_EQ(shownFigure, figure.get()) << "the figure itself, not one dressed like it";
    EXPECT_EQ(shownFigure->getClothes(), clothes);
    EXPECT_EQ(shownFigure->getSex(), 1);
    EXPECT_EQ(shownFigure->getWeapon(), 720301);
    EXPECT_EQ(shownFigure->namePlate()->text(), "Brannoch");
    EXPECT_TRUE(shownFigure->namePlate()->isShown());
    // The id was given as text and arrives as a number.
    EXPECT_EQ(shownFigure->getUserId(), 88123u);
    EXPECT_EQ(shownFigure->getVip(), 4);
    EXPECT_EQ(popup->find("Label_76")->text(), AvatarConfigManager::getInstance()->getAvatarByID(clothes)->suitName);
    EXPECT_NE(popup->find("Label_76")->text(), "");
    // Clears the script's last mention of the window; the scene still holds it.
    run("shown = nil");
}

TEST_F(ScriptBindings, TheModuleFlagChangesNothing) {
    game.settle();
    auto* controller = SceneController::getInstance();
    // The script receives a pointer to this local, so the chunk below drops its global before the
    // test returns.
    ModuleName shown = controller->getCurrentModule();
    ASSERT_EQ(shown, ModuleName::MODULE_HOME_PAGE);
    // A weak pointer keeps nothing alive: had the request rebuilt the screen, it would be empty
    // afterwards, even if the new screen were of the same kind.
    const engine::WeakPtr<engine::Layer> screen = controller->getModuleLayer();
    ASSERT_TRUE(screen);

    tolua_pushusertype(state(), &shown, "ModuleName");
    lua_setglobal(state(), "shown");
    // The second argument is the flag under test. The module asked for is the one on show, so the
    // request must leave it alone whatever the flag says.
    ASSERT_EQ(run("SceneController:getInstance():changToModule(shown, true) shown = nil"), "");
    game.settle();
    EXPECT_EQ(controller->getCurrentModule(), ModuleName::MODULE_HOME_PAGE);
    EXPECT_TRUE(screen) << "the screen on show stays";
    EXPECT_EQ(controller->getModuleLayer(), screen.get());
}

TEST_F(ScriptBindings, OnlyJsonTextIsSentOrApplied) {
    game.settle();
    const auto sentBefore = game.sent().size();
    // Bad text raises no error in the script; the message is just not sent. Settling before the
    // count gives a wrongly sent one time to appear.
    EXPECT_EQ(run("Net:GetInstance():sendLuaMessage(246, 'not json')"), "");
    game.settle();
    EXPECT_EQ(game.sent().size(), sentBefore);

    EXPECT_EQ(run("Net:GetInstance():sendLuaMessage(246, '{}')"), "");
    game.settle();
    ASSERT_EQ(game.sent().size(), sentBefore + 1);
    EXPECT_EQ(game.sent().back(), Command(246));

    auto* user = UserInfo::getInstance();
    const int diamonds = user->getDiamond();
    // The text breaks off after the colon, so the award is dropped as a whole and the balance
    // stays.
    EXPECT_EQ(run("UserInfo:getInstance():addAwardInfoLua('{\"diamond\": ')"), "");
    EXPECT_EQ(user->getDiamond(), diamonds);
    // The amount is the new total and not a gain: sending diamonds + 5 leaves exactly diamonds +
    // 5.
    EXPECT_EQ(
        run("UserInfo:getInstance():addAwardInfoLua(encodeJson({diamond = " + std::to_string(diamonds + 5) + "}))"),
        "");
    EXPECT_EQ(user->getDiamond(), diamonds + 5);
    EXPECT_EQ(value("UserInfo:getInstance():getChangedInfo():getPropList():count()"), "0");
    // Lua counts from 1, so the object, second in the JSON array, is at index 2.
    EXPECT_EQ(value("decodeJson('[1, {\"a\": true}]')[2].a"), "true");
    // Text that does not parse gives nil instead of an error.
    EXPECT_EQ(value("decodeJson('{')"), "nil");
}

TEST_F(ScriptBindings, CollectingDropsOnlyTheScriptsOwnShare) {
    // Four ways to hold an object: the scene holds shown, the list holds listed, nothing but the
    // script holds dropped, and made comes from new, which leaves its end to the script.
    ASSERT_EQ(run(R"(
        scene = downcast(runningScene(), "VNScene")
        shown = AwardPopUI()
        scene:addLayer(shown, POPUP_LAYER)
        list = Array:create()
        listed = PropMes()
        list:addObject(listed)
        dropped = PropMes()
        made = PropMes:new()
    )"),
              "");
    // A strong pointer to the list keeps its entry alive after the script has let go. The others
    // are weak, so they report the end of their objects without delaying it.
    const engine::RefPtr<engine::Array> list = object<engine::Array>("list");
    const engine::WeakPtr<engine::Object> shown = object<engine::Object>("shown");
    const engine::WeakPtr<engine::Object> listed = object<engine::Object>("listed");
    const engine::WeakPtr<engine::Object> dropped = object<engine::Object>("dropped");
    const engine::WeakPtr<engine::Object> made = object<engine::Object>("made");

    run("shown, listed, dropped, list = nil, nil, nil, nil");
    collect();
    // Lets a frame pass, so that shares held just for the current frame are released as well.
    game.advance(0.1f);
    EXPECT_TRUE(shown && listed && made);
    EXPECT_FALSE(dropped);

    // Deleting what new made ends it at once, without waiting for the collector.
    run("made:delete() made = nil");
    EXPECT_FALSE(made);
    // The manager is a singleton that the game holds too: delete takes away the script's handle,
    // and the table still answers below.
    run("DropListConfigManager:getInstance():delete()");
    collect();
    EXPECT_NE(DropListConfigManager::getInstance()->getDropListByID(1900001), nullptr);
}

// Only a value that the script made with `new` is the script's to hand to the collector, or to take back from it.
TEST_F(ScriptBindings, OnlyWhatTheScriptMadeWithNewChangesOwner) {
    // Puts a real panel on show, so there is a native parent that can hold what the script
    // creates.
    ASSERT_EQ(run(R"(
        scene = downcast(runningScene(), "VNScene")
        screen = WidgetLayer:create()
        screen:addChild(VNAutoLayoutController:sharedInstance():getLayoutWidget("res/Module/SoulBox/SoulBoxUI.ExportJson"))
        scene:addLayer(screen, POPUP_LAYER)
        panel = screen:getRoot():find("timerPanel")
    )"),
              "");
    {
        // As a screen's script runs: the refusal is logged, and the screen goes on.
        const test::Warnings warnings;
        // Run through the engine and not through run(), because here the error has to be reported
        // as a non-zero result and a log entry. The layer was added to the panel before the
        // refusal, and that step stands.
        EXPECT_NE(engine::ScriptEngine::current()->executeString(R"(
            layer = WidgetLayer:create()
            panel:addChild(layer)
            tolua.takeownership(layer)
        )"),
                  0);
        EXPECT_TRUE(warnings.mention("error in function 'takeownership'")) << "the refusal is logged";
    }
    const engine::WeakPtr<engine::Object> layer = object<engine::Object>("layer");
    // Now the panel alone holds the layer. Had ownership passed to the script, the collector would
    // destroy a child that the panel still points to.
    ASSERT_EQ(run("layer = nil"), "");
    collect();
    game.advance(0.1f);
    ASSERT_TRUE(layer) << "the panel's child lives on";
    EXPECT_EQ(object<engine::ui::Widget>("panel")->children().back().get(), layer.get());
    EXPECT_EQ(value("panel:isVisible()"), "true");

    // Values that did not come from new: made by create, by a factory or by calling the class, or
    // fetched from the game. Calling the class appears in both directions, since its result
    // belongs to the collector from the start and cannot be taken back.
    const std::vector<std::pair<const char*, const char*>> refused{
        {"WidgetLayer:create()", "takeownership"},
        {"ItemFactory:create(STORE_ITEM_TYPE_ITEM)", "takeownership"},
        {"runningScene()", "takeownership"},
        {"PropMes()", "takeownership"},
        {"PropMes()", "releaseownership"},
        {"TextColour:getColour(1)", "releaseownership"},
        {"UserInfo:getInstance()", "releaseownership"},
    };
    for (const auto& [made, change] : refused) {
        EXPECT_THAT(run(std::string("tolua.") + change + "(" + made + ")"),
                    HasSubstr(std::string("error in function '") + change + "'"))
            << made;
    }
    // Nor by way of the debug library, which would reach the bindings' own takeownership and their registry.
    EXPECT_EQ(value("debug"), "nil");
    EXPECT_THAT(run("require 'debug'"), HasSubstr("module 'debug' not found"));
    EXPECT_THAT(run("local _, raw = debug.getupvalue(tolua.takeownership, 1)"), HasSubstr("attempt to index"));

    // Made by native code, which holds the one share. After the refused takeover and a collection
    // the count must still be 1.
    const engine::RefPtr<engine::Object> factoryMade = ItemFactory::create(StoreItemType::STORE_ITEM_TYPE_ITEM);
    tolua_pushusertype(state(), factoryMade.get(), "BaseItem");
    lua_setglobal(state(), "factoryMade");
    EXPECT_THAT(run("tolua.takeownership(factoryMade) factoryMade = nil"), HasSubstr("takeownership"));
    collect();
    game.advance(0.1f);
    EXPECT_EQ(factoryMade->referenceCount(), 1) << "native code keeps its share";

    // What `new` made goes with the collector once the script hands it over, and stays once it takes it back.
    ASSERT_EQ(run(R"(
        handed, kept = PropMes:new(), PropMes:new()
        assert(tolua.takeownership(handed))
        assert(tolua.takeownership(kept) and tolua.releaseownership(kept))
        colour = Color3:new(1, 2, 3)
        assert(tolua.takeownership(colour))
    )"),
              "");
    // Fetched while both globals are still set; afterwards there would be no way to reach the
    // objects by name.
    const engine::WeakPtr<engine::Object> handed = object<engine::Object>("handed");
    const engine::WeakPtr<engine::Object> kept = object<engine::Object>("kept");
    // Only handed and colour lose their globals. The collector ends handed, while kept waits for
    // its delete.
    run("handed, colour = nil, nil");
    collect();
    EXPECT_FALSE(handed);
    ASSERT_TRUE(kept);
    EXPECT_EQ(run("kept:delete() kept = nil"), "");
    EXPECT_FALSE(kept);
    run("scene, screen, panel = nil, nil, nil");
}

// `delete` ends the handle that it is called on, wherever the script keeps it, and the collector leaves it alone.
TEST_F(ScriptBindings, ADeletedHandleIsDeadEverywhere) {
    // Deletes handles of each origin: made with new, returned by a function, made by calling the
    // class, held by the scene as well, and a singleton. The name same is a second reference to
    // the handle of colour, so it must die together with it.
    ASSERT_EQ(run(R"(
        colour = Color3:new(1, 2, 3)
        same = colour
        colour:delete()
        given = TextColour:getColour(1)
        given:delete()
        owned = Color3(4, 5, 6)
        owned:delete()
        item = PropMes:new()
        item:delete()
        shown = AwardPopUI:new()
        downcast(runningScene(), "VNScene"):addLayer(shown, POPUP_LAYER)
        shown:delete()
        manager = DropListConfigManager:getInstance()
        manager:delete()
    )"),
              "");
    // A dead handle is refused as the object of a field or a method, in a second delete, and as an
    // argument. Arguments count from the object itself, so the colour given to setColor is #2.
    const std::vector<std::pair<const char*, const char*>> dead{
        {"local _ = colour.r", "invalid 'self' in accessing variable 'r'"},
        {"local _ = same.g", "invalid 'self' in accessing variable 'g'"},
        {"colour:delete()", "invalid 'self' in function 'delete'"},
        {"local _ = given.b", "invalid 'self' in accessing variable 'b'"},
        {"local _ = owned.r", "invalid 'self' in accessing variable 'r'"},
        {"item:getId()", "invalid 'self' in function 'getId'"},
        {"item:delete()", "invalid 'self' in function 'delete'"},
        {"shown:setTitle(AwardPopUI.TITLE_GETREWARD)", "invalid 'self' in function 'setTitle'"},
        {"manager:getDropListByID(1900001)", "invalid 'self' in function 'getDropListByID'"},
        {"runningScene():setColor(colour)", "invalid argument #2 in function 'setColor'"},
        {"tolua.takeownership(colour)", "invalid 'self' in function 'takeownership'"},
    };
    for (const auto& [source, error] : dead) EXPECT_THAT(run(source), HasSubstr(error)) << source;
    // A downcast asks what a handle is, so a dead one gives nil and no error.
    EXPECT_EQ(value("downcast(shown, 'AwardPopUI')"), "nil");

    // What something else holds lives on, under a handle of its own.
    EXPECT_EQ(value("DropListConfigManager:getInstance():getDropListByID(1900001):count() > 0"), "true");
    EXPECT_EQ(value("downcast(runningScene(), 'VNScene') ~= nil"), "true");
    run("colour, same, given, owned, item, shown, manager = nil, nil, nil, nil, nil, nil, nil");
    collect();
}

TEST_F(ScriptBindings, AFieldCopyOutlivesItsItem) {
    // The fields are read into globals before their item is collected, then written into another
    // item. A field that still referred to the first item would carry a dead value here;
    // 12345678901 also needs more than 32 bits.
    ASSERT_EQ(run(R"(
        local item = PropMes()
        item:initWithJsonLua('{"random_factor": 77, "exp": 12345678901}')
        factor, exp = item.randomFactor, item.exp
        item = nil
        collectgarbage('collect')
        other = PropMes:new()
        other.randomFactor, other.exp = factor, exp
    )"),
              "");
    game.advance(0.1f);
    EXPECT_EQ(object<PropMes>("other")->randomFactor, 77u);
    EXPECT_EQ(object<PropMes>("other")->exp, 12345678901);
    run("other:delete() factor, exp = nil, nil");
    collect();
}

TEST_F(ScriptBindings, ATimerCallsItsScriptHandlerOnce) {
    // The handler counts its calls in a global, which the test reads between the jumps in time.
    ASSERT_EQ(run(R"(
        calls = 0
        timer = VNTimerLabel:create(2)
        timer:registerTimerDoneEventScript(makeHandler(function() calls = calls + 1 end))
        downcast(runningScene(), "VNScene"):addChild(timer)
    )"),
              "");
    // The timer is set to 2: nothing at 1.5, one call by 3.5, and still one at 6.5, so it does not
    // start over.
    game.advance(1.5f);
    EXPECT_EQ(value("calls"), "0");
    game.advance(2);
    EXPECT_EQ(value("calls"), "1");
    game.advance(3);
    EXPECT_EQ(value("calls .. ' ' .. tostring(timer:isDone())"), "1 true");
}

TEST_F(ScriptBindings, AHandleDiesWithItsObject) {
    // Builds a chain of holders: the scene holds the layer, the layer its root, the root the
    // panel, and the panel the timer. The hero has no holder at all. The globals are handles and
    // keep none of these alive.
    ASSERT_EQ(run(R"(
        scene = downcast(runningScene(), "VNScene")
        layer = WidgetLayer:create()
        local root = VNAutoLayoutController:sharedInstance():getLayoutWidget("res/Module/SoulBox/SoulBoxUI.ExportJson")
        layer:addChild(root)
        panel = root:find("timerPanel")
        timer = VNTimerLabel:create(30)
        panel:addChild(timer)
        button = root:find("closeButton")
        hero = Hero:create()
        scene:addLayer(layer, POPUP_LAYER)
    )"),
              "");
    game.advance(0.1f);  // what only the frame held is gone, and only the layer holds the rest
    EXPECT_EQ(value("hero.m_level"), "error: invalid 'self' in accessing variable 'm_level'");

    // Its parent was the last holder of the panel, so removal ends the panel and the timer in it.
    // Neither was deleted by the script, yet both handles must be dead.
    object<engine::ui::Widget>("panel")->removeFromParent();
    EXPECT_THAT(run("timer:removeFromParent()"), HasSubstr("invalid 'self' in function 'removeFromParent'"));
    EXPECT_THAT(run("timer:setTime(5)"), HasSubstr("invalid 'self' in function 'setTime'"));
    EXPECT_THAT(run("timer.m_timerDoneScriptHandler = 1"), HasSubstr("invalid 'self' in accessing variable"));
    EXPECT_THAT(run("panel:setVisible(true)"), HasSubstr("invalid 'self' in function 'setVisible'"));
    // Passing a dead handle on is refused too. The layer is argument #1 and alive, so the error
    // names #2.
    EXPECT_THAT(run("layer:addChild(panel)"), HasSubstr("invalid argument #2 in function 'addChild'"));
    EXPECT_EQ(value("downcast(timer, 'Label')"), "nil") << "a dead handle is of no class";
    EXPECT_EQ(run("button:setVisible(false)"), "") << "what the layer still holds lives";

    // Taking the layer off the scene ends the rest of the chain, including the button that still
    // worked a moment ago.
    object<vorn::VNScene>("scene")->removeLayer(object<engine::ui::WidgetLayer>("layer"),
                                                vorn::TouchPriority::POPUP_LAYER);
    EXPECT_THAT(run("layer:getRoot()"), HasSubstr("invalid 'self' in function 'getRoot'"));
    EXPECT_THAT(run("button:isVisible()"), HasSubstr("invalid 'self' in function 'isVisible'"));
    EXPECT_THAT(run("scene:removeLayer(layer, POPUP_LAYER)"),
                HasSubstr("invalid argument #2 in function 'removeLayer'"));

    // A new object gets a handle of its own, which lives.
    EXPECT_EQ(value("WidgetLayer:create():isVisible()"), "true");
    run("scene, layer, panel, timer, button, hero = nil, nil, nil, nil, nil, nil");
    collect();
}

TEST_F(ScriptBindings, AnObjectAtAFreedOnesAddressGetsAHandleOfItsOwn) {
    // Two objects, one after the other, in the same place.
    alignas(engine::Integer) std::byte place[sizeof(engine::Integer)];
    const engine::RefPtr<engine::Array> list = engine::Array::create();
    tolua_pushusertype(state(), list.get(), "Array");
    lua_setglobal(state(), "list");

    list->add(new (place) engine::Integer(1));
    ASSERT_EQ(run("first = downcast(list:objectAtIndex(0), 'Integer')"), "");
    // The list lets go before the object is destroyed by hand, so it holds no pointer to a dead
    // object.
    list->clear();
    std::destroy_at(std::launder(reinterpret_cast<engine::Integer*>(place)));
    list->add(new (place) engine::Integer(2));

    // The address is in use again, but the old handle must not come back to life and read the 2 of
    // the new object.
    EXPECT_THAT(run("first:getValue()"), HasSubstr("invalid 'self' in function 'getValue'"));
    EXPECT_EQ(value("downcast(list:objectAtIndex(0), 'Integer'):getValue()"), "2");
    list->clear();
    std::destroy_at(std::launder(reinterpret_cast<engine::Integer*>(place)));
    run("first, list = nil, nil");
    collect();
}

// A script at the end of its stack cannot be told that an object went, and the error says so.
TEST_F(ScriptBindings, AHandleThatCannotBeForgottenIsLoggedAsAnError) {
    // The list is the last holder of the number, so letting the list go later ends the number as
    // well.
    auto list = engine::makeRef<engine::Array>();
    list->add(engine::makeRef<engine::Integer>(7).get());
    tolua_pushusertype(state(), list.get(), "Array");
    lua_setglobal(state(), "list");
    // The script drops its global for the list in the same chunk and keeps a handle to the number
    // alone.
    ASSERT_EQ(run("number = downcast(list:objectAtIndex(0), 'Integer') list = nil"), "");
    lua_getglobal(state(), "number");  // the handle stays only on the stack, where nothing reaches it afterwards
    ASSERT_EQ(run("number = nil"), "");

    // The count includes the handle pushed above. The loop then pushes nil until Lua refuses to
    // grow the stack.
    const int top = lua_gettop(state());
    while (lua_checkstack(state(), 1)) lua_pushnil(state());
    {
        const test::Warnings warnings;
        // Ends the list and with it the number. Marking the handle as dead needs room on the Lua
        // stack, and there is none. The warnings are collected from before this step, so the
        // message is caught.
        list = nullptr;
        EXPECT_TRUE(warnings.mention("stack is full"));
    }
    // One less than the noted height removes the fillers and the handle beneath them, so the stack
    // is as it was before the test pushed anything.
    lua_settop(state(), top - 1);
    collect();
}

TEST_F(ScriptBindings, ADowncastChecksTheClass) {
    // An object of another class gives nil, which a script can test for. A class name that is not
    // registered is a mistake in the script and raises an error. tolua.cast checks in the same way
    // and does not relabel the object.
    EXPECT_EQ(value("downcast(runningScene(), 'VNScene') ~= nil"), "true");
    EXPECT_EQ(value("downcast(runningScene(), 'Label')"), "nil");
    EXPECT_EQ(value("tolua.cast(PropMes(), 'Hero')"), "nil");
    EXPECT_THAT(run("downcast(runningScene(), 'Nowhere')"), HasSubstr("not a class that scripts know"));
}

}  // namespace
