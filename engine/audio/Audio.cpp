/*
 * Plays effects and one piece of music through SDL_mixer, with all state in one shared Mixer.
 * Loading or starting a sound goes through open(), which tries the device once and remembers a
 * failure until end() sets it back to Closed. effect() loads a chunk on first use and keeps it by
 * path; playEffect() puts it on a free channel and records a fresh id for that channel. Stopping,
 * pausing and resuming look the id up again, so an id whose channel has since been reused matches
 * nothing.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

struct Mixer {
    enum class Device { Closed, Open, Absent } device = Device::Closed;
    // By path. A failed load leaves a null entry, so the next use of that path tries again.
    std::map<std::string, Chunk> effects;
    // An unloaded effect is freed once it has played out: screens unload their click as they close.
    std::vector<Chunk> fading;
    // The id last started on each channel. It stays after the sound ends, so a match alone does
    // not mean that it is still heard.
    std::array<EffectId, kChannels> playing{};
    std::array<bool, kChannels> looping{};
    EffectId lastId = 0;
    Music music;
    std::string musicPath;
};

Mixer& mixer() {
    static auto* shared = new Mixer;
    return *shared;
}

bool isOpen() {
    return mixer().device == Mixer::Device::Open;
}

bool open() {
    if (mixer().device != Mixer::Device::Closed) return isOpen();

    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    mixer().device = opened ? Mixer::Device::Open : Mixer::Device::Absent;
    if (opened) {
        Mix_AllocateChannels(kChannels);
    } else {
        log::info("Playing without sound: {}", SDL_GetError());
    }
    return opened;
}

// Mix_GetChunk still names the last chunk after a channel has finished, so Mix_Playing must agree.
// A paused channel counts as playing.
bool isHeard(const Chunk& chunk) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk.get()) return true;
    }
    return false;
}

Mix_Chunk* effect(const std::string& path) {
    if (!open()) return nullptr;
    // Played-out chunks are let go here, at the next request for an effect, not at the moment they
    // end.
    std::erase_if(mixer().fading, [](const Chunk& chunk) { return !isHeard(chunk); });

    Chunk& chunk = mixer().effects[path];
    if (!chunk) chunk.reset(Mix_LoadWAV(files::resolve(path).c_str()));
    if (!chunk) log::warn("The sound {} is missing or damaged", path);
    return chunk.get();
}

void onChannelOf(EffectId id, void (*operation)(int channel)) {
    for (int channel = 0; isOpen() && id != 0 && channel < kChannels; ++channel) {
        if (mixer().playing[channel] == id) operation(channel);
    }
}

}  // namespace

void preloadEffect(const std::string& path) {
    effect(path);
}

void unloadEffect(const std::string& path) {
    auto entry = mixer().effects.extract(path);
    if (!entry || !entry.mapped()) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // A loop would never play out and so would stay in the fading list; it is cut off instead.
        if (mixer().looping[channel] && Mix_GetChunk(channel) == entry.mapped().get()) Mix_HaltChannel(channel);
    }
    if (isHeard(entry.mapped())) mixer().fading.push_back(std::move(entry.mapped()));
}

// Returns 0 when the chunk cannot be had or when all 24 channels are busy.
EffectId playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = effect(path);
    // Here the count is of extra repeats, so 0 plays once; Mix_PlayMusic below counts whole plays,
    // so there 1 plays once.
    const int channel = chunk ? Mix_PlayChannel(kAllChannels, chunk, loop ? kForever : 0) : -1;
    if (channel < 0) return 0;
    mixer().looping[channel] = loop;
    return mixer().playing[channel] = ++mixer().lastId;
}

void stopEffect(EffectId id) {
    onChannelOf(id, [](int channel) { Mix_HaltChannel(channel); });
}

void pauseEffect(EffectId id) {
    onChannelOf(id, Mix_Pause);
}

void resumeEffect(EffectId id) {
    onChannelOf(id, Mix_Resume);
}

void stopAllEffects() {
    if (isOpen()) Mix_HaltChannel(kAllChannels);
}

void pauseAllEffects() {
    if (isOpen()) Mix_Pause(kAllChannels);
}

void resumeAllEffects() {
    if (isOpen()) Mix_Resume(kAllChannels);
}

bool isEffectPlaying(EffectId id) {
    for (int channel = 0; isOpen() && id != 0 && channel < kChannels; ++channel) {
        if (mixer().playing[channel] == id) return Mix_Playing(channel) && !Mix_Paused(channel);
    }
    return false;
}

void preloadMusic(const std::string& path) {
    // Music is streamed, so there is nothing to decode ahead.
    if (open() && !files::exists(path)) log::warn("The music {} is missing", path);
}

void playMusic(const std::string& path, bool loop) {
    if (!open()) return;
    // The same path again reuses the loaded music and starts it over.
    if (!mixer().music || mixer().musicPath != path) {
        mixer().music.reset(Mix_LoadMUS(files::resolve(path).c_str()));
        mixer().musicPath = path;
    }
    if (!mixer().music) return log::warn("The music {} is missing or damaged", path);
    Mix_PlayMusic(mixer().music.get(), loop ? kForever : 1);
}

void stopMusic(bool releaseData) {
    if (isOpen()) Mix_HaltMusic();
    if (releaseData) mixer().music.reset();
}

void pauseMusic() {
    if (isOpen()) Mix_PauseMusic();
}

void resumeMusic() {
    if (isOpen()) Mix_ResumeMusic();
}

bool isMusicPlaying() {
    return isOpen() && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void end() {
    if (isOpen()) {
        // Sounds are halted and freed while the mixer is still open, and only then is the device
        // closed.
        stopAllEffects();
        stopMusic(true);
        mixer().effects.clear();
        mixer().fading.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixer().device = Mixer::Device::Closed;
}

}  // namespace engine::audio
