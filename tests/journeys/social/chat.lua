-- Chat: the home page's board opens, a line goes out with its banned words starred and shows once in green, a second
-- too soon is refused, and the pause counts the time passed, which the phone's clock set back or forward by hand does
-- not move, Escape gives a line up, one far too long is turned away by the server, another player's odd
-- characters arrive intact, the board keeps twenty lines, a whisper to a friend, and the board's way to the friends
-- screen. Below level 9 the world is closed.
-- account: veteran
local SEND_CHAT, FRIENDS, GREEN = 24, 11, {60, 255, 0}
local home = require "home"

if run() == 2 then
    login()
    tap "inputContainer"
    type_text "too young\n"
    wait("=" .. localized("chat_levelAlert"):format(9))
    tap ":VNAlertView/okButton"
    expect(times_sent(SEND_CHAT), 0)
    return
end

login()
wait("chatLine", 300)  -- the simulated players talk now and then
shot "chat-strip"
tap "chatTapArea"
advance(0.5)
shot "chat-open"

local lines = count "chatLine"
tap "inputContainer"
type_text('50% off "today" \\o/, idiot\n')
expect(request(SEND_CHAT).msg_type, 4)
expect(request(SEND_CHAT).data, "50%25%20off%20%22today%22%20%5Co%2F%2C%20%2A%2A%2A%2A%2A")
advance(0.5)
expect(count "chatLine", lines + 1, "the own line shows once")
local own = "chatLine[" .. (lines + 1) .. "]/contentLabel"
expect(text(own), "[" .. localized "chat_blank" .. "] " .. player().name .. ':50% off "today" \\o/, *****')
expect(state(own).color, GREEN)

tap "inputContainer"
type_text("again\n")
wait("=" .. localized "chat_timeAlert")
tap ":VNAlertView/okButton"
expect(times_sent(SEND_CHAT), 1)

move_game_clock(-3600)
advance(3)
tap "inputContainer"
type_text("never mind\27")
expect({times_sent(SEND_CHAT), text "sendTextLabel"}, {1, ""})

-- A line far longer than anyone types goes out, and the server turns it away with a tip.
tap "inputContainer"
type_text(string.rep("la", 4100) .. "\n")
wait("=" .. localized "266")
shot "chat-too-long"
expect(times_sent(SEND_CHAT), 2)
move_game_clock(3600)
tap "inputContainer"
type_text("soon\n")
wait("=" .. localized "chat_timeAlert")
tap ":VNAlertView/okButton"
expect(times_sent(SEND_CHAT), 2, "the phone's clock set forward alone: still too soon")
advance(3)

-- Another player says what a careless server would spoil.
local other = answer(20).buddy[1]
server("ask", {user_id = other.user_id, command = SEND_CHAT,
               body = {msg_type = 4, data = "%22quoted%22%20100%25%20back%5Cslash", nick_name = other.nick_name}})
wait('~"quoted" 100% back\\slash')

for i = 1, 25 do push(25, {msg_type = 4, data = "line " .. i, user_id = "7"}) end
advance(0.5)
expect(count "chatLine", 20)
expect(text("chatLine[20]/contentLabel"):find("line 25", 1, true) ~= nil, true)

-- A whisper to the first friend in the channel menu.
tap "popButton"
tap "chatFriend"
tap "inputContainer"
type_text("psst\n")
expect(request(SEND_CHAT).msg_type, 1)
expect(#request(SEND_CHAT).dest_user_id, 1)
wait("~from ", 5)
shot "chat-whisper"

-- The platform's keyboard lifts the input bar above it and folds the board; going down, it leaves the strip.
post(10900, 300.0)
advance(0.5)
shot "chat-typing"
expect({state("inputBlock").y, state("tabWorld").opacity}, {300, 255})
post(10901)
advance(0.5)
expect({state("inputBlock").y, state("tabWorld").opacity, can_tap "chatTapArea"}, {0, 0, true})

tap "popButton"
tap "chatPop_friendBtn"
wait "friendBtn"
expect(module(), FRIENDS)
tap "goback"
home.back()

server("player", {level = 8})
restart()
