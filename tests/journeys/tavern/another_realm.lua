-- A player runs a bounty that asks for a word in the world chat, scrolls the tavern's map, logs out (profile, options,
-- account) and plays a role on another realm, and comes back. Each role finds its tavern's task panel, its map's
-- place and its world lines as a fresh start of the game shows them: the other realm's role runs no bounty and its map
-- is where a first visit finds it, and the first one's bounty is still on its panel.
-- account: veteran
local home = require "home"
local SEND_CHAT = 24
local FIRST, OTHER = "Dawnreach", "Emberfall"  -- a first start chooses the newest realm

local function log_out()
    home.open "profile"
    tap "showOptionBtn"
    advance(0.6)
    tap "userCenterBtn"
    wait "selectedServer"
end

local function enter(realm)
    tap "selectedServer"
    tap("list/~" .. realm)
    login()
end

-- What the role finds: the tavern's task panel with its hint, where the map stands, and, when asked, whether a world
-- line counts for a bounty. A line that counts meets the condition, so only the last look at a role sends one. With
-- `scroll`, the player leaves the map elsewhere.
local function look(shot_name, with_a_line, scroll)
    home.open "tavern"
    advance(1)
    local seen = {bounty = visible "rewardPanel", map = math.floor(position("TavernMap/exitBtn").x)}
    if seen.bounty then
        seen.name, seen.hint = text "rewardNameLabel", text "hint"
    end
    shot(shot_name)
    if scroll then
        drag(500, 600, 100, 600)
        advance(1)
        expect(math.floor(position("TavernMap/exitBtn").x) < seen.map, true, "the map has moved")
    end
    home.back()
    if with_a_line then
        advance(3)  -- one line in so many seconds
        tap "inputContainer"
        type_text "Hello\n"
        seen.counts_for_bounty = request(SEND_CHAT).doing_chat_task == true
    end
    return seen
end

if run() == 1 then
    -- The first role takes the board's first bounty, whose first condition is a word in the world chat.
    login()
    home.open "tavern"
    tap "stillinPanel/rewardBtn"
    wait "bountyCard0"
    advance(0.5)
    tap "startBtn"
    tap "showBtn"
    advance(0.5)
    expect(text "rewardNameLabel", "No.0101")
    home.back()

    -- The second is a new role on another realm, as far on as the first.
    log_out()
    enter(OTHER)
    restart()
end

if run() == 2 then
    -- A fresh start on the first role's realm, and then the way to the other.
    wait("selectedServer", 60)
    enter(FIRST)
    local first = look("another-realm-first-fresh", false, true)
    expect({first.name, first.hint}, {"No.0101", 'Say "Cheers" in the world chat.'}, "the first role's bounty")
    remember("first", first)
    log_out()
    enter(OTHER)
    remember("other after the first", look("another-realm-other-after", true))
    restart()
end

-- A fresh start on the other realm, and then the way back: each role as a fresh start found it.
wait("selectedServer", 60)
enter(OTHER)
local other = look("another-realm-other-fresh", true, true)
expect({other.bounty, other.counts_for_bounty}, {false, false}, "the second role runs no bounty")
expect(recall "other after the first", other, "the second role, after the first")
log_out()
enter(FIRST)
local back = look("another-realm-first-back", true)
expect(back.counts_for_bounty, true, "the first role's line counts for its own bounty")
back.counts_for_bounty = nil
expect(back, recall "first", "the first role, back from the other realm")
