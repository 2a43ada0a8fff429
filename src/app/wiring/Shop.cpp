// Wires shops, payment and activities.

#include "app/wiring/Features.h"

void wireShop() {}
