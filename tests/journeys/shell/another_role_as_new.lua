-- A role that another role played before it, in the same run of the game, finds every screen as a fresh start of the
-- game shows them to it: the same nodes, places, texts and states, and the same requests, bodies and all, sent on the
-- way in, the login page's among them. The first role feeds, fights a mission, claims an award, draws a card, fishes a
-- round at a fishery that the other has not chosen, and leaves a mole game running first. Nothing here names what a
-- model keeps: whatever one keeps of the first role and shows or sends differs from the fresh start.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local home = require "home"
local seen = require "seen"
local ROYAL_CAKE, FEED, FEEDING, BEGIN_MOLES = 400043, 113, 31, 192
local DRAW, FISHERY_STATE, TAKE_SEAT, STOP_FISHING, REED_ROD = 99, 81, 82, 85, 400020

-- Every screen that a module opens, but the home page's, the login's and the missions', which is reached from the map.
-- The login page is compared as it stands once the realm is chosen, and with it what the login sends.
local SCREENS = {2, 3, 5, 6, 7, 8, 11, 12, 13, 14, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34,
                 35, 37}

-- Logs in on a realm; gives what the login page showed once the realm was chosen, and what the login sent until the
-- home page was in.
local function on_realm(name)
    wait "selectedServer"
    tap "selectedServer"
    tap("list/~" .. name)
    advance(1)
    local page, before = seen.shown(), #sent()
    login()
    settle()
    return {shown = page, sent = seen.sent_since(before)}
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
    local screens = {home = {shown = seen.shown(), sent = {}}}
    for _, window in ipairs(WINDOWS) do
        local before = #sent()
        home.open(window)
        wait(CLOSE[window][1])
        settle()
        advance(1)
        screens[window] = {shown = seen.shown(), sent = seen.sent_since(before)}
        CLOSE[window][2]()
        wait_gone(CLOSE[window][1])
    end
    for _, screen in ipairs(SCREENS) do
        local before = #sent()
        open(screen)
        settle()
        advance(1)
        screens[tostring(screen)] = {shown = seen.shown(), sent = seen.sent_since(before)}
        home.back()
    end
    -- The missions page, of the first dungeon in view that is open.
    local before = #sent()
    campaign.enter_first_open()
    if visible ":StoryLayerUI" then campaign.read_story() end
    settle()
    advance(1)
    screens.missions = {shown = seen.shown(), sent = seen.sent_since(before)}
    home.back()
    return screens
end

if run() == 1 then
    -- The second role is made, poorer than the first, and the first is given what it feeds.
    on_realm "Emberfall"
    server("player", {level = 30, gold = 1234, diamond = 77})
    post(10026)
    on_realm "Dawnreach"
    server("grant", {items = {{id = ROYAL_CAKE, count = 1}}})
    server("grant", {diamond = 6000})
    restart()
elseif run() == 2 then
    -- Some screens have the server make something the first time they are opened, as the tavern's tasks: the second
    -- role has seen them all before either run looks.
    on_realm "Emberfall"
    tour()
    restart()
elseif run() == 3 then
    local login_page = on_realm "Emberfall"
    local fresh = tour()
    fresh.login = login_page
    remember("fresh", fresh)
    restart()
else
    on_realm "Dawnreach"
    tour()
    open(FEEDING)
    wait "eatBtn"
    tap "eatBtn"
    expect(answer(FEED).crit_prob > 0, true, "the first role's crit chance")
    home.back()

    -- It fights a mission, claims a level award and begins a mole game, which it leaves for the other role.
    campaign.enter(12)
    if visible ":StoryLayerUI" then campaign.read_story() end
    tap "mission1"
    tap "btn1"
    battle.finish()
    battle.leave()
    home.back()
    home.reward "dengjiBtn"
    advance(0.6)
    tap "award4/recieveBtn"
    home.close_award()
    tap_at(320, 40)
    wait_gone ":ActivitieRewardUI"
    tap_at(320, 520)  -- folds the reward row
    advance(0.3)
    home.open "adventure"
    advance(0.5)
    if can_tap "activityInstance" then tap "activityInstance" end
    tap ":ActivityInstancePage/#3"
    tap "beginBtn"
    advance(1)
    expect(answer(BEGIN_MOLES).token ~= nil, true, "the first role's mole game")
    home.back()

    -- It draws one card at the shop's altar, and watches the show to its end.
    home.open_altar()
    tap "callOneBtn"
    expect(answer(DRAW).ret, 0, "the first role's draw")
    for _ = 1, 200 do
        advance(0.25)
        if can_tap "closeHeroPanelBtn" then
            advance(2.2)
            tap "closeHeroPanelBtn"
        elseif count "cardBg/:Label" == 1 then
            advance(1)
            if not can_tap "closeHeroPanelBtn" then break end
        end
    end
    tap "closeCallAgainBtn"
    advance(0.5)
    home.back()

    -- It fishes a round at the second fishery with a rod in hand, gets up and takes the bill.
    server("fishing", {rod = REED_ROD, count = 1, duration = 60})
    home.open "fishing"
    tap "changeButton"
    advance(1)
    tap "fishery2"
    expect(request(FISHERY_STATE).fg_idx, 2, "the first role's fishery")
    local seat
    for index, place in ipairs(answer(FISHERY_STATE).fishing_seat) do
        if place.empty and index <= 3 and not seat then seat = "seat" .. (index - 1) end
    end
    expect(sent_by(function() tap(assert(seat, "one of the first seats is free")) end), {TAKE_SEAT})
    tap ":VNAlertView/okButton"
    advance(65)
    tap_at(40, 470)  -- the shore left of the first seat
    settle()
    expect(sent_by(function() tap ":VNAlertView/okButton" end), {STOP_FISHING})
    advance(1)
    home.back "backButton"
    home.open "fishing"
    wait ":FishAwardUI"
    advance(1)
    tap "okButton"
    home.back "backButton"

    post(10026)
    local login_page = on_realm "Emberfall"
    local after = tour()
    after.login = login_page
    local looked = {"login", "home", "missions", unpack(WINDOWS)}
    for _, screen in ipairs(SCREENS) do looked[#looked + 1] = tostring(screen) end
    seen.compare(recall "fresh", after, looked)
end
