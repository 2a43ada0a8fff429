-- Skills are dragged onto a hero's open slots and off them, filled with potions, and drawn anew by a refresh.
-- account: veteran
local home = require "home"
local MOVE, UPGRADE, SPECIAL, REFRESH = 91, 92, 175, 174

local function open_skills()
    login()
    home.open "skills"
    wait "skillBottle"
end

-- The row of the skill table for an id.
local function row(id)
    for _, skill in pairs(config "SkillConfig") do
        if skill.ID == id then return skill end
    end
end

local function pour()
    tap "upBtn"
    wait_until(function() return answer(UPGRADE) ~= nil or answer(SPECIAL) ~= nil end)
    advance(1)
end

if run() == 1 then
    login()
    server("player", {level = 20, skill_potion = 30})
    restart()
elseif run() == 2 then
    open_skills()
    expect(text "skillNum", "30")
    shot "skills"

    -- A locked skill stays where it is.
    drag_onto("lockImage", "skill2")
    expect(times_sent(MOVE), 0, "moves of a locked skill")

    drag_onto("skillBottle[1]/playerHave", "skill2")
    expect({times_sent(MOVE), request(MOVE).dest_pos, request(MOVE).take_off}, {1, 2, false})
    wait "skill2/placedSkill"

    -- A tap opens the pour; 30 potions do not fill the first level.
    local placed = request(MOVE).src_skill.skill_id
    tap "skill2/placedSkill"
    local need = row(placed).upNeedExp
    expect(text "expLoadingLabel", "0 / " .. need)
    pour()
    expect({request(UPGRADE).consumed_exp, request(UPGRADE).upgraded_skill.skill_id}, {30, placed})
    expect({answer(UPGRADE).remain_exp, text "expLoadingLabel"}, {"0", "30 / " .. need})
    tap ":SkillUpgradeUI/closeBtn"
    server("player", {skill_potion = need - 30 + 10})
    restart()
elseif run() == 3 then
    open_skills()
    tap "skill2/placedSkill"
    shot "skills-upgrade"
    local id = answer(89).skill[1].skill_id
    pour()
    local next_id = row(id).nextSkillID
    expect({request(UPGRADE).consumed_exp, request(UPGRADE).target_skill.skill_id, request(UPGRADE).upgraded_skill.skill_id},
           {row(id).upNeedExp - 30, id, next_id})
    expect(answer(UPGRADE).remain_exp, "10")
    tap ":SkillUpgradeUI/closeBtn"
    expect({text "skillNum", text "skill2/placedSkill"}, {"10", "2"})

    -- The special skill of the hero takes the rest, by its own request.
    tap "skill0/heroHave"
    pour()
    expect({request(SPECIAL).hero_pos, request(SPECIAL).skill_pos, request(SPECIAL).consumed_exp}, {0, 0, 10})
    tap ":SkillUpgradeUI/closeBtn"

    -- Dragged away, a placed skill goes back to the backpack.
    local slot = position "skill2/placedSkill"
    drag(slot.x, slot.y, slot.x, slot.y + 300)
    settle()
    expect({request(MOVE).take_off, request(MOVE).dest_pos}, {true, 2})
    wait_gone "skill2/placedSkill"

    -- The first refresh asks; the bottles pulse, and the request follows after two and a half seconds.
    drag_onto("skillBottle[1]/playerHave", "skill3")
    wait "skill3/placedSkill"
    tap "refreshBtn"
    tap ":VNAlertView/okButton"
    advance(2)
    expect(times_sent(REFRESH), 0)
    advance(0.6)
    settle()
    expect(times_sent(REFRESH), 1)
    expect(visible "skill3/placedSkill", false, "a skill on an open slot after the refresh")
    shot "skills-refreshed"
    tap "refreshBtn"
    expect(count ":VNAlertView", 0, "questions at the second refresh")
    advance(3)
    expect(times_sent(REFRESH), 2)

    -- The close button clicks once, and not at all while leaving is forbidden.
    post(17025)
    local heard = #sounds()
    tap ":SkillUI/closeBtn"
    expect({unpack(sounds(), heard + 1)}, {}, "sounds of a forbidden close")
    expect(module(), 5)
    post(17026)
    tap ":SkillUI/closeBtn"
    expect({unpack(sounds(), heard + 1)}, {"sound_button"}, "sounds of the close")
    expect(module(), 33)
end
