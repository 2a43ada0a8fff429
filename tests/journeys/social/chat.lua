-- Chat: the home page's board opens, a line goes out with its banned words starred and shows once, a second too soon
-- is refused, a whisper to a friend, and the board's way to the friends screen.
-- account: veteran
local SEND_CHAT, FRIENDS = 24, 11
local home = require "home"

login()
wait("chatLine", 200)  -- the simulated players talk now and then
shot "chat-strip"
tap "chatTapArea"
advance(0.5)
shot "chat-open"

local lines = count "chatLine"
tap "inputContainer"
type_text('50% off "today" \\o/\n')
expect(request(SEND_CHAT).msg_type, 4)
expect(request(SEND_CHAT).data, "50%25%20off%20%22today%22%20%5Co%2F")
advance(0.5)
expect(count "chatLine", lines + 1, "the own line shows once")
expect(text("chatLine[" .. (lines + 1) .. "]/contentLabel"), "[" .. localized "chat_blank" .. "] " .. player().name .. ':50% off "today" \\o/')

tap "inputContainer"
type_text("again\n")
wait("=" .. localized "chat_timeAlert")
tap ":VNAlertView/okButton"
expect(times_sent(SEND_CHAT), 1)

-- A whisper to the first friend in the channel menu.
advance(3)
tap "popButton"
tap "chatFriend"
expect(state("popButton").touchable, true)
tap "inputContainer"
type_text("psst\n")
expect(request(SEND_CHAT).msg_type, 1)
expect(#request(SEND_CHAT).dest_user_id, 1)
wait("~from ", 5)
shot "chat-whisper"

tap "popButton"
tap "chatPop_friendBtn"
wait "friendBtn"
expect(module(), FRIENDS)
tap "goback"
home.back()
