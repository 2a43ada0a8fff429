-- A round of whack-a-mole: the first wave, the combo and what breaks it, a boss, and the score sent at the end.
-- account: veteran
local home = require "home"
local STATUS, BEGIN, SCORE = 194, 192, 193

local function score() return tonumber(text "scoreLabel") end

-- Taps the first mole that is up, or the police when asked; the points that it brought, or nil.
local function hit(police)
    for hole = 0, 11 do
        local path = "hole" .. hole
        if visible(path .. (police and "/police" or "/mole")) and can_tap(path .. "/touchBg") then
            local before = score()
            tap(path .. "/touchBg")
            return score() - before
        end
    end
end

-- Frames go on, and every mole is hit as it comes up, until `done` holds.
local function play_until(done, seconds)
    local gains = {}
    local frames = 0
    while not done(gains) do
        local gain = hit(false)
        if gain then gains[#gains + 1] = gain else advance(1 / 30) end
        frames = frames + 1
        assert(frames < (seconds or 30) * 30, "the moles kept on coming")
    end
    return gains
end

login()
home.open "adventure"
tap "activityInstance"
expect(sent_by(function() tap ":ActivityInstancePage/#3" end), {STATUS})
shot "mole-idle"
expect({text "timeLabel", score(), can_tap "againBtn"}, {"60/60", 0, false})

expect(sent_by(function() tap "beginBtn" end), {BEGIN})
expect(can_tap "beginBtn", false)
advance(1)

-- A wave is beaten when all but its police are hit; its last mole counts double at the new combo.
local first = play_until(function(gains) return gains[#gains] == 20 end, 10)
shot "mole-wave"
for index = 1, #first - 1 do expect(first[index], 10, "a hit at combo 1") end
expect(#first >= 2 and #first <= 5, true, "a wave has two to five moles beside its police")

-- Eight more waves in a row bring the boss, and the clock stands still while it is there.
play_until(function() return visible "moleBoss" end, 40)
local clock = text "timeLabel"
shot "mole-boss"
local boss = position "moleBoss/bossTouch"
for tap_number = 1, 51 do
    local before = score()
    tap_at(boss.x, boss.y)
    advance(1 / 30)
    expect(score() - before, 500, "a tap on the boss at combo 10")
    if tap_number < 51 then expect(visible "moleBoss", true) end
end
expect(visible "moleBoss", false, "the 51st tap sends the boss away")
expect(text "timeLabel", clock)

-- Hitting the police breaks the combo.
play_until(function(gains) return #gains >= 1 end)
while not hit(true) do advance(1 / 30) end
local after_police = play_until(function(gains) return #gains >= 1 end)
expect(after_police[1] == 10 or after_police[1] == 20, true, "back at combo 1")

-- So does a mole that gets away.
play_until(function(gains) return gains[#gains] and gains[#gains] >= 20 end)
local function mole_up()
    for hole = 0, 11 do
        if visible("hole" .. hole .. "/mole") and can_tap("hole" .. hole .. "/touchBg") then return hole end
    end
end
wait_until(mole_up)
local runaway = "hole" .. mole_up()
wait_until(function() return not visible(runaway .. "/mole") end, 3)
local after_escape = play_until(function(gains) return #gains >= 1 end)
expect(after_escape[1] == 10 or after_escape[1] == 20, true, "back at combo 1")

-- The clock runs out; two seconds on, the score goes to the server with the game's token.
wait_until(function() return times_sent(SCORE) > 0 end, 60)
settle()
local report = request(SCORE)
expect({report.token, report.score, report.big_boss_count}, {answer(BEGIN).token, score(), 1})
expect(answer(SCORE).score, score())
expect({visible "gameOverPanel", text "gameOverScore", can_tap "againBtn"}, {true, tostring(score()), true})
shot "mole-over"
advance(3.6)
expect({visible "gameOverPanel", can_tap "againBtn"}, {false, true}, "the panel goes, the button stays")

expect(sent_by(function() tap "againBtn" end), {BEGIN})
advance(2)
expect(score(), 0)
tap "closeBtn"
expect(module(), 2, "back to the map that it was opened from")
