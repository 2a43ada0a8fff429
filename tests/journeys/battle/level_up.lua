-- A win that brings the fourth level also opens a skill, which pops up over the result.
local battle = require "battle"
local campaign = require "campaign"
local SKILL_LIST = 89

login()
if run() == 1 then
    server("campaign", {cleared = {1}})
    local exp = server("player", {finish_guides = {21, 59, 60}, level = 4}).exp
    server("player", {level = 3})
    server("player", {exp = exp - 1})
    restart()
end
expect(player().level, 3)

campaign.enter(1)
if visible ":StoryLayerUI" then campaign.read_story() end
tap "mission2"
campaign.challenge "easy"
local asked = times_sent(SKILL_LIST)
expect(battle.finish(), "win")
expect({text "winPanel/lv", times_sent(SKILL_LIST)}, {"LV 4", asked + 1})
shot "battle-new-skill"

tap ":SkillShowUI/closeBtn"
wait_gone ":SkillShowUI"
shot "battle-level-up"
battle.leave()
