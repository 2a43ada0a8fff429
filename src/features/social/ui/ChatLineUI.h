#pragma once

#include "features/social/ui/ChatBottomUI.h"
#include "features/social/ui/ChatMsgCell.h"
#include "toolkit/Screen.h"

// A one-line strip with the newest world, system or private line. A tap slides a whole chat board in from the top.
class ChatLineUI : public View<Layout> {
public:
    static constexpr Size kSize{640, 35};

    static ChatLineUI* create() { return engine::make<ChatLineUI>(); }
    ChatLineUI();
    ~ChatLineUI() override;

    ChatBottomUI* board() const { return m_board.get(); }

private:
    void showLine(Message* line);
    void showChatModule();
    void hideChatModule();
    void hideChatModuleDone();

    RefPtr<ChatMsgCell> m_cell;
    RefPtr<ChatBottomUI> m_board;
};
