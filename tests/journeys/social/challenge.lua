-- Challenges the weakest player in the tavern, wins, and has the victory proclaimed; then gives up against another,
-- and a refused result still brings the player back to the tavern.
-- account: veteran
local home = require "home"
local battle = require "battle"
local ENTER, CHALLENGE, RESULT, BROADCAST, BATTLE_ABORTED, ERROR_TIP = 36, 210, 211, 157, 10313, 10108
local TAVERN = 1

login()
home.open "tavern"
wait "nowFloor"

-- The weakest one in view, whose bubble is clear of the buttons at the bottom.
local function rival(except)
    local chosen
    for _, figure in ipairs(answer(ENTER).avatar) do
        local plate = "=" .. figure.nick_name
        local at = figure.nick_name ~= player().name and figure.user_id ~= except and visible(plate) and position(plate)
        local clear = at and at.x > 60 and at.x < 580 and at.y > 300 and at.y < 850
        if clear and (not chosen or figure.level < chosen.level) then chosen = figure end
    end
    return chosen
end

local function challenge(figure)
    tap("=" .. figure.nick_name)
    advance(0.3)
    tap "Sword"
    expect(request(CHALLENGE).dest_user_id, figure.user_id)
    battle.begin()
end

-- Walks the floors until one who is at most that level stands in view.
local function find_rival(level, except)
    local found = rival(except)
    for floor = 1, 8 do
        if found and found.level <= level then return found end
        tap "stillinPanel/selectFloorBtn"
        wait "floorList"
        advance(1)
        tap("floorList/SelectFloor[" .. (floor % 2 + 1) .. "]")
        advance(1)
        found = rival(except)
    end
    error "nobody weak enough is in the tavern"
end

local weakest = find_rival(30)
challenge(weakest)
tap "leftAttBtn"
tap "rightAttBtn"
advance(0.3)
expect(count ":UserAttributionsPanel", 2, "both sides' attributes")
expect(text "leftAttBtn/fightingPower" ~= "0", true)
shot "challenge-battle"
expect(battle.finish(), "win")
expect(request(RESULT).random_factor, answer(CHALLENGE).random_factor)
expect({request(RESULT).battle_type, request(RESULT).win}, {TAVERN, true})
shot "challenge-won"
tap "reportBtn"
expect(request(BROADCAST).dest_user_id, weakest.user_id)
battle.leave()
wait "nowFloor"

-- A refused result leaves the battle all the same.
server("fault", {command = RESULT, refuse = 304})
allow_warning "304"
challenge(find_rival(100, weakest.user_id))
tap "giveUpBtn"
tap ":VNAlertView/okButton"
wait_gone ":BattleScene"
expect({request(RESULT).win, posted(BATTLE_ABORTED), payload(ERROR_TIP)}, {false, 1, 304})
wait "nowFloor"
