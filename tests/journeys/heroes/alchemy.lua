-- Transmutes a fine hero: one without a recipe is refused, 201 gives it a new prototype, and the new-hero pop-up
-- follows after 4.5 s with the line-up's links cleared.
local home = require "home"
local HROLF, PIP, ELDERHART, QUICKSILVER, ALCHEMY = 9200001, 9100001, 9400007, 400090, 201

home.login_as_newcomer {level = 25, gold = 50000, diamond = 500}
if run() == 2 then
    local companion
    for _, row in ipairs(config "HeroLinkConfig") do
        if row.id == ELDERHART then companion = row.requireLinkHeroes[1] end
    end
    server("grant", {heroes = {PIP, HROLF, ELDERHART, companion}, items = {{id = QUICKSILVER, count = 8}}})
    -- Elderhart fights in the first place, with a companion linked to it.
    server("ask", {command = 40, body = {pos = 0, new_hero = {pro_id = ELDERHART, bp_pos = 3}}})
    server("ask", {command = 115, body = {play_pos = 0, link_hero = {pos = 0, hero = {pro_id = companion, bp_pos = 4}}}})
    restart()
end

home.open "alchemy"
wait "heroBtn0"
advance(0.5)
shot "alchemy"
tap "heroBtn0"
advance(0.5)
tap "heroCardFrame[2]"
wait("=" .. localized "heroAlchemy_cannot")
expect(visible "bagPanel", true, "the picker stays open")
tap "heroCardFrame[3]"
advance(0.5)
expect(can_tap "heroBtn1", true)
expect(text "costLabel", "10000")
expect(text "itemsBlock/countLabel", "8/1")
shot "alchemy-chosen"

local gold = player().gold
tap "startBtn"
expect(request(ALCHEMY).target_hero.pro_id, HROLF)
local changed = answer(ALCHEMY).new_hero
expect(changed.bp_pos, 2)
expect(changed.pro_id ~= HROLF, true, "the hero became another")
expect(player().gold, gold - 10000)
-- The same answer again while the gear turns, which no request asked for, is set aside: the one result keeps its
-- pointer and opens its pop-up once, 4.5 s after its answer.
advance(1.5)
push(ALCHEMY, answer(ALCHEMY))
advance(2.4)
expect(visible ":AwardNewHeroUI", false)
expect(count "AlchemyGearXulie_Texiao", 1, "the result's pointer")
shot "alchemy-turning"
advance(2.2)
expect(count ":AwardNewHeroUI", 1)
expect(visible "changeTip", true, "back to no source")
advance(1)  -- its entrance takes 0.8 s
tap_at(320, 12)
wait_gone ":AwardNewHeroUI"

-- A fighter that turns into another loses its links.
expect(server("ask", {command = 114, body = {}}).link_hero[1].hero.pro_id ~= nil, true, "linked before")
tap "heroBtn0"
advance(0.5)
tap "heroCardFrame[4]"
advance(0.5)
tap "startBtn"
expect(request(ALCHEMY).target_hero.pro_id, ELDERHART)
advance(4.6)
expect(visible ":AwardNewHeroUI", true)
wait("=" .. localized "hero_clearLinkedHeroes")
expect(server("ask", {command = 114, body = {}}).link_hero[1].hero, nil, "the link is cleared")
