/*
 * Draws a picture with a pressed look, a dimmed look and a title on top. `stateFrame` picks the
 * special picture, and both `stateTint` and `draw` go by its answer, so that a state with its own
 * picture is not darkened or greyed as well. The title has two styles: the one asked for, and the
 * one in the text block, which `drawTitle` narrows to the button.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrame.h"

namespace engine::ui {
namespace {

constexpr Color3 kPressedTint{200, 200, 200};
constexpr Color3 kGreyedTint{180, 180, 192};
constexpr float kPressedZoom = 1.08F;
/// The share of the button's width that its title may take.
constexpr float kTitleRoom = 0.86F;

}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = make<Button>();
    button->setPictures(normal, pressed, disabled);
    return button;
}

Button::Button() {
    setTouchable(true);
}

Button::~Button() = default;

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setPicture(normal);
    // A pressed picture equal to the normal one would show no change, so it counts as none and the
    // darker tint marks the press.
    setPressedPicture(pressed == normal ? std::string() : pressed);
    setDisabledPicture(disabled);
}

void Button::setPressedPicture(const std::string& name) {
    m_pressedFrame = findPicture(name);
}

void Button::setDisabledPicture(const std::string& name) {
    m_disabledFrame = findPicture(name);
}

void Button::setTextStyle(const TextStyle& style) {
    m_titleStyle = style;
    m_title.setStyle(style);
}

void Button::setFontSize(float size) {
    // Starts from the style asked for, not the block's, so that a width set by `drawTitle` does
    // not become a lasting limit.
    TextStyle style = textStyle();
    style.fontSize = size;
    setTextStyle(style);
}

/// Null when the present state has no picture of its own.
const SpriteFrame* Button::stateFrame() const {
    // Not being bright outranks being pressed.
    if (!isBright()) return m_disabledFrame;
    return isPressed() ? m_pressedFrame.get() : nullptr;
}

Color3 Button::stateTint() const {
    if (stateFrame()) return colors::White;
    if (!isBright()) return kGreyedTint;
    return isPressed() ? kPressedTint : colors::White;
}

void Button::drawBranch(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    if (!m_zooms || !isPressed() || !isBright()) return ImageView::drawBranch(renderer, own, forChildren);

    const Vec2 center = localBounds().center();
    // The shift keeps the centre in place: for a centre at x = 50 it is -4, and 50 * 1.08 - 4 is
    // 50 again. The children get the same zoom and grow with the picture.
    const Transform zoom = Transform::placement(center * (1 - kPressedZoom), 0, kPressedZoom, kPressedZoom);
    ImageView::drawBranch(renderer, {own.transform * zoom, own.tint}, {forChildren.transform * zoom, forChildren.tint});
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    if (const SpriteFrame* special = stateFrame()) {
        picture().drawIn(renderer, state, localBounds(), special);
    } else {
        ShaderProgram* program = isBright() ? nullptr : ShaderCache::instance().get(shaders::Gray);
        picture().drawIn(renderer, state, localBounds(), frame(), program);
    }
    if (!text().empty()) drawTitle(renderer, state);
}

void Button::drawTitle(Renderer& renderer, const DrawState& state) {
    // A caption set above or below the picture is not bound by the picture's width.
    const bool onPicture = std::abs(m_titleOffset.y) * 3 < size().height;
    // A width asked for in the style wins. Otherwise a title on the picture gets 86% of the width,
    // 172 of 200. At a height of 60, an offset of 19 still counts as on the picture and 20 does
    // not.
    const float room = m_titleStyle.maxWidth <= 0 && onPicture ? size().width * kTitleRoom : m_titleStyle.maxWidth;
    if (room != m_title.style().maxWidth) {
        TextStyle narrowed = m_titleStyle;
        narrowed.maxWidth = room;
        m_title.setStyle(narrowed);
    }

    // Worked out after the style is set, as narrowing can change the title's size.
    const Vec2 corner = localBounds().center() + m_titleOffset - m_title.size().center();
    m_title.draw(renderer, {state.transform, state.tint * m_titleColor}, corner, m_titleColor);
}

void Button::copyFrom(const Widget& source) {
    ImageView::copyFrom(source);
    const auto& button = static_cast<const Button&>(source);
    m_pressedFrame = button.m_pressedFrame;
    m_disabledFrame = button.m_disabledFrame;
    m_zooms = button.m_zooms;
    m_titleStyle = button.m_titleStyle;
    m_title = button.m_title;
    m_titleColor = button.m_titleColor;
    m_titleOffset = button.m_titleOffset;
}

}  // namespace engine::ui
