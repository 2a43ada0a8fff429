-- Mail: the battle box's badge, reading without the cover, receiving before deleting, clearing a box, and a late read.
-- account: veteran
local home = require "home"
local BATTLE_MAIL_OP, COVER_SHOWN = 153, 12407
local POWER_STONE = 400022

if run() == 1 then
    login()
    server("player", {gold = 100})
    -- With the veteran's own, three unread: one in the system box and two in the battle box.
    for _, mail in ipairs(server("ask", {command = 34}).sys_mail) do
        if mail.title == "Welcome gift" then server("ask", {command = 35, body = {op = 1, mail_id = mail.mail_id}}) end
    end
    server("mail", {title = "Prize money", content = "For the brawl of last night.\nWell fought.", battle = true,
                    gold = 50, items = {POWER_STONE}})
    restart()
end

login()
expect(player().gold, 100)
home.open "mail"
wait "mailListBlock/backgroundButton"
expect(text "unreadNumLabel", "1" .. localized "mail_unread")
expect(visible "battleButton/tip", true, "the battle tab's badge")
advance(1)
shot "mail-system-box"

tap "battleButton"
expect(text "unreadNumLabel", "2" .. localized "mail_unread")
local shown = posted(COVER_SHOWN)
tap "mailListBlock/backgroundButton"
wait "open_getItemsButton"
expect(request(BATTLE_MAIL_OP).op, 1)
expect(posted(COVER_SHOWN), shown, "the read went without the cover")
expect(text "unreadNumLabel", "1" .. localized "mail_unread")
shot "mail-open"

-- The attached item tells what it is.
tap "item0"
wait ":EquipDetailPopUpUI"
tap ":EquipDetailPopUpUI/Close"
wait_gone ":EquipDetailPopUpUI"

tap "open_clearButton"
wait("=" .. localized "mail_haveItems")
expect(request(BATTLE_MAIL_OP).op, 1, "nothing sent for a mail with attachments")
tap ":VNAlertView/okButton"

tap "open_getItemsButton"
expect(request(BATTLE_MAIL_OP).op, 2)
expect(player().gold, 150)
expect(server("player").gold, 150)
expect({visible "receivedImage", can_tap "open_getItemsButton"}, {true, false})
shot "mail-received"

tap "open_clearButton"
expect(request(BATTLE_MAIL_OP).op, 3)
wait_gone "open_closeButton"
expect(text "totalNumLabel", "2" .. localized "mail_total")

tap "clearButton"
tap ":VNAlertView/okButton"
expect(request(BATTLE_MAIL_OP), {user_id = tostring(player().id), op = 4})
expect({text "totalNumLabel", visible "emptyLabel"}, {"0" .. localized "mail_total", false})

-- A read that is answered late marks the mail that was read, not the one that is open by then.
for _, title in ipairs {"Server news", "More server news"} do server("mail", {title = title, content = "Read me."}) end
tap "systemButton"
wait "mailListBlock/backgroundButton"
local mails = answer(34).sys_mail
local first, second = mails[#mails], mails[#mails - 1]
expect({first.flag, second.flag}, {1, 1})
local function press(path) local at = position(path) tap_at(at.x, at.y) advance(0.5) end
server("fault", {command = 35, delay = 1500})
await_answers(false)
press("mail" .. first.mail_id .. "/backgroundButton")
press "open_closeButton"
press("mail" .. second.mail_id .. "/backgroundButton")
expect(state("mail" .. first.mail_id .. "/titleLabel").color, {255, 255, 255}, "before the answer")
await_answers(true)
settle()
expect(state("mail" .. first.mail_id .. "/titleLabel").color, {0, 0, 0}, "the mail that was read")
tap "open_closeButton"

-- The system box holds unreceived attachments, so it cannot be cleared.
local before = times_sent(35)
tap "clearButton"
wait("=" .. localized "mail_haveItems")
tap ":VNAlertView/okButton"
expect(times_sent(35), before)
tap "closeButton"
home.back()
