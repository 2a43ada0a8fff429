#pragma once

#include <string>

/// Sound effects and one piece of music, by resource path. The device opens at the first use, and again after
/// `end()`; without a device everything is silent. Main thread only.
namespace engine::audio {

/// Names one playing effect. 0 is no effect.
using EffectId = unsigned;

void preloadEffect(const std::string& path);
void unloadEffect(const std::string& path);
EffectId playEffect(const std::string& path, bool loop = false);
void stopEffect(EffectId id);
void pauseEffect(EffectId id);
void resumeEffect(EffectId id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
bool isEffectPlaying(EffectId id);

void preloadMusic(const std::string& path);
void playMusic(const std::string& path, bool loop);
void stopMusic(bool releaseData = false);
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();

/// Stops everything, frees every sound and closes the device.
void end();

}  // namespace engine::audio
