-- Steps at the lake's seats.
local home = require "home"

local fishing = {GREAT = 3}

local STATE = 81

-- Drags the shore until the seat is in the middle of the screen.
function fishing.bring_into_view(index)
    for _ = 1, 40 do
        local x = position("seat" .. index).x
        if x > 150 and x < 490 then return end
        -- Slowly, so that the shore does not run on.
        drag(x > 320 and 400 or 250, 260, x > 320 and 250 or 400, 260, 1.5)
        advance(0.6)
    end
    error("seat " .. index .. " stays out of view")
end

-- Back home and to the lake again, at the great fishery.
function fishing.reopen_great_fishery()
    home.back "backButton"
    home.open "fishing"
    if request(STATE).fg_idx ~= fishing.GREAT then
        tap "changeButton"
        tap("fishery" .. fishing.GREAT)
    end
end

-- The holder's figure stands on the middle of the seat, so the tap goes to its end.
function fishing.tap_seat(index)
    local seat = position("seat" .. index)
    tap_at(seat.x + 80, seat.y - 10)
    settle()
end

return fishing
