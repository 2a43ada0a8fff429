-- The header shows the stamina and energy that the server holds, and the home page the online reward's countdown as
-- the server counts it, when the clock jumps, as after a phone slept three days, and when the game starts again on
-- the moved clock, or comes back from the background; when the phone's clock is set back an hour, as when it is set
-- right, for the server's never goes back, or forward alone, which the server's does not follow; and after a login
-- at a server time past 2106, when times no longer fit in 32 bits, signed or not.
-- account: veteran
local home = require "home"
local BIT_31, BIT_32 = 2147483648, 4294967296
local ONLINE_STATUS = 163
local MINUTE, HOUR, DAY = 60, 3600, 86400

local function held()
    local me = server("player")
    return {me.stamina, me.energy}
end

local function expect_header(what)
    local stamina, energy = unpack(held())
    expect({player().stamina, player().energy}, {stamina, energy}, what)
    expect(text "stamina/progress/value", ("%d/%d"):format(stamina, answer(4).stamina_limit), what .. ": the header")
end

-- In whole seconds of the game's clock, which may read a second apart from the server's.
local function expect_countdown(what)
    if can_tap "awardsBox" then
        tap "awardsBox"
        advance(0.3)
    end
    local status = server("ask", {command = ONLINE_STATUS})
    expect(visible "onlineTimer", status.next_award_seq ~= 0, what .. ": an online reward to come")
    if status.next_award_seq == 0 then return end
    local left, shown = status.next_recv_remain_time, text "onlineTimer"
    if shown == localized "ActivitieReward_onlintTimeDone" then
        expect(left <= 1, true, what .. ": the countdown is done, and the server's has " .. left .. " s left")
        return
    end
    local hours, minutes, seconds = shown:match "^(%d+):(%d%d):(%d%d)$"
    local counted = tonumber(hours) * HOUR + tonumber(minutes) * MINUTE + tonumber(seconds)
    expect(math.abs(counted - left) <= 1, true, ("%s: the countdown shows %s, the server has %d s left"):format(
        what, shown, left))
end

-- The game's clock alone goes back: the server's never does, and refuses a skip back. (Where the driver has no word
-- for the game's clock alone, it cannot.)
local function set_the_phone_back(seconds)
    if not move_game_clock then return false end
    expect(skip_time(-seconds), false, "a skip back")
    move_game_clock(-seconds)
    return true
end

if run() == 1 then
    login()
    server("player", {stamina = 1, energy = 1})
    restart()
end

if run() == 2 then
    login()
    expect(held(), {1, 1})
    advance(1)
    expect_header "at the login"
    expect_countdown "at the login"

    skip_time(MINUTE)
    advance(1)
    expect_header "a minute later"
    expect_countdown "a minute later"

    if set_the_phone_back(HOUR) then
        advance(1)
        expect_header "the phone's clock set back an hour"
        expect_countdown "the phone's clock set back an hour"
        -- Set forward alone, by hand, and right again: the server's does not follow, and no time has passed.
        move_game_clock(2 * HOUR)
        advance(1)
        expect_header "the phone's clock set forward an hour alone"
        expect_countdown "the phone's clock set forward an hour alone"
        if can_tap "rewardsPanel" then tap "rewardsPanel" end
        advance(0.5)
        home.open "mail"
        advance(1)
        home.back()
        advance(1)
        expect_countdown "the phone's clock set forward an hour alone and the home page built again"
        move_game_clock(-HOUR)
        advance(1)
    end

    -- An hour on the online reward's wait is over, and stays over when the phone's clock is then set back an hour and
    -- the home page is built again.
    skip_time(HOUR)
    advance(1)
    expect_countdown "an hour later"
    if set_the_phone_back(HOUR) then
        if can_tap "rewardsPanel" then tap "rewardsPanel" end  -- the reward row closes
        advance(0.5)
        home.open "mail"
        advance(1)
        home.back()
        advance(1)
        expect_countdown "an hour later, the phone's clock set back an hour and the home page built again"
    end

    skip_time(3 * DAY)
    advance(1)
    expect_header "three days later"
    shot "header-after-three-days"
    restart()
end

if run() == 3 then
    login()
    advance(1)
    expect_header "started again three days later"
    expect_countdown "started again three days later"

    server("player", {stamina = 12, energy = 4})
    set_the_phone_back(HOUR)
    restart()
end

if run() == 4 then
    login()
    expect(held(), {12, 4})
    advance(1)
    expect_header "started again with the phone's clock set back an hour"
    expect_countdown "started again with the phone's clock set back an hour"

    -- In the background nothing ticks: the first frame back shows what came meanwhile.
    pause()
    skip_time(HOUR)
    resume()
    expect_header "back from an hour in the background"

    -- The phone's clock set by hand in the background, back after a sleep, and then forward alone: only the time
    -- passed counts, for the meters and the countdown alike.
    for _, away in ipairs {{HOUR, -HOUR, "an hour, the phone's clock set back an hour meanwhile"},
                           {MINUTE, HOUR, "a minute, the phone's clock set forward an hour alone meanwhile"}} do
        pause()
        skip_time(away[1])
        move_game_clock(away[2])
        resume()
        expect_header("back from " .. away[3])
        advance(1)
        expect_countdown("back from " .. away[3])
    end

    -- After the jump, which fills both meters.
    server("clock", {advance = BIT_32 + 1000 - server("clock", {advance = 0}).now})
    server("player", {stamina = 10, energy = 1})
    restart()
end

login()
expect(held()[1] < 20 and held()[2] < 10, true, "both meters well below their limits")
expect(server("clock", {advance = 0}).now > BIT_32, true, "the server's clock is past 2106")
expect(answer(4).last_calc_stamina_time > BIT_32, true)
advance(1)
expect_header "right after a login past 2106"
expect_countdown "right after a login past 2106"

