#pragma once

#include <initializer_list>
#include <vector>

#include "base/SoundController.h"

/// Sound effects that are preloaded for as long as their holder lives.
class HeldSounds {
public:
    HeldSounds(std::initializer_list<const char*> keys) : m_keys(keys) {
        for (const char* key : m_keys) SoundController::getInstance()->preloadEffect(key);
    }
    ~HeldSounds() {
        for (const char* key : m_keys) SoundController::getInstance()->unloadEffect(key);
    }
    HeldSounds(const HeldSounds&) = delete;
    HeldSounds& operator=(const HeldSounds&) = delete;

private:
    std::vector<const char*> m_keys;
};
