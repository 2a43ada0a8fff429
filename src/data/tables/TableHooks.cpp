/*
 * Keeps the one set of hooks that all callers share and may replace, built on the first call.
 */
#include "data/tables/TableHooks.h"

TableHooks& tableHooks() {
    static TableHooks hooks;
    return hooks;
}
