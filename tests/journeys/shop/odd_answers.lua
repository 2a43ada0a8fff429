-- The shop's screens with answers that the local server never gives, so that the game believes what the server does
-- not hold.
-- account: veteran
local home = require "home"
local LIST, GIFT98_INFO, RANKING, CHARGE = 14, 179, 169, 15

local function offer(place)
    return ('{"item_type":1,"item":{"id":400022,"overlap_count":1,"pos":%d},"currency_type":1,"valid_buy_count":-1}'):format(place)
end

server("fault", {command = GIFT98_INFO, text = '{"ret":0,"enable":true,"remain_amount":98}'})
login()
home.reward "gift98"
advance(0.6)
expect({text "progressNumLabel", state("progressBar").percent, visible "receiveBtn"}, {"100/198", 50, false})
tap "mainBackFrame/chargeBtn"
expect(count ":ChargeGift98UI", 0)

-- A charge with nothing to cheer about, and no word on the packs, reaches the top VIP level. From here on the game
-- believes what the server does not hold.
allow_differ()
server("fault", {command = CHARGE, text = '{"ret":0,"vip_level":10,"charged_diamonds":100000,"charged_state":[0,1]}'})
tap "pack2/backButton"
wait("=" .. localized "shop_vipLevelMax")
expect({count ":ShowRewardCheerUI", text "VIPNum", state("vipProgressBar").percent}, {0, "10", 100})
expect({visible "pack2/tag3x", visible "pack7/tag3x"}, {true, false})
tap "boardVIP/closeBtn"

server("fault", {command = RANKING, text = '{"ret":0,"enable":true,"remain_time":59,"ranking":-1}'})
home.reward "chongzhi"
expect({text "timerLabel", text "rankLabel"}, {localized "ActivitieCharge_timeOver", localized "ActivitieCharge_noRank"})
expect(can_tap "exchangeBtn_2", false)
tap "rankingWindow/closeBtn"

-- Three offers whose places need two pages, and one that has no place.
server("fault", {command = LIST, text = ('{"ret":0,"store_type":1,"item":[%s,%s,%s]}'):format(offer(0), offer(30), offer(-1))})
open(7)
expect(text "pageLabel", "1/2")
tap "nextPage"
advance(1)
post(11105)
tap "place30"
expect(can_tap "buyButton", true)
