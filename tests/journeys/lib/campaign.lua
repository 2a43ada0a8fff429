-- Steps on the campaign's screens.
local battle = require "battle"
local home = require "home"

local campaign = {}

local CHAIN_ENDED = 10544
local BUTTONS = {easy = "btn1", normal = "btn2", hard = "btn3"}

-- Logs in with that many missions cleared on each difficulty, and with whatever else `state` sets. The journey starts
-- over for that, so this is its first step.
function campaign.login(cleared, state)
    login()
    if run() > 1 then return end
    server("campaign", {cleared = cleared})
    if state then server("player", state) end
    restart()
end

function campaign.tile(number)
    for index = 1, count ":InstanceItem" do
        local tile = (":InstanceItem[%d]"):format(index)
        if state(tile).tag == number then return tile end
    end
    error("dungeon " .. number .. " is not in view")
end

function campaign.is_open(number) return state(campaign.tile(number)).touchable end

-- From the home page to a dungeon on the page where the map opens.
function campaign.enter(number)
    home.open "adventure"
    advance(0.2)
    tap(campaign.tile(number))
    wait ":MissionSelectUI"
end

-- From the home page to the first dungeon in view that is open, on the page where the map opens.
function campaign.enter_first_open()
    home.open "adventure"
    advance(0.2)
    for index = 1, count ":InstanceItem" do
        local tile = (":InstanceItem[%d]"):format(index)
        if can_tap(tile) then
            tap(tile)
            break
        end
    end
    wait ":MissionSelectUI"
end

function campaign.read_story()
    home.read_story()
    wait_gone ":StoryLayerUI"
end

function campaign.challenge(difficulty)
    tap((visible "profession" and "profession/" or "beignner/") .. BUTTONS[difficulty])
end

-- Taps a drop card that is still face up, if there is one.
function campaign.take_card()
    for index = 1, count "dropCard" do
        local card = ("dropCard[%d]"):format(index)
        if state(card).touchable then return tap(card) end
    end
end

-- Taps through all that follows a won battle, until the screen is the player's again.
function campaign.collect()
    local ended = posted(CHAIN_ENDED)
    for _ = 1, 200 do
        if posted(CHAIN_ENDED) > ended then return end
        if visible ":StoryLayerUI" then campaign.read_story() end
        campaign.take_card()
        advance(0.3)
    end
    error("the return from the battle does not end\n" .. tree())
end

function campaign.win(difficulty)
    campaign.challenge(difficulty)
    expect(battle.play(), "win")
    campaign.collect()
end

return campaign
