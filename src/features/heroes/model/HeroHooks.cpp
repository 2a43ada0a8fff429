/*
 * Holds the shared hooks, built on first use with do-nothing defaults.
 */
#include "features/heroes/model/HeroHooks.h"

HeroHooks& heroHooks() {
    static HeroHooks hooks;
    return hooks;
}
