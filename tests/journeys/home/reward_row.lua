-- Opens and closes the reward row, and waits for the online reward.
-- account: veteran
local home = require "home"
login()
for opening = 1, 2 do
    tap "awardsBox"
    advance(0.3)
    expect({visible "awardsBox", can_tap "tili"}, {false, true})
    if opening == 1 then shot "home-reward-row" end
    tap_at(320, 520)
    advance(0.3)
    expect({can_tap "awardsBox", visible "tili"}, {true, false})
end

tap "awardsBox"
local wait_seconds = answer(163).next_recv_remain_time
expect(wait_seconds > 0, true, "the first online reward is still to come")
expect(visible "zaixianBtn/tip", false)
advance(wait_seconds + 2)
expect(text "onlineTimer", localized "ActivitieReward_onlintTimeDone")
expect(visible "zaixianBtn/tip", true)
post(21522)
advance(0.3)
expect(visible "awardsBox/tip", true)

-- The last button lies beyond the row's end until it is scrolled.
home.reward "zaixianBtn"
