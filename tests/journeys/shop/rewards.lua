-- Claims the level, sign-in, login and online rewards.
-- account: veteran
local home = require "home"
local ONLINE, CLAIM_LEVEL, CLAIM_SIGN_IN, CLAIM_LOGIN = 163, 168, 166, 171

local function claim(button)
    tap(button)
    home.close_award()
end

login()
assert(table.concat(sent(), " "):find "170 167 163 169 181 179 197", "the login asks for every activity")

home.reward "dengjiBtn"
advance(0.6)
shot "shop-level-rewards"
expect({can_tap "award4/recieveBtn", visible "award2"}, {true, false}, "the list opens at the first claimable row")
local diamonds = player().diamond
claim "award4/recieveBtn"
expect(request(CLAIM_LEVEL).level, 15)
expect(player().diamond, diamonds + 120)
expect({visible "award4/receivedImage", visible "award4/recieveBtn"}, {true, false})
tap_at(320, 40)
expect(count ":ActivitieRewardUI", 0)

home.reward "qiandaoBtn"
advance(0.6)
expect(state("award4/recieveBtn").bright, false)
claim "award3/recieveBtn"
expect(request(CLAIM_SIGN_IN), {user_id = player().id})
shot "shop-sign-in"
tap "mainBackFrame/closeBtn"

home.reward "zaixianBtn"
advance(0.6)
shot "shop-online-reward"
expect({visible "countdownLabel", can_tap "mainBackFrame_OnlineTime/recieveBtn"}, {true, false})
local asked = times_sent(ONLINE)
wait("availableLabel", 125)
expect(times_sent(ONLINE), asked)
local gold = player().gold
claim "mainBackFrame_OnlineTime/recieveBtn"
expect({player().gold, count ":ActivitieRewardUI"}, {gold + 2000, 0})

home.reward "kaifuBtn"
advance(0.6)
shot "shop-login-rewards"
claim "award6/recieveBtn"
claim "award7/recieveBtn"
expect(request(CLAIM_LOGIN).day, 7)
home.dismiss_notices()
tap "mainBackFrame/closeBtn"
tap_at(320, 600)
tap "awardsBox"
advance(0.3)
expect({visible "qiandaoBtn", visible "kaifuBtn"}, {true, false})
