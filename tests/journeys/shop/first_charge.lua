-- A new player's first charge, the gifts that follow it, and the VIP privileges.
local home = require "home"
local CHARGE, GIFT98_INFO, CLAIM_GIFT98 = 15, 179, 180

local function cheer()
    local lines = {}
    while visible "confirm" do
        table.insert(lines, text "background/text")
        tap "confirm"
    end
    return lines
end

home.login_as_newcomer()
home.dismiss_notices()

home.reward "gift98"
advance(0.6)
expect(text "progressNumLabel", "0/198")
expect(visible "receiveBtn", false)
tap ":ChargeGift98UI/closeBtn"
tap_at(320, 600)

home.open "first_charge"
advance(0.3)
shot "shop-first-charge"
tap ":FirstChargeUI/chargeBtn"
expect(count ":FirstChargeUI", 0)
expect({text "VIPNum", text "vipInfoLabel"}, {"0", localized("shop_vipLevelUp"):format(60, 1)})
expect({visible "fristRechargeImage", visible "pack3/tag3x", text "pack3/gainLabel"}, {true, true, "900"})
advance(0.5)
shot "shop-charge"

-- 300 diamonds, tripled, are two VIP levels.
local diamonds = player().diamond
local sent = sent_by(function()
    tap "pack3/backButton"
    wait "confirm"
    settle()
end)
expect({sent[1], sent[2]}, {CHARGE, GIFT98_INFO})
expect({payload(22000), request(CHARGE).transaction_id}, {3, payload(22001)})
expect({player().diamond, answer(CHARGE).cur_diamond}, {diamonds + 900, diamonds + 900})
expect(setting "SavedPaySuccessTrageIDKey", "")
advance(0.5)
shot "shop-cheer"
wait_until(function() return text "VIPNum" == "1" end)
wait_until(function() return text "VIPNum" == "2" end)
local lines = cheer()
expect(#lines, 2 + #answer(CHARGE).first_award.item)
expect(lines[1], "Diamonds +300")
advance(1)
expect({visible "pack3/tag3x", visible "pack3/giftImage", text "pack3/gainLabel"}, {false, true, "300"})
expect({text "vipAwardTitleLabel", state("vipProgressBar").percent}, {"VIP 3", 0})

-- Later VIP gifts come by mail.
tap "pack5/backButton"
wait "confirm"
lines = cheer()
expect({#lines, lines[3]}, {3, localized "showReward_vipAward"})
advance(2)
shot "shop-charge-vip"

tap "vipInfoBtn"
expect(can_tap "infoScrollView/#30", true, "the own level's first gift in view")
shot "shop-vip-privileges"
tap "vipWindow/closeButton"
tap "boardVIP/closeBtn"
expect(visible "firstChargeBtn", false)

home.reward "gift98"
advance(0.6)
expect(text "progressNumLabel", "198/198")
shot "shop-gift98"
sent = sent_by(function() tap "receiveBtn" end)
expect({sent[1], sent[2]}, {CLAIM_GIFT98, GIFT98_INFO})
expect({count ":ChargeGift98UI", count ":AwardPopUI", answer(GIFT98_INFO).enable}, {0, 1, false})
