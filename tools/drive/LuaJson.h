#pragma once

#include "base/Json.h"

struct lua_State;

namespace drive {

/// A table with a first element is an array, any other an object.
json::Value toJson(lua_State* state, int index);
void pushJson(lua_State* state, const json::Value& value);

}  // namespace drive
