-- Answers that no request asked for start no battle and report no result, however whole they look; the pushes that
-- the server sends of its own accord still arrive, and the player's own battle still starts.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local QUICK, BATTLE, RESULT, ATTACKED = 160, 202, 203, 154
local LOADED, REWARDS, ATTACK_STORED = 10533, 10305, 10309

login()
campaign.enter(12)
tap "mission1"

-- Its battle has nobody on the field.
push(QUICK, {ret = 0, win = 1, battle_info = {ret = 0}, battle_record = {attack_record = {}}})
-- A whole battle, as the server would answer the player's own challenge, and the same won at once.
local fought = server("ask", {command = BATTLE, body = {dungeon_id = 12, stage_id = 1, difficulty = 1}})
push(BATTLE, fought)
fought.win = 1
push(QUICK, fought)
push(RESULT, {ret = 0, award = {gold = "1"}, main_progress = 12})
advance(3)
expect({posted(LOADED), posted(REWARDS), count ":BattleScene"}, {0, 0, 0}, "nothing was asked")
expect(visible ":MissionSelectUI", true)
expect(player().gold > 1, true, "no award of an unasked result")
shot "campaign-unasked-answers"

-- An attack on the player comes of the server's own accord.
local attack = server("ask", {command = 210, body = {dest_user_id = "2"}})
push(ATTACKED, {ret = 0, user_id = "2", battle_info = attack, battle_record = {winner = 0, attack_record = {}}})
expect(posted(ATTACK_STORED), 1)

campaign.challenge "easy"
wait ":BattleScene"
expect(times_sent(BATTLE), 1, "the player's own battle")
expect(battle.give_up(), "lose")
battle.leave()
