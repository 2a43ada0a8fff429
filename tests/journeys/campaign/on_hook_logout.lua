-- A player logs out while a mission repeats on its own. Logged in again, their battles wait for them, and end on
-- their own panels: the repetition ended with the session.
local battle = require "battle"
local campaign = require "campaign"

login()
if run() == 1 then
    server("player", {finish_guides = {21, 59, 60, 43, 44, 45}, stamina = 60})
    server("campaign", {cleared = {6, 6, 6}})
    restart()
end
campaign.enter(1)
if visible ":StoryLayerUI" then campaign.read_story() end
tap "profession/btn1"
tap "difficultyBtn"
wait(":BattleScene", 60)
advance(1)
post(10026)
wait "selectedServer"
login()

campaign.enter(2)
if visible ":StoryLayerUI" then campaign.read_story() end
campaign.challenge "easy"
expect(battle.play(), "win", "the battle's outcome")
expect(count ":OnHookUI", 0)
