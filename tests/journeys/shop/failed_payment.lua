-- A payment that the server does not confirm is retried, kept over a restart, and shipped once.
-- account: veteran
local home = require "home"
local CHARGE, NO_SUCH_ORDER, SHIPPED = 15, 323, 324
local ORDER = "SavedPaySuccessTrageIDKey"
local START, TRIPLED_HANDFUL, TRIPLED_POUCH, TRIPLED_CASKET = 50100, 180, 900, 2040

local function answer_alert(key, button)
    wait("=" .. localized(key), 40)
    tap(":VNAlertView/" .. button)
end

login()
if run() == 1 then
    expect(player().diamond, START)
    post(22002, "an order")
    expect(count ":VNAlertView", 0, "alerts for a quit while the recharge screen is closed")

    home.open "charge"
    pay_result "quit"
    tap "pack2/backButton"
    answer_alert("shop_payQuit", "cancelButton")
    expect(times_sent(CHARGE), 0)

    pay_result "pay"
    server("fault", {command = CHARGE, refuse = NO_SUCH_ORDER, times = 7})
    tap "pack2/backButton"
    wait "paymentRing"
    advance(12)
    shot "shop-payment-ring"
    expect({times_sent(CHARGE), posted(11108), can_tap "pack2/backButton"}, {3, 1, false})
    answer_alert("shop_paySuccessButChargeError", "cancelButton")
    expect({times_sent(CHARGE), posted(11104), visible "paymentRing"}, {7, 1, false})

    -- The game dies with a second order paid and shipped, but its answer still on the way.
    server("fault", {command = CHARGE, delay = 60000})
    await_answers(false)
    tap_at(position("pack3/backButton").x, position("pack3/backButton").y)
    wait_until(function() return server("player").diamond == START + TRIPLED_POUCH end, 600)
    expect({setting(ORDER), player().diamond}, {payload(22001), START})
    restart()
elseif run() == 2 then
    local order = setting(ORDER)
    answer_alert("shop_unfinishedTrade", "okButton")
    expect(request(CHARGE), {user_id = player().id, diamond_pack_id = 3, num_diamonds = 900, cost = 30, transaction_id = order})
    expect(answer(CHARGE).ret, SHIPPED)
    answer_alert("shop_payTradeDone", "okButton")
    expect(player().diamond, START + TRIPLED_POUCH)
    restart()
elseif run() == 3 then
    -- The first order has waited its turn.
    answer_alert("shop_unfinishedTrade", "okButton")
    wait "confirm"
    expect(request(CHARGE).diamond_pack_id, 2)
    while visible "confirm" do tap "confirm" end

    -- A payment quit after the restore is reported as itself.
    home.open "charge"
    pay_result "quit"
    tap "pack4/backButton"
    answer_alert("shop_payQuit", "okButton")
    wait "confirm"
    expect({request(CHARGE).transaction_id, request(CHARGE).platform}, {payload(22002), request(CHARGE).channel_num})
    restart()
else
    expect({setting(ORDER), count ":VNAlertView"}, {"", 0})
    expect(player().diamond, START + TRIPLED_POUCH + TRIPLED_HANDFUL + TRIPLED_CASKET)
end
