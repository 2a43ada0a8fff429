/*
 * Turns sound keys into file paths and hands them to the engine's audio layer. The player's two
 * switches are read from the settings store at each use, so no copy here can go stale. They are
 * checked only where a sound starts; preloading, pausing, resuming and stopping pass straight
 * through.
 */
#include "base/SoundController.h"

#include "base/Format.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

namespace {

constexpr const char* kMusicSetting = "PLAY_BACKGROUND_KEY";
constexpr const char* kEffectSetting = "PLAY_EFFECT_KEY";

std::string fileOf(std::string_view key) {
    return formatText("res/sound/%s.mp3", key);
}

}  // namespace

unsigned playSound(std::string_view key) {
    return SoundController::GetInstance()->playEffect(key);
}

void SoundController::preloadEffect(std::string_view key) {
    engine::audio::preloadEffect(fileOf(key));
}

void SoundController::unloadEffect(std::string_view key) {
    engine::audio::unloadEffect(fileOf(key));
}

unsigned SoundController::playEffect(std::string_view key, bool loop) {
    const auto file = fileOf(key);
    if (!isEffectSoundEnabled() || !engine::files::exists(file)) return 0;
    // Told after both checks, so a muted or missing effect goes unheard, and before the engine
    // call, so its outcome doesn't matter.
    if (m_effectMonitor) m_effectMonitor(key);
    return engine::audio::playEffect(file, loop);
}

void SoundController::stopEffect(unsigned id) {
    engine::audio::stopEffect(id);
}

void SoundController::pauseEffect(unsigned id) {
    engine::audio::pauseEffect(id);
}

void SoundController::resumeEffect(unsigned id) {
    engine::audio::resumeEffect(id);
}

void SoundController::stopAllEffects() {
    engine::audio::stopAllEffects();
}

void SoundController::pauseAllEffects() {
    engine::audio::pauseAllEffects();
}

void SoundController::resumeAllEffects() {
    engine::audio::resumeAllEffects();
}

void SoundController::preloadBackgroundMusic(std::string_view key) {
    engine::audio::preloadMusic(fileOf(key));
}

void SoundController::playBackgroundMusic(std::string_view key, bool loop) {
    // With music off the request is dropped, not kept for later.
    if (isBackgroundMusicEnabled()) engine::audio::playMusic(fileOf(key), loop);
}

void SoundController::stopBackgroundMusic(bool release) {
    engine::audio::stopMusic(release);
}

void SoundController::pauseBackgroundMusic() {
    engine::audio::pauseMusic();
}

void SoundController::resumeBackgroundMusic() {
    engine::audio::resumeMusic();
}

bool SoundController::isBackgroundMusicPlaying() const {
    return engine::audio::isMusicPlaying();
}

void SoundController::end() {
    engine::audio::end();
}

bool SoundController::isBackgroundMusicEnabled() const {
    return engine::Settings::instance().getBool(kMusicSetting, true);
}

bool SoundController::isEffectSoundEnabled() const {
    return engine::Settings::instance().getBool(kEffectSetting, true);
}

void SoundController::setBackgroundMusicEnable(bool on) {
    // Stored first, because playBackgroundMusic reads the setting again: with the old value still
    // there, turning music on would play nothing.
    engine::Settings::instance().setBool(kMusicSetting, on);
    if (on) {
        playBackgroundMusic("sound_homeMusic", true);
    } else {
        stopBackgroundMusic(true);
        // The effect switch keeps its value, so a later effect can still sound.
        end();
    }
}

void SoundController::setEffectSoundEnable(bool on) {
    // Decides only about effects started from now on; nothing here stops one that is already
    // playing, such as a loop.
    engine::Settings::instance().setBool(kEffectSetting, on);
}
