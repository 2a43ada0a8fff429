-- What the item detail pop-up can do: open, use, salvage, find more, and rename the player.
local home = require "home"
local items = require "items"
local SELL, OPEN, USE, RENAME, BAG, MISSION_SELECT = 46, 57, 58, 221, 3, 36

local function close_award()
    advance(2)
    while visible ":AwardPopUI" do tap_at(320, 60) advance(0.5) end
end

home.login_as_newcomer()
server("player", {finish_guides = {2}})
items.give {items.BRONZE_CHEST, {id = items.BREAD, count = 2}, items.KNIGHT_SWORD, items.QUILL, items.DUSK_CRYSTAL,
            items.WILD_HERB, items.WELCOME_GIFT}
home.open "bag"
home.dismiss_notices()

-- The pop-up stays while the stack lasts.
local stamina = player().stamina
tap "cell1001"
tap "UseBtn"
expect({visible "UseBtn", player().stamina}, {true, stamina + 15})
tap "UseBtn"
expect({visible "UseBtn", player().stamina}, {false, stamina + 30})

tap "cell1000"
expect(visible "=Gold Pouch", true)
items.let_tips_fade()
shot "equipment-chest"
expect(sent_by(function() tap "OpenBtn" end)[1], OPEN)
expect({visible ":AwardPopUI", visible "OpenBtn"}, {true, false})
close_award()
home.dismiss_notices()

-- A gift's pop-up closes although what it held has taken its cell.
tap "cell1006"
tap "UseBtn"
expect({visible ":AwardPopUI", visible "UseBtn"}, {true, false})
close_award()

-- A rare piece asks first.
tap "cell1002"
expect(sent_by(function() tap "analyzeBtn" end), {})
tap ":VNAlertView/okButton"
expect(answer(SELL).refine_stone.overlap_count, 9)
expect(visible "analyzeBtn", false)

tap "cell1003"
tap "UseBtn"
tap ":ChangeNameUI/okBtn"
items.expect_tip "usercreate_nullname"
tap "inputBlock/:VNInputView"
type_text "Zoë Ü"
tap ":ChangeNameUI/okBtn"
items.expect_tip "usercreate_noblack"
tap "inputBlock/:VNInputView"
type_text "\b\b"
items.let_tips_fade()
shot "equipment-rename"
tap ":ChangeNameUI/okBtn"
advance(0.2)
expect(request(RENAME).new_name, "Zo%C3%AB")
wait_gone "cell1003/:Prop"  -- the server's fresh bag follows the answer
expect({player().name, visible ":ChangeNameUI", visible "cell1003/:Prop"}, {"Zoë", false, false})

-- A material names the mission that is still locked, or leads to the one that is open.
tap "cell1004"
tap "CollectBtn"
assert(payload(10109):find "^Reach mission %d+%-%d+ %(%a+%)", payload(10109))
-- A research note leads to the research, which is not open yet: the pop-up says when it opens, and goes.
tap "cell1005"
tap "SaleOutBtn"
wait "=Research opens at level 4."
expect({visible ":EquipDetailPopUpUI", module()}, {false, BAG})
tap ":VNAlertView/:Button"
tap "cell1005"
tap "CollectBtn"
expect(module(), MISSION_SELECT)
