-- Finds three rivals by a tap, beats them one by one and celebrates; a re-roll then asks for a fresh set.
-- account: veteran
local battle = require "battle"

login()
tap "guildBtn"
wait ":ArenaUI"
settle()
expect(times_sent(207) >= 1, true, "the arena state is asked for")
expect(text "headInfo/VP", "100%")
shot "arena-open"

tap "content"
advance(3.4)
settle()
expect(request(204).refresh, false)
expect(request(204).promotion, false)
advance(3)
settle()
expect(visible "ChallengePanel/bottom/changlleBtn", true)
shot "arena-rivals"

for round = 1, 3 do
    -- The rival chosen after a win is the next one that is still to be fought.
    if round > 1 then tap("ChallengePanel/bottom/lighting" .. (round - 1)) advance(1) settle() end
    tap "ChallengePanel/bottom/changlleBtn"
    expect(request(205).pos, round - 1)
    expect(battle.play(), "win")
    wait ":ArenaUI"
    advance(2)
    settle()
    expect(answer(206).ret, 0)
end
wait ":ThreeWinLayout"
shot "arena-three-wins"
expect(text "headInfo/VP", "100%")

tap ":ThreeWinLayout"
wait_gone ":ThreeWinLayout"
local searches = times_sent(204)
tap "content"
advance(3.4)
settle()
expect(times_sent(204), searches + 1)
expect(request(204).refresh, false, "a set that is all fought is renewed without asking")
advance(3)
settle()
tap "title/Button_1913"
tap "content"
advance(3.4)
settle()
expect(times_sent(204), searches + 2)
expect(request(204).refresh, true, "a re-roll asks for new rivals")
