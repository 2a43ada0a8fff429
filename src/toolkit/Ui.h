#pragma once

// The engine types that every screen names, without their namespaces.

#include "engine/ui/Widgets.h"

namespace engine {
class Skeleton;
}

namespace anchors = engine::anchors;

using engine::Color3;
using engine::Color4;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Skeleton;
using engine::Sprite;
using engine::Vec2;
using engine::WeakPtr;

using engine::ui::BitmapLabel;
using engine::ui::Button;
using engine::ui::Callback;
using engine::ui::CheckBox;
using engine::ui::DigitLabel;
using engine::ui::EditBox;
using engine::ui::ImageView;
using engine::ui::Label;
using engine::ui::Layout;
using engine::ui::LoadingBar;
using engine::ui::PageView;
using engine::ui::ScrollView;
using engine::ui::TextField;
using engine::ui::TextNode;
using engine::ui::TextWidget;
using engine::ui::Widget;
using engine::ui::WidgetLayer;
