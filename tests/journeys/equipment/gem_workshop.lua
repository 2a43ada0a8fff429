-- Punching holes, setting and removing a gem, and combining gems.
-- account: veteran
local home = require "home"
local items = require "items"
local PUNCH, SET, REMOVE, COMBINE, ATTRIBUTES = 9, 11, 12, 13, 47

-- The veteran's first page, by cell.
local ROYAL_RUBY, RUBY_1, RUBY_2, RUBY_3, SAPPHIRE = 6, 7, 8, 9, 10
local function cell(number) return "packagePanel/background/" .. number end

login()
home.open "gem_workshop"
expect(visible(cell(RUBY_1) .. "/shade"), true, "a gem before there is equipment on the bench")

drag_onto("equipBg/1", "setSlot")
expect({visible "equipBg/1/benchMark", visible(cell(RUBY_1) .. "/shade")}, {true, false})
local gold, price = player().gold, tonumber(text "Set/CostValue")
tap "addholeBtn"
expect({visible "Set/1/punchEffect", player().gold}, {true, gold - price})

-- Bad luck is paid for too.
gold, price = player().gold, tonumber(text "Set/CostValue")
server("dice", {roll = 9999})
tap "addholeBtn"
items.expect_error(274)
expect({visible "Set/2/openHole", text "CoinValue"}, {false, tostring(gold - price)})

-- The first hole of a weapon takes rubies only.
expect(sent_by(function() drag_onto(cell(SAPPHIRE), "Set/1/openHole") end), {}, "a gem that does not fit")
items.expect_tip "diamond_settypeerror"
expect(sent_by(function() drag_onto(cell(RUBY_1), "Set/1/openHole") end), {SET, ATTRIBUTES})
expect(items.at(0).embed_diamond[1].diamond, items.POLISHED_RUBY)

for _ = 2, 3 do
    server("dice", {roll = 0})
    tap "addholeBtn"
end
expect(sent_by(function() tap "addholeBtn" end), {})
items.expect_tip "diamond_fullhole"
items.let_tips_fade()
shot "equipment-gem-setting"

tap "Set/1/removeGem"
expect(visible "~1500 Gold", true)
expect(sent_by(function() tap ":VNAlertView/okButton" end), {REMOVE, ATTRIBUTES})
expect(visible "Set/1/removeGem", false)

tap "setSlot"
expect(visible "Set/1", false, "the holes after a tap on the bench")

tap "DiamondCombineBtn"
drag_onto(cell(ROYAL_RUBY), "combineSlot")
items.expect_tip "diamond_maxlevel"

-- Another gem of the same quality adds nothing, and a fourth gem takes the third one's place.
for _, gem in ipairs {RUBY_1, RUBY_1, RUBY_2, SAPPHIRE} do drag_onto(cell(gem), "combineSlot") end
expect({text "Combine/value", visible(cell(SAPPHIRE) .. "/:PropDiamondIcon")}, {"65%", false})
drag_onto(cell(RUBY_3), "combineSlot")
expect({text "Combine/value", visible(cell(SAPPHIRE) .. "/:PropDiamondIcon")}, {"100%", true})
items.let_tips_fade()
shot "equipment-gem-combining"

tap "combineBtn"
expect({request(COMBINE).src_item.pos, #request(COMBINE).item_chip}, {1006, 2})
expect(answer(COMBINE).new_item.id, items.FLAWLESS_RUBY)
wait "combiningEffect"
wait_gone "combiningEffect"

-- The new gem has taken the first one's cell, and so stays on the bench. A failure costs the other two.
for _, gem in ipairs {10, 11} do drag_onto(cell(gem), "combineSlot") end
server("dice", {roll = 9999})
tap "combineBtn"
expect({items.at(1006).id, items.at(1009), items.at(1010)}, {items.FLAWLESS_RUBY})
expect({visible "Combine/1/:ImageView", visible "Combine/value"}, {true, false})

tap "CloseBtn"
