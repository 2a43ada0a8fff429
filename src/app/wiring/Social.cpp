// Wires chat, friends, guilds and mail.

#include "app/wiring/Features.h"

void wireSocial() {}
