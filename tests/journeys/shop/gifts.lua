-- The month card, the free meal and the charge ranking.
-- account: veteran
local home = require "home"
local EXCHANGE, RANKING = 173, 169

local function close_award()
    wait ":AwardPopUI"
    advance(1)
    tap_at(320, 200)
    wait_gone ":AwardPopUI"
end

local function days_left(days)
    return localized("ActivitieMonthCard_remainTime"):format(days)
end

login()
local before = player()
home.reward "yueka"
advance(0.6)
expect(text "mainBackFrame/infoLabel", days_left(5))
shot "shop-month-card"
tap "receiveBtn"
close_award()
expect(player().diamond, before.diamond + 100)
home.reward "yueka"
advance(0.6)
expect({text "mainBackFrame/infoLabel", state("receiveBtn").bright}, {days_left(4), false})
tap "mainBackFrame/closeBtn"

home.reward "tili"
advance(0.6)
shot "shop-free-stamina"
tap "receiveBtn"
expect(payload(10109), localized("worldmap_getStamina"):format(50))
expect(player().stamina, before.stamina + 50)
close_award()

home.reward "chongzhi"
advance(3)
shot "shop-charge-ranking"
expect({text "awardTitle1_numLabel", text "awardTitle3_numLabel", text "rankLabel"}, {"1", "4~10", "1"})
local credits = tonumber(text "remainCreditsLabel")
tap "exchangeBtn_0"
expect({request(EXCHANGE).pos, text "remainCreditsLabel", can_tap "exchangeBtn_2"}, {0, tostring(credits - 60), true})
tap "exchangeBtn_2"
expect(can_tap "exchangeBtn_2", false)

-- With four days left the card cannot be renewed; a pack raises the credits at once.
tap "rankingWindow/chargeBtn"
tap "pack1/backButton"
expect({payload(10109), posted(22000)}, {localized "shop_monthCardMoreThan3", 0})
tap "pack2/backButton"
wait "confirm"
while visible "confirm" do tap "confirm" end
tap "boardVIP/closeBtn"
expect(text "totalCreditsLabel", tostring(credits + 60))
tap "rankingWindow/closeBtn"

server("clock", {advance = 7 * 24 * 3600})
home.reward "chongzhi"
wait("=" .. localized "ActivitieCharge_timeOver")
