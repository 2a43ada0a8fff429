-- Back from the background the session cannot be resumed, so the game signs in again where the player stands, and
-- the key exchange of that sign-in keeps failing. While it is made again the cover stays up, so taps on "buy" queue
-- nothing that would be paid for once the keys are made. After a few tries the connection alert says why, OK tries
-- again, and in the end the game gives up and the player logs in again, having paid for nothing.
-- account: veteran
local home = require "home"
local KEY_EXCHANGE, RESUME, LOGIN, BUY, REFUSED = 76, 156, 218, 16, 1
local COVER = ":CoverageLayer/networkCover"

local function covered() return state(COVER).touchable end

local function gold_held()
    return tonumber(server("player").gold)
end

-- The resume's answer comes damaged, so the game signs in again, and its key exchange is refused this often.
local function sign_in_again_refused(times)
    server("fault", {command = RESUME, damage = true})
    server("fault", {command = KEY_EXCHANGE, refuse = REFUSED, times = times})
    pause()
    advance(1)
    resume()
    wait_until(function() return answer(KEY_EXCHANGE).ret == REFUSED end)
end

-- Taps where the button stands, as a player who does not know that the cover is up.
local function tap_buy()
    local button = position "buyButton"
    tap_at(button.x, button.y)
end

login()
home.dismiss_notices()

-- The exchange fails three times, then works: the taps meanwhile buy nothing, and the player is still in the store.
local price = home.open_shop_item "place12"
local before = gold_held()
local sent, logins = times_sent(BUY), times_sent(LOGIN)
sign_in_again_refused(3)
advance(3)
local cover_at_taps = {}
for tap = 1, 2 do
    cover_at_taps[tap] = covered()
    tap_buy()
    advance(0.5)
end
-- Once the keys are made the sign-in goes, and what was queued behind it follows.
wait_until(function() return times_sent(LOGIN) > logins end, 40)
advance(1)
settle()
expect(gold_held(), before, "nothing paid for the taps while the keys wait to be made again")
expect(times_sent(BUY), sent, "purchases sent for those taps")
expect(cover_at_taps, {true, true}, "the cover at each tap")
tap "buyButton"
expect(gold_held(), before - price, "one tap, one purchase")
expect(player().gold, gold_held(), "the gold shown")
home.back()

-- The exchange keeps failing: the alert comes, nothing can be bought behind it, and once OK has been tried the game
-- gives up and goes back to the login page.
home.open_shop_item "place12"
before = gold_held()
sent = times_sent(BUY)
-- Five tries, then three behind the alert, as for a connection that cannot be made.
sign_in_again_refused(8)
tap_buy()
wait(":VNAlertView/okButton", 60)
expect(text ":VNAlertView", localized "net_errorPackage")
expect(covered(), false, "with the alert")
expect(can_tap "buyButton", false, "behind the alert")
advance(3) -- the refusal's tip fades
shot "shell-exchange-alert"
while visible ":VNAlertView/okButton" do
    tap ":VNAlertView/okButton"
    advance(0.5)
    wait_until(function() return visible ":VNAlertView/okButton" or visible ":LoginScene" end, 60)
end
wait ":LoginScene"
expect(covered(), false, "once the game has given up")
login()
expect(times_sent(BUY), sent, "nothing bought behind the alert")
expect(gold_held(), before, "nothing paid")
expect(player().gold, gold_held(), "at home again")
