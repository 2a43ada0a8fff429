#pragma once

#include <string>

#include "data/tables/LocalizedStrings.h"
#include "engine/io/UpdateManager.h"

/// What the player is told when an update ends without a new package.
inline std::string updateErrorText(engine::UpdateManager::ErrorCode code) {
    using enum engine::UpdateManager::ErrorCode;
    switch (code) {
        case CreateFile: return localized("loadConfigCreateError");
        case Network: return localized("loadConfigNetworkError");
        case NoNewVersion: return localized("loadConfigNoNewVersion");
        case Uncompress: return localized("loadConfigUncompressError");
    }
    return {};
}
