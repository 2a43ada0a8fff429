#pragma once

/// How a game server stands in the server list. Scripts know these by name.
enum ServerState : int {
    SERVER_STATE_IDLE = 1,
    SERVER_STATE_NORMAL = 2,
    SERVER_STATE_BUSY = 3,
    SERVER_STATE_ALL = 4,  // as a filter: every server
    SERVER_STATE_MAINTAIN = 5,
    SERVER_STATE_HOT = 6,
    SERVER_STATE_NEW = 7,
};
