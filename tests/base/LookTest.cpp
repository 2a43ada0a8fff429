/*
 * Switches sprites between normal and grey shaders and looks up text colours. The sprite's current
 * program decides which grey it gets, and the way back relies on the same pairing. Colours are
 * looked up by number or by named constant.
 */
#include "base/Look.h"

#include <gtest/gtest.h>

#include "base/TextColour.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Sprite.h"

namespace {

TEST(Look, GreyKeepsASpriteInItsShaderFamily) {
    using namespace engine::shaders;
    const auto& cache = engine::ShaderCache::instance();
    for (const auto& [normal, gray] : {std::pair{Standard, Gray}, std::pair{EtcAlpha, EtcAlphaGray}}) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setProgram(cache.get(normal));
        setNormalToGray(sprite);
        // Greying twice must change nothing more, so that one setGrayToNormal still restores the
        // first program.
        setNormalToGray(sprite);
        EXPECT_EQ(sprite->program(), cache.get(gray));
        setGrayToNormal(sprite);
        EXPECT_EQ(sprite->program(), cache.get(normal));
    }
    setNormalToGray(nullptr);
}

TEST(TextColour, AnIntIsAQualityAndNotAName) {
    EXPECT_TRUE(TextColour::getColour(4) == TextColour::getColour(TextColour::ORANGE));
    EXPECT_TRUE(TextColour::getColour(6) == TextColour::getColour(TextColour::GRAY));
    // 0 and 7 lie just outside the qualities and fall back to white.
    for (const int quality : {-1, 0, 7}) EXPECT_TRUE(TextColour::getColour(quality) == engine::colors::White);
}

}  // namespace
