#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "base/Singleton.h"

// Plays an effect once: playSound("sound_button").
unsigned playSound(std::string_view key);

// The one way to sound. A key names the file "res/sound/<key>.mp3". The player's two switches live in the settings
// store and are on until they are turned off. Main thread only.
class SoundController : public Singleton<SoundController> {
public:
    void preloadEffect(std::string_view key);
    void unloadEffect(std::string_view key);
    // The id of the playing effect; 0 when effects are off or there is no such file.
    unsigned playEffect(std::string_view key, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void preloadBackgroundMusic(std::string_view key);
    void playBackgroundMusic(std::string_view key, bool loop);
    void stopBackgroundMusic(bool release);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    // Closes the audio device; the next sound opens it again.
    void end();

    bool isBackgroundMusicEnabled() const;
    bool isEffectSoundEnabled() const;
    // Turning music on starts the home music, whatever played before.
    void setBackgroundMusicEnable(bool on);
    void setEffectSoundEnable(bool on);

    // Hears the key of every effect that sounds, whether a device plays it or not.
    using EffectMonitor = std::function<void(std::string_view key)>;
    void setEffectMonitor(EffectMonitor monitor) { m_effectMonitor = std::move(monitor); }

private:
    EffectMonitor m_effectMonitor;
};
