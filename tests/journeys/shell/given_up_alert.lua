-- The game gives up behind the connection alert that the player left unanswered, going to the background and back
-- while no server can be reached. The alert goes with the scene, and the login page that follows is the player's: a
-- refused key exchange is tried again by itself, and Play gets them in.
local KEY_EXCHANGE, LOGIN, REFUSED = 76, 218, 1
local ALERT = ":VNAlertView/okButton"

local function leave_and_return() pause(); advance(1); resume() end

login()
settle()
stop_server()
leave_and_return()
wait(ALERT)
for _ = 1, 8 do
    if visible ":LoginScene" then break end
    leave_and_return()
    advance(0.5)
end
expect(visible ":LoginScene", true, "the login page, once the game gives up")
expect(visible(ALERT), false, "the alert, gone with the scene it was on")

start_server()
wait_until(function() return can_tap "login" end, 30)
settle()
server("fault", {command = KEY_EXCHANGE, refuse = REFUSED, times = 1})
local logins, exchanges = times_sent(LOGIN), times_sent(KEY_EXCHANGE)
tap "login"
wait_until(function() return times_sent(LOGIN) > logins end, 30)
expect(times_sent(KEY_EXCHANGE) - exchanges, 2, "the refused exchange and its try again")
expect(times_sent(LOGIN) - logins, 1, "logins sent")
wait_until(function() return module() == 33 end, 30)
