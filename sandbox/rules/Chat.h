#pragma once

#include <cstddef>
#include <string>

#include "features/social/model/Message.h"
#include "sandbox/core/Player.h"

// Chat lines that the server itself puts on the players' boards.
namespace sandbox {

// Bytes of plain text in a line that a player sends. A typed line is a hundred or two; this is far above it, and the
// push that carries a line this long stays tens of kilobytes, far from the largest frame that a game takes.
inline constexpr std::size_t longestChatLine = 8 << 10;

// To everyone who is online, but the speaker.
void say(const Player& speaker, MsgChanel channel, const std::string& text);
void whisper(const Player& speaker, const Player& listener, const std::string& text);
// A yellow line without a sender, for one player or for all.
void notify(const Player& listener, const std::string& text);
void proclaim(World& world, const std::string& text);

// The body of a Command::ChatPush.
json::Value chatLineJson(const Player& speaker, MsgChanel channel, const std::string& text);

// For what simulated players do now and then. These dice leave the world's own alone, so that small talk never changes
// what a player draws or wins.
Random companyDice(const World& world, std::uint64_t purpose);

}  // namespace sandbox
