-- Exchanging sets of fragments.
local home = require "home"
local EXCHANGE, FRAGMENTS = 130, 129
local SHADOW_FANG, SHADOW_MASK, DRAGON_BLADE, TITAN_MAUL = 500501, 500502, 500701, 500601

local function exchange(row)
    tap("exchangeButton[" .. row .. "]")
    tap ":VNAlertView/okButton"
    wait ":AwardPopUI"
    advance(2)
    while visible ":AwardPopUI" do tap_at(320, 60) advance(0.5) end
end

home.login_as_newcomer {gold = 40000}
server("grant", {items = {{id = SHADOW_FANG, count = 30}, {id = DRAGON_BLADE, count = 30}, {id = TITAN_MAUL, count = 4},
                          {id = SHADOW_MASK, count = 35}}})
push(FRAGMENTS, server("ask", {command = FRAGMENTS}))
home.open "bag"
expect(text "suipianBtn/newTips", "2")

tap "suipianBtn"
expect(visible "emptyLabel", true)
tap "itemTab"
advance(1.5)
shot "equipment-fragments"

-- By count, and then by quality.
local counts = {}
for row = 1, count "pieceCount" do counts[row] = text("pieceCount[" .. row .. "]") end
expect(counts, {"35/30", "30/50", "30/30", "4/30"})
expect(can_tap "exchangeButton[2]", false)

-- An exact set leaves no row, and the stacks after it move up a position.
exchange(3)
expect({count "pieceCount", request(EXCHANGE).chip.pos, player().gold}, {3, 0, 25000})
exchange(1)
expect({text "pieceCount[1]", request(EXCHANGE).chip.pos}, {"5/30", 2})

tap "closeBtn"
advance(0.1)
expect({visible "suipianBtn/newTips", visible "cell1000/:Prop", visible "cell1001/:Prop"}, {false, true, true})
