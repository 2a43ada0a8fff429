#include "features/home/model/ActivityScripts.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/script/ScriptEngine.h"
#include "toolkit/Popups.h"

std::optional<std::string> activityIconPath(std::string_view name) {
    if (!engine::files::staysInFolder(name)) return std::nullopt;
    return "res/lua_script/" + std::string(name);
}

// Whatever the file is called, it is read as source text.
std::optional<std::string> activityScriptPath(std::string_view name) {
    return activityIconPath(name);
}

void runScriptFile(const std::string& path) {
    auto* scripts = engine::ScriptEngine::current();
    if (!scripts) return;
    const bool found = engine::files::exists(path);
    const auto source = scripts->readScript(path);
    // Set aside as damaged, with no copy of the game's own to take its place.
    if (!source && found) showAlert("Load file ERROR!");
    if (!source) return;
    // It would run and show nothing, as if the button were dead.
    if (source->empty()) engine::log::warn("The script {} is empty", path);
    if (source->empty() || scripts->executeString(*source, path) != 0) showAlert("Load file ERROR!");
}
