-- Feeds the last cake to the hero who fights: 113 is sent, the love level rises, and the next feed finds no food.
local home = require "home"
local ROYAL_CAKE, FEED = 400043, 113

home.login_as_newcomer {level = 11}
if run() == 2 then
    server("grant", {items = {{id = ROYAL_CAKE, count = 1}}})
    restart()
end

open(31)
wait "eatBtn"
advance(0.5)
expect(text "loveNum", "1")
expect(visible "propbg1/:ImageView", true)
shot "feeding"

tap "eatBtn"
expect(request(FEED).play_pos, 0)
expect(request(FEED).item[1].id, ROYAL_CAKE)
expect(answer(FEED).del_item[1].id, 0, "the stack is used up")
local level = answer(FEED).heart_count
expect(level > 1, true, "the love level rises")
expect(text "loveNum", tostring(level))
expect(posted(20001), 1)
advance(0.3)
shot "feeding-fed"

local before = times_sent(FEED)
tap "eatBtn"
expect(times_sent(FEED), before, "no food is left")
wait("=" .. localized "90002")

tap "lookUpBtn"
advance(0.3)
expect(count "ScrollViewChengjiuBg/levelLabel", #config "FeedAchievementConfig")
shot "feeding-milestones"
tap "chengjiuClose"
tap "clostBtn"
wait "maoxianBtn"
