-- The guide of the first fishing: the tackle hut, a rod bought and taken in hand, and a seat.
-- account: veteran
local home = require "home"
local FINISH_GUIDE, TAKE = 65, 82
local FISHING_GUIDE = 28

if run() == 1 then
    login()
    server("player", {reopen_guides = {FISHING_GUIDE}})
    server("fishing", {drop_rods = true})
    restart()
end

login()
home.open "fishing"
expect(answer(81) ~= nil, true)
expect(request(81).fg_idx, 1, "a newcomer starts at the pond")
wait ":BeginnerGuideUI"
shot "guide-fishing-hut"
tap "npcButton"
expect(module(), 7)
tap "place0"
tap "buyButton"
tap "closeButton"
expect(module(), 16, "the shop leads back to the lake")
wait ":BeginnerGuideUI"
shot "guide-fishing-bag"
tap "fishingItemButton"
advance(0.3)
tap "rod0"
tap "coverView"
advance(0.3)
shot "guide-fishing-seat"
expect(sent_by(function() tap "seat0" end), {TAKE})
tap ":VNAlertView/okButton"
shot "guide-fishing-end"
tap_at(320, 480)  -- the last word of the guide
settle()
wait_until(function() return times_sent(FINISH_GUIDE) > 0 end)
expect(request(FINISH_GUIDE).task_id, FISHING_GUIDE)
