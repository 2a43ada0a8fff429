-- Takes bounties from the board, meets their conditions, claims one and gives another up.
-- account: veteran
local home = require "home"
local LIST, CLAIM, START, GIVE_UP = 55, 56, 131, 161

login()
home.open "tavern"
tap "stillinPanel/rewardBtn"
wait "bountyCard0"
advance(0.5)
expect(#answer(LIST).task, 4)
shot "tavern-bounty-board"

-- The first one: ten minutes of play is one of its conditions.
tap "startBtn"
expect(request(START).seq_id, answer(LIST).task[1].seq_id)
expect(visible "awardBtn", true)
expect(can_tap "awardBtn", false)
tap "showBtn"
advance(0.5)
expect(visible "bountyCard0", false)
expect(visible "rewardPanel", true)
expect(text "rewardNameLabel", "No.0101")
shot "tavern-bounty-running"
-- The server counts the minutes and pushes each count, which arrives in real time.
for _ = 1, 10 do skip_time(60); advance(0.1) end
wait_until(function() return text "taskNum_3" == "10/10m" end)
advance(2)
expect(text "taskNum_3", "10/10m")
expect(visible "doneImage_3", true)
shot "tavern-bounty-progress"

-- The second comes back to the board when claimed. Starting it drops the first, after asking.
tap "stillinPanel/rewardBtn"
wait "bountyCard1"
advance(0.5)
tap "bountyCard1"
expect(visible "startBtn", true)
tap "startBtn"
tap ":VNAlertView/okButton"
expect(request(START).seq_id, answer(LIST).task[2].seq_id)
tap "showBtn"
advance(0.5)
for _ = 1, 10 do skip_time(60); advance(0.1) end
wait_until(function() return visible "stillinPanel/rewardBtn/:ImageView" end)
advance(1)
shot "tavern-bounty-done"
advance(3)
expect(visible "stillinPanel/rewardBtn/:ImageView", true)

tap "stillinPanel/rewardBtn"
wait "bountyCard1"
advance(0.5)
expect(can_tap "awardBtn", true)
tap "awardBtn"
expect(answer(CLAIM).del, false)
expect(visible "bountyCard1", true)
expect(visible "startBtn", true)

-- The third leaves the board when given up.
tap "bountyCard2"
local given_up = answer(LIST).task[3].seq_id
tap "cancelBtn"
tap ":VNAlertView/okButton"
expect(answer(GIVE_UP).seq_id, given_up)
expect(visible "bountyCard3", false)
shot "tavern-bounty-after"
tap_at(60, 600)
advance(0.5)
expect(visible "bountyCard0", false)

-- The board's other way in, which no button takes: the scene controller opens it as a module screen of its own, and
-- it slides out the same.
open(14)
wait "bountyCard0"
advance(1)
expect(module(), 14)
tap_at(60, 600)
advance(0.5)
expect(visible "bountyCard0", false)
