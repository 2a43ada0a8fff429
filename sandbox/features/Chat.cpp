// Chat: a player's line goes to those who should hear it, never back to its sender, and simulated players make small
// talk now and then, greet newcomers and answer whispers.

#include "sandbox/rules/Chat.h"
#include "base/Format.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

constexpr Seconds smallTalkPeriod = 2 * minute;

struct ChatState {
    bool welcomed = false;
    STORED_AS("chat", welcomed)
};

// The speaker is whoever the session belongs to, whatever the body says.
void sendLine(Request& request) {
    auto& player = request.player();
    const auto channel = static_cast<MsgChanel>(request.number("msg_type"));
    const std::string text = request.escapedText("data");
    require(text.size() <= longestChatLine, RetCode::E_INVALID_OP);
    switch (channel) {
        case MsgChanel::Private: {
            const PlayerId id = json::asUInt64(json::at(json::member(request.body, "dest_user_id"), 0));
            const Player& listener = found(request.world.find(id), RetCode::E_INVALID_PLAYER);
            require(listener.id != player.id, RetCode::E_INVALID_PLAYER);
            whisper(player, listener, text);
            if (listener.simulated) {
                const auto& replies = json::getStrings(serverData("Company.json"), "replies");
                whisper(listener, player, companyDice(request.world, listener.id).pick(replies));
            }
            break;
        }
        case MsgChanel::World:
        case MsgChanel::Alliance:
        case MsgChanel::Tavern: say(player, channel, text); break;
        // Guild lines wait for the guilds to say who belongs; the system and the help tips are no player's to say.
        default: refuse(RetCode::E_INVALID_OP);
    }
    player.announce(Deed::ChatSent, static_cast<std::int64_t>(channel));
    if (json::getBool(request.body, "doing_chat_task")) {
        player.announce(Deed::BountyChatSent, static_cast<std::int64_t>(channel));
    }
}

// Only while someone is there to hear it. A newcomer is greeted first.
void makeSmallTalk(World& world) {
    const auto speakers = world.simulatedPlayers();
    if (speakers.empty()) return;

    const auto& company = serverData("Company.json");
    bool heard = false;
    for (const Player* listener : world.onlinePlayers()) {
        if (listener->simulated) continue;
        heard = true;
        if (listener->state<ChatState>().welcomed) continue;

        Player& newcomer = world.edit(listener->id);
        newcomer.state<ChatState>().welcomed = true;
        const Player* speaker = companyDice(world, newcomer.id).pick(speakers);
        newcomer.push(Command::ChatPush, chatLineJson(*speaker, MsgChanel::World,
                                                      formatText(json::getString(company, "welcome"), newcomer.name)));
    }
    if (!heard) return;

    auto dice = companyDice(world, smallTalkPeriod);
    say(*dice.pick(speakers), MsgChanel::World, dice.pick(json::getStrings(company, "small_talk")));
}

const Registration registration("chat", [](Rules& rules) {
    rules.on(Command::SendChat, sendLine);
    rules.every(smallTalkPeriod, makeSmallTalk);
});

}  // namespace
}  // namespace sandbox
