// Wires the scripted screens.

#include "app/wiring/Features.h"
#include "engine/script/ScriptEngine.h"
#include "script/ScriptModules.h"

void wireScript() {
    // Registered once, before the script engine makes its state at launch.
    static const bool opened = (engine::ScriptEngine::addModules(openScriptModules), true);
    (void)opened;
}
