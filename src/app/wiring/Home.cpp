// Wires the home page, the guide and the avatar.

#include "app/wiring/Features.h"

void wireHome() {}
