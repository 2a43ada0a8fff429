-- With only the second speed open, the button goes there and back. Giving up is one loss, and its advice leads on.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local RESULT, RESEARCH_HUB = 203, 35

campaign.login({4}, {level = 9, patch = {chargedDiamonds = 0}})
campaign.enter(1)
tap "mission5"
campaign.challenge "easy"
battle.begin()

local stored = "quickNum" .. setting "LoginedServerID"
tap "speedBtn"
expect({state("speedBtn").tag, setting(stored), visible "tip"}, {1, "1", false})
tap "speedBtn"
expect({state("speedBtn").tag, setting(stored), visible "tip"}, {0, "0", true})

tap "giveUpBtn"
shot "battle-give-up"
tap ":VNAlertView/okButton"
expect(battle.finish(), "lose")
shot "battle-defeat"
expect({times_sent(RESULT), request(RESULT).win}, {1, false})
expect({can_tap "yanjiuBtn1", can_tap "yanjiuBtn2"}, {true, false}, "only what is open is advised")

tap "yanjiuBtn1"
wait_until(function() return module() == RESEARCH_HUB end)
