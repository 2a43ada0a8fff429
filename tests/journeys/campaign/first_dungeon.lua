-- A new player does what the screen suggests, by taps alone, from the first login to the second dungeon.
local battle = require "battle"
local campaign = require "campaign"
local home = require "home"
local MAP, HOME_PAGE, MISSIONS = 2, 33, 36
local OPENING, DROP_CARDS, STAR_CHEST, NEXT_DUNGEON, LINE_UP = 21, 43, 44, 45, 60
local OPEN_CHEST, FINISHED_GUIDES = 110, 66

local pictures = {}
local function shot_once(name)
    if not pictures[name] then shot(name) end
    pictures[name] = true
end

local function tap_hand()
    advance(0.4)
    if not visible "guideHand" then return end
    if module() == MISSIONS then shot_once(text "box/getted" == "6" and "campaign-guide-chest" or "campaign-guide-fight") end
    if module() == MAP then shot_once "campaign-guide-map" end
    tap_at(position("guideHand").x, position("guideHand").y)
end

local function fight()
    battle.begin()
    advance(2)
    shot_once "campaign-first-battle"
    expect(battle.play(), "win", "the first dungeon is won at the first try")
end

-- What a player would answer first comes first.
local MOVES = {
    {":BattleScene", fight},
    {":VNAlertView/okButton", tap},
    {":NextInstanceOpenUI", function() tap_at(320, 100) end},
    {"unlockCover", tap},
    {":AwardNewHeroUI", function() tap_at(320, 12) end},
    {":AwardPopUI", function() tap_at(320, 12) end},
    {"guideHand", tap_hand},
    {"infoBoard", function() tap "nextButton" end},
    {"storyPanel/textBack", function(path) if can_tap(path) then tap(path) end end},
    {"dropCard", campaign.take_card},
}

-- The line-up's guide takes only the hero who joined last, on the last card that shows one.
local function tap_newest_hero()
    for card = 10, 1, -1 do
        local path = ":HeroSelectPanel/:HeroCardFrame[" .. card .. "]"
        if text(path) ~= "" then return tap(path) end
    end
end

local function go_on()
    -- The drawn hero's card waits below the screen until a draw brings it up.
    if can_tap "showHeroPanel/closeHeroPanelBtn" then return tap "showHeroPanel/closeHeroPanelBtn" end
    for _, move in ipairs(MOVES) do
        if visible(move[1]) then return move[2](move[1]) end
    end
    if module() == MISSIONS and can_tap "beignner/btn1" then return campaign.challenge "easy" end
    if module() == MAP then return tap(campaign.tile(1)) end
    if module() == HOME_PAGE and can_tap "maoxianBtn" then return home.open "adventure" end
    if can_tap "selectBtn" then return tap "selectBtn" end
    if can_tap ":HeroSelectPanel/:HeroCardFrame" then return tap_newest_hero() end
    -- The line-up closes by a tap beside its board.
    if visible ":HeroOnStageUI" then return tap_at(200, 130) end
end

local function in_second_dungeon() return visible "detail/name" and text("detail/name"):sub(1, 3) == "2-1" end

login()
if run() == 2 then
    local finished = {}
    for _, id in ipairs(answer(FINISHED_GUIDES).task_id) do finished[id] = true end
    for _, id in ipairs {OPENING, DROP_CARDS, STAR_CHEST, NEXT_DUNGEON, LINE_UP} do expect(finished[id], true, "guide " .. id) end
    campaign.enter(2)
    expect({player().stars, visible ":StoryLayerUI", visible ":BeginnerGuideUI"}, {6, false, false})
    return
end

for _ = 1, 600 do
    if in_second_dungeon() then break end
    go_on()
    advance(0.4)
end
expect(in_second_dungeon(), true, "the second dungeon is reached")
campaign.read_story()
expect({player().stars, times_sent(OPEN_CHEST), visible ":BeginnerGuideUI"}, {6, 1, false})
expect(player().level >= 3, true, "a second hero can fight")
restart()
