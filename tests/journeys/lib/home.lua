-- The ways from the home page to every feature, and back.
local home = {}

local HOME_PAGE = 33

local PATHS = {
    adventure = {"maoxianBtn"}, tavern = {"jiuguanBtn"}, arena = {"guildBtn"}, guild = {"jingjiBtn"},
    church = {"feedHeroBtn"}, fishing = {"yuchangBtn"}, shop = {"shangdianBtn"}, mail = {"emalBtn"},
    line_up = {"playerBtn"}, charge = {"chargeBtn"}, first_charge = {"firstChargeBtn"}, soul_box = {"soulBoxBtn"},

    heroes = {"heroheadBtn"}, profile = {"UserInfoBlock/avatarHead"}, vip = {"vipCorwn"},
    bag = {"ShowMainBtn", "btn_toBag"}, skills = {"ShowMainBtn", "btn_toSkill"},

    forge = {"duanzaoBtn", "equipGrowUpBtn"}, gem_workshop = {"duanzaoBtn", "diamondWorkshopBtn"},
    research = {"yanjiuBtn", "researchBtn_Exp"}, evolution = {"yanjiuBtn", "researchBtn_Evolution"},
    alchemy = {"yanjiuBtn", "researchBtn_Convert"},
}

-- Taps the buttons that lead from the home page to a feature: home.open "bag".
function home.open(feature)
    for index, button in ipairs(assert(PATHS[feature], "no way is known to " .. feature)) do
        if index > 1 then advance(0.3) end
        tap(button)
    end
end

-- Taps the line-up's button and, 0.7 s later, while the line-up is still coming down, its link sign, both where they
-- stand as a quick player would and without settling; gives the keys of the sounds played since.
function home.tap_links_early()
    local heard = #sounds()
    local opener = position "playerBtn"
    tap_at(opener.x, opener.y)
    advance(0.7)
    local sign = position "linkBtn"
    tap_at(sign.x, sign.y)
    return {unpack(sounds(), heard + 1)}
end

-- Opens the reward row unless it is open, and taps one of its buttons: home.reward "dengjiBtn".
function home.reward(button)
    if visible "awardsBox" then tap "awardsBox" end
    advance(0.3)
    local row = position "btnsScrollView"
    if not can_tap(button) then
        local toward = position(button).x > row.x and -200 or 200
        drag(row.x - toward, row.y, row.x + toward, row.y)
        advance(1.5)
    end
    tap(button)
end

-- Goes back to the home page: by these close buttons, or straight there when none is given.
function home.back(...)
    if not ... then open(HOME_PAGE) end
    for _, button in ipairs {...} do tap(button) end
    wait "maoxianBtn"
    expect(module(), HOME_PAGE, "the module")
end

-- Taps through the story that is on screen.
function home.read_story()
    local ended = posted(17100)
    repeat tap "storyPanel/textBack" until posted(17100) > ended
end

-- Taps through the opening's awakening and its three stories, and then as its guide asks, onto the adventure button.
function home.follow_opening()
    wait_until(function() return can_tap "storyPanel/textBack" end)
    for _ = 1, 4 do tap "storyPanel/textBack" end
    advance(1)
    for _ = 1, 3 do
        home.read_story()
        advance(1)
    end
    wait "infoBoard"
    tap "nextButton"
    advance(0.5)
    tap "maoxianBtn"
end

-- Taps away the unlock cards and the guide's boards that are on screen.
function home.dismiss_notices()
    while visible "unlockCover" or visible "infoBoard" do
        tap(visible "infoBoard" and "nextButton" or "unlockCover")
        advance(0.2)
    end
end

-- Taps the award pop-up away, as often as it comes back with the next award.
function home.close_award()
    wait ":AwardPopUI"
    while visible ":AwardPopUI" do
        advance(1)
        tap_at(320, 200)
        advance(0.5)
    end
end

-- From the home page to an item of the normal shop, whose price it gives.
function home.open_shop_item(place)
    home.open "shop"
    if can_tap "shop_normal" then tap "shop_normal" end
    tap(place)
    return tonumber(text "infoHeadView/costLabel")
end

-- From the home page to the shop's altar of the better summons, open on its draws.
function home.open_altar()
    home.open "shop"
    if can_tap "shop_summon" then tap "shop_summon" end
    wait "gaojiBtn"
    advance(0.5)
    tap "gaojiBtn"
    advance(1)
end

-- Logs a new player in past the introduction: {level = 5, finish_guides = {...}} and the like are set first, or what
-- a function makes of the saved form. The journey starts over for that, so this is its first step.
function home.login_as_newcomer(state)
    login()
    if run() > 1 then return end
    server("player", {finish_guides = {21, 59, 60}})
    if type(state) == "function" then state = state(server("player", {})) end
    if state then server("player", state) end
    restart()
end

return home
