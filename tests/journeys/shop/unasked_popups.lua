-- Answers that the server pushes while no request of theirs is in flight open no pop-up and close none: a refused
-- status leaves its pop-up open, a charge ranking or its state opens nothing and asks for nothing, and the arena's
-- and the whack-a-mole's lists are kept without their windows opening.
-- account: veteran
local home = require "home"
local ONLINE, MONTH_CARD, FREE_MEAL, RANKING_STATE, RANKING = 163, 181, 183, 169, 227
local TOP_RANKING, PRESTIGE_AWARDS, MOLE_RANKING = 120, 121, 189

local function stays_open(reward, window, command, close)
    home.reward(reward)
    advance(0.6)
    wait(window)
    push(command, {ret = 1})
    advance(0.5)
    expect(count(window), 1)
    tap(close)
    wait_gone(window)
end

login()
-- The arena's Top 20 and exchange open on the player's taps only.
home.open "arena"
wait ":ArenaUI"
settle()
push(TOP_RANKING, {ret = 0, top_pvp_user = {}})
advance(1)
expect(count ":TopRankPanel", 0)
push(PRESTIGE_AWARDS, {ret = 0})
advance(1)
expect(count ":ExchangeUI", 0)
home.back()

-- The whack-a-mole's ranking likewise.
home.open "adventure"
tap "activityInstance"
tap ":ActivityInstancePage/#3"
settle()
push(MOLE_RANKING, {ret = 0, ranking = 3, bg_user = {}})
advance(1)
expect(count ":WhacAMoleRankUI", 0)
shot "mole-after-push"
home.back()

stays_open("tili", ":TiliAwardUI", FREE_MEAL, "closeBtn")
stays_open("yueka", ":MonthCardAwardUI", MONTH_CARD, "mainBackFrame/closeBtn")
stays_open("zaixianBtn", ":ActivitieRewardUI", ONLINE, "mainBackFrame_OnlineTime/closeBtn")

-- A ranking that nobody asked for, on the home page.
push(RANKING, {ret = 0})
advance(1)
expect(count ":ChargeActivityUI", 0)

-- Opened once by the player, the ranking does not come back on a pushed state.
home.reward "chongzhi"
wait ":ChargeActivityUI"
tap "rankingWindow/closeBtn"
wait_gone ":ChargeActivityUI"
local asked = times_sent(RANKING)
push(RANKING_STATE, {ret = 0, enable = true})
advance(1)
expect({times_sent(RANKING) - asked, count ":ChargeActivityUI"}, {0, 0})
push(RANKING_STATE, {ret = 0, enable = false})
advance(1)
expect({count ":ChargeActivityUI", count ":VNAlertView"}, {0, 0})
shot "home-after-pushes"
