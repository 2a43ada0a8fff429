/*
 * Keeps the one shared DataHooks, built on the first call.
 */
#include "data/DataHooks.h"

DataHooks& dataHooks() {
    static DataHooks hooks;
    return hooks;
}
