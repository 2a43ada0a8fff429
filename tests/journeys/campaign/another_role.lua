-- A player enters a dungeon far on and leaves the dungeons on the star ranking. Logged in again, they find the screen
-- as they left it; a new role on another realm does not: its opening leads to the map and its first dungeon.
local campaign = require "campaign"
local home = require "home"
local MAP, MISSIONS = 2, 36
local FAR_DUNGEON = 14  -- a page before the newest: the map opens on the newest one's page

login()
if run() == 1 then
    server("player", {finish_guides = {21, 59, 60, 43, 44, 45}})
    server("campaign", {cleared = {6 * 19}})
    restart()
end
home.open "adventure"
wait ":InstanceItem"
advance(1)
drag(6, 400, 6, 250, 0.1)  -- along the left edge, clear of the tiles, to the page before
advance(0.5)
tap(campaign.tile(FAR_DUNGEON))
wait ":MissionSelectUI"
advance(1)
if visible ":StoryLayerUI" then campaign.read_story() end
tap "title/closeBtn"
advance(0.2)

-- The same role, logged in again, finds the screen as it left it: on the page of the dungeon last entered, and then
-- on the tab last chosen.
local function log_in_again()
    post(10026)
    wait "selectedServer"
    login()
    home.open "adventure"
end
log_in_again()
wait ":InstanceItem"
advance(1)
expect(can_tap(campaign.tile(FAR_DUNGEON)), true, "the dungeon last entered is in view")
tap "ranklistInstance"
wait "myrankvalue"
log_in_again()
wait "myrankvalue"
expect(state("ranklistInstance").bright, false, "the ranking's tab is the one chosen")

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
