/*
 * Makes the one hook table at first use and never destroys it.
 */
#include "net/NetHooks.h"

NetHooks& netHooks() {
    static auto* const hooks = new NetHooks;
    return *hooks;
}
