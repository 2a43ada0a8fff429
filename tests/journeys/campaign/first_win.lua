-- A newcomer's first win: the story, the battle, the drops, the star and the next mission. A new login finds it all.
local battle = require "battle"
local campaign = require "campaign"
local home = require "home"
local BATTLE, RESULT, STAR_FLAGS, OUTCOME, TEXT_TIP = 202, 203, 10541, 10540, 10109

home.login_as_newcomer()
home.open "adventure"
advance(0.2)

if run() == 3 then
    expect(text(campaign.tile(1) .. "/starsWon"), "1")
    tap(campaign.tile(1))
    expect(visible ":StoryLayerUI", false, "the story plays once")
    expect(text "detail/name", "1-2 Grey Wolf", "the mission last chosen")
    expect({visible "mission2/lock", visible "mission3/lock"}, {false, true})
    expect(player().stars, 1)
    return
end

expect(state(campaign.tile(1) .. "/picture").y > 0, true, "the newest dungeon bounces")
expect(campaign.is_open(2), false)
shot "campaign-map-newcomer"

tap(campaign.tile(1))
advance(0.5)
shot "campaign-story"
expect(can_tap "OutBtn", false)
campaign.read_story()
advance(0.5)
shot "campaign-missions-newcomer"
expect({can_tap "beignner/btn1", can_tap "beignner/btn2", can_tap "beignner/btn3"}, {true, false, false})
tap "mission2"
expect(can_tap "beignner/btn1", false, "a locked mission can only be looked at")
tap "leftBtn"

local before = player()
campaign.challenge "easy"
local asked = request(BATTLE)
expect({asked.dungeon_id, asked.stage_id, asked.difficulty, asked.spec_battle}, {1, 1, 1, false})
expect(battle.play(), "win")
expect(request(RESULT).random_factor, answer(BATTLE).random_factor)
expect({payload(STAR_FLAGS), payload(OUTCOME)}, {5, 0})
expect(player().gold - before.gold, answer(RESULT).stage_slot[1].gold)

wait "dropCard[3]"
advance(0.6)
shot "campaign-drops"
local tips = posted(TEXT_TIP)
for _, index in ipairs {2, 3, 1} do tap(("dropCard[%d]"):format(index)) end
wait "Worldmap_GetTheStars"
expect(posted(TEXT_TIP) - tips, 3)
expect(visible ":BeginnerGuideUI", false, "the hand leaves with the last card")
advance(1.2)
shot "campaign-star"

wait "mission2/Worldmap_NewUnlocker"
advance(0.45)
shot "campaign-mission-unlocks"
campaign.collect()
expect(text "detail/name", "1-2 Grey Wolf")
expect({text "box/getted", visible "mission2/lock", can_tap "beignner/btn1"}, {"1", false, true})
restart()
