-- The way to the lake, a rod bought and taken in hand, a seat taken and left, and the bill of the catch.
-- account: veteran
local home = require "home"
local BILL, ROD, STATE, LIST, EQUIP, TAKE, STOP = 84, 86, 81, 176, 83, 82, 85
local REED_ROD = 400020

local function free_seat()
    for index, seat in ipairs(answer(STATE).fishing_seat) do
        if seat.empty and index <= 3 then return "seat" .. (index - 1) end
    end
end

login()
home.open "fishing"
expect(module(), 16)
expect(sent_by(function() tap "changeButton" end), {LIST})
advance(1)
shot "fishing-list"
expect(sent_by(function() tap "fishery1" end), {BILL, ROD, STATE})
expect(request(STATE).fg_idx, 1)
expect(#answer(STATE).fishing_seat, 15)
shot "fishing-pond"

-- No rod in hand: a seat says so.
local seat = assert(free_seat(), "one of the first seats is free")
expect(sent_by(function() tap(seat) end), {})
expect(text ":VNAlertView/~rod", localized("Fish_grabAlert"))
tap ":VNAlertView/okButton"

-- Three rods from the tackle hut.
tap "npcButton"
expect(module(), 7)
if can_tap "shop_normal" then tap "shop_normal" end
tap "place0"
for _ = 1, 3 do tap "buyButton" advance(3) end
expect(sent_by(function() tap "closeButton" end), {BILL, ROD, STATE})
expect(module(), 16, "back to the lake")

tap "fishingItemButton"
advance(0.3)
shot "fishing-bag"
expect({can_tap "rod1", can_tap "rod2", state("leftButton").bright, state("rightButton").bright}, {true, false, false, false})
expect(sent_by(function() tap "rod0" end), {EQUIP})
local stack = request(EQUIP).consume_item
expect({stack.id, answer(EQUIP).replaced_item.id, answer(EQUIP).replaced_item.pos}, {REED_ROD, 0, stack.pos},
       "the rod's place is empty now")
expect(text "itemLabel", localized("Fish_itemTime"):format(60 * stack.overlap_count))
expect({can_tap "rod0", can_tap "rod1"}, {true, false}, "the bag holds one rod less")
tap "coverView"
advance(0.3)

-- Three rods in hand, for what follows.
server("fishing", {rod = REED_ROD, count = 3, duration = 60})

-- A seat, and the figure sits down there.
expect(sent_by(function() tap(seat) end), {TAKE})
expect(text ":VNAlertView/~seat", localized("Fish_seatSuccess"))
tap ":VNAlertView/okButton"
expect(player().id .. "", answer(TAKE).fishing_seat.user_id)
shot "fishing-seated"

-- Forty minutes on, the rods have twenty minutes of the first and two whole ones left.
skip_time(40 * 60)
home.back "backButton"
home.open "fishing"
expect(request(STATE).fg_idx, 1, "the lake opens where the player fishes")
expect({answer(ROD).consume_item.overlap_count, answer(ROD).consume_item.duration}, {3, 20})
expect(text "itemLabel", localized("Fish_itemTime"):format(140))

-- Another fishery would cost the seat: the list asks first.
expect(sent_by(function() tap "changeButton" end), {LIST})
advance(1)
tap "fishery3"
expect(text ":VNAlertView/infoTextArea", localized("Fish_changeAlert"):format(localized("Fish_fisheryNormal")))
expect(sent_by(function() tap ":VNAlertView/cancelButton" end), {})
tap "fishery1"
expect(module(), 16, "the fishery fished opens without a question")
expect(request(STATE).fg_idx, 1)

-- A tap on the shore gets up, and the figure walks off the seat.
tap_at(40, 470)  -- the shore left of the first seat, where nobody stands
settle()
expect(sent_by(function() tap ":VNAlertView/okButton" end), {STOP})
advance(1)
shot "fishing-up"

-- The bill comes when the lake is opened again, and the catch is in the bag.
home.back "backButton"
home.open "fishing"
wait ":FishAwardUI"
advance(1)
shot "fishing-bill"
local bill = answer(BILL)
expect({bill.grabed, bill.consume_time, bill.bill_fg_idx}, {false, 40, 1})
expect(#bill.award.item > 0, true)
tap "okButton"
