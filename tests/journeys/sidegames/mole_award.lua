-- The daily award of whack-a-mole and its ranking.
-- account: veteran
local home = require "home"
local STATUS, RANKING, CLAIM = 194, 189, 190

login()
-- The second tier starts at 200, and a best of exactly 200 stays in the first.
server("whacAMole", {best = 900, today = 200, claimed = false})
home.open "adventure"
tap "activityInstance"
tap ":ActivityInstancePage/#3"
expect(answer(STATUS), {ret = 0, max_bg_score = 900, cur_bg_score = 200, avail_recv_award_times = 1})

tap "getAwardBtn"
local base = config("userGrowUpToJson")[tostring(player().level)].WhacAMoleUI
local first_tier = math.floor(base * config("WhacAmoleConfig")[1].goldNum)
expect({text "historyBestNum", text "toayBestScoreLabel", text "todayCanGetNumLabel", text "goldNumLabel"},
       {"900", "200", "1", tostring(first_tier)})
expect(state("awardBtn").bright, true)
shot "mole-award"

local gold = player().gold
expect(sent_by(function() tap "awardBtn" end), {CLAIM})
expect(player().gold, gold + first_tier)
expect(payload(26002), first_tier)
expect(payload(10109), localized("FeedAchievement_getGold"):format(first_tier))
expect({text "todayCanGetNumLabel", state("awardBtn").bright, can_tap "awardBtn"}, {"0", false, false})
tap "closeAwardBtn"
expect(visible "awardPanel", false)

-- A player with no score has no place.
server("whacAMole", {best = 0, today = 0})
expect(sent_by(function() tap "rankBtn" end), {RANKING})
advance(0.3)
shot "mole-ranking"
expect(answer(RANKING).ranking >= 500, true)
expect(text "wodepaihang/value", localized("topstar_norank"))
local top = answer(RANKING).bg_user
expect(#top > 0, true)
expect(text ":WhacAMoleRankCell/name", top[1].nick_name)
tap ":WhacAMoleRankCell/head"
wait ":OtherInfoUI"
shot "mole-profile"
expect(count ":WhacAMoleRankUI", 1, "the profile opens over the ranking")
tap "title/closeBtn"
wait_gone ":OtherInfoUI"
tap "=Tap anywhere to close"
expect(count ":WhacAMoleRankCell", 0, "a tap closes the ranking")

