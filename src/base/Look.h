#pragma once

#include "engine/render/Color.h"

namespace engine {
class Sprite;
namespace ui {
class Widget;
}
}  // namespace engine

// Does nothing unless the widget is a TrueType label.
void OutlineLabel(engine::ui::Widget* label, engine::Color3 colour, int size);

// Draws a sprite, or a widget's picture, in grey, and in colour again. Null is ignored.
void setNormalToGray(engine::Sprite* sprite);
void setGrayToNormal(engine::Sprite* sprite);
void setGray(engine::ui::Widget* widget, bool gray);
