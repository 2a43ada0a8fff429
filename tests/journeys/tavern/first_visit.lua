-- A first visit: the tavern introduces itself once, and its guide leads to the first bounty.
local home = require "home"
local START, INTRO, BOUNTY_GUIDE = 131, 61, 27

login()
if run() == 1 then
    -- Past the opening, with the tavern just opened by a bounty scroll.
    server("player", {finish_guides = {21, 53, 59, 60}, level = 10})
    restart()
end

home.open "tavern"
wait ":TavernFirstIntroUI"
advance(0.5)
shot "tavern-first-visit"
tap_at(320, 480)
wait_gone ":TavernFirstIntroUI"

-- The guide points at the board, then at its start button.
wait "stillinPanel/rewardBtn"
advance(1)
shot "tavern-first-guide"
tap "stillinPanel/rewardBtn"
wait "bountyCard0"
advance(1)
tap "startBtn"
expect(times_sent(START), 1)
advance(1)
shot "tavern-first-bounty"
tap "nextButton"
wait_gone ":BeginnerGuideUI"
tap "showBtn"
wait_gone "bountyCard0"

-- The introduction is shown once for the account.
tap "stillinPanel/toHomeBtn"
wait_until(function() return module() == 33 end)
home.open "tavern"
wait "nowFloor"
advance(1)
expect(visible ":TavernFirstIntroUI", false)
