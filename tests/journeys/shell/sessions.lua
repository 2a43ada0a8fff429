-- The start-up notice, the background, and a second login after a logout.
-- account: veteran
server("notice", {page = "<body>The realms open at noon.</body>"})
wait "=The realms open at noon."
wait_gone "LogoImage"
advance(0.5)
shot "shell-notice"
expect(posted(10008), 0, "channel logins while the notice is open")
server("notice", {page = ""})
tap ":VNAlertView/okButton"
wait "selectedServer"

local function leave_and_return()
    pause()
    advance(2)
    resume()
    settle()
end
expect(sent_by(leave_and_return), {76}, "in the login scene")
expect(tonumber(setting "last_logined_background") > 0, true)

login()
local name = player().name
expect(sent_by(leave_and_return), {156}, "at home")
expect(answer(156).ret, 0)

post(10100)
expect(position ":HomeScene".x > 640, true, "the bars are out of view")
post(10101)
expect(position ":HomeScene".x, 320)

post(10026)
tap "selectedServer"
expect(visible "=Last played", true)
shot "shell-servers-recent"
tap "list/~Dawnreach"
login()
expect(player().name, name)

expect(posted(10008), 2, "channel logins")
