-- Stamina comes back a point every five minutes, counted from the server's last credit, and never past the limit; a
-- purchase leaves the currency that it was paid in where the server says.
-- account: veteran
local BUY_STAMINA, ASK_TO_BUY_STAMINA = 105, 12210

if run() == 1 then
    login()
    server("player", {stamina = 10})
    restart()
end

login()
local info = answer(4)
expect({player().stamina, player().energy}, {10, info.energy_limit}, "low stamina and full energy")

local since = server("clock", {advance = 0}).now - info.last_calc_stamina_time
skip_time(298 - since)
advance(1)
expect(player().stamina, 10, "after 299 s")
skip_time(1)
advance(1)
expect(player().stamina, 11, "after 300 s")
shot "home-stamina-regained"

-- A full meter gains nothing, however long it waits.
skip_time(20 * 60)
advance(1)
expect(player().energy, info.energy_limit)

-- Paid in gold, whatever the diamonds say: an answer that the server never gives, so the game believes what the
-- server does not hold.
allow_differ()
local diamonds = player().diamond
server("fault", {command = BUY_STAMINA, text = ('{"ret":0,"cur_stamina":61,"last_calc_stamina_time":%d,"currency":1,'
    .. '"remain_val":"1500"}'):format(server("clock", {advance = 0}).now)})
post(ASK_TO_BUY_STAMINA, "Buy 50 stamina?")
tap ":VNAlertView/okButton"
expect({player().stamina, player().gold, player().diamond}, {61, 1500, diamonds})
