-- At level 4, research is open and marked as new, while every other door that is still shut says when it opens. The
-- newcomer's only hero is a rare one, so the church, which opens with the first epic hero, is shut as well.
local home = require "home"
home.login_as_newcomer(function(saved)
    local rare
    for _, hero in ipairs(config "HeroConfig") do
        if hero.quality == 3 then rare = rare or hero.id end
    end
    saved.roster.heroes[1].id = rare
    return {level = 4, reopen_guides = {1}, patch = {roster = saved.roster}}
end)
expect(visible "yanjiuBtn/unlockEffect", true)
expect(visible "onstageHint", true)
expect(state("onstageHint").x, state("heroImage2").x, "the hint stands over the free place")

local IN_HUBS = {evolution = true, alchemy = true, forge = true, gem_workshop = true}
-- The guild sounds before it looks at its lock; these doors only show their alert.
local SILENT = {tavern = true, arena = true, fishing = true, church = true}
for feature, id in pairs {tavern = 6, arena = 7, fishing = 11, church = 15, guild = 27, evolution = 4, alchemy = 22,
                          forge = 5, gem_workshop = 16, skills = 1} do
    local heard = #sounds()
    home.open(feature)
    for _, rule in ipairs(config "FunctionUnlockConfig") do
        if rule.ID == id then wait("=" .. rule.lockedAlert) end
    end
    if SILENT[feature] then expect({unpack(sounds(), heard + 1)}, {}, "sounds of the locked " .. feature) end
    if feature == "evolution" then
        advance(0.5)
        shot "home-locked"
    end
    tap ":VNAlertView/:Button"
    if IN_HUBS[feature] then home.back "closeBtn" end
    if feature == "skills" then
        expect(can_tap "btn_toSkill", true, "the menu stays open")
        tap "ShowMainBtn"
        advance(0.5)
    end
    expect(module(), 33)
end
