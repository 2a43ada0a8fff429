-- The fourth mission's foe fells even a veteran; a champion finishes the fight. The second time it is an ordinary one.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local BATTLE = 202

campaign.login {3}
campaign.enter(1)
tap "mission4"
campaign.challenge "easy"
expect(request(BATTLE).spec_battle, true)

wait("callBtn", 60)
advance(0.5)
shot "battle-rescue-call"
expect(text "nulLabel", "1/8")
tap "callBtn"
advance(0.5)
shot "battle-rescue-arrival"

wait("night", 30)
expect(text "leftHeroLevel", "LV 100")
shot "battle-rescue-tap"
tap_at(320, 400)
wait("powerBtn", 30)
local button = position "powerBtn"
drag(button.x, button.y, button.x, button.y, 1.2)
shot "battle-rescue-hold"

expect(battle.finish(), "win")
shot "battle-rescue-victory"
battle.leave()
campaign.collect()

tap "mission4"
campaign.challenge "easy"
battle.begin()
expect({request(BATTLE).spec_battle, can_tap "leftAttBtn"}, {false, true})
