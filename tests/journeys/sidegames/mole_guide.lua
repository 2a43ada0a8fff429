-- The guide to the mole garden: the help opens by itself, and the first game ends on the award.
-- account: veteran
local home = require "home"
local MOLE_GUIDE, TRIGGER_BASE = 55, 40000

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
tap ":ActivityInstancePage/#3"
expect(visible "helpPanel", true, "the help opens while the guide runs")
shot "guide-mole-help"
tap "helpPanel"
expect(visible "helpPanel", false)
tap "beginBtn"
wait_until(function() return times_sent(193) > 0 end, 70)
settle()
expect({visible "gameOverPanel", can_tap "againBtn", visible "awardLight"}, {true, false, true},
       "a guided game leads to the award, not to another game")
