-- Takes part in the tavern brawl, pages through its list, looks at a prize box, challenges a rival from the list,
-- and claims the prize once the brawl has ended.
-- account: veteran
local home = require "home"
local battle = require "battle"
local STATE, JOIN, ROBS_TODAY, YESTERDAY, EXCHANGE, CHALLENGE, RESULT = 233, 234, 235, 237, 238, 210, 211
local TAKING_IN, FIGHTING, ENDED, NOT_OPEN = 2, 3, 1, 4

login()
home.open "tavern"
wait "nowFloor"

local function open_brawl(closed)
    drag(500, 600, 100, 600)
    advance(1.5)
    tap "TavernMap/pvpopenBtn"
    if closed then return end
    wait "brawlWindow"
    advance(0.5)
end

-- Not open: the tavern says so, and the brawl closes at once.
server("brawl", {state = NOT_OPEN})
open_brawl(true)
wait ":VNAlertView"
expect(text ":VNAlertView/~opens soon" ~= "", true)
expect(visible "brawlWindow", false)
tap ":VNAlertView/okButton"

-- Taking part.
server("brawl", {state = TAKING_IN})
drag(100, 600, 500, 600)
open_brawl()
expect(request(STATE), {start_pos = 0, end_pos = 9, user_id = request(STATE).user_id})
expect(text "bottom/Ranking", localized "ActivitieCharge_noRank")
shot "tavern-brawl-taking-in"
local gold = player().gold
tap "bottom/takein"
advance(0.5)
shot "tavern-brawl-take-in"
tap "takeinBtn"
tap ":VNAlertView/okButton"
expect(request(JOIN).apply_mode, 1)
expect(player().gold, gold - config("PvpTavern").normal_cost)
wait_gone "brawlWindow"

-- Fighting: the list goes on a page at a time as it is scrolled to its top.
server("brawl", {state = FIGHTING})
open_brawl()
expect(visible "bottom/takein", false)
expect(text "bottom/Ranking" ~= localized "ActivitieCharge_noRank", true)
shot "tavern-brawl-fighting"
drag(320, 650, 320, 300)
advance(1)
expect(request(STATE).start_pos, 10)
expect(request(STATE).end_pos, 19)

-- A prize box lists what it holds: the first three places, at the foot of the list.
for _ = 1, 4 do drag(320, 300, 320, 700, 0.2) end
advance(2)
tap "ScrollView_730/boxes"
wait "drops"
advance(0.3)
shot "tavern-brawl-prize"
tap_at(320, 40)
advance(0.3)

-- No one has robbed the player yet.
tap "bottom/rob"
wait "recordWindow"
advance(0.3)
expect(times_sent(ROBS_TODAY), 1)
expect(visible "norecord", true)
shot "tavern-brawl-robbed-by"
tap_at(320, 20)
advance(0.3)

-- A challenge from the list is a brawl battle, and a won one shows what it took.
tap "ScrollView_730/challengeBtn"
tap ":VNAlertView/okButton"
expect(request(CHALLENGE) ~= nil, true)
battle.begin()
local outcome = battle.finish()
expect(request(RESULT).battle_type, 7)
battle.leave()
if outcome == "win" then
    wait ":VNAlertView"
    shot "tavern-brawl-won"
    tap ":VNAlertView/okButton"
end
wait "nowFloor"

-- Rivals rob the player while the brawl fights; a record of today can be answered with a revenge.
server("brawl", {credits = 500})
for _ = 1, 6 do skip_time(600); advance(0.1) end
open_brawl()
tap "bottom/rob"
wait "recordWindow"
advance(0.5)
expect(#answer(ROBS_TODAY).brawl_user > 0, true)
expect(visible "norecord", false)
shot "tavern-brawl-robbed"
tap "revengeBtn"
battle.begin()
battle.finish()
expect(request(RESULT).battle_type, 8)
battle.leave()
if visible ":VNAlertView" then tap ":VNAlertView/okButton" end
wait "nowFloor"
advance(1)
-- A lost battle leaves both screens open.
if visible "recordWindow" then tap_at(320, 20); advance(0.3) end
if visible "brawlWindow" then tap "title/closeBtn"; advance(0.3) end

-- Yesterday's final list.
open_brawl()
tap "mulBtns/YesterdayHonor"
advance(0.5)
expect(times_sent(YESTERDAY), 1)
expect(can_tap "mulBtns/YesterdayHonor", false)
tap "title/closeBtn"

-- Ended: the prize, once.
server("brawl", {state = ENDED})
open_brawl()
tap "bottom/changeReward"
expect(times_sent(EXCHANGE), 1)
wait ":AwardPopUI"
shot "tavern-brawl-prize-won"
