/*
 * Changes how a widget's text or picture is drawn: an outline for labels, grey or normal colour
 * for sprites. The grey switches all end in swapProgram, which picks the new shader program from
 * the one the sprite has now, so nothing is remembered here.
 */
#include "base/Look.h"

#include "engine/render/ShaderCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// A picture that keeps its alpha apart needs the program of its own family.
void swapProgram(engine::Sprite* sprite, const char* plainKey, const char* separateAlphaKey) {
    if (!sprite) return;
    const auto& cache = engine::ShaderCache::instance();
    // Both programs of the family are tested, so a sprite already grey under EtcAlphaGray returns
    // to EtcAlpha, not Standard.
    const bool separateAlpha = sprite->program() == cache.get(engine::shaders::EtcAlpha) ||
                               sprite->program() == cache.get(engine::shaders::EtcAlphaGray);
    sprite->setProgram(cache.get(separateAlpha ? separateAlphaKey : plainKey));
}

}  // namespace

void OutlineLabel(engine::ui::Widget* label, engine::Color3 colour, int size) {
    if (auto* text = dynamic_cast<engine::ui::Label*>(label)) text->setOutline(colour, static_cast<float>(size));
}

void setNormalToGray(engine::Sprite* sprite) {
    swapProgram(sprite, engine::shaders::Gray, engine::shaders::EtcAlphaGray);
}

void setGrayToNormal(engine::Sprite* sprite) {
    swapProgram(sprite, engine::shaders::Standard, engine::shaders::EtcAlpha);
}

void setGray(engine::ui::Widget* widget, bool gray) {
    if (widget) (gray ? setNormalToGray : setGrayToNormal)(widget->sprite());
}
