/*
 * Plays a short silent sound as effects and as music, and checks what is reported as playing after
 * one effect is stopped, after end(), and when SDL has no audio device to open.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/Paths.h"

namespace engine::audio {
namespace {

// A tenth of a second of silence: 8-bit mono at 8,000 samples a second.
std::string silence() {
    using namespace std::string_literals;
    // The sizes are little-endian: 0x320 is the 800 samples, 0x344 those and 36 bytes of header.
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    return "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\x20\x03\0\0"s +
           std::string(800, '\x80');
}

TEST(Audio, EffectsAreToldApartAndEverythingPlaysAgainAfterTheEnd) {
    const test::TempFolder folder;
    const std::string sound = folder.write("silence.wav", silence());
    // The second round starts after end() and must find everything working again.
    for (int round = 0; round < 2; ++round) {
        const EffectId first = playEffect(sound, true);
        const EffectId second = playEffect(sound, true);
        playMusic(sound, true);
        stopEffect(first);
        EXPECT_FALSE(isEffectPlaying(first));
        EXPECT_TRUE(isEffectPlaying(second));
        EXPECT_TRUE(isMusicPlaying());

        end();
        EXPECT_FALSE(isMusicPlaying());
    }
}

TEST(Audio, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(playEffect("res/sound/any.mp3"), 0);
    playMusic("res/sound/any.mp3", true);
    EXPECT_FALSE(isMusicPlaying());
    end();
    // The environment belongs to the whole process, so later tests would otherwise have no device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace engine::audio
