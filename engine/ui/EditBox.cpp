/*
 * Draws a stretched picture behind a text field and keeps the text a fixed margin away from the
 * left and right edges.
 */
#include "engine/ui/EditBox.h"

namespace engine::ui {
namespace {

constexpr float kSideMargin = 8;

}  // namespace

EditBox* EditBox::create(Size size, const std::string& background) {
    auto* box = make<EditBox>();
    box->setSize(size);
    box->setBackground(background);
    return box;
}

EditBox::EditBox() : m_background(makeRef<Picture>()) {
    m_background->setInsets(Insets{});
}

void EditBox::setBackground(const std::string& picture) {
    m_background->setFrame(findPicture(picture));
}

Rect EditBox::textBox() const {
    const Rect bounds = localBounds();
    // A box 200 wide gives a text area 184 wide that starts 8 in; the height stays whole.
    return {bounds.origin + Vec2{kSideMargin, 0}, bounds.size - Size{2 * kSideMargin, 0}};
}

void EditBox::draw(Renderer& renderer, const DrawState& state) {
    // The box's colour is that of its letters, so the background takes only the opacity.
    m_background->drawIn(renderer, {state.transform, {colors::White, state.tint.a}}, localBounds());
    // Drawn second, so that the letters lie over the background.
    TextField::draw(renderer, state);
}

void EditBox::copyFrom(const Widget& source) {
    TextField::copyFrom(source);
    // Copies into the picture made by the constructor, so the two boxes never share one.
    m_background->copyFrom(*static_cast<const EditBox&>(source).m_background);
}

}  // namespace engine::ui
