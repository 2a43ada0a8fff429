-- Reaches full credits, wins a promotion series, loses the next one, and meets a refused result and a lost grade.
-- account: veteran
local arena = require "arena"
local battle = require "battle"

local search = arena.search

local function fight(slot, give_up)
    if slot > 0 then tap("ChallengePanel/bottom/lighting" .. slot) advance(1) settle() end
    tap "ChallengePanel/bottom/changlleBtn"
    expect(give_up and battle.give_up() or battle.play(), give_up and "lose" or "win")
    if give_up then battle.leave() end
    wait ":ArenaUI"
    advance(2)
    settle()
end

if run() == 1 then
    login()
    server("arena", {grade = 4, credits = 75})
    tap "guildBtn"
    wait ":ArenaUI"
    settle()
    search()
    expect(text "bottomPanel/process/value", "75")
    expect(visible "PromotionOfFlame_Texiao", false)

    -- The win fills the credits, and the next set is a promotion series.
    fight(0)
    expect(answer(206).cur_grade_credits, 100)
    advance(4)
    settle()
    expect(request(204).promotion, true)
    expect(visible "PromotionOfFlame_Texiao", true)
    expect(visible "promotionFunc/:ImageView", true, "the caption")
    expect(visible "title/Button_1913", false, "no re-roll during a series")
    shot "promotion-series"

    fight(0)
    expect(answer(206).grade_upgraded, false)
    fight(1)
    expect(answer(206).grade_upgraded, true)
    expect(answer(206).cur_arena_grade, 5)
    wait "ThePubSpecificTask_Texiao"
    shot "promotion-upgraded"
    advance(3)
    settle()
    expect(visible "PromotionOfFlame_Texiao", false)
    expect(text "bottomPanel/process/value", "0")

    -- A second series: its first win does not end it, whatever the first series said.
    server("arena", {credits = 100})
    search()
    fight(0)
    advance(4)
    settle()
    expect(request(204).promotion, true)
    fight(0)
    expect(answer(206).grade_upgraded, false)
    expect(can_tap "ChallengePanel/bottom/lighting1", true, "the series goes on")
    expect(visible "PromotionOfFlame_Texiao", true)

    -- Two losses end it without promotion.
    fight(1, true)
    fight(2, true)
    expect(answer(206).stop_promotion, true)
    wait ":UpgradeFailUI"
    shot "promotion-failed"
    tap ":UpgradeFailUI"
    wait_gone ":UpgradeFailUI"

    -- A result that the server refuses changes nothing.
    search()
    local credits = text "bottomPanel/process/value"
    server("fault", {command = 206, refuse = 3})
    tap "ChallengePanel/bottom/changlleBtn"
    battle.play()
    wait ":ArenaUI"
    advance(3)
    settle()
    expect(text "bottomPanel/process/value", credits)
    expect(visible "ChallengePanel/bottom/mask/icontag0", false)

    -- An idle spell costs a grade, which the home page announces at the next login.
    server("arena", {degrade = 1})
    restart()
end

login()
wait ":GradeDownUI"
shot "promotion-grade-down"
tap ":GradeDownUI"
wait_gone ":GradeDownUI"
