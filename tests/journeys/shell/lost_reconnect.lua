-- A purchase whose answer is lost on the way back, and the ways that lead back to the server. The game goes to the
-- background and returns on a new connection, which resumes the session: the purchase goes again under the number of
-- its first sending and the session's check code, and the server answers it as before. Or the server goes away while
-- it holds the answer back, the game offers to try again, and the server that comes back has forgotten the session:
-- the purchase is not sent again, the player logs in again, and sees what the server holds.
-- account: veteran
local home = require "home"
local BUY = 16

local function gold_held()
    return tonumber(server("player").gold)
end

-- Taps buy while the server holds its answer back, and leaves the frames running until the server has done it.
local function buy_held_back()
    local gold = gold_held()
    server("fault", {command = BUY, delay = 4000})
    await_answers(false)
    local button = position "buyButton"
    tap_at(button.x, button.y)
    wait_until(function() return gold_held() < gold end)
end

login()
home.dismiss_notices()

local price = home.open_shop_item "place0"
local before = gold_held()
local sent = times_sent(BUY)
buy_held_back()
pause()
advance(1)
resume()
await_answers(true)
settle()
expect(times_sent(BUY), sent + 2, "in the background: sent again")
expect(answer(156).ret, 0, "the session resumed")
expect(answer(BUY).ret, 0, "the repeat answered as before")
expect(gold_held(), before - price, "in the background: gold taken once")
expect(player().gold, gold_held(), "in the background: gold shown")
home.back()

price = home.open_shop_item "place0"
before = gold_held()
sent = times_sent(BUY)
buy_held_back()
stop_server()
wait ":VNAlertView/okButton"
expect(text ":VNAlertView", localized "net_errorPackage")
start_server()
await_answers(true)
tap ":VNAlertView/okButton"
wait ":VNAlertView/okButton"
expect(text ":VNAlertView", localized "service_unvalidesession")
shot "lost-reconnect-session"
tap ":VNAlertView/okButton"
login()
expect(times_sent(BUY), sent + 2, "after the server came back: sent again, and turned away")
expect(gold_held(), before - price, "after the server came back: gold taken once")
expect(player().gold, gold_held(), "after the server came back: gold shown")
