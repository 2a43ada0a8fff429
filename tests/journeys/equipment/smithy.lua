-- Upgrading and powering up equipment.
-- account: veteran
local home = require "home"
local items = require "items"
local POWER_UP, ATTRIBUTES, UPGRADE = 10, 47, 87

login()
local top = player().level
items.forge {places = {0, 1}, up_level = top - 3}
home.open "forge"
tap "mixBtn"
items.expect_tip "dragitemtoslot"

tap "equipBg/1"
expect({visible ":EquipDetailPopUpUI", visible "analyzeBtn"}, {true, false})
tap "Close"

-- One request gains three levels, which are shown one by one.
drag_onto("equipBg/1", "upgradeSlot")
items.let_tips_fade()
shot "equipment-smithy-upgrade"
expect(sent_by(function() tap "autobtn" end), {UPGRADE, ATTRIBUTES})
for level = top - 2, top do
    wait_until(function() return text "Growup/tag/value" == level .. "/" .. top end, 1)
end
wait_gone "upgradeResult"
tap "mixBtn"
items.expect_error(325)

-- A tap skips to the end.
drag_onto("equipBg/2", "upgradeSlot")
tap "autobtn"
tap "upgradeResult"
expect({text "Growup/tag/value", visible "upgradeResult"}, {top .. "/" .. top, false})

drag_onto("packagePanel/background/1", "upgradeSlot")
server("player", {gold = 1})
tap "mixBtn"
items.expect_tip "equipgrowup_nogold"
tap "upgradeSlot"
expect(text "Growup/tag/value", "0/" .. top)

-- The last piece to reach +5 lights the aura.
items.forge {places = {1, 2, 3, 4}, level = 5}
tap "EquipPowerup"
drag_onto("equipBg/1", "powerUpSlot")
expect({text "Powerup/tag/value", visible "tierAura"}, {"10(99)", false})
server("dice", {roll = 0})
tap "strengthBtn"
wait "tierAura"
items.let_tips_fade()
shot "equipment-smithy-power-up"
tap "showQuencingInfo"
expect({text "nowLevel", text "nextLevel"}, {"+5", "+6"})
shot "equipment-power-up-tiers"
tap "touchBg"

-- The worst luck costs a level as well as the stones.
items.forge {places = {0}, level = 9}
for _, left in ipairs {"18(69)", "16(51)", "14(35)"} do
    server("dice", {roll = 9999})
    tap "strengthBtn"
    items.expect_error(275)
    expect(text "Powerup/tag/value", left)
end
for _, left in ipairs {"14(21)", "14(7)"} do
    server("dice", {roll = 9999})
    tap "strengthBtn"
    items.expect_error(274)
    expect(text "Powerup/tag/value", left)
end
expect(sent_by(function() tap "strengthBtn" end), {})
items.expect_tip "powerup_queningnotad"

tap "CloseBtn"
