#include <gtest/gtest.h>

#include "base/SoundController.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tests/support/Paths.h"

namespace {

// A second of silence: MPEG-1 layer III frames at 128 kbit/s with empty bodies.
std::string silentMp3() {
    std::string frame("\xFF\xFB\x90\x00", 4);
    frame.resize(417);
    std::string file;
    for (int i = 0; i < 40; ++i) file += frame;
    return file;
}

TEST(SoundController, ObeysAndStoresItsSwitches) {
    const test::TempFolder folder;
    folder.write("res/sound/sound_button.mp3", silentMp3());
    folder.write("res/sound/sound_homeMusic.mp3", silentMp3());
    engine::files::setResourceRoot(folder.path());
    // The switches as a first start finds them, not as a test before this one left them.
    engine::Settings::instance().remove("PLAY_BACKGROUND_KEY");
    engine::Settings::instance().remove("PLAY_EFFECT_KEY");
    auto* sound = SoundController::GetInstance();

    EXPECT_NE(playSound("sound_button"), 0U);
    EXPECT_EQ(playSound("sound_missing"), 0U);

    sound->setBackgroundMusicEnable(false);
    sound->playBackgroundMusic("sound_homeMusic", true);
    EXPECT_FALSE(sound->isBackgroundMusicPlaying());
    EXPECT_FALSE(engine::Settings::instance().getBool("PLAY_BACKGROUND_KEY", true));
    EXPECT_NE(playSound("sound_button"), 0U) << "effects outlive the music";

    sound->setBackgroundMusicEnable(true);
    EXPECT_TRUE(sound->isBackgroundMusicPlaying());

    sound->setEffectSoundEnable(false);
    EXPECT_EQ(playSound("sound_button"), 0U);
    EXPECT_FALSE(engine::Settings::instance().getBool("PLAY_EFFECT_KEY", true));
    sound->end();
}

}  // namespace
