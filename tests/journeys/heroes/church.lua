-- Learns a book of knowledge for stars and gold, then breaks an epic hero through to its legend.
-- account: veteran
local home = require "home"
local ELDERHART, STARTER, LEGEND_OFFSET = 9400007, 9300040, 500
local LEARN, BREAK = 118, 117

login()
if run() == 1 then
    server("player", {patch = {state = {church = {knowledge = 0}}}})
    -- A companion linked to the starter, who fights in the first place.
    local companion
    for _, row in ipairs(config "HeroLinkConfig") do
        if row.id == STARTER then companion = row.requireLinkHeroes[1] end
    end
    local granted = server("grant", {heroes = {ELDERHART, companion}}).award.hero
    local linked = server("ask", {command = 115, body = {play_pos = 0,
        link_hero = {pos = 0, hero = {pro_id = companion, bp_pos = granted[#granted].bp_pos}}}})
    expect(linked.link_hero.hero.pro_id, companion)
    restart()
end

local books = #config "ChurchToJson"
if run() == 2 then
    home.open "church"
    wait "addBtn"
    advance(0.5)
    expect(text "bottom/progress", "0/" .. books)
    expect(visible "book1/name", false, "no book is read yet")
    shot "church"
    local before = player()
    local sends = sent_by(function() tap "addBtn" end)
    expect(sends[1], LEARN)
    expect(before.stars - player().stars, config("ChurchToJson")[1].costStar)
    expect(player().gold < before.gold, true, "the book costs gold")
    advance(2.5)
    expect(text "bottom/progress", "1/" .. books)
    expect(text "leftstar/value", "x" .. player().stars)
    shot "church-learnt"

    -- Leaving while the next book's light still shines takes the light along.
    tap "addBtn"
    home.back()
    advance(2.5)
    expect(visible "TheChurchEatStar_SpecialEffects", false)
    expect(can_tap "maoxianBtn", true)
    server("player", {patch = {state = {church = {knowledge = 12}}}})
    restart()
end

home.open "church"
wait "addBtn"
advance(0.5)
tap "bottom/breakBtn"
wait "breakHero"
advance(10.5)
local price = answer(4).bt_price
tap "breakHero"
wait "mainBackFrame/breakBtn"
expect(text "breakCostLabel", string.format(localized "church_breakAlert", answer(4).bt_times + 1, price, localized "common_diamond"))
shot "church-breakthrough"
tap "mainBackFrame/breakBtn"
local hero = request(BREAK).hero
expect(answer(BREAK).hero.pro_id, hero.pro_id + LEGEND_OFFSET)
expect(answer(BREAK).hero.bp_pos, hero.bp_pos)
expect(answer(BREAK).next_bt_price > price, true, "the next breakthrough costs more")
expect(visible "mainBackFrame", false)
expect(hero.pos, 0, "the starter fights")
expect(server("ask", {command = 114, body = {}}).link_hero[1].hero, nil, "its link is cleared")
advance(2)
shot "church-legend"
tap "inputCover"
advance(0.3)
expect(can_tap "inputCover", false)
