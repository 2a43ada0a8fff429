/*
 * Keeps one shared set of screen hooks, built on first use.
 */
#include "features/home/model/HomeHooks.h"

HomeHooks& homeHooks() {
    static HomeHooks hooks;
    return hooks;
}
