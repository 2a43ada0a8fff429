#pragma once

#include <string>

// Facts about this build of the client.

// "2.0.0".
std::string getVersionString();
// The font of the game's own text widgets.
const char* getLocalFontName();
// When true, text inputs leave the system keyboard closed.
bool isTestingForAndroidInterdicInput();
