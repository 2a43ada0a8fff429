-- A fresh install, from the logo to the home scene.
advance(1.4)
shot "shell-logo"
expect(visible "netCheck", false, "the login screen waits for the logo")
wait "VersionNo"
expect(text "VersionNo", "Ver 2.0.0")
expect(setting "current-version-code", "20000")
expect(can_tap "login", false, "Play before the channel has answered")

wait "selectedServer"
wait_gone "LogoImage"
expect(posted(10111), 0, "notices")
expect(posted(10008), 1, "channel logins")
expect(sent(), {76, 52})
expect(visible "selectedServer/~Dawnreach", true, "the last server is preselected")
shot "shell-login"

-- A closed realm is refused without a request, and a tap beside the list keeps the choice.
tap "selectedServer"
shot "shell-servers"
expect(visible "=Last played", false)
tap "list/~Mistvale"
expect(sent_by(function() tap "login" end), {})
expect(visible("=" .. localized "service_notin"), true)
tap ":VNAlertView/okButton"
tap "selectedServer"
tap "list/~Emberfall"
tap "selectedServer"
tap_at(20, 20)
expect(visible "selectedServer/~Emberfall", true)

expect(sent_by(function() tap "login" end), {76, 218})
expect(request(218).server_id, 1)
expect(#setting "vorn_password", 32)
wait "createButton"
advance(2)
shot "shell-role-male"

-- A second press while the carousel turns is ignored.
tap "LeftButton"
tap "LeftButton"
advance(0.6)
expect(state "female".bright, false)
expect(math.floor(position "roleImage[2]".x + 0.5), 335)

tap "Input/ImageView"
type_text "Wren Ash"
expect(text "Input", "Wren Ash")
shot "shell-role-female"
expect(sent_by(function() tap "createButton" end), {})
expect(payload(10109), localized "usercreate_noblack")
tap "Input/ImageView"
type_text(("\b"):rep(8))
tap "createButton"
expect(payload(10109), localized "usercreate_nullname")
tap "randomName"
expect(text "Input" ~= "", true, "a suggested name")

-- A refused creation leaves the player on the name screen.
tap "Input/ImageView"
type_text "Wrén"
server("fault", {command = 53, refuse = 260})
expect(sent_by(function() tap "createButton" end), {101, 53})
expect(payload(10108), 260)
expect(count ":HeroCreateModule", 0)

local commands = sent_by(function() tap "createButton" end)
expect({commands[1], commands[2], commands[3]}, {101, 53, 4})
local role = request(53)
expect({role.nick_name, role.sex, role.hero_id}, {"Wr%C3%A9n", false, 9300040})
wait_until(function() return module() == 33 end)
expect(player().name, "Wrén")

wait_until(function() return #server("reports").reports >= 4 end, 300)
local phases = {}
for _, line in ipairs(server("reports").reports) do phases[#phases + 1] = line:match "^cmd=3&.*&type=(%d)" end
expect({phases[1], phases[2], phases[3]}, {"0", "1", "2"})
