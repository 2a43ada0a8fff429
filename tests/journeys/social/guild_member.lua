-- As a plain member of a guild that a simulated player runs: applies, is taken in, and looks around.
-- account: veteran
local home = require "home"
local APPLY, MEMBERS = 146, 148

login()
home.open "guild"
wait "cellBg/applyBtn"
tap "cellBg/applyBtn[1]"
local guild = request(APPLY).guild_id
tap "examineWindow/closeBtn"

-- The president answers within the minute.
server("clock", {advance = 30})
home.open "guild"
wait "floor"
expect(module(), 32)
expect(visible "manageBtn", false)
expect(can_tap "manageBtn", false)

tap "memberBtn"
expect(times_sent(MEMBERS), 1)
wait "scrollLayer/name"
local members = #answer(MEMBERS).member_info
expect(count "scrollLayer/name", members)
-- Made from the last up, so the first member, the president, is at the top.
local top = "scrollLayer/LabelBMFont_204[" .. members .. "]"
expect(text(top), "1")
expect(position(top).y > position "scrollLayer/LabelBMFont_204[1]".y, true)
expect(count "scrollLayer/masterPic" >= 1, true)
expect(count "scrollLayer/head/:RenderTexture", members)
shot "guild-members"
tap "title/closeBtn"

tap "activityBtn"
wait ":GuildActivityUI"
advance(0.5)
shot "guild-activities"
tap "activityWindow/scroll"
expect(text ":VNAlertView/infoTextArea", localized "guild_willopensoon")
tap ":VNAlertView/okButton"
tap "activityWindow/closeBtn"

tap "desktopBtn"
expect(text ":VNAlertView/infoTextArea", localized "strength_setWillOpen")
tap ":VNAlertView/okButton"

-- Other guilds, to look at only.
tap "otherGuild"
wait "cellBg/guildLabel"
expect({visible "cellBg/applyBtn", visible "showCreateGuidBtn "}, {false, false})
tap "examineWindow/closeBtn"
tap "ToTavernBtn"
wait "jingjiBtn"
