/*
 * A picture that a tap switches on and off, with a mark drawn over it while it is on. `onTapped`
 * changes the state before it tells the handler, which therefore sees the new value.
 */
#include "engine/ui/CheckBox.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine::ui {

CheckBox* CheckBox::create(const std::string& box, const std::string& mark) {
    auto* checkBox = make<CheckBox>();
    checkBox->setPicture(box);
    checkBox->setMarkPicture(mark);
    return checkBox;
}

CheckBox::CheckBox() {
    setTouchable(true);
}

CheckBox::~CheckBox() = default;

void CheckBox::setMarkPicture(const std::string& name) {
    m_mark = findPicture(name);
}

void CheckBox::onTapped() {
    m_selected = !m_selected;
    emit(m_onToggle, m_selected);
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    ImageView::draw(renderer, state);
    if (!m_selected || !m_mark) return;

    // The mark keeps its proportion to the box.
    const float stretch = frame() && frame()->size().width > 0 ? size().width / frame()->size().width : 1;
    // A box picture 40 wide shown at 60 stretches the mark by 1.5. Only the width counts, and
    // without a usable picture the mark keeps its own size.
    const Size mark = m_mark->size() * stretch;
    renderer.drawFrame(state, *m_mark, {localBounds().center() - mark.center(), mark});
}

void CheckBox::copyFrom(const Widget& source) {
    ImageView::copyFrom(source);
    const auto& checkBox = static_cast<const CheckBox&>(source);
    m_mark = checkBox.m_mark;
    m_selected = checkBox.m_selected;
}

}  // namespace engine::ui
