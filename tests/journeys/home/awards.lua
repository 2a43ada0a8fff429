-- Awards that the server gives for gift codes: the player climbs three levels, a stack grows, and the pop-up lists
-- each gain and then shows the new outfit; then a few hero shards, and a way to the wardrobe.
-- account: veteran
local home = require "home"
local items = require "items"
local BREAD_PLACE, GUIDE_AWARD_CLOSED, AWARD_CLOSED, SINGLE_PVP, WARDROBE = 1016, 16020, 18002, 27, 25

if run() == 1 then
    login()
    local bread = server("player").bag.items[tostring(BREAD_PLACE)]
    bread.count = 3
    server("player", {level = 1, exp = 0, gold = 1000, patch = {bag = {items = {[tostring(BREAD_PLACE)] = bread}}}})
    restart()
end

local function redeem(code)
    if not visible ":OptionUI" then
        home.open "profile"
        tap "showOptionBtn"
        advance(0.5)
    end
    tap "CDkeyBtn"
    tap "cdkeyInputBack"
    type_text(code)
    tap "cdkeyOkBtn"
    wait ":AwardPopUI"
    advance(1)
end

login()
expect({player().level, player().gold, items.at(BREAD_PLACE).overlap_count}, {1, 1000, 3})
redeem "treasure"
shot "award-popup-list"

expect({player().level, player().gold, player().exp}, {4, 1100, 300})
expect(items.at(BREAD_PLACE).overlap_count, 5)
-- Four rows of 90, 95 apart, in a list that stops growing at 323.
expect(text ":AwardPopUI/list", "Gold×100Trail Bread×2Restores 15 stamina.2Militia Cap×1Handed out at the village gate.LV1"
    .. "Wick×1Has set fire to only two libraries.")
expect(state(":AwardPopUI/list").height, 323)

-- The first tap shows the new outfit, on the figure; the second closes the pop-up.
local closed, guided = posted(AWARD_CLOSED), posted(GUIDE_AWARD_CLOSED)
tap_at(320, 120)
advance(0.5)
expect({visible ":AwardPopUI/list", text "Label_76", count "avatarBackground/avatar/:AvatarBoy"},
    {false, "Oracle outfit", 1})
expect(posted(AWARD_CLOSED), closed)
shot "award-popup-outfit"

tap_at(320, 120)
advance(0.5)
expect({count ":AwardPopUI", posted(AWARD_CLOSED), posted(GUIDE_AWARD_CLOSED)}, {0, closed + 1, guided + 1})

-- The code's answer restates the VIP level, which sets the stamina limit from the new level's row and the VIP bonus.
local limit = config("userGrowUpToJson")["4"].total_stamina + config("VIPConfig")[player().vip + 1].extraMaxEnergy
expect(text "stamina/progress/value", player().stamina .. "/" .. limit)

-- Hero shards are drawn as the hero's half picture with the shard mark and the count gained.
redeem "shards"
expect({text ":AwardPopUI/list", state(":AwardPopUI/list").height}, {"Gorrak Shard×3Collect 10 and Gorrak joins you.3", 90})
shot "award-popup-shards"

-- The wardrobe button only notes where to go once the player has left: no screen changes, and nothing is announced.
tap_at(320, 120)
expect(text "Label_76", "Royal outfit")
closed, guided = posted(AWARD_CLOSED), posted(GUIDE_AWARD_CLOSED)
local screen_before = module()
tap "gotoChange"
expect({count ":AwardPopUI", module(), posted(AWARD_CLOSED), posted(GUIDE_AWARD_CLOSED)},
    {0, screen_before, closed, guided})

-- It takes the player there on the way into single PVP.
tap ":OptionUI/closeButton"
tap "title/closeBtn"
wait_gone ":OtherInfoUI"
open(SINGLE_PVP)
wait_until(function() return module() == WARDROBE end)
