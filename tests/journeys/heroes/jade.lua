-- Turns the hero at bag position 3 into jade: 97 names it, jade rises, the hero behind it moves up to 3, and a new
-- login agrees. An epic hero asks first.
local home = require "home"
local PIP, HROLF, GORRAK, ELDERHART, JADE = 9100001, 9200001, 9300001, 9400007, 97

home.login_as_newcomer {level = 20}
if run() == 2 then
    server("grant", {heroes = {PIP, HROLF, GORRAK, ELDERHART}})
    restart()
end

if run() == 3 then
    home.open "heroes"
    wait "analyzeButton"
    tap "analyzeButton"
    wait "listPanel"
    advance(0.5)
    shot "jade"
    local jade = player().jade
    tap "convertButton[3]"
    expect(request(JADE).hero[1].bp_pos, 3)
    expect(request(JADE).hero[1].pro_id, GORRAK)
    expect(player().jade, answer(JADE).cur_jade)
    expect(player().jade > jade, true, "jade rises")
    advance(2.5)
    expect(count ":HeroJadeCell", 3)

    -- Now the epic hero is the third, and it asks first.
    tap "convertButton[3]"
    wait ":VNAlertView"
    shot "jade-epic"
    tap ":VNAlertView/cancelButton"
    expect(times_sent(JADE), 1)

    -- Its exchange button leads to the mystery store, where jade buys heroes.
    tap "exchangeButton"
    wait_until(function() return module() == 8 end)
    advance(1)
    shot "jade-mystery-store"
    restart()
end

local heroes = answer(42).hero
expect(#heroes, 4)
expect({heroes[4].bp_pos, heroes[4].pro_id}, {3, ELDERHART})
