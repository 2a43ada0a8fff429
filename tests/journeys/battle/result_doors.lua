-- Every way on from a result panel: each advice of a defeat opens its own feature once the campaign is back, and the
-- arena's panels, won or lost, offer the rival friendship.
-- account: veteran
local arena = require "arena"
local battle = require "battle"
local campaign = require "campaign"
local home = require "home"
local REQUEST_FRIEND = 17

login()

-- Research hub, feeding, equipment upgrade, gem workshop, skills.
for number, target in ipairs {35, 31, 18, 24, 5} do
    campaign.enter(12)
    if visible ":StoryLayerUI" then campaign.read_story() end
    tap "mission1"
    campaign.challenge "easy"
    expect(battle.give_up(), "lose")
    if number == 1 then shot "result-defeat-advice" end
    expect(can_tap("yanjiuBtn" .. number), true, "the advice " .. number)
    tap("yanjiuBtn" .. number)
    wait_until(function() return module() == target end)
    settle()
    advance(0.5)
    shot("result-advice-" .. number)
    home.back()
end

-- The arena's win asks the rival to be a friend, as a won fight, and says so; its defeat asks as a lost one.
arena.find_rivals()
tap "ChallengePanel/bottom/changlleBtn"
expect(battle.finish(), "win")
tap "card2"
advance(2)
local asked = times_sent(REQUEST_FRIEND)
tap "reportBtn"
expect({times_sent(REQUEST_FRIEND), request(REQUEST_FRIEND).arena_win}, {asked + 1, true})
expect(visible("=" .. localized "battle_PVPAddFirend"), true)
shot "result-arena-win-friend"
battle.leave()
wait ":ArenaUI"
advance(2)
settle()

tap "ChallengePanel/bottom/lighting1"
advance(1)
settle()
tap "ChallengePanel/bottom/changlleBtn"
expect(battle.give_up(), "lose")
expect({visible "addFriendBtn", visible "addFrindBack"}, {true, true})
shot "result-arena-defeat"
tap "addFriendBtn"
expect({times_sent(REQUEST_FRIEND), request(REQUEST_FRIEND).arena_win}, {asked + 2, false})
battle.leave()
wait ":ArenaUI"
