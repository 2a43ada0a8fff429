-- Links resting heroes to an epic fighter: the bonus is listed, the linked hero may not fight, and a new fighter in
-- that place empties both links.
local home = require "home"
local ELDERHART = 9400007

local function companions()
    for _, row in ipairs(config "HeroLinkConfig") do
        if row.id == ELDERHART then return row.requireLinkHeroes end
    end
end
local first, second = unpack(companions())

home.login_as_newcomer {level = 20}
if run() == 2 then
    server("grant", {heroes = {ELDERHART, first, second}})
    restart()
end

-- The link sign moves in before the line-up has come down. A tap on it then sounds at once, and the line-up leaves for
-- the links once it has come down.
local heard = home.tap_links_early()
expect({module(), heard}, {33, {"sound_showLinkSkillPop", "sound_button"}}, "a tap on the sign at 0.7 s")
local closed = posted(16019)
advance(0.1)
expect(module(), 23, "the module once the line-up has come down")
wait_until(function() return posted(16019) > closed end)
expect(visible "mainBackImage", false, "the line-up has gone")
wait "addBtn_1"
tap "backBtn"
wait "playerBtn"
home.open "line_up"
advance(1)

-- Elderhart takes the first place.
tap "heroFrameImage0"
advance(0.5)
tap "heroCardFrame[2]"
tap "selectBtn"
advance(1.2)
expect(answer(40).hero.pro_id, ELDERHART)

-- The line-up slides away over the link screen, and says it closed once it has gone.
closed = posted(16019)
local link = position "linkBtn"
tap_at(link.x, link.y)
advance(0.7)
expect({posted(16019), visible "mainBackImage"}, {closed, true}, "the line-up 0.7 s after the tap")
shot "line-up-leaving"
advance(0.2)
expect({posted(16019), visible "mainBackImage"}, {closed + 1, false}, "the line-up 0.9 s after the tap")
wait "addBtn_1"
advance(0.5)
shot "links"
expect(visible "lockPanel_3", true, "no one fights in the second place")

tap "addBtn_1"
advance(0.5)
expect(count "bagPanel/heroCardFrame", 10)
tap "bagPanel/heroCardFrame[1]"
wait "linkConfirmBtn"
advance(0.8)
shot "links-picked"
tap "linkConfirmBtn"
expect(request(115).link_hero.pos, 0)
expect(request(115).play_pos, 0)
expect(answer(115).link_hero.hero.pro_id, first)
advance(0.5)
local listed = text "infoScrollView"
expect(listed:find(localized "heroLink_infoTitle", 1, true) ~= nil, true, "the fighter heads the list")
shot "links-linked"

-- Picking the linked hero again offers to unlink.
tap "addBtn_1"
advance(0.8)
expect(visible "linkConfirmBtn", true)
tap "bagPanel/heroCardFrame[1]"
advance(0.3)
shot "links-unlink"
tap_at(320, 800)
advance(0.5)

-- The linked hero may not fight.
tap "backBtn"
wait "playerBtn"
home.open "line_up"
advance(1)
tap "heroFrameImage1"
advance(0.5)
tap "heroCardFrame[3]"
wait("=" .. localized "hero_alreadyLink")
expect(visible "selectBtn", false)
tap_at(320, 800)
advance(0.5)

-- Another fighter in the first place empties both of its links.
tap "heroFrameImage0"
advance(0.5)
tap "heroCardFrame[1]"
tap "selectBtn"
advance(1.2)
expect(answer(40).hero.pos, 0)
local links = server("ask", {command = 114, body = {}})
for _, slot in ipairs(links.link_hero) do
    if slot.pos < 2 then expect(slot.hero, nil, "link place " .. slot.pos) end
end
