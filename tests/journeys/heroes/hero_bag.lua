-- The hero bag lays the heroes out ten to a page, turns pages by its arrows, and shows the chosen hero in full.
-- account: veteran
local home = require "home"
local NEW_HERO_COUNT = 12205

login()
local heroes = #server("player").roster.heroes
-- Behind the game's back: its list has one hero fewer until it asks again.
server("grant", {heroes = {9100001}})
allow_differ "heroes"
home.open "heroes"
wait "heroPages"
shot "heroes-bag"

local pages = math.floor(heroes / 10) + 1  -- with the one granted
expect(text "pageNumLabel", "1/" .. pages)
expect({state("leftPage").bright, state("rightPage").bright}, {false, true})
expect(visible "monsterImage", true, "the picture of the first hero in the line-up")

-- A hero that the award applier merges is marked new until its card is touched.
post(11311, 4)
expect({payload(NEW_HERO_COUNT), count "newTip"}, {1, 1})
shot "heroes-bag-new-hero"
tap "heroCardFrame[5]"
expect({payload(NEW_HERO_COUNT), count "newTip"}, {0, 0})
expect(visible "heroCardFrame[5]/selectCover", true)
expect(visible "heroCardFrame[1]/selectCover", false)
post(11311, 6)

-- The special skill of a hero in the bag takes potions, and its slot shows the new level.
tap "heroCardFrame[1]"
tap "heroSkillSlotPanel/skillSlot0/skillButton"
local level = tonumber(text("skillNameText"):match("(%d+)$"))
tap "upBtn"
wait_until(function() return answer(175) ~= nil end)
expect(request(175).hero_pos, 0)
tap ":SkillUpgradeUI/closeBtn"
expect(text "heroSkillSlotPanel/skillSlot0/levelLabel", "LV" .. level + 1)

-- The picture opens the hero's own page, with the same skills.
tap "monsterImage"
wait ":AwardNewHeroUI/heroSkillSlotPanel"
shot "heroes-bag-hero-page"
expect(text ":AwardNewHeroUI/heroSkillSlotPanel/skillSlot0/levelLabel", "LV" .. level + 1)
advance(1)

-- Its other page tells the hero's story and links, and turns back.
tap ":AwardNewHeroUI/pageBtn"
advance(0.3)
expect({visible ":AwardNewHeroUI/page2Panel", visible ":AwardNewHeroUI/page1Panel"}, {true, false})
shot "heroes-bag-hero-info"
tap ":AwardNewHeroUI/pageBtn"
advance(0.3)
expect({visible ":AwardNewHeroUI/page2Panel", visible ":AwardNewHeroUI/page1Panel"}, {false, true})
tap_at(320, 12)
wait_gone ":AwardNewHeroUI"

for _ = 2, pages do tap "rightPage" end
wait_until(function() return text "pageNumLabel" == pages .. "/" .. pages end)
expect({state("leftPage").bright, state("rightPage").bright}, {true, false})
shot "heroes-bag-last-page"

-- A hero turned into experience leaves in a burst of light that holds back every touch until it has gone.
post(11305)
advance(1)
shot "heroes-bag-to-experience"
expect(can_tap "convertOverlay", true)
expect(visible "monsterImage", false, "the selection is forgotten")
advance(2.5)
expect(can_tap "convertOverlay", false)

tap "closeButton"
wait "maoxianBtn"
expect(payload(NEW_HERO_COUNT), 0, "the header's count of new heroes")
