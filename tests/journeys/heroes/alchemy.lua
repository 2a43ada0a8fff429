-- Transmutes a fine hero: one without a recipe is refused, 201 gives it a new prototype, and the new-hero pop-up
-- follows after 4.5 s with the line-up's links cleared.
local home = require "home"
local HROLF, PIP, QUICKSILVER, ALCHEMY = 9200001, 9100001, 400090, 201

home.login_as_newcomer {level = 25, gold = 50000}
if run() == 2 then
    server("grant", {heroes = {PIP, HROLF}, items = {{id = QUICKSILVER, count = 3}}})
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
expect(text "itemsBlock/countLabel", "3/1")
shot "alchemy-chosen"

local gold = player().gold
tap "startBtn"
expect(request(ALCHEMY).target_hero.pro_id, HROLF)
local changed = answer(ALCHEMY).new_hero
expect(changed.bp_pos, 2)
expect(changed.pro_id ~= HROLF, true, "the hero became another")
expect(player().gold, gold - 10000)
advance(3.9)
shot "alchemy-turning"
expect(visible ":AwardNewHeroUI", false)
advance(0.7)
expect(visible ":AwardNewHeroUI", true)
expect(visible "changeTip", true, "back to no source")
tap_at(320, 40)
advance(0.5)
