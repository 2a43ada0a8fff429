#pragma once

#include "features/social/model/Message.h"
#include "toolkit/Screen.h"

// One chat line: a coloured channel tag drawn over the start of the text, then who speaks, then what was said.
class ChatMsgCell : public Panel {
public:
    // A width of 0 keeps the line on one row.
    static ChatMsgCell* create(float width) { return engine::make<ChatMsgCell>(width); }
    explicit ChatMsgCell(float width);

    // The cell keeps the line: the lists may let go of it, at a new login, while the cell still shows it.
    void setMessage(Message* line);
    Message* getMessage() const { return m_message.get(); }

private:
    void startWork();

    float m_width;
    RefPtr<Message> m_message;
    RefPtr<Label> m_tag;
    RefPtr<Label> m_content;
};
