-- Steps in the graded arena.
local arena = {}

-- Taps the search, and lets the rivals come in.
function arena.search()
    tap "content"
    advance(3.4)
    settle()
    advance(3)
    settle()
end

-- From the home page to the arena, with rivals found to challenge.
function arena.find_rivals()
    tap "guildBtn"
    wait ":ArenaUI"
    settle()
    arena.search()
end

return arena
