#pragma once

struct lua_State;

/// Opens the engine's bindings, then the game's module `LuaTarvel`, then the helpers for JSON and downcasts.
void openScriptModules(lua_State* state);

/// The game's module alone: its types, classes, functions and constants. Returns 1.
int tolua_LuaTarvel_open(lua_State* state);
extern "C" int luaopen_LuaTarvel(lua_State* state);
