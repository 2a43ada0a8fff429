-- A bounty that asks for challenges in the tavern counts one only once the player is back from the battle.
-- account: veteran
local home = require "home"
local battle = require "battle"
local LIST, START, ENTER, CHALLENGE = 55, 131, 36, 210

login()
home.open "tavern"
wait "nowFloor"
tap "stillinPanel/rewardBtn"
wait "bountyCard2"
advance(0.5)
tap "bountyCard2"
expect(text "conditionsScrollView/~Tavern brawler", "Tavern brawler:Challenge two players in the tavern.")
tap "startBtn"
expect(request(START).seq_id, answer(LIST).task[3].seq_id)
tap "showBtn"
wait_gone "bountyCard0"
expect(text "taskNum_2", "0/2")

-- The first one in view whose bubble is clear of the buttons at the bottom.
local rival
for _, figure in ipairs(answer(ENTER).avatar) do
    local plate = "=" .. figure.nick_name
    local at = figure.nick_name ~= player().name and visible(plate) and position(plate)
    if not rival and at and at.x > 60 and at.x < 580 and at.y > 300 and at.y < 850 then rival = figure end
end
tap("=" .. rival.nick_name)
advance(0.3)
tap "Sword"
expect(request(CHALLENGE).dest_user_id, rival.user_id)
battle.begin()
battle.finish()
local told = posted(11404)
advance(1)
expect(posted(11404), told, "the progress waits while the player is away from the tavern")
battle.leave()
wait "nowFloor"
advance(1)
expect(posted(11404) > told, true)
expect(text "taskNum_2", "1/2")
shot "tavern-bounty-challenge"
