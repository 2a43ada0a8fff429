-- Buys in the normal store and in both mystery stores, and refreshes the latter.
-- account: veteran
local home = require "home"
local LIST, BUY, REFRESH = 14, 16, 62

login()
home.open "shop"
if can_tap "shop_normal" then tap "shop_normal" end
expect(#answer(LIST).item, 25)
expect(text "pageLabel", "1/2")
expect(can_tap "prevPage", false)
expect({visible "place9/saleBadge", visible "place20/saleBadge", visible "place0/saleBadge"}, {true, true, false})
shot "shop-store"

tap "place0"
expect(posted(16010), 1, "the guide's event for a rod")
expect(visible "infoScrollView/~more today", false)
tap "buyButton"
expect(posted(16011), 1, "the guide's event for a rod bought")
advance(3)
tap "place20"
advance(0.2)
shot "shop-store-chest"
tap "place12"
advance(0.2)
shot "shop-store-gem"

-- The second page's offer: two a day, the second dearer.
tap "nextPage"
advance(1)
expect(text "pageLabel", "2/2")
tap "place24"
local gold, price = player().gold, tonumber(text "infoHeadView/costLabel")
tap "buyButton"
expect(request(BUY).item_pos, 24)
assert(answer(BUY).del_pos ~= 24, "the answer counts in the list, not on the shelves")
expect(player().gold, gold - price)
assert(answer(BUY).latest_price > price)
expect(text "infoHeadView/costLabel", tostring(answer(BUY).latest_price))
tap "buyButton"
expect({visible "place24/countImage", visible "buyButton"}, {true, false})
advance(3)
shot "shop-store-sold-out"

-- Mystery heroes
tap "shop_mystery"
advance(1.5)
shot "shop-mystery-heroes"
local jade, cost = player().jade, answer(LIST).item[1].cost
tap ":MysteryCell[1]/exchangeButton"
expect(player().jade, jade - cost)
expect(text ":MysteryCell[1]/numLabel", localized "shopMysteryCell_ExchangeNum" .. "0")
expect(state(":MysteryCell[1]/exchangeButton").bright, false)

-- A refresh takes one of the bag's stones.
tap "mysteryItemBtn"
advance(3)
shot "shop-mystery-goods"
local diamonds, stones = player().diamond, tonumber(text "refreshStoneNumLabel")
tap "refreshBtn"
expect({request(REFRESH).use_refresh_stone, request(REFRESH).cost}, {true, 20})
expect({text "refreshStoneNumLabel", player().diamond}, {tostring(stones - 1), diamonds})

-- The countdown fetches the new stock by itself, once.
server("clock", {advance = answer(REFRESH).freeze_time - 3})
tap "mysteryHeroBtn"
tap "mysteryItemBtn"
local lists = times_sent(LIST)
advance(8)
expect(times_sent(LIST), lists + 1)
assert(text("timeLabel"):match("^59'%d+\"$"))

-- It goes by the time passed: on at once after the phone slept, and neither on nor back when the phone's clock alone
-- is set by hand (the server's does not follow).
local function minutes_left() return tonumber(text("timeLabel"):match "^(%d+)'") end
skip_time(30 * 60)
advance(1.1)
expect(minutes_left(), 29, "half an hour later")
move_game_clock(-3600)
advance(1.1)
expect(minutes_left(), 29, "the phone's clock set back an hour")
move_game_clock(3600)
advance(1.1)
expect(minutes_left(), 29, "the phone's clock set forward an hour alone")

-- Without jade the shop points to the card draw.
server("player", {jade = 0})
allow_differ "jade"
tap ":MysteryCell[1]/exchangeButton"
wait("=" .. localized "315")
tap ":VNAlertView/okButton"
expect(visible "mysteryPanel", false)
home.back "closeButton"
