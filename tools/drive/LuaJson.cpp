/*
 * Carries values between Lua's stack and JSON by recursion, for the arguments and results of a
 * journey's functions. toJson leaves the stack as it found it, and pushJson adds one value. toJson
 * needs an index counted from the bottom, because the pushes made while a table is walked would
 * shift one counted from the top.
 */
#include "tools/drive/LuaJson.h"

#include <cmath>
#include <lua.hpp>

namespace drive {
namespace {

json::Value tableToJson(lua_State* state, int table) {
    const int length = static_cast<int>(lua_objlen(state, table));
    json::Value result(length > 0 ? Json::arrayValue : Json::objectValue);
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(state, table, i);
        result.append(toJson(state, lua_gettop(state)));
        lua_pop(state, 1);
    }
    if (length > 0) return result;

    for (lua_pushnil(state); lua_next(state, table); lua_pop(state, 1)) {
        const int top = lua_gettop(state);
        // toJson reads a number key without lua_tostring, which would turn the key into a string
        // in place and confuse lua_next; 7 becomes "7" only in the JSON.
        result[toJson(state, top - 1).asString()] = toJson(state, top);
    }
    return result;
}

}  // namespace

json::Value toJson(lua_State* state, int index) {
    luaL_checkstack(state, 4, "the table is nested too deeply");
    switch (lua_type(state, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
        case LUA_TSTRING: return std::string(lua_tostring(state, index), lua_objlen(state, index));
        case LUA_TTABLE: return tableToJson(state, index);
        case LUA_TNUMBER: {
            const double number = lua_tonumber(state, index);
            // 3.0 becomes the integer 3. The bound keeps the cast within 64 bits and leaves
            // infinity a double.
            const bool whole = number == std::trunc(number) && std::abs(number) < 1e18;
            return whole ? json::Value(static_cast<Json::Int64>(number)) : json::Value(number);
        }
        default: return {};
    }
}

void pushJson(lua_State* state, const json::Value& value) {
    luaL_checkstack(state, 4, "the value is nested too deeply");
    if (value.isNull()) return lua_pushnil(state);
    if (value.isBool()) return lua_pushboolean(state, value.asBool());
    if (value.isNumeric()) return lua_pushnumber(state, value.asDouble());
    if (value.isString()) return lua_pushlstring(state, value.asString().data(), value.asString().size());

    lua_newtable(state);
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        // JSON arrays count from 0, Lua's from 1. A null element leaves a gap.
        pushJson(state, value.isArray() ? json::Value(entry.index() + 1) : entry.key());
        pushJson(state, *entry);
        lua_rawset(state, -3);
    }
}

}  // namespace drive
