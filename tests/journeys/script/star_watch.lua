-- The server offers the star watch, a script, as an activity of the reward row. Its badge goes when it is opened, and
-- its gift can be claimed once the star has risen.
-- account: veteran
login()
tap "awardsBox"
advance(0.3)
expect(visible "activityBtn/tip", true)
tap "activityBtn"
wait "starWatchWindow"
expect(visible "activityBtn/tip", false)
expect({state("claimButton").touchable, text("timerPanel"):find("The star rises in") ~= nil}, {false, true})
shot "star-watch"

advance(61)
expect({state("claimButton").touchable, visible "timerPanel/:VNTimerLabel"}, {true, false})
local before = player().diamond
-- Closed in the same moment as it claims, the window waits for the gift.
for _, button in ipairs {"claimButton", "closeButton"} do tap_at(position(button).x, position(button).y) end
wait ":AwardPopUI"
expect(player().diamond, before + 50)
shot "star-watch-claimed"
tap ":AwardPopUI"
wait_gone ":AwardPopUI"
expect({visible "claimedLabel", visible "claimButton"}, {true, false})
tap "closeButton"
wait_gone "starWatchWindow"
