/*
 * Builds the bodies of chat pushes and sends them to one player or to everyone who is online. Each
 * line starts as an unsigned one that holds a channel and a text; chatLineJson() signs it with the
 * speaker, and a whisper adds its listener on top. Separate dice for small talk are seeded here
 * too.
 */
#include "sandbox/rules/Chat.h"

#include "sandbox/core/World.h"

namespace sandbox {
namespace {

json::Value unsignedLine(MsgChanel channel, const std::string& text) {
    return json::object({{"msg_type", static_cast<int>(channel)}, {"data", text}});
}

}  // namespace

json::Value chatLineJson(const Player& speaker, MsgChanel channel, const std::string& text) {
    auto line = unsignedLine(channel, text);
    line["user_id"] = json::decimal(speaker.id);
    line["nick_name"] = speaker.name;
    return line;
}

void say(const Player& speaker, MsgChanel channel, const std::string& text) {
    speaker.world().broadcast(Command::ChatPush, chatLineJson(speaker, channel, text), speaker.id);
}

void whisper(const Player& speaker, const Player& listener, const std::string& text) {
    auto line = chatLineJson(speaker, MsgChanel::Private, text);
    // append() makes this field a list of one id, while the nickname below stays a plain string.
    line["dest_user_id"].append(json::decimal(listener.id));
    line["dest_nick_name"] = listener.name;
    listener.push(Command::ChatPush, std::move(line));
}

void notify(const Player& listener, const std::string& text) {
    listener.push(Command::ChatPush, unsignedLine(MsgChanel::Private, text));
}

void proclaim(World& world, const std::string& text) {
    world.broadcast(Command::ChatPush, unsignedLine(MsgChanel::System, text));
}

// Seed, purpose and time fully determine the dice, so two calls for the same purpose at the same
// world time roll alike. A caller that needs independent rolls within one tick must pass different
// purposes.
Random companyDice(const World& world, std::uint64_t purpose) {
    constexpr std::uint64_t spread = 1'000'003;
    return Random((world.options().seed * spread + purpose) * spread + static_cast<std::uint64_t>(world.now()));
}

}  // namespace sandbox
