-- Draws cards: the altar list is asked for, the free call needs no diamonds, two ten draws in a row each lay ten
-- cards and present their epic heroes, the new heroes are counted until the bag is seen, and the album's collect
-- button leads to the mission that drops the hero.
-- account: veteran
local home = require "home"
local ALTARS, DRAW, LEGENDARY_ALTAR, MISSIONS = 111, 99, 2, 36

login()
if run() == 1 then
    server("player", {diamond = 0})
    server("campaign", {cleared = {60, 60, 60}})
    restart()
end

local function open_altars()
    home.open "shop"
    if can_tap "shop_summon" then tap "shop_summon" end
    wait "gaojiBtn"
    advance(0.5)
end

-- Taps through the show of a draw until all its cards lie on the table; an epic hero is shown in full first.
local shown_hero = false
local function watch_the_show(cards)
    for _ = 1, 200 do
        advance(0.25)
        if can_tap "closeHeroPanelBtn" then
            advance(2.2)
            if not shown_hero then shot "draw-hero" end
            shown_hero = true
            tap "closeHeroPanelBtn"
        elseif count "cardBg/:Label" == cards then
            advance(1)
            if not can_tap "closeHeroPanelBtn" then return end
        end
    end
    error("the show did not end")
end

if run() == 2 then
    open_altars()
    expect(times_sent(ALTARS) > 0, true, "the altar list is asked for")
    expect(player().diamond, 0)
    tap "gaojiBtn"
    advance(1)
    tap "callOneBtn"
    expect(request(DRAW).call_type, LEGENDARY_ALTAR)
    expect(request(DRAW).ten_call, false)
    expect(answer(DRAW).ret, 0)
    watch_the_show(1)
    tap "closeCallAgainBtn"
    advance(0.5)
    expect(visible "gaojiBtn/freeTimer", true, "the free draw waits for its countdown again")
    shot "draw-altars"
    server("grant", {diamond = 6000})
    restart()
end

local before = posted(12205) > 0 and payload(12205) or 0
open_altars()
tap "gaojiBtn"
advance(1)
local heroes = 0
for draw = 1, 2 do
    if draw == 1 then tap "tenBtn" else tap "tenCallAgainBtn" end
    expect(request(DRAW).ten_call, true)
    watch_the_show(10)
    if draw == 1 then shot "draw-ten" end
    heroes = heroes + #(answer(DRAW).award.hero or {})
end
expect(payload(12205), before + heroes, "the new heroes are counted")
expect(shown_hero, true, "an epic hero is shown in full")
tap "closeCallAgainBtn"
tap_at(320, 60)
advance(0.5)

-- The bag shows them on its pages, and leaving it clears the count.
local owned = #server("player").roster.heroes
home.back()
home.open "heroes"
wait "pageNumLabel"
expect(text "pageNumLabel", "1/" .. math.ceil(owned / 10))
tap "closeButton"
wait "shangdianBtn"
expect(payload(12205), 0, "the new heroes have been seen")
open_altars()

-- The album's collect button opens the mission that drops the hero.
tap "tujianBtn"
wait "heroBg"
advance(0.5)
shot "draw-album"

-- Opens the first hero whom a mission drops.
local function find_collectable()
    for _ = 1, 3 do
        for card = 1, count "card" do
            tap("card[" .. card .. "]")
            wait ":AwardNewHeroUI"
            advance(1)
            if can_tap "collectBtn" then return end
            tap_at(320, 12)
            advance(0.5)
        end
        tap "heroNextBtn"
        advance(0.3)
    end
    error("no hero of the album is dropped by a mission")
end
find_collectable()
local name, wanted = text "nameLabel", nil
for _, row in ipairs(config "HeroConfig") do
    if row.name == name then wanted = row.collectionMissionID end
end
for _, mission in ipairs(config("worldMapToJson").mission) do
    if mission.id == wanted then wanted = string.format("%d-%d %s", mission.parent, mission.index, mission.nickName) end
end
tap "collectBtn"
wait_until(function() return module() == MISSIONS end)
wait "detail/name"
advance(1)
shot "draw-collect"
expect(visible "heroBg", false, "the album has closed")
expect(text "detail/name", wanted)

-- The draw's screen also stands as a module of its own, which the scene controller opens in the module band.
open(29)
advance(1)
expect(module(), 29)
shot "draw-screen"
