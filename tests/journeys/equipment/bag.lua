-- A new player's bag: wearing, moving, tidying and selling items, and buying a page.
local home = require "home"
local items = require "items"
local MOVE, TRIM, SELL, ATTRIBUTES, UNLOCK = 7, 8, 46, 47, 61

local function holds(place) return visible("cell" .. place .. "/:Prop") end

home.login_as_newcomer {diamond = 200}
items.give {items.BREAD, items.CLUB, items.CAP, items.CLUB, items.POLISHED_RUBY}
home.open "bag"
expect(text "page", "1/5")
expect(can_tap "upPageBtn", false)
expect(can_tap "hero3Btn", false, "the locked third place")

-- A move of six points is still a tap.
local club = position "cell1001"
drag(club.x, club.y, club.x + 6, club.y - 6)
expect(text "Name", "Militia Club")
tap "Close"
expect(position "cell1001/:Prop", club)

-- Wearing a weapon makes the hero stronger.
local attack, power = tonumber(text "gongjiText"), tonumber(text "zhandouliLabel")
expect(sent_by(function() drag_onto("cell1001", "cell0") end), {MOVE, ATTRIBUTES})
expect(request(MOVE).move_item_desc.dest_item.id, 0)
assert(tonumber(text "gongjiText") > attack and tonumber(text "zhandouliLabel") > power)
expect({holds(0), holds(1001)}, {true, false})

-- A cap is no weapon: both icons go back.
drag_onto("cell1002", "cell0")
items.expect_error(268)
tap "cell0"
expect(text "Name", "Militia Club")
expect(visible "analyzeBtn", false, "salvaging what is worn")
tap "Close"

-- A drop on its own cell, or on nothing, sends nothing.
expect(sent_by(function()
    drag(club.x + 84, club.y, club.x + 104, club.y)
    advance(0.3)
    drag(club.x + 84, club.y, 320, 700)
    advance(0.3)
end), {})
expect(position "cell1002/:Prop", position "cell1002")

-- Two icons swap, and go on knowing where they are.
drag_onto("cell1000", "cell1002")
drag_onto("cell1000", "cell1")
expect({items.at(1).id, items.at(1002).id}, {items.CAP, items.BREAD})

-- Tidying puts equipment first, then gems, then the rest.
tap "trimBtn"
expect({items.at(1000).id, items.at(1001).id, items.at(1002).id}, {items.CLUB, items.POLISHED_RUBY, items.BREAD})
expect({holds(1002), holds(1003), holds(1004)}, {true, false, false})

-- In sell mode nothing moves, even after a redraw, and a sale without a tick sends nothing.
tap "sellBtn"
items.refresh()
expect(sent_by(function()
    drag_onto("cell0", "cell1010")
    tap "trimBtn"
    tap "sureSell"
end), {})
expect(holds(0), true)

local gold = player().gold
tap "sellBtn"
for _, box in ipairs {1, 2, 3, 2} do tap("sellBox[" .. box .. "]") end
items.let_tips_fade()
shot "equipment-bag-selling"
tap "sureSell"
expect(#request(SELL).item, 2)
expect(player().gold, gold + 100 + 80)
expect(text "goldLabel", tostring(player().gold))
expect(items.at(1000).id, items.POWER_STONE, "what salvaging the club left")
expect({holds(1000), holds(1001), holds(1002)}, {true, true, false})

-- The fifth page is for sale.
for _ = 1, 4 do tap "nextPageBtn" end
items.let_tips_fade()
expect({text "page", can_tap "nextPageBtn"}, {"5/5", false})
shot "equipment-bag-locked-page"
tap "bagLockBg"
tap ":VNAlertView/okButton"
expect(request(UNLOCK).unlock_backpack_idx, 4)
expect({text "page", text "zuanshiLabel", visible "bagLockBg"}, {"5/6", "75", false})

home.back "back"
