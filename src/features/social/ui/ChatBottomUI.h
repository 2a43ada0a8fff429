#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "features/social/model/ChatModule.h"
#include "features/social/ui/ChatMsgCell.h"
#include "toolkit/Screen.h"

// The chat board at the bottom of a scene. Folded, a strip of the newest lines over the input bar; open, three tabs
// over a list of lines. It also holds the input: the typed line, the private target and the channel menu.
class ChatBottomUI : public View<Widget> {
public:
    static ChatBottomUI* create(bool homeMode, bool slideFromTopMode, ChatChanel firstTab, float boardHeight,
                                bool stripMode, float bottomOffset) {
        return engine::make<ChatBottomUI>(homeMode, slideFromTopMode, firstTab, boardHeight, stripMode, bottomOffset);
    }
    ChatBottomUI(bool homeMode, bool slideFromTopMode, ChatChanel firstTab, float boardHeight, bool stripMode,
                 float bottomOffset);

    // Off, the lines still show, but the board neither opens nor takes text.
    void setChatEnable(bool enabled);

    bool isOpen() const { return m_open; }
    bool isTyping() const { return m_typing; }
    ChatChanel currentTab() const { return m_currentTab; }
    UserId privateTarget() const { return m_privateId; }

protected:
    void onStageChanged(bool onStage) override;

private:
    // The board.
    void startWork(ChatChanel firstTab);
    void chanelButtonRelease(ChatChanel tab);
    void reloadMsgScrollView();
    void scrollOpenList();
    void receiveMessage(engine::Object* payload);
    void showChatboard();
    void showChatboardDone();
    void foldChatboard();
    void foldChatboardDone();
    void showKeyboardCall(engine::Object* payload);
    void hideKeyboardCall();
    void hideKeyboard();
    void hideChatBar(bool at_once);
    void showChatBar();
    // `done` runs when the world tab's move ends.
    void moveTabsTo(float y, int opacity, bool touchable, std::function<void()> done = nullptr);
    void setBackgroundTap(bool folds);
    void showGuideHint();

    // The input.
    void buildInput();
    void startInput();
    void resetInputView();
    void sendMsg();
    void setPrivateTarget(UserId id, const std::string& nick);
    void ChatToUser(engine::Object* payload);
    void tapMsgCell(ChatMsgCell* cell);
    void tapToLabel();
    void refreshSendChanelBtn();
    void selectFriend();
    void chooseAFriend(int index);
    void closeFriend();
    void popWorldBtnClick();
    void popGuildBtnClick();
    void gotoFriend();
    void checkNewFriendsTips();

    Widget* tabButton(ChatChanel tab);
    float inputHeight();

    bool m_homeMode;
    bool m_slideFromTop;
    bool m_stripMode;
    float m_boardHeight;
    float m_bottomOffset;
    ChatChanel m_currentTab = ChatChanel::World;
    bool m_open = false;
    bool m_typing = false;
    float m_keyboardHeight = 0;
    bool m_backgroundFolds = false;
    std::vector<RefPtr<ChatMsgCell>> m_cells;

    int m_sendChannel = 1;
    UserId m_privateId = 0;
    std::string m_privateNick;
    std::optional<std::int64_t> m_lastSendTime;  // on monotonicNowTime(), since the last try
    RefPtr<ScrollView> m_friendList;
    RefPtr<EditBox> m_editBox;

    Widget* m_background = nullptr;
    Widget* m_chatBlock = nullptr;
    RefPtr<Layout> m_tapArea;
    ImageView* m_chatBack = nullptr;
    ScrollView* m_list = nullptr;
    Widget* m_inputBlock = nullptr;
};
