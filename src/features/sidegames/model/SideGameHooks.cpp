/*
 * Holds the one shared hooks object, built on first use.
 */
#include "features/sidegames/model/SideGameHooks.h"

SideGameHooks& sideGameHooks() {
    static SideGameHooks hooks;
    return hooks;
}
