#pragma once

#include "features/social/model/Mail.h"
#include "toolkit/Screen.h"

// One row of the mailbox. It is made with the unread look; the screen fills its texts.
class MailCell : public Panel {
public:
    static constexpr float kHeight = 140;

    static MailCell* create(Mail* mail) { return engine::make<MailCell>(mail); }
    explicit MailCell(Mail* mail);

    Mail* getMail() const { return m_mail.get(); }
    void setRead();
    void setReadAndHaveNoItems();
    // The look that the mail's flag and attachments call for.
    void showFlag();

private:
    RefPtr<Mail> m_mail;
};
