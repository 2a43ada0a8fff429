-- A hero's crit chance from feeding belongs to its role: a new role on another realm sees none.
local home = require "home"
local ROYAL_CAKE, FEED, FEEDING = 400043, 113, 31

home.login_as_newcomer {level = 11}
if run() == 2 then
    server("grant", {items = {{id = ROYAL_CAKE, count = 1}}})
    restart()
end

open(FEEDING)
wait "eatBtn"
tap "eatBtn"
-- The server's answer brings the chance of a crit.
expect(answer(FEED).crit_prob > 0, true)
expect(text "levelupLabel", "15.00%")
tap "clostBtn"
wait "maoxianBtn"

post(10026)
wait "selectedServer"
tap "selectedServer"
tap "list/~Emberfall"
login()
open(FEEDING)
wait "eatBtn"
advance(0.5)
shot "feeding-another-role"
expect(text "levelupLabel", "0.00%")
