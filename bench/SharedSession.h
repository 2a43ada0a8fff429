#pragma once

#include <memory>

#include "tools/drive/Session.h"

namespace bench {

/// The game's singletons last, so every benchmark of a program shares one session: a veteran's, logged in by the
/// first that asks.
inline drive::Session& sharedSession() {
    static const auto game = [] {
        auto made = std::make_unique<drive::Session>(drive::Options{.veteran = true});
        made->login();
        return made;
    }();
    return *game;
}

}  // namespace bench
