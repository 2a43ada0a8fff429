-- Without a guild: browses the guilds, applies to one, and founds one of its own.
-- account: veteran
local home = require "home"
local INFO, CREATE, LIST, APPLY = 149, 134, 136, 146

login()
home.open "guild"
expect(times_sent(INFO), 1)
expect(answer(INFO).guild_info.guild_id, "0")
wait "cellBg/guildLabel"
expect({request(LIST).start_pos, request(LIST).end_pos}, {0, 9})
expect(count "cellBg/guildLabel", 10)
expect(text "nowPageLabel", "1")
shot "guild-browse"

tap "nextPageBtn"
expect({request(LIST).start_pos, request(LIST).end_pos}, {10, 19})
expect(text "nowPageLabel", "2")
tap "upBtn"
expect(request(LIST).start_pos, 0)

tap "cellBg/applyBtn[1]"
expect(times_sent(APPLY), 1)
expect(visible "cellBg/haveApply[1]", true)

-- A search shows no pages.
tap "inputBlock"
type_text "Aur"
tap "searcgBtn"
expect(visible "nowPageLabel", false)
expect(text "cellBg/guildLabel[1]", "Aurora")

tap "showCreateGuidBtn "
tap "inputNameBlock"
type_text "Odd%s"
tap "createBtn"
expect(times_sent(CREATE), 0, "a name with a percent sign")
shot "guild-create"

tap "inputNameBlock"
type_text(string.rep("\b", 5) .. "Foxes")
tap "infoBoard/:VNInputView"
type_text "Quick and clever."
local diamonds = player().diamond
tap "createBtn"
expect(times_sent(CREATE), 1)
wait "floor"
expect(module(), 32)
expect({count ":GuildExamineUI", count ":GuildCreateUI"}, {0, 0})
expect(player().diamond, diamonds - 200)
expect(text "name", "Foxes")
expect(visible "manageBtn", true)
advance(3)  -- for the refusal's tip to fade
shot "guild-home"

local before = position "floor/:AvatarBoy"
tap_at(500, 250)
advance(3)
local after = position "floor/:AvatarBoy"
expect(after.x > before.x + 50, true, "the figure walked towards the tap")
