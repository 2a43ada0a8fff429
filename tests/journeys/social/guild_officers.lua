-- As a guild's president: takes in an applicant, appoints and removes a vice president, expels a member, edits the
-- notice, donates and upgrades the guild.
-- account: veteran
local home = require "home"
local INFO, DONATE, STATUS, CONFIRM, EXPEL, VICE, NOTICE, UPGRADE, MEMBERS, APPLICANTS =
    149, 137, 240, 140, 141, 142, 143, 145, 148, 241

login()
-- Founded behind the game's back, which still shows the diamonds that it cost.
server("ask", {command = 134, body = {guild_name = "Foxes", hire_content = "Quick and clever."}})
allow_differ "diamond"
server("guild", {applicants = 2})
home.open "guild"
wait "floor"
expect(module(), 32)

tap "manageBtn"
expect(times_sent(INFO), 2)
expect(text "nowMemberLabel", "1/20")
expect(text "nextMemberLabel", "1/25")
shot "guild-manage-state"

tap "tab_check"
expect(times_sent(APPLICANTS), 1)
wait "applicantsListBlock/agreeBtn"
expect(count "applicantsListBlock/agreeBtn", 2)
local newcomer = text "applicantsListBlock/nameLabel[1]"
shot "guild-manage-applicants"
tap "applicantsListBlock/agreeBtn[1]"
expect(request(CONFIRM).confirm_op, 0)
advance(1)
expect(count "applicantsListBlock/agreeBtn", 1)

tap "tab_member"
expect(times_sent(MEMBERS), 1)
wait "memberListBlock/nameLabel[2]"
expect(text "memberListBlock/nameLabel[2]", newcomer)
expect(can_tap "fireBtn", false)
expect(can_tap "viceButton", false)
tap "memberListBlock/nameLabel[1]"
expect(can_tap "fireBtn", false, "the president cannot be expelled")
tap "memberListBlock/nameLabel[2]"
expect({can_tap "fireBtn", can_tap "viceButton"}, {true, true})
tap "viceButton"
expect(request(VICE).fire, false)
expect(visible "memberListBlock/presidentImage[2]", true)
expect(can_tap "fireBtn", false, "a vice president cannot be expelled")
shot "guild-manage-vice"
tap "viceButton"
expect(request(VICE).fire, true)
expect(answer(VICE).dest_user_id ~= "0", true)
expect(visible "memberListBlock/presidentImage[2]", false)

-- A refused member list leaves no selection behind.
server("fault", {command = MEMBERS, refuse = 304})
allow_warning "304"
tap "tab_check"
tap "tab_member"
expect({can_tap "fireBtn", can_tap "viceButton", count "memberListBlock/nameLabel"}, {false, false, 0})
tap "tab_check"
tap "tab_member"
wait "memberListBlock/nameLabel[2]"
tap "memberListBlock/nameLabel[2]"

tap "fireBtn"
tap ":VNAlertView/okButton"
expect(times_sent(EXPEL), 1)
advance(1)
expect(count "memberListBlock/nameLabel", 1)

tap "tab_state"
tap "announcementBoard/:VNInputView"
-- The notice's board comes to rest just above the keyboard, and the block goes back once the notice is sent.
local resting = state("block_state").y
post(10900, 100.0)
advance(0.5)
expect(state("block_state").y < resting, true, "a low keyboard brings it down to rest just above")
post(10900, 700.0)
advance(0.5)
expect(state("block_state").y > resting + 100, true, "lifted")
-- Quotes and percent signs arrive as they were typed.
local notice = [[Give "daily", 100%\ ok]]
type_text(notice .. "\n")
post(10901)  -- and the keyboard goes down, which the chat board hears too
expect(times_sent(NOTICE), 1)
expect(text "announcementTextView", notice)
advance(0.5)
expect(state("block_state").y, resting)
tap "manageWindow/closeBtn"
expect(text "textvalue", notice)

-- Without its status the pop-up has no way out, so a refusal closes it.
server("fault", {command = STATUS, refuse = 304})
tap "contributeBtn"
wait_gone ":GuildContributeUI"
expect(can_tap "memberBtn", true)

tap "contributeBtn"
expect(times_sent(STATUS), 2)
wait "background/left/btn"
expect(count ":VNTips", 1, "the refusal's tip")
wait_gone ":VNTips"  -- and the picture shows the pop-up alone
shot "guild-donate"
local gold = player().gold
tap "background/left/btn"
expect(times_sent(DONATE), 1)
expect(request(DONATE).donate_pos, 0)
expect(player().gold, gold - 10000)
expect(payload(10109), string.format(localized "guild_donatesuccess", 10, 10), "both gains")
expect(text "background/mycontribute/value", "10")
expect(state("background/left/btn").touchable, false)
expect(times_sent(STATUS), 2, "the donation's figures come with its answer")
tap "background/closeBtn"

server("guild", {credits = 600})
tap "manageBtn"
tap "upgradeBtn"
expect(times_sent(UPGRADE), 1)
expect(text "guildLevelLabel", "Lv.2")
expect(text "nowMemberLabel", "1/25")
tap "manageWindow/closeBtn"
expect(text "member/value", "1/25")
