-- A veteran's battle at the end of the road so far: the intro, a swap, the panels at the sides, and the result.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local BATTLE, RESULT = 202, 203

login()
campaign.enter(12)
if visible ":StoryLayerUI" then campaign.read_story() end
tap "mission1"
campaign.challenge "easy"

wait ":BattleVS"
advance(0.9)
shot "battle-versus"
battle.begin()
expect(visible "TheBattleFor_HandAnimation", true)
shot "battle-stage"

local leader = text "leftHeroName"
tap "heroSlot2/#1"
expect({visible "TheBattleFor_HandAnimation", setting "isFristChangeHero"}, {false, "true"})
wait_until(function() return text "leftHeroName" ~= leader end, 3)
expect({can_tap "heroSlot1/#0", can_tap "heroSlot2/#1", text "bloodText1"}, {true, false, "100%"})

for number = 1, 3 do
    wait ":SkillPlay"
    advance(0.5)
    shot("battle-blow-" .. number)
    advance(0.7)
end

tap "leftAttBtn"
advance(0.3)
shot "battle-attributes"
tap "leftAttBtn"
advance(0.3)
local first_skill = position "leftSkillBg/:ImageView[2]"
tap_at(first_skill.x, first_skill.y)
advance(0.4)
shot "battle-skill-description"
tap ":SkillDescribeUI/closeBtn"

expect(battle.finish(), "win")
shot "battle-victory"
expect(text("rightBloodNumText"):match "^%d+", "0")
expect({times_sent(RESULT), request(RESULT).win, request(RESULT).random_factor}, {1, true, answer(BATTLE).random_factor})
battle.leave()
wait ":MissionSelectUI"
