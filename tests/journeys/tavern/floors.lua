-- Walks into the tavern, changes floors, walks about, and leaves by the door.
-- account: veteran
local home = require "home"
local ENTER, LEAVE, FLOORS = 36, 37, 48

login()
home.open "tavern"
expect(request(ENTER).spec_floor, -1)
wait "nowFloor"
local floor = answer(ENTER).entered_floor
expect(text "nowFloor", tostring(floor + 1))
shot "tavern"

-- The second floor of the list.
tap "stillinPanel/selectFloorBtn"
wait "floorList"
advance(1)
shot "tavern-floors"
expect(#answer(FLOORS).pub_floor > 2, true)
-- The list's answer once more: the new list takes the old one's place, so that a choice leaves none behind.
push(FLOORS, answer(FLOORS))
expect(count ":TavernFloorList", 1)
tap "floorList/SelectFloor[2]"
expect(request(ENTER).spec_floor, 1)
expect(text "nowFloor", "2")
expect(visible "floorList", false)

-- Another player's bubble, and away again.
-- One who stands clear of the buttons at the bottom.
local other
for _, figure in ipairs(answer(ENTER).avatar) do
    local plate = "=" .. figure.nick_name
    local at = visible(plate) and position(plate)
    if figure.nick_name ~= player().name and at and at.x > 60 and at.x < 580 and at.y > 340 and at.y < 850 then
        other = figure
    end
end
tap("=" .. other.nick_name)
advance(0.3)
shot "tavern-bubble"
expect(can_tap "Sword", true)
tap "background"
expect(visible "Sword", false)

-- The same player's profile, from the bubble's first button.
tap("=" .. other.nick_name)
advance(0.3)
tap "Show"
wait ":OtherInfoUI"
advance(0.5)
shot "tavern-profile"
tap "title/closeBtn"
wait_gone ":OtherInfoUI"

-- The far end of the map, and out by the door.
drag(500, 600, 100, 600)
advance(2)
shot "tavern-far"
drag(100, 600, 600, 600)
drag(100, 600, 600, 600)
advance(2)
local before = times_sent(LEAVE)
tap "TavernMap/exitBtn"
wait_until(function() return module() == 33 end)
expect(times_sent(LEAVE), before + 2)
