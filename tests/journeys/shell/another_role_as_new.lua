-- A role that another role played before it, in the same run of the game, finds every screen as a fresh start of the
-- game shows them to it: the same nodes, texts and states, and the same requests sent on the way in. Nothing here
-- names what a model keeps: whatever one keeps of the first role and shows or sends differs from the fresh start.
-- account: veteran
local home = require "home"
local ROYAL_CAKE, FEED, FEEDING = 400043, 113, 31

-- Every screen that a module opens, but the home page's, the login's and the missions', which need a dungeon.
local SCREENS = {2, 3, 5, 6, 7, 8, 11, 12, 13, 14, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34,
                 35, 37}

local function on_realm(name)
    wait "selectedServer"
    tap "selectedServer"
    tap("list/~" .. name)
    login()
end

-- What a screen shows, without what moves with the clock: where a node stands (the walkers, the floating stones) and
-- the time left on a countdown. The first role is played for longer than the fresh start, so these differ anyway.
local function shown()
    local lines = {}
    for line in tree():gmatch "[^\n]+" do
        line = line:gsub(" %(%-?%d+, %-?%d+%)", ""):gsub("%d+'%d+\"", "#'#\""):gsub("%d+:%d%d:%d%d", "#:#:#")
        lines[#lines + 1] = line
    end
    return lines
end

-- The home page's windows that no module opens, and how each closes.
local WINDOWS = {"line_up", "profile", "vip"}
local CLOSE = {
    line_up = {":HeroOnStageUI", function() tap_at(200, 130) end},
    profile = {":OtherInfoUI", function() tap ":OtherInfoUI/title/closeBtn" end},
    vip = {":VipPopLayer", function() tap ":VipPopLayer/closeButton" end},
}

local function tour()
    settle()
    advance(1)
    local seen = {home = {shown = shown(), sent = {}}}
    for _, window in ipairs(WINDOWS) do
        local before = #sent()
        home.open(window)
        wait(CLOSE[window][1])
        settle()
        advance(1)
        seen[window] = {shown = shown(), sent = {unpack(sent(), before + 1)}}
        CLOSE[window][2]()
        wait_gone(CLOSE[window][1])
    end
    for _, screen in ipairs(SCREENS) do
        local before = #sent()
        open(screen)
        settle()
        advance(1)
        seen[tostring(screen)] = {shown = shown(), sent = {unpack(sent(), before + 1)}}
        home.back()
    end
    return seen
end

-- The lines where the two differ, a few of them, for the message.
local function difference(fresh, after)
    local lines = {}
    for i = 1, math.max(#fresh, #after) do
        if fresh[i] ~= after[i] and #lines < 8 then
            lines[#lines + 1] = "  fresh start: " .. tostring(fresh[i]) .. "\n  after the other role: " .. tostring(after[i])
        end
    end
    return table.concat(lines, "\n")
end

if run() == 1 then
    -- The second role is made, poorer than the first, and the first is given what it feeds.
    on_realm "Emberfall"
    server("player", {level = 30, gold = 1234, diamond = 77})
    post(10026)
    on_realm "Dawnreach"
    server("grant", {items = {{id = ROYAL_CAKE, count = 1}}})
    restart()
elseif run() == 2 then
    -- Some screens have the server make something the first time they are opened, as the tavern's tasks: the second
    -- role has seen them all before either run looks.
    on_realm "Emberfall"
    tour()
    restart()
elseif run() == 3 then
    on_realm "Emberfall"
    remember("fresh", tour())
    restart()
else
    on_realm "Dawnreach"
    tour()
    open(FEEDING)
    wait "eatBtn"
    tap "eatBtn"
    expect(answer(FEED).crit_prob > 0, true, "the first role's crit chance")
    home.back()

    post(10026)
    on_realm "Emberfall"
    local fresh, after = recall "fresh", tour()
    local looked = {"home", unpack(WINDOWS)}
    for _, screen in ipairs(SCREENS) do looked[#looked + 1] = tostring(screen) end
    for _, screen in ipairs(looked) do
        local was, is = fresh[screen], after[screen]
        expect(is.sent, was.sent, "what screen " .. screen .. " sends")
        if table.concat(is.shown, "\n") ~= table.concat(was.shown, "\n") then
            error("screen " .. screen .. " shows the first role:\n" .. difference(was.shown, is.shown))
        end
    end
end
