#include "toolkit/VNButton.h"

#include "engine/scene/Menu.h"

namespace {

constexpr int kTouchPriority = -1;
constexpr float kPressedScale = 1.2f;

}  // namespace

VNButton* VNButton::create(const std::string& normalFrame, const std::string& pressedFrame, Handler handler) {
    Sprite* pressed = Sprite::createWithFrame(pressedFrame.empty() ? normalFrame : pressedFrame);
    if (pressedFrame.empty()) {
        // A menu item anchors its pictures at their corner; this keeps the larger one centred.
        pressed->setScale(kPressedScale);
        pressed->setPosition(pressed->size().center() * (1 - kPressedScale));
    }
    return engine::make<VNButton>(Sprite::createWithFrame(normalFrame), pressed, std::move(handler));
}

VNButton* VNButton::create(const std::string& normalFrame, const std::string& pressedFrame, Handler handler,
                           const std::string& text, float fontSize, std::string fontName) {
    VNButton* button = create(normalFrame, pressedFrame, std::move(handler));
    button->m_label = TextNode::create(text, fontSize, std::move(fontName));
    button->addChild(button->m_label);
    return button;
}

VNButton* VNButton::createWithFiles(const std::string& normalFile, const std::string& pressedFile, Handler handler) {
    return engine::make<VNButton>(Sprite::create(normalFile), Sprite::create(pressedFile), std::move(handler));
}

VNButton::VNButton(Sprite* normal, Sprite* pressed, Handler handler) {
    auto* item = engine::MenuItem::create(normal, pressed, nullptr, [this, handler] { handler(this); });
    auto* menu = engine::Menu::create({item});
    menu->setTouchPriority(kTouchPriority);
    addChild(menu);
}

void VNButton::setTextString(const std::string& text) {
    if (m_label) m_label->setText(text);
}

void VNButton::setTextSize(float size) {
    if (m_label) m_label->setFontSize(size);
}

void VNButton::setTextFontName(std::string name) {
    if (m_label) m_label->setFont(std::move(name));
}
