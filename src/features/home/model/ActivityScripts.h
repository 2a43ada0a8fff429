#pragma once

#include <optional>
#include <string>
#include <string_view>

// The server names an activity's script and icon. Only files inside "res/lua_script/" are accepted.

std::optional<std::string> activityIconPath(std::string_view name);
std::optional<std::string> activityScriptPath(std::string_view name);

// Runs a script's source text. A script that fails shows an alert; a missing file shows nothing.
void runScriptFile(const std::string& path);
