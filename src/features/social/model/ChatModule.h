#pragma once

#include <deque>
#include <map>

#include "base/Notifications.h"
#include "engine/core/RefPtr.h"
#include "features/social/model/Message.h"

// The latest chat lines. Others' lines come only by push; there is no history to ask for.
class ChatModule : public Model<ChatModule> {
public:
    using Lines = std::deque<engine::RefPtr<Message>>;

    static constexpr std::size_t kLinesKept = 20;

    // Oldest first.
    const Lines& getLines(ChatChanel tab) const { return m_lines.at(tab); }

    // The line is stored at once, whatever the server will say.
    void sendMessage(Message* line);
    void addMessage(Message* line);
    void clearAllMegs();
    void forgetRole() { clearAllMegs(); }
    // Pays to tell the world of a victory over that player.
    void boardcastWin(UserId destUserId);

private:
    friend Singleton;
    ChatModule();

    void sendMsgCallBack(engine::Object* payload);
    void receivedMessage(engine::Object* payload);
    void boardcastWinCallBack(engine::Object* payload);

    std::map<ChatChanel, Lines> m_lines{{ChatChanel::World, {}}, {ChatChanel::Guild, {}}, {ChatChanel::Private, {}}};
};

// Makes that player the receiver of the next line on every chat board: posts Event::StartPrivateChat.
void startPrivateChat(UserId userId, const std::string& nick);
