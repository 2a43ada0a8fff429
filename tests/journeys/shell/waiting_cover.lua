-- The waiting cover is up only while a request that asked for it is on its way: never after the background once the
-- session has resumed, nor on the login page while the keys are made again and a realm is picked, nor over the
-- connection alert, whose button stays within reach, nor once the game has given up on the server.
-- account: veteran
local home = require "home"
local KEY_EXCHANGE, REFUSED = 76, 1
local HERO_FIGURES = 10212 -- the bag asks the server for its heroes' figures, under the cover
local COVER = ":CoverageLayer/networkCover"

local function covered() return state(COVER).touchable end

local function leave_and_return()
    pause()
    advance(1)
    resume()
end

-- On the login page, a refused key exchange is made again after a pause, and meanwhile the realm can be picked.
wait "selectedServer"
settle()
server("fault", {command = KEY_EXCHANGE, refuse = REFUSED})
leave_and_return()
wait_until(function() return answer(KEY_EXCHANGE).ret == REFUSED end)
advance(0.2)
expect(covered(), false, "on the login page, while the keys wait to be made again")
tap "selectedServer"
expect(visible "=All realms", true, "the realms")
tap "list/~Dawnreach"
login()

-- Home again from the background, with the session resumed.
home.dismiss_notices()
leave_and_return()
settle()
expect(answer(156).ret, 0, "the session resumed")
expect(covered(), false, "after the background")
tap "emalBtn"
home.back()

-- The server goes away: the alert comes, a request sent behind it leaves the cover down, and OK stays within reach
-- until the game gives up and goes back to the login page.
stop_server()
leave_and_return()
wait ":VNAlertView/okButton"
expect(covered(), false, "with the alert")
post(HERO_FIGURES)
expect(covered(), false, "behind the alert")
shot "shell-cover-alert"
while visible ":VNAlertView/okButton" do
    tap ":VNAlertView/okButton"
    advance(0.5)
end
wait ":LoginScene"
wait "reconnectBtn"  -- the update server is down with it
expect(covered(), false, "once the game has given up")
start_server()
tap "reconnectBtn"
login()
expect(covered(), false, "at home again")
