/*
 * Answers fixed questions about this build with constants, which callers must not free.
 */
#include "base/Client.h"

#include "base/Format.h"

std::string getVersionString() {
    return formatText("%d.%d.%d", 2, 0, 0);
}

const char* getLocalFontName() {
    return "FZY4JW.ttf";
}

bool isTestingForAndroidInterdicInput() {
    return false;
}
