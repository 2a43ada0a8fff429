-- The map's pages and tabs, the star ranking, and the way from a drop to its details.
-- account: veteran
local campaign = require "campaign"
local home = require "home"
local RANKING, REFRESH, LOCK_MAP, UNLOCK_MAP, FREEZE, THAW = 126, 10520, 17001, 17002, 17004, 17005

local function arrows() return {visible "upArrow", visible "downArrow"} end
-- Along the left edge, clear of the tiles: a drag that the locked pages leave alone would tap the tile under it.
local function flick(distance)
    drag(6, 400, 6, 400 + distance, 0.1)
    advance(0.5)
end

login()
home.open "adventure"
advance(0.2)
shot "campaign-map"
expect(can_tap(campaign.tile(12)), true, "it opens on the page of the newest dungeon")
expect({text(campaign.tile(12) .. "/starsWon"), text(campaign.tile(12) .. "/starsPossible")}, {"3", "18"})
expect(arrows(), {true, true})

flick(150)
expect(campaign.is_open(13), false)
flick(-150)
post(LOCK_MAP)
flick(-150)
expect(arrows(), {true, true}, "a guide can lock the pages")
post(UNLOCK_MAP)
flick(-150)
expect(arrows(), {false, true})

tap(campaign.tile(4))
tap "mission6"
advance(0.6)
shot "campaign-missions-boss"
drag(400, 700, 620, 700, 0.1)
advance(0.6)
expect(text("detail/name"):sub(1, 3), "4-5", "a swipe turns the monster's card")
tap "title/closeBtn"
advance(0.2)
expect(can_tap(campaign.tile(4)), true, "it comes back to the page of that dungeon")

tap "activityInstance"
shot "campaign-challenges"
expect(arrows(), {false, false})
post(LOCK_MAP)
local banner = position ":ActivityInstancePage/#1"
post(FREEZE)
flick(150)
expect(position ":ActivityInstancePage/#1", banner)
post(THAW)
expect(position ":ActivityInstancePage/#1", banner)

local refreshes = posted(REFRESH)
expect(sent_by(function() tap "ranklistInstance" end), {RANKING})
expect(posted(REFRESH), refreshes + 1)
advance(0.3)
shot "campaign-ranking"
expect({text "myrankvalue", text "mystarnum"}, {tostring(answer(RANKING).ranking + 1), "138"})
expect(text ":TopStarRankCell/name", answer(RANKING).top_dungeon_user[1].nick_name)
-- The list clips its rows, and hides none of them.
expect(count ":TopStarRankCell", #answer(RANKING).top_dungeon_user)

home.back "closeBtn"
campaign.enter(4)
tap "dorplist/:ImageView"
wait ":EquipDetailPopUpUI"
