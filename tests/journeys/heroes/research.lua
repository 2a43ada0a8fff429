-- Research brews experience potion out of finds, and the heroes of the line-up spend it one level at a time, until
-- their evolution holds them back.
local home = require "home"
local RESEARCH, UPGRADE = 200, 94
local HERB = 400060

if run() == 1 then
    login()
    -- Three herbs, each in a stack of its own.
    local stacks = {}
    for place = 1000, 1002 do stacks[tostring(place)] = {id = HERB, count = 1} end
    server("player", {level = 10, exp_potion = 5000, finish_guides = {24, 25, 26, 59}, patch = {bag = {items = stacks}}})
    restart()
    return
end

login()
home.open "research"
wait "itemCarousel"
shot "research"
local potion = player().exp_potion
expect({potion, text "expNumbers"}, {5000, "5000"})

-- The first brew takes one herb, and opens the second.
tap "researchBtn"
expect({request(RESEARCH).seq_id, #request(RESEARCH).consume_item}, {1, 1})
expect(request(RESEARCH).consume_item[1].pos, 1000)
advance(2.5)
expect(text "expNumbers", tostring(potion + 300))
wait_until(function() return state("researchItem[2]/lock").opacity == 0 end)

-- The second takes both of the other stacks.
tap "expRight"
advance(0.5)
expect(state("researchBtn").bright, true)
tap "researchBtn"
local paid = request(RESEARCH).consume_item
expect({request(RESEARCH).seq_id, #paid, paid[1].pos, paid[2].pos}, {2, 2, 1001, 1002})
tap "inputCover"
expect({text "expNumbers" ~= nil, player().exp_potion}, {true, potion + 300 + 1400})
shot "research-done"

-- A level-up raises the hero on show by exactly one level.
tap "toUpgradeBtn"
advance(0.5)
shot "research-level-up"
local hero = server("player").roster.heroes[1]
tap "upgradeBtn"
expect(request(UPGRADE).target_hero.bp_pos, 0)
expect(answer(UPGRADE).upgraded_hero.level, hero.level + 1)
expect(tonumber(answer(UPGRADE).remain_exp), player().exp_potion)
advance(2)

-- At the top of its evolution the hero is handed to the evolution screen.
local guard = 0
repeat
    tap "upgradeBtn"
    advance(1)
    guard = guard + 1
until visible ":VNAlertView" or guard > 40
expect(text ":VNAlertView":find(localized("heroUpgrade_evoLevelNotEnough"):sub(1, 12), 1, true) ~= nil, true)
shot "research-needs-evolution"
tap ":VNAlertView/okButton"
wait_until(function() return module() == 21 end)
wait "heroCarousel"
expect(text "heroName1", "Sir Aldous", "the hero on show in the evolution screen")
shot "research-evolution"
