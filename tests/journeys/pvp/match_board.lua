-- Fights a rival of the duel grounds and spins the reward wheel that the win earns.
-- account: veteran
local battle = require "battle"

login()
tap "maoxianBtn"
tap "activityInstance"
tap ":ActivityInstancePage/#1"
wait ":SinglePVPUI"
settle()
local board = answer(119)
expect(#board.match_pvp_user, 6)
expect(count ":CMatchCell", 6)
expect(text "receiveTimes/value", board.vaild_beat_times .. "/" .. board.total_beat_times)
shot "match-board"

tap ":CMatchCell[1]/Panel_189"
expect(request(208).pos, 0)
expect(battle.play(), "win")
wait ":SinglePVPUI"
settle()
local board_seen = clock()
expect(answer(209).ret, 0)
expect(answer(119).match_pvp_user[1].beat_flag, 1)
expect(visible ":CMatchCell[1]/killed", true)

-- The win has earned a spin, and the wheel opens by itself.
wait ":BigWheelUI"
shot "match-wheel"
tap "startBtn"
expect(times_sent(123), 1)
advance(5.5)
local gained = payload(11910)
expect(gained >= 2000 and gained <= 21999, true, "the prize lies in the ten sectors")
expect(visible "ImageView_205", true)
shot "match-prize"
-- A minute passes, as while the phone slept, before the prize is taken: the board's countdown, built again then,
-- shows what is left of the board's last figure.
skip_time(60)
tap "text"
settle()
expect(answer(123).remain_times, 0)
expect(count ":BigWheelUI", 0, "with no spins left the wheel stays closed")
local left = answer(119).remain_time - (clock() - board_seen)
local hours, minutes, seconds = text("countdownBack/text/:VNTimerLabel"):match "^(%d+):(%d%d):(%d%d)$"
local shown = tonumber(hours) * 3600 + tonumber(minutes) * 60 + tonumber(seconds)
expect(math.abs(shown - left) <= 1, true, ("the countdown shows %d s, %d s are left"):format(shown, left))
shot "match-beaten"

-- A refused result still leads back to the board.
server("fault", {command = 209, refuse = 3})
tap ":CMatchCell[2]/Panel_189"
battle.play()
wait ":SinglePVPUI"
settle()
expect(visible ":CMatchCell[2]/killed", false)

-- A refresh spends a stone while the player holds one.
local stones = tonumber(text("refreshicon/value"):sub(2))
tap "refreshBtn"
expect(request(133).refresh_item ~= nil, true)
expect(text "refreshicon/value", "x" .. (stones - 1))
expect(visible ":CMatchCell[1]/killed", false, "a new board has nobody beaten")

-- With no battles left a tap on a rival only says so.
server("fault", {command = 119, text = '{"ret": 0, "match_pvp_user": ['
    .. '{"pos": 0, "user_id": "1141", "level": 3, "battle_index": [310]},'
    .. ' {"pos": 1, "user_id": "1142", "level": 3, "battle_index": [295]}, {"pos": 2, "user_id": "0", "level": 3},'
    .. ' {"pos": 3, "user_id": "1201", "level": 9, "battle_index": [880]},'
    .. ' {"pos": 4, "user_id": "1202", "level": 9, "battle_index": [905]}],'
    .. ' "remain_time": 60, "vaild_beat_times": 0, "total_beat_times": 5}'})
tap "Button_1243"
wait_gone ":SinglePVPUI"
tap ":ActivityInstancePage/#1"
wait ":SinglePVPUI"
settle()
expect(count ":CMatchCell/glass", 6)
expect(can_tap ":CMatchCell[3]/Panel_189", false, "an id of 0 is an empty place")
expect(can_tap ":CMatchCell[5]/Panel_189", true)
expect(can_tap ":CMatchCell[6]/Panel_189", false)
expect(text "receiveTimes/value", "0/5")
shot "match-four"
local battles = times_sent(208)
tap ":CMatchCell[1]/Panel_189"
expect(times_sent(208), battles)
expect(payload(10109), localized "singlepvp_todayMatchOut")
