-- A player enters a dungeon far on, leaves the dungeons on the star ranking, logs out and starts a new role on another
-- realm. The newcomer's opening leads to the map and its first dungeon, not to where the first role left the screen.
local campaign = require "campaign"
local home = require "home"
local MAP, MISSIONS = 2, 36
local FAR_DUNGEON = 14

login()
if run() == 1 then
    server("player", {finish_guides = {21, 59, 60}})
    server("campaign", {cleared = {6 * (FAR_DUNGEON - 1)}})
    restart()
end
home.open "adventure"
wait ":InstanceItem"
advance(1)
tap(campaign.tile(FAR_DUNGEON))
wait ":MissionSelectUI"
advance(1)
if visible ":StoryLayerUI" then campaign.read_story() end
tap "title/closeBtn"
advance(0.2)
tap "ranklistInstance"
wait "myrankvalue"
post(10026)
wait "selectedServer"
tap "selectedServer"
tap "list/~Emberfall"
login()

home.follow_opening()
expect(module(), MAP)

wait ":InstanceItem"
expect(state("normalInstance").bright, false, "the map's tab is the one chosen")
advance(1)
shot "campaign-another-role"
tap_at(position("guideHand").x, position("guideHand").y)
wait ":MissionSelectUI"
expect(module(), MISSIONS)
