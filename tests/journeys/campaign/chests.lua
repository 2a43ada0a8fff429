-- With 9 of 18 stars the copper chest opens and the silver one waits. A chest is given once.
-- account: veteran
local campaign = require "campaign"
local OPEN_CHEST, BACKPACK_FULL = 110, 276

local function glows(chest) return visible("box/" .. chest .. "/#615") end

campaign.login {6, 3}
campaign.enter(1)

if run() == 2 then
    expect({glows "copper", glows "silver", text "box/silver/num_hui"}, {true, false, "12"})
    tap "box/silver"
    expect({text "descrip/num", can_tap "recieve"}, {"12", false})
    tap "exit"

    tap "box/copper"
    shot "campaign-chest"
    server("fault", {command = OPEN_CHEST, refuse = BACKPACK_FULL})
    tap "recieve"
    expect(glows "copper", true, "a refusal leaves it closed")
    tap "recieve"
    expect({request(OPEN_CHEST).dungeon_id, request(OPEN_CHEST).chest_id}, {1, 0})
    wait ":AwardPopUI"
    expect(visible ":WorldBoxPanel", false)
    advance(1)
    tap_at(320, 100)
    wait_gone ":AwardPopUI"
    shot "campaign-missions"
end

expect(glows "copper", false)
tap "box/copper"
expect({visible "recieved", visible "recieve"}, {true, false})
if run() == 2 then restart() end
