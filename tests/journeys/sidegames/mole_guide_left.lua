-- Leaving the mole garden before the first game ends its guide, so that the next guide can start.
-- account: veteran
local home = require "home"
local MOLE_GUIDE, RESEARCH_GUIDE, TRIGGER_BASE = 55, 24, 40000

if run() == 1 then
    login()
    server("player", {reopen_guides = {MOLE_GUIDE, RESEARCH_GUIDE}})
    restart()
end

login()
post(TRIGGER_BASE + MOLE_GUIDE, TRIGGER_BASE + MOLE_GUIDE)  -- as the card of the garden does
wait ":BeginnerGuideUI"
tap_at(320, 480)
settle()
home.open "adventure"
tap "activityInstance"
advance(0.5)
tap ":ActivityInstancePage/#3"
tap "helpPanel"
tap "closeBtn"
advance(1)
expect(count ":BeginnerGuideUI", 0, "the garden's guide, after the garden")
tap "closeBtn"
wait "maoxianBtn"
home.open "research"
wait "~Brew experience potion"
