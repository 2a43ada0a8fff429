// Wires the login and home scenes, the login screen and the channel SDK.

#include "app/wiring/Features.h"

void wireShell() {}
