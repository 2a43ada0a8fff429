-- Auto battle repeats a mission without a tap, until the player stops it or the stamina runs out.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local BATTLE, RESULT, CARD_TAKEN, SLOT_TAKEN, CHAIN_ENDED = 202, 203, 10538, 10521, 10544

campaign.login({6, 6, 6}, {stamina = 17})
campaign.enter(1)

tap "profession/btn1"
shot "campaign-auto-choice"
tap_at(320, 150)
expect({visible ":WorldMapOnHookUI", times_sent(BATTLE)}, {false, 0}, "a tap beside the buttons only closes it")

tap "profession/btn1"
tap "difficultyBtn"
expect(request(BATTLE).difficulty, 3)

-- The cards are taken in the order dealt.
wait("dropCard", 300)
local drops = answer(RESULT).stage_slot
for index, drop in ipairs(drops) do
    wait_until(function() return posted(SLOT_TAKEN) == index end)
    expect({payload(SLOT_TAKEN), posted(CARD_TAKEN)}, {drop.id, index - 1})
    if index == 2 then shot "campaign-auto" end
end
wait_until(function() return times_sent(BATTLE) == 2 end)

-- A tap in the second battle lets it finish, and no third follows.
wait ":BattleScene/touchBg"
tap ":BattleScene/touchBg"
expect(battle.play(), "win")
campaign.collect()
advance(2)
expect({times_sent(BATTLE), times_sent(RESULT), count ":OnHookUI"}, {2, 2, 0})

-- There is stamina for one more.
tap "profession/btn1"
tap "easyBtn"
wait_until(function() return times_sent(BATTLE) == 4 end, 300)
settle()
expect({answer(BATTLE).ret, count ":OnHookUI", posted(CHAIN_ENDED)}, {296, 0, 3})
wait ":BuyStaminaUI"
