#pragma once

#include <cstdint>
#include <span>

#include "base/Command.h"

// The commands that give or take value: gold, diamonds, experience, stamina, energy, prestige, jade, swords, heroes,
// items and the like. The game and the local server both read this one list.
//
// A server answers the repeat of one of these, sent under the same sequence number after a lost answer, with the
// answer that it gave the first time and does not do it again. The game, when such an answer was lost, reads the
// player's totals and the lists below from the server once the repeat has been answered, so that what it shows is
// what the server holds, whatever the server made of the repeat. docs/network.md has the table.
namespace holding {
enum : std::uint32_t {
    Heroes = 1 << 0,     // the heroes, their links and what they wear
    Items = 1 << 1,      // the bag
    Fragments = 1 << 2,  // hero and item fragments
    Skills = 1 << 3,     // the skills and their potions
    Avatars = 1 << 4,    // the avatar parts owned
    Rewards = 1 << 5,    // what the reward row offers: level, login, online, month card, gift and charge awards
};
}  // namespace holding

struct ValueCommand {
    Command command;
    std::uint32_t holdings;  // read back besides the totals, from `holding`
};

std::span<const ValueCommand> valueCommands();
// Null for a command that neither gives nor takes.
const ValueCommand* findValueCommand(Command command);
