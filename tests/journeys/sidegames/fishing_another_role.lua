-- A player's seat contest on the great fishery is refused, and they log out and start a new role on another realm.
-- The newcomer's first pond is at its first seats, where the fishing guide points, and not where the first role was.
-- account: veteran
local fishing = require "fishing"
local home = require "home"
local STATE, CONTEST = 81, 212
local GREAT, SEAT, FISHING_GUIDE = fishing.GREAT, 5, 28

login()
home.open "fishing"
tap "changeButton"
tap("fishery" .. GREAT)
local figures = {}
for _, figure in ipairs(server("players").players) do
    if figure.simulated then figures[#figures + 1] = figure end
end
table.sort(figures, function(a, b) return a.level < b.level end)
server("fishing", {fg_idx = GREAT, pos = SEAT, holder = figures[3].user_id, immune = 600})
fishing.reopen_great_fishery()
fishing.bring_into_view(SEAT)
fishing.tap_seat(SEAT)
expect(sent_by(function() tap ":VNAlertView/okButton" end), {CONTEST})
expect(answer(CONTEST).ret ~= 0, true, "the contest is refused")
home.back "backButton"

post(10026)
wait "selectedServer"
tap "selectedServer"
tap "list/~Emberfall"
login()
-- The new role has not fished yet: it comes back as one who has never been to the lake.
local newcomer = player().id
server("player", {reopen_guides = {FISHING_GUIDE}})
server("fishing", {drop_rods = true})
post(10026)
wait "selectedServer"
login()
expect(player().id, newcomer)
home.open "fishing"
expect(request(STATE).fg_idx, 1, "a newcomer starts at the pond")
wait ":BeginnerGuideUI"
advance(0.5)
expect(position("npcButton").x, position("guideHand").x, "the hut is under the guide's hand")
tap "npcButton"
expect(module(), 7)
