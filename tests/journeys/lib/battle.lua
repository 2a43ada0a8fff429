-- Plays the battle that a game mode has just started.
--
--     local battle = require "battle"
--     tap "challengeBtn"
--     expect(battle.play(), "win")     -- or battle.finish(), a look at the result panel, and battle.leave()
local battle = {}

local LONGEST_BATTLE = 1200 -- seconds

local function running() return count(":BattleScene") > 0 end

local function outcome()
    if visible "losePanel" then return "lose" end
    if visible "winPanel" or visible ":BattlePVPWin" then return "win" end
end

-- What a scripted battle waits for.
local function answer_prompt()
    if can_tap "callBtn" then
        tap "callBtn"
    elseif can_tap "powerBtn" then
        local button = position "powerBtn"
        drag(button.x, button.y, button.x, button.y, 1)
    elseif can_tap "nightingalePanel" or can_tap "doubleGunPanel" then
        tap_at(320, 600)
    end
end

-- Waits until the intro is over and the first step is near.
function battle.begin()
    wait ":BattleScene"
    wait_gone ":BattleVS"
end

-- Plays until a result panel is up: "win" or "lose", or "left" when the battle goes without one.
function battle.finish()
    wait ":BattleScene"
    for _ = 1, LONGEST_BATTLE * 2 do
        if not running() then return "left" end
        if outcome() then
            advance(1.5)
            return outcome() or "left"
        end
        answer_prompt()
        advance(0.5)
    end
    error "the battle does not end"
end

function battle.give_up()
    battle.begin()
    tap "giveUpBtn"
    tap ":VNAlertView/okButton"
    return battle.finish()
end

-- Taps through the result panel and whatever pops up over it, back to the game mode's screen.
function battle.leave()
    for _ = 1, 60 do
        if not running() then
            wait_gone "loadingScreen"
            return settle()
        end
        if can_tap "card2" then tap "card2" end
        tap_at(320, 12)
        advance(0.5)
    end
    error("the result panel does not close\n" .. tree())
end

function battle.play()
    local result = battle.finish()
    battle.leave()
    return result
end

return battle
