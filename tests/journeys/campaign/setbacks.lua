-- A lost battle and a refused result win nothing, and the boss's fall opens the next difficulty and the next dungeon.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local RESULT, REJECTED, ABORTED, OUTCOME, STAR_FLAGS, FLY_STAR, CARDS_DEALT = 203, 351, 10313, 10540, 10541, 10542, 24023

campaign.login {4}
campaign.enter(1)
tap "mission5"

local stamina = player().stamina
campaign.challenge "easy"
expect(battle.give_up(), "lose")
battle.leave()
advance(3)
expect({payload(OUTCOME), posted(CARDS_DEALT), posted(FLY_STAR)}, {1, 0, 0})
expect(player().stamina, stamina - 5)

campaign.win "easy"
expect({posted(FLY_STAR), text "box/getted"}, {1, "5"})

-- The screen must not play the win before this battle over again.
server("fault", {command = RESULT, refuse = REJECTED})
campaign.challenge "easy"
wait_until(function() return posted(ABORTED) == 1 end, 300)
if can_tap ":VNAlertView/okButton" then tap ":VNAlertView/okButton" end
battle.leave()
advance(5)
expect({posted(FLY_STAR), posted(CARDS_DEALT), text "box/getted"}, {1, 1, "5"})
expect(text "detail/name", "1-6 Snagtooth")

campaign.win "easy"
expect(payload(STAR_FLAGS), 11)
advance(1)
shot "campaign-next-dungeon"
tap_at(320, 100)
wait_gone ":NextInstanceOpenUI"
expect({can_tap "beignner/btn2", can_tap "beignner/btn3"}, {true, false})

tap "title/closeBtn"
advance(0.2)
expect({campaign.is_open(2), campaign.is_open(3)}, {true, false})
