/*
 * Shows a VIP level as a button with a number picture on it, and a tap opens the popup for the
 * level stored last.
 */
#include "features/home/ui/VIPButtonUI.h"

#include "base/Format.h"
#include "features/shop/ui/VipPopLayer.h"
#include "toolkit/Popups.h"
#include "toolkit/WidgetTools.h"

VIPButtonUI* VIPButtonUI::create() {
    return engine::make<VIPButtonUI>();
}

VIPButtonUI::VIPButtonUI() : m_button(Button::create()), m_number(ImageView::create()) {
    bindClick(m_button, [this] { CallbackClicked(); });
    m_button->addChild(m_number);
    addChild(m_button);
}

// Level 3 gives "VIP3.png" on the lit button. Zero and negative levels share the unlit pictures,
// with the number hidden. Calling setVipLevel() alone changes what a tap opens but not the look.
void VIPButtonUI::setLevel(int level) {
    setVipLevel(level);
    m_number->setVisible(level >= 1);
    if (level >= 1) {
        m_number->setPicture(formatText("VIP%d.png", level));
        m_button->setPictures("VIP.png", "VIPHover.png");
    } else {
        m_number->setPicture("VIP0N.png");
        m_button->setPictures("VIP0N.png", "VIP0S.png");
    }
}

void VIPButtonUI::CallbackClicked() {
    openPopup(VipPopLayer::creat(m_vipLevel));
}
