#pragma once

// Where the player was when saying a line or asking for a friendship. Bounty tasks count by it.
enum ActionSrc : int {
    ACTION_SRC_DEFAULT = 0,
    ACTION_SRC_BUDDY = 1,
    ACTION_SRC_PUB = 2,
    ACTION_SRC_FISHING = 3,
    ACTION_SRC_SINGLE_PVP = 4,
};

// Whatever is done while the tavern is the hub counts as done in the tavern.
ActionSrc actionSourceOr(ActionSrc elsewhere);
