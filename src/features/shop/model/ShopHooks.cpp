/*
 * Holds the one ShopHooks instance, built with its do-nothing defaults on first use.
 */
#include "features/shop/model/ShopHooks.h"

ShopHooks& shopHooks() {
    static ShopHooks hooks;
    return hooks;
}
