#pragma once

#include <array>

#include "base/Notifications.h"
#include "features/social/model/Mail.h"

enum class MailType : int { System = 0, Battle = 1 };
enum class MailOp : int { Read = 1, Receive = 2, Delete = 3, ClearAll = 4 };

// The player's two mailboxes. New mail is seen only by loading a box again, and the flags are the screen's to change.
class MailModule : public Model<MailModule> {
public:
    // Oldest first.
    const Mails& getMails(MailType box) const { return m_boxes.at(static_cast<std::size_t>(box)); }

    void getMailList(MailType box);
    // Another role signed in: both boxes are empty until they are asked for.
    void forgetRole() { m_boxes = {}; }
    // For either box. ClearAll takes no id.
    void procSysMail(MailType box, std::uint64_t mailId, MailOp op);

private:
    friend Singleton;
    MailModule();

    Mails& mailsIn(MailType box) { return m_boxes.at(static_cast<std::size_t>(box)); }
    void processListLoad(MailType box, engine::Object* payload);
    void processMailOperation(MailType box, engine::Object* payload);
    void removeMail(MailType box, std::uint64_t mailId);

    std::array<Mails, 2> m_boxes;
};
