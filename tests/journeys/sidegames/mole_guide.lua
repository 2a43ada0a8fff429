-- The guide to the mole garden: the challenges hold still while it points at the garden, the help opens by itself, and
-- the first game ends on the award.
-- account: veteran
local home = require "home"
local MOLE_GUIDE, TRIGGER_BASE, FREEZE, THAW = 55, 40000, 17004, 17005

if run() == 1 then
    login()
    server("player", {reopen_guides = {MOLE_GUIDE}})
    restart()
end

login()
post(TRIGGER_BASE + MOLE_GUIDE, TRIGGER_BASE + MOLE_GUIDE)  -- as the card of the garden does
wait ":BeginnerGuideUI"
shot "guide-mole-card"
tap_at(320, 480)
settle()
home.open "adventure"
tap "activityInstance"
advance(0.5)
shot "guide-mole-challenges"
expect({posted(FREEZE), posted(THAW)}, {1, 0})
local banner = position ":ActivityInstancePage/#3"
drag(6, 400, 6, 600, 0.1)
advance(0.5)
expect(position ":ActivityInstancePage/#3", banner, "the garden's banner stays under the hand")
tap ":ActivityInstancePage/#3"
expect(posted(THAW), 1)
expect(visible "helpPanel", true, "the help opens while the guide runs")
shot "guide-mole-help"
tap "helpPanel"
expect(visible "helpPanel", false)
tap "beginBtn"
wait_until(function() return times_sent(193) > 0 end, 70)
settle()
expect({visible "gameOverPanel", can_tap "againBtn", visible "awardLight"}, {true, false, true},
       "a guided game leads to the award, not to another game")
