-- An evolution pays with items, a hero and fragments, a blank shard standing in for the missing ones; undoing it
-- gives them back.
-- account: veteran
local home = require "home"
local EVOLVE, UNEVOLVE = 112, 158
local SHARD, BLANK_SHARD, COPY = 603000, 400031, 9100001

if run() == 1 then
    login()
    -- One shard of the hero's three.
    server("player", {patch = {fragments = {ofHeroes = {{id = SHARD, count = 1}}}}})
    restart()
    return
end

login()
home.open "evolution"
wait "heroCarousel"
advance(0.5)
expect({text "heroName1", text "evoLevel1", text "evoLevel2"}, {"Sir Aldous", "5", "6"})
local shards
for i = 1, count "costFrame" do
    if state("costFrame[" .. i .. "]").tag == SHARD then shards = "costFrame[" .. i .. "]/countLabel" end
end
expect(state(shards).color, {255, 255, 0}, "the colour of a cost that a stand-in pays")
shot "evolution"

local heroes = #server("player").roster.heroes
tap "evolutionBtn"
expect(text ":VNAlertView", localized "heroEvolution_useAnyPiece")
expect(times_sent(EVOLVE), 0, "evolutions before the question is answered")
tap ":VNAlertView/okButton"
local paid = request(EVOLVE)
local blank = false
for _, item in ipairs(paid.consume_item) do blank = blank or item.id == BLANK_SHARD end
expect({blank, #paid.consume_hero, paid.consume_hero[1].pro_id}, {true, 1, COPY})
expect(answer(EVOLVE).new_hero.evo_level, 6)
expect(answer(EVOLVE).del_hero[1].bp_pos, paid.consume_hero[1].bp_pos)
expect(#server("player").roster.heroes, heroes - 1, "heroes after the evolution")
advance(2.5)
expect({text "evoLevel1", text "evoLevel2"}, {"6", "7"})
shot "evolution-done"

-- Undone, the step gives back what it took.
tap "unevolutionBtn"
tap ":VNAlertView/okButton"
expect(request(UNEVOLVE).target_hero.bp_pos, 0)
expect(answer(UNEVOLVE).new_hero.evo_level, 5)
expect(answer(UNEVOLVE).return_hero[1].pro_id, COPY)
expect(#server("player").roster.heroes, heroes, "heroes after undoing it")
advance(3)
expect(text "evoLevel1", "5")
