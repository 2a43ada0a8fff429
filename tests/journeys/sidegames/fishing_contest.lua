-- Seats of a great fishery: one fought for from the action bubble and won, one under a shield, one taken meanwhile.
-- account: veteran
local home = require "home"
local battle = require "battle"
local fishing = require "fishing"
local STATE, CONTEST, RESULT = 81, 212, 213
local GREAT = fishing.GREAT

local function seat_of(index) return answer(STATE).fishing_seat[index + 1] end

local bring_into_view, reopen_great_fishery, tap_seat = fishing.bring_into_view, fishing.reopen_great_fishery,
    fishing.tap_seat

login()
home.open "fishing"
tap "changeButton"
tap("fishery" .. GREAT)
expect(request(STATE).fg_idx, GREAT)
tap "fishingItemButton"
advance(0.3)
tap "rod0"
tap "coverView"
advance(0.3)

-- Three seats held by others, arranged: the fifth for a fight, the sixth under a shield, the seventh to change hands.
-- The simulated players, the weakest first.
local figures = {}
for _, figure in ipairs(server("players").players) do
    if figure.simulated then figures[#figures + 1] = figure end
end
table.sort(figures, function(a, b) return a.level < b.level end)
local function other(n) return figures[n].user_id end
server("fishing", {fg_idx = GREAT, pos = 4, holder = other(2)})
server("fishing", {fg_idx = GREAT, pos = 5, holder = other(3), immune = 600})
server("fishing", {fg_idx = GREAT, pos = 6, holder = other(4)})
reopen_great_fishery()
expect(seat_of(4).user_id, other(2))
expect(seat_of(5).immune_time > 0, true)

bring_into_view(5)
advance(0.5)
expect(visible "shield", true, "a shielded holder shows the shield")
shot "fishing-great"

-- A shielded seat refuses the fight, and shows the shield again.
tap_seat(5)
expect(sent_by(function() tap ":VNAlertView/okButton" end), {CONTEST})
expect(answer(CONTEST).ret, 313)
expect(answer(CONTEST).fishing_seat.user_id, other(3))

-- A seat that changed hands meanwhile shows its real holder, and the bubble over the one who left goes with them.
server("fishing", {fg_idx = GREAT, pos = 6, holder = other(5)})
bring_into_view(6)
tap(other(4))
expect(count ":TavernCheckUserInfo", 1)
tap_seat(6)
expect(sent_by(function() tap ":VNAlertView/okButton" end), {CONTEST})
expect({answer(CONTEST).ret, answer(CONTEST).fishing_seat.user_id}, {311, other(5)})
expect(count(other(5)), 1, "the new holder's figure sits there")
expect({count(other(4)), count ":TavernCheckUserInfo"}, {0, 0})

-- The sword of the bubble over the fifth seat's holder starts the fight.
bring_into_view(4)
local offset = position "seat4"
tap(other(2))
shot "fishing-bubble"
-- Its first button shows who that is.
tap "Show"
wait ":OtherInfoUI"
tap "title/closeBtn"
wait_gone ":OtherInfoUI"
tap(other(2))
expect(sent_by(function() tap "Sword" end), {CONTEST})
expect(request(CONTEST).dest_user_id, tonumber(other(2)))
local result = battle.play()
expect(request(RESULT).dest_user_id, request(CONTEST).dest_user_id)
expect(result, "win")
expect(answer(RESULT).fishing_seat.user_id, tostring(player().id))
expect(module(), 16)
expect(position "seat4", offset, "the shore is where it was left")
advance(0.5)
expect(count(other(2)), 0, "the beaten holder has left")
expect(count(tostring(player().id)), 1)
shot "fishing-won"

-- Taken by somebody else while the player was away: the lake says so once.
server("fishing", {fg_idx = GREAT, pos = 4, holder = other(6)})
reopen_great_fishery()
expect(text ":VNAlertView/infoTextArea", localized("Fish_beatAlert"))
tap ":VNAlertView/okButton"
expect(count ":VNAlertView", 0)
