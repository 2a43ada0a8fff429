#include "toolkit/ToolkitHooks.h"

ToolkitHooks& toolkitHooks() {
    static ToolkitHooks hooks;
    return hooks;
}
