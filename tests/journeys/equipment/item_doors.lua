-- The item pop-up's ways to other screens: a research note goes to the research, and food to the feeding.
local home = require "home"
local items = require "items"
local FEEDING, RESEARCH = 31, 20

-- A player who has seen every guide and card.
local seen = {}
for guide = 1, 300 do seen[guide] = guide end
home.login_as_newcomer {level = 12, finish_guides = seen}
items.give {items.WILD_HERB, items.CRISP_APPLE}

for _, door in ipairs {{"cell1000", "SaleOutBtn", RESEARCH, "note"}, {"cell1001", "UseBtn", FEEDING, "food"}} do
    local cell, button, target, name = door[1], door[2], door[3], door[4]
    home.open "bag"
    home.dismiss_notices()
    tap(cell)
    wait(button)
    advance(0.5)
    shot("item-door-" .. name)
    tap(button)
    wait_until(function() return module() == target end)
    wait_gone ":EquipDetailPopUpUI"
    settle()
    advance(0.5)
    shot("item-door-" .. name .. "-opened")
    home.back()
end
