-- A new player follows every guide by taps, from the first story on. The journey only moves the server's clock and
-- grants experience; whatever the guides show, it does, and it never waits long on a screen.
local battle = require "battle"
local home = require "home"
local HOME_PAGE, MOLE_SCORE = 33, 193  -- a mole game sends its score as it ends
local TAVERN_OPENED = 53  -- the mark of the first bounty scroll, which the campaign gives at mission 3-3

-- Where a guide lets the player carry on without pointing: the ways off each screen, in the order a player tries them.
local WAYS_ON = {"closeHeroPanelBtn", "title/closeBtn", "closeCallAgainBtn", "closeButton", "closeBtn", "exitBtn",
                 "backButton", "OutBtn", "showBtn", "stillinPanel/toHomeBtn", "back"}

-- While a battle or its drops are on, the player does not walk away.
local function busy() return count ":BattleScene" > 0 or visible ":ColletItemsPanel/dropCard" end

local function finished()
    local set = {}
    for _, id in ipairs(server("player", {}).finishedGuides) do set[id] = true end
    return set
end

local tried, mole_played = 0, false

-- Does what is asked on screen, once. Nothing when nothing is asked.
local function answer_screen()
    if can_tap ":VNAlertView/okButton" then return tap ":VNAlertView/okButton" or "alert" end
    if can_tap "storyPanel/textBack" then return tap "storyPanel/textBack" or "story" end
    if visible "unlockCover" then return tap "unlockCover" or "unlock" end
    -- The line-up's picker. The guide wants the newest hero and says so at any other: the player tries them in turn.
    if visible ":HeroSelectPanel" and visible "pickerRoot" then
        if can_tap "selectBtn" then return tap "selectBtn" or "picked" end
        tried = tried % count "heroCardFrame" + 1
        local card = ("heroCardFrame[%d]"):format(tried)
        if state(card).tag and can_tap(card) then return tap(card) or "tried " .. tried end
    end
    if visible ":BeginnerGuideUI" then
        if visible "infoBoard" and can_tap "nextButton" then return tap "nextButton" or "board" end
        -- The skills' hand shows a drag, from the first bottle to the open slot.
        if visible "guideHand" and visible "skillBottle" and visible "skill2" then
            drag_onto("skillBottle[1]/playerHave", "skill2")
            return "dragged"
        end
        if visible "guideHand" then
            local hand = position "guideHand"
            tap_at(hand.x, hand.y)
            return "hand"
        end
    end
    if count ":BattleScene" > 0 then return expect(battle.play(), "win") or "battle" end
    for index = 1, count "dropCard" do
        local card = ("dropCard[%d]"):format(index)
        if state(card).touchable and can_tap(card) then return tap(card) or "card" end
    end
    if visible ":TavernFirstIntroUI" then
        tap_at(320, 480)
        return "tavern intro"
    end
    if visible ":WhacAMoleUI" then
        if visible "helpPanel" and can_tap "helpPanel" then return tap "helpPanel" or "mole help" end
        -- The guide ends as the first game begins; the player plays it to the end, once.
        if can_tap "beginBtn" and not mole_played then
            mole_played = true
            tap "beginBtn"
            wait_until(function() return times_sent(MOLE_SCORE) > 0 end, 70)
            return "mole game"
        end
    end
    if visible ":FishAwardUI" and can_tap "okButton" then return tap "okButton" or "catch" end
    if visible ":NextInstanceOpenUI" then
        tap_at(320, 480)
        return "road open"
    end
    if visible ":AwardPopUI" then
        tap_at(320, 100)
        return "award"
    end
end

-- Follows the screen until it asks nothing more. Going home, a while of nothing sends the player on by the screen's
-- way out.
local function follow(going_home)
    local idle = 0
    for _ = 1, 400 do
        local did = answer_screen()
        idle = did and 0 or idle + 1
        if idle > 6 then
            -- At home, a guide that leaves the way to the adventure open lets the player go on.
            if not going_home or module() == HOME_PAGE and (not visible ":BeginnerGuideUI" or can_tap "maoxianBtn") then
                return
            end
            if visible ":HeroOnStageUI" and visible "mainBackImage" then
                tap_at(320, 60)
                advance(1)
                idle = 0
            elseif not busy() then
                for _, name in ipairs(WAYS_ON) do
                    if can_tap(name) then
                        tap(name)
                        idle = 0
                        break
                    end
                end
            end
        end
        settle()
        advance(0.5)
    end
    error("the guides lead nowhere\n" .. tree())
end

-- Experience that the next win turns into a level, given behind the game's back.
local function near_next_level()
    allow_differ "exp"
    local now, needed = text("UserInfoBlock/exp/progress/value"):match("(%d+)/(%d+)")
    server("player", {exp = player().exp + tonumber(needed) - 1 - tonumber(now)})
end

local function newest_dungeon()
    local newest
    for index = 1, count ":InstanceItem" do
        local tile = (":InstanceItem[%d]"):format(index)
        if state(tile).touchable and (not newest or state(tile).tag > state(newest).tag) then newest = tile end
    end
    return newest
end

-- The newest mission of the newest dungeon, on easy; with too little stamina, the clock moves on first.
local function fight_on()
    if player().stamina < 12 then skip_time(3 * 3600); advance(1) end
    home.open "adventure"
    advance(0.5)
    follow()
    if module() == HOME_PAGE then return end
    tap(newest_dungeon())
    advance(0.5)
    follow()
    if can_tap "beignner/btn1" then tap "beignner/btn1" end
    follow(true)
end

local function research()
    home.open "research"
    wait "itemCarousel"
    follow()
    if state("researchBtn").bright then
        tap "researchBtn"
        advance(2.5)
        follow()
        if can_tap "inputCover" then tap "inputCover" end
        follow()
    end
    tap "toUpgradeBtn"
    advance(1)
    follow()
    tap "closeBtn"
    follow(true)
end

local function skills()
    home.open "skills"
    wait "skillBottle"
    follow(true)
end

local function fishing()
    home.open "fishing"
    follow()
    -- The great fisheries have a guide of their own; going there gives up the seat at the pond.
    tap "changeButton"
    tap "fishery3"
    follow()
    -- The contest's guide waits until the player sits down: the first free seat, as the newcomer's rod is in hand.
    for index, seat in ipairs(answer(81).fishing_seat) do
        if seat.empty then
            tap("seat" .. (index - 1))
            break
        end
    end
    follow(true)
end

local function tavern()
    home.open "tavern"
    follow()
    tap "showBtn"
    tap "stillinPanel/toHomeBtn"
    follow(true)
    -- The first bounty asks for a word in the world chat, a new friend and ten minutes of play.
    tap "chatTapArea"
    advance(0.5)
    tap "inputContainer"
    type_text "Cheers\n"
    advance(0.5)
    tap "popButton"
    tap "chatPop_friendBtn"
    wait "friendBtn"
    tap "addBtn"
    advance(1)
    tap("friend" .. answer(22).buddy[1].user_id .. "/addNewFriendBtn")
    tap "goback"
    -- A tap above the chat board folds it.
    for _ = 1, 3 do
        if can_tap "jiuguanBtn" then break end
        tap_at(320, 760)
        advance(0.5)
    end
    for _ = 1, 10 do skip_time(60); advance(0.1) end
    advance(1)
    follow(true)
    -- Claimed, the prize waits in the bag.
    home.open "tavern"
    follow(true)
end

-- What a player visits once its feature is open and its guide is still untold: from a level, or once a guide is over.
local VISITS = {{4, 24, research}, {4, 25, research}, {5, 22, skills}, {11, 28, fishing}, {11, 29, fishing},
                {1, 27, tavern, TAVERN_OPENED}}

-- Every guide that has steps. The last of them opens at level 16.
local guides = {}
for _, guide in pairs(config "BeginnerGuideConfig") do guides[#guides + 1] = guide.ID end
table.sort(guides)
local LAST_LEVEL = 16

login()
follow(true)
for level = 2, LAST_LEVEL do
    for _ = 1, 3 do
        if player().level >= level then break end
        near_next_level()
        fight_on()
    end
    expect(player().level, level, "the level after a win with the experience for it")
    follow(true)
    for _, visit in ipairs(VISITS) do
        local done = finished()
        if level >= visit[1] and not done[visit[2]] and (not visit[4] or done[visit[4]]) then visit[3]() end
    end
end

expect(module(), HOME_PAGE)
shot "guides-all-told"
local done, untold = finished(), {}
for _, id in ipairs(guides) do
    if not done[id] then untold[#untold + 1] = id end
end
expect(untold, {}, "the guides that a new player never reached")

-- Two heroes stand in the line-up, and the third place is open: the hint stands there.
expect({visible "heroImage2", visible "heroImage3", visible "onstageHint"}, {true, false, true})
expect(state("onstageHint").x, state("heroImage3").x, "the hint stands over the free place")
