/*
 * Joins two command lists into one array at compile time and hands out a view of it.
 */
#include "tools/drive/Commands.h"

#include <algorithm>
#include <array>

#include "base/ScriptCommands.h"

namespace drive {

std::span<const Command> everyCommand() {
    // Static, since the returned span only points into this array and would dangle if it were a
    // plain local.
    static constexpr auto kCommands = [] {
        constexpr Command named[] = {
#include "EveryCommand.inc"
        };
        std::array<Command, std::size(named) + scripted::kCommands.size()> all{};
        std::ranges::copy(named, all.begin());
        std::ranges::copy(scripted::kCommands, all.begin() + std::size(named));
        return all;
    }();
    return kCommands;
}

}  // namespace drive
