-- The equipment workshop, which no button opens.
-- account: veteran
local items = require "items"
local WORKSHOP, GEM_WORKSHOP = 12, 24
local SET, REMOVE, COMBINE, ERROR_TIP = 11, 12, 13, 10108
local BLADE, RUBY_1, RUBY_2, RUBY_3, SAPPHIRE = "Panel/01", "Panel/07", "Panel/08", "Panel/09", "Panel/10"

local function drop(from, to)
    drag_onto(from, to)
    advance(0.2)
end

login()
open(GEM_WORKSHOP)
drag_onto("packagePanel/background/1", "setSlot")
tap "addholeBtn"
open(WORKSHOP)

-- The power-up bench takes equipment only.
drop(RUBY_1, "PowerUpPanel/equipmentIcon")
expect(can_tap "actPowerup", false)
drop(BLADE, "PowerUpPanel/equipmentIcon")
expect({visible(BLADE .. "/selected"), text "PowerUpPanel/Cost"}, {true, "3"})
expect(sent_by(function() tap "actPowerup" end), {})

-- Both workshops now hear every answer, so a refusal shows twice. The gem goes back to its cell.
tap "SetButton"
drop(BLADE, "SetPanel/equipmentIcon")
local tips = posted(ERROR_TIP)
drop(SAPPHIRE, "Hole1")
expect({posted(ERROR_TIP) - tips, visible(SAPPHIRE .. "/child")}, {2, true})

drop(RUBY_1, "Hole1")
expect({request(SET).slot_pos, visible "Hole1/EquipChild", visible "remove2"}, {0, true, false})
server("dice", {roll = 0})
tap "AddHole"
expect(visible "remove2", true)
tap "EquipButton"
tap "Hero2"
items.let_tips_fade()
shot "equipment-workshop"
tap "remove1"
tap ":VNAlertView/okButton"
expect({request(REMOVE).slot_pos, visible "Hole1/EquipChild"}, {0, false})

-- One gem cannot fill two places.
tap "PackageButton"
tap "CombineButton"
drop(RUBY_1, "CombineEquipment1")
drop(RUBY_1, "CombineEquipment2")
drop(RUBY_3, "CombineEquipment3")
expect(sent_by(function() tap "actCombine" end), {})
drop(RUBY_2, "CombineEquipment2")
tap "actCombine"
expect({#request(COMBINE).item_chip, request(COMBINE).src_item}, {3})
wait_gone "combiningEffect"
expect({visible(RUBY_1 .. "/child"), visible(RUBY_2 .. "/child"), visible "selected"}, {true, false, false})

-- Selling an item from here redraws the pane.
tap(RUBY_1)
tap "SaleOutBtn"
tap ":VNAlertView/okButton"
expect(visible(RUBY_1 .. "/child"), false)
tap "Close"
