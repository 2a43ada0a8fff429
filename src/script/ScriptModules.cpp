// Opening the binding modules in a Lua state, and the helpers that tolua++ cannot generate: JSON both ways, and a
// downcast that checks the object's class.

#include "script/ScriptModules.h"

#include <tolua++.h>
#include <lua.hpp>

#include <map>
#include <string_view>

#include "base/Json.h"
#include "script/Bindings.h"

int tolua_EngineBindings_open(lua_State* state);

namespace {

constexpr int kDeepestJson = 64;

template <class T>
bool isA(const engine::Object* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

// The classes that a script may cast an engine object to.
const std::map<std::string_view, bool (*)(const engine::Object*)>& castableClasses() {
    static const std::map<std::string_view, bool (*)(const engine::Object*)> classes{
        {"Object", isA<Object>},
        {"Integer", isA<Integer>},
        {"Bool", isA<Bool>},
        {"Array", isA<Array>},
        {"Node", isA<Node>},
        {"Scene", isA<Scene>},
        {"Widget", isA<Widget>},
        {"Label", isA<Label>},
        {"ImageView", isA<ImageView>},
        {"Button", isA<Button>},
        {"WidgetLayer", isA<WidgetLayer>},
        {"VNScene", isA<VNScene>},
        {"VNTimerLabel", isA<VNTimerLabel>},
        {"BaseItem", isA<BaseItem>},
        {"PropGem", isA<PropGem>},
        {"PropMes", isA<PropMes>},
        {"PiecesMes", isA<PiecesMes>},
        {"HeroMes", isA<HeroMes>},
        {"Hero", isA<Hero>},
        {"SkillMes", isA<SkillMes>},
        {"CDropStruct", isA<CDropStruct>},
        {"AwardPopUI", isA<AwardPopUI>},
        {"ShopChargeUI", isA<ShopChargeUI>},
    };
    return classes;
}

// downcast(object, "Class"): the same object as that class, or nil when it is not one.
int downcast(lua_State* state) {
    tolua_Error error;
    const char* type = luaL_checkstring(state, 2);
    const auto found = castableClasses().find(type);
    if (found == castableClasses().end())
        return luaL_error(state, "downcast: '%s' is not a class that scripts know", type);
    // A dead handle is of no class.
    if (lua_type(state, 1) == LUA_TUSERDATA && !tolua_tousertype(state, 1, nullptr)) {
        lua_pushnil(state);
        return 1;
    }
    auto* object = script::isObject(state, 1, "Object", 0, &error)
                       ? static_cast<engine::Object*>(tolua_tousertype(state, 1, nullptr))
                       : nullptr;
    if (object && found->second(object)) {
        tolua_pushusertype(state, object, type);
    } else {
        lua_pushnil(state);
    }
    return 1;
}

void pushJson(lua_State* state, const json::Value& value, int depth) {
    if (depth > kDeepestJson) {
        lua_pushnil(state);
        return;
    }
    switch (value.type()) {
        case Json::nullValue: lua_pushnil(state); break;
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue: lua_pushnumber(state, value.asDouble()); break;
        case Json::stringValue: {
            const std::string text = value.asString();
            lua_pushlstring(state, text.data(), text.size());
            break;
        }
        case Json::booleanValue: lua_pushboolean(state, value.asBool()); break;
        case Json::arrayValue:
            lua_createtable(state, static_cast<int>(value.size()), 0);
            for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
                pushJson(state, value[index], depth + 1);
                lua_rawseti(state, -2, static_cast<int>(index) + 1);
            }
            break;
        case Json::objectValue:
            lua_createtable(state, 0, static_cast<int>(value.size()));
            for (auto member = value.begin(); member != value.end(); ++member) {
                const std::string key = member.name();
                lua_pushlstring(state, key.data(), key.size());
                pushJson(state, *member, depth + 1);
                lua_rawset(state, -3);
            }
            break;
    }
}

// decodeJson(text): the value as Lua tables, numbers, strings and booleans; nil when the text is not JSON.
int decodeJson(lua_State* state) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, 1, &length);
    if (const auto value = json::parse(std::string_view(text, length))) {
        pushJson(state, *value, 0);
    } else {
        lua_pushnil(state);
    }
    return 1;
}

// A table with a first element is a list; any other table is an object with text keys.
json::Value readJson(lua_State* state, int index, int depth) {
    if (depth > kDeepestJson) luaL_error(state, "encodeJson: nested too deeply");
    switch (lua_type(state, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER: {
            // A whole number within 64 bits goes as a whole number; any other, NaN and the infinities too, as it is.
            const lua_Number number = lua_tonumber(state, index);
            const bool within = number >= -0x1p63 && number < 0x1p63;
            const auto whole = within ? static_cast<std::int64_t>(number) : 0;
            return within && static_cast<lua_Number>(whole) == number ? json::Value(static_cast<Json::Int64>(whole))
                                                                      : json::Value(number);
        }
        case LUA_TSTRING: {
            std::size_t length = 0;
            const char* text = lua_tolstring(state, index, &length);
            return std::string(text, length);
        }
        case LUA_TTABLE: break;
        default: return {};
    }
    const int table = index < 0 ? lua_gettop(state) + index + 1 : index;
    lua_rawgeti(state, table, 1);
    const bool isList = !lua_isnil(state, -1);
    lua_pop(state, 1);
    json::Value result(isList ? Json::arrayValue : Json::objectValue);
    if (isList) {
        for (int element = 1;; ++element) {
            lua_rawgeti(state, table, element);
            if (lua_isnil(state, -1)) {
                lua_pop(state, 1);
                break;
            }
            result.append(readJson(state, -1, depth + 1));
            lua_pop(state, 1);
        }
        return result;
    }
    lua_pushnil(state);
    while (lua_next(state, table) != 0) {
        if (lua_type(state, -2) == LUA_TSTRING) result[lua_tostring(state, -2)] = readJson(state, -1, depth + 1);
        lua_pop(state, 1);
    }
    return result;
}

// encodeJson(value): the value as JSON text.
int encodeJson(lua_State* state) {
    luaL_checkany(state, 1);
    const std::string text = json::write(readJson(state, 1, 0));
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

int collectWithDelete(lua_State* state) {
    script::deleteOwned(state, static_cast<json::Value*>(tolua_tousertype(state, 1, nullptr)));
    return 0;
}

// tolua.takeownership(value) and tolua.releaseownership(value), tolua++'s own (the first upvalue) for a value that the
// script made with `new` and refused for any other: the collector would free what native code holds with the wrong
// call, or a value that it frees would never be freed.
int changeOwner(lua_State* state) {
    const char* name = lua_tostring(state, lua_upvalueindex(2));
    const auto* box =
        lua_type(state, 1) == LUA_TUSERDATA ? static_cast<void* const*>(lua_touserdata(state, 1)) : nullptr;
    if (box && !*box) return luaL_error(state, "invalid 'self' in function '%s'", name);
    if (!box || !script::madeWithNew(*box))
        return luaL_error(state, "error in function '%s': only a value that the script made with new changes its owner",
                          name);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, 1);
    return 1;
}

void guardOwnership(lua_State* state, const char* name) {
    lua_getfield(state, -1, name);
    lua_pushstring(state, name);
    lua_pushcclosure(state, changeOwner, 2);
    lua_setfield(state, -2, name);
}

}  // namespace

extern "C" int luaopen_LuaTarvel(lua_State* state) {
    return tolua_LuaTarvel_open(state);
}

void openScriptModules(lua_State* state) {
    script::keepHandles();
    tolua_EngineBindings_open(state);
    tolua_LuaTarvel_open(state);

    lua_register(state, "decodeJson", decodeJson);
    lua_register(state, "encodeJson", encodeJson);
    lua_register(state, "downcast", downcast);

    // tolua.cast trusts the script about the class; the checked cast stands in for it. Nor does tolua++ ask whether a
    // value is the script's to give to the collector.
    lua_getglobal(state, "tolua");
    if (lua_istable(state, -1)) {
        lua_pushcfunction(state, downcast);
        lua_setfield(state, -2, "cast");
        guardOwnership(state, "takeownership");
        guardOwnership(state, "releaseownership");
    }
    lua_pop(state, 1);

    // A hero's JSON reaches a script as a copy that tolua++ would otherwise free with free().
    luaL_getmetatable(state, "JsonValue");
    lua_pushstring(state, ".collector");
    lua_pushcfunction(state, collectWithDelete);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}
