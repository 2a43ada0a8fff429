#include "tools/drive/Commands.h"

namespace drive {

std::span<const Command> everyCommand() {
    static constexpr Command kCommands[] = {
#include "EveryCommand.inc"
    };
    return kCommands;
}

}  // namespace drive
