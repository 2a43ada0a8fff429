-- The soul box hears the server push its state: an answer that the box cannot read leaves the last countdown gone,
-- and the next answer shows a new one.
-- account: veteran
local STATE = 246

if run() == 1 then
    login()
    server("player", {patch = {chargedDiamonds = 1000}})
    restart()
end

login()
expect(player().vip, 3)
tap "soulBoxBtn"
wait "=Locked"
expect(count "timerPanel/:VNTimerLabel", 1)

local answer = server("ask", {command = STATE})
allow_warning "error in function 'create'"
push(STATE, {ret = 0, heroes = answer.heroes, drop_list = answer.drop_list, price = answer.price, seconds_left = "soon"})
expect(count "timerPanel/:VNTimerLabel", 0)
push(STATE, {ret = 0, heroes = answer.heroes, drop_list = answer.drop_list, price = answer.price, seconds_left = 90})
expect({count "timerPanel/:VNTimerLabel", text "timerPanel"}, {1, "New heroes in 00:01:30"})
shot "soul-box-pushed"
advance(91)
wait "=New heroes are here"
