-- Fills the line-up: the third place waits for the second, a chosen hero goes to fight, and the power follows.
local home = require "home"
local GORRAK, URSA = 9300001, 9300009
home.login_as_newcomer {level = 10}
if run() == 2 then
    server("grant", {heroes = {GORRAK, URSA}})
    restart()
end

-- Links are still locked: a tap on the link sign, even while the line-up is coming down, sounds and says so.
expect(home.tap_links_early(), {"sound_showLinkSkillPop", "sound_button"}, "a tap on the sign at 0.7 s")
for _, rule in ipairs(config "FunctionUnlockConfig") do
    if rule.ID == 14 then wait("=" .. rule.lockedAlert) end
end
advance(0.5)
shot "line-up-links-locked"
tap ":VNAlertView/:Button"
expect(module(), 33)
wait "heroFrameImage1"
advance(1)
shot "line-up"
expect(visible "heroFrameImage0/heroBlock", true)

tap "heroFrameImage2"
wait("=" .. localized "hero_2empty")
tap ":VNAlertView/:Button"
expect(visible "bagPanel", false, "no picker for the third place")

local before, power = times_sent(47), player().power
tap "heroFrameImage1"
advance(0.5)
expect(visible "selectBtn", false)
tap "heroCardFrame[2]"
wait "selectBtn"
shot "line-up-picker"
local sends = sent_by(function() tap "selectBtn" end)
expect(sends[1], 40)
expect(request(40).pos, 1)
expect(request(40).new_hero.pro_id, GORRAK)
expect(times_sent(47) > before, true, "the attributes are asked for again")
-- The same answer a second time, in the first one's celebration: the second takes the first one's place and goes after
-- its time, and taps reach the line-up.
push(40, answer(40))
advance(1.2)
expect(count "SkillAniriyaoshifajineng", 0, "celebrations still up")
expect(answer(40).hero.pos, 1)
wait_until(function() return player().power > power end)

-- The hero in the second place may not take the third.
tap "heroFrameImage2"
advance(0.5)
tap "heroCardFrame[2]"
wait("=" .. localized "hero_alreadyOnStage")
expect(visible "selectBtn", false)
tap "heroCardFrame[3]"
wait "selectBtn"
tap "selectBtn"
advance(1.2)
expect(request(40).pos, 2)
expect(answer(40).hero.pro_id, URSA)
shot "line-up-full"

-- The veil closes it, once its entrance has ended.
tap_at(320, 60)
advance(1)
expect(visible "mainBackImage", false)
expect(module(), 33)
