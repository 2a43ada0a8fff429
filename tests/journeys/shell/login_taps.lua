-- Two quick taps on the buttons of the login page and of role creation, as a quick finger makes, send each request
-- once: in one frame, and while the first tap's request still waits. On the login page the cover gives way while a
-- refused key exchange waits to be made again, so that another realm can still be picked, and only the login button
-- itself can take the second tap.
local KEY_EXCHANGE, SERVER_LIST, LOGIN, CHECK_NAME, CREATE_ROLE, REFUSED = 76, 52, 218, 101, 53, 1
local COVER = ":CoverageLayer/networkCover"

local function covered() return state(COVER).touchable end

-- The start's exchange is refused, so the realms are not yet known when Play can first be tapped: it asks for them
-- again, behind the start's own request, which cannot go before the keys are made.
server("fault", {command = KEY_EXCHANGE, refuse = REFUSED, times = 4})
wait_until(function() return can_tap "login" end, 30)
expect(visible "selectedServer", false, "no realms yet")
local lists, exchanges = times_sent(SERVER_LIST), times_sent(KEY_EXCHANGE)
tap_twice "login"
wait_until(function() return times_sent(KEY_EXCHANGE) > exchanges and not covered() end, 30)
expect(visible "selectedServer", false, "still no realms, between the exchange's tries")
tap "login"
wait "selectedServer"
settle()
expect(times_sent(SERVER_LIST) - lists, 2, "server lists asked for by the start and three taps on Play")

-- The login's exchange is refused three times: each tap in the first two pauses between the tries sends nothing more.
-- In the third the player picks another realm, and its login takes the place of the one that waited: the player goes
-- on in that realm, and once.
tap "selectedServer"
tap "list/~Emberfall"
server("fault", {command = KEY_EXCHANGE, refuse = REFUSED, times = 3})
local logins, exchanges = times_sent(LOGIN), times_sent(KEY_EXCHANGE)
tap_twice "login"
for pause = 1, 3 do
    wait_until(function() return times_sent(KEY_EXCHANGE) >= exchanges + pause and not covered() end, 30)
    expect(can_tap "login", true, "Play, between the exchange's tries")
    if pause == 3 then
        expect(times_sent(LOGIN) - logins, 0, "logins sent before the keys are made")
        tap "selectedServer"
        tap "list/~Dawnreach"
        expect(text "selectedServer", "Change3. Dawnreach", "the realm chosen")
    end
    tap "login"
end
wait "createButton"
settle()
expect(times_sent(LOGIN) - logins, 1, "logins sent for five taps, the last for another realm")
expect(request(LOGIN).server_id, 3)

-- Role creation: a new name, the check of the name and the role itself go once for two taps.
expect(sent_by(function() tap_twice "randomName" end), {}, "a name suggested")
local suggested = text "Input"
expect(suggested ~= "", true, "a suggested name")
local checks, roles = times_sent(CHECK_NAME), times_sent(CREATE_ROLE)
tap_twice "createButton"
wait_until(function() return module() == 33 end, 30)
settle()
expect({times_sent(CHECK_NAME) - checks, times_sent(CREATE_ROLE) - roles}, {1, 1}, "names checked and roles made")
expect(player().name, suggested)
