-- A first charge whose confirmation's answer is lost after the server has shipped the order: the confirmation goes
-- again once, under its first number, and the game shows the 900 diamonds that the server credited, once.
local home = require "home"
local CHARGE = 15

home.login_as_newcomer()
home.dismiss_notices()

home.open "first_charge"
advance(0.3)
tap ":FirstChargeUI/chargeBtn"
local diamonds = player().diamond
server("fault", {command = CHARGE, drop = "after"})
tap "pack3/backButton"
wait "confirm"
settle()
expect(times_sent(CHARGE), 2, "sent again once")
expect(request(CHARGE).transaction_id, payload(22001))
local saved = server("player")
expect({player().diamond, saved.diamond}, {diamonds + 900, diamonds + 900})
expect(player().vip, 2)
expect(setting "SavedPaySuccessTrageIDKey", "", "the order is confirmed")
shot "lost-charge"
