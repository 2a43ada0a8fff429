-- Reaching level 5 in a fight opens the skills. Their screen then shows how a skill goes onto a hero, and cannot be
-- left until that is done.
local campaign = require "campaign"
local home = require "home"
local MOVE, SKILL_SCREEN, CLOSE_SKILLS = 91, 5, 10611

login()
if run() == 1 then
    server("player", {level = 4, finish_guides = {21, 59, 60}})
    server("player", {exp = 419})
    server("campaign", {cleared = {1}})
    restart()
    return
end

home.dismiss_notices()
campaign.enter(1)
campaign.win "easy"
expect(player().level, 5)
wait ":NewFunctionUnlockPopView"
advance(3)  -- past the drop's notice
shot "guide-skills-unlocked"
home.dismiss_notices()
home.back()
home.dismiss_notices()

home.open "skills"
wait "~Skills wait in bottles"
shot "guide-skills"
post(CLOSE_SKILLS)
advance(0.5)
expect(module(), SKILL_SCREEN, "the screen is kept while the guide runs")
tap "nextButton"

wait "guideHand"
advance(0.5)
shot "guide-skills-drag"
-- Below its icon the bottle takes the touch itself.
local bottle = position "skillBottle[1]/bottleImage"
tap_at(bottle.x, bottle.y - 44)
advance(0.3)
expect(count ":SkillUpgradeUI", 0, "a bottle's details while the guide runs")
drag_onto("skillBottle[1]/playerHave", "skill2")
expect(request(MOVE).dest_pos, 2)
wait "~pour skill potions"
tap "nextButton"
wait_gone ":BeginnerGuideUI"

post(CLOSE_SKILLS)
wait "maoxianBtn"
