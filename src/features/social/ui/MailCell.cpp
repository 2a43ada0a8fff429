/*
 * Draws a mailbox row that starts with the unread look and is only ever changed towards the read
 * or finished look.
 */
#include "features/social/ui/MailCell.h"

#include "base/TextColour.h"

namespace {

constexpr Color3 kUnreadTimeColour{50, 180, 0};
constexpr Color3 kUnreadOutline{100, 100, 100};
constexpr Color3 kReadTitleColour{0, 0, 0};

}  // namespace

MailCell::MailCell(Mail* mail) : m_mail(mail) {
    addFixedLayout("res/Module/MailCell/MailCell.ExportJson");
    setTint("timeLabel", kUnreadTimeColour);
    auto* title = find<Label>("titleLabel");
    title->setColor(TextColour::getColour(TextColour::WHITE));
    title->setOutline(kUnreadOutline, 1);
}

void MailCell::setRead() {
    setImage("icon", "MailCell_icon_read.png");
    auto* title = find<Label>("titleLabel");
    title->setColor(kReadTitleColour);
    title->setOutline(kReadTitleColour, 0);
}

// The read look plus a different background, for a mail with nothing left to collect.
void MailCell::setReadAndHaveNoItems() {
    setRead();
    setImage("backgroundButton", "common_listBackgroundHover.png");
}

void MailCell::showFlag() {
    // A received mail, or a read one without attachments, gets the finished look; a read one with
    // attachments gets only the read look; an unread one stays as built.
    if (m_mail->flag == MailFlag::Received || (m_mail->flag == MailFlag::Read && !m_mail->haveAwardItems())) {
        setReadAndHaveNoItems();
    } else if (m_mail->flag == MailFlag::Read) {
        setRead();
    }
}
