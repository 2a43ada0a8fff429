-- Two taps in one frame, as a quick finger makes, on each kind of button that gives or takes value: purchases, draws,
-- claims, also in a pop-up, battles, feeding, selling, forging, guild gifts, the side games, bounties and a script's
-- button. The cover goes up with the first request and takes the second tap, so the request goes once and is paid for
-- once, even right after the background, before the connection is back.
-- account: veteran
local arena = require "arena"
local battle = require "battle"
local campaign = require "campaign"
local home = require "home"
local items = require "items"
local BUY, BUY_STAMINA, DRAW, MAIL_OP, BATTLE, UPGRADE, ARENA_BATTLE = 16, 105, 99, 35, 202, 87, 205
local SELL, FEED, LEVEL_AWARD, MOLE_GOLD, START_BOUNTY = 46, 113, 168, 190, 131
local DONATE, TAKE_ROD, OPEN_SOUL_BOX, MONTH_CARD = 137, 83, 247, 182
local ASK_TO_BUY_STAMINA, HOME_PAGE = 12210, 33
local REED_ROD = 400020

-- Opens the reward page behind this button on the home page, which gives so many diamonds.
local function reward_page(button, diamonds)
    return function()
        home.reward(button)
        advance(0.6)
        return {diamond = diamonds}
    end
end

local function totals()
    local me = server("player")
    return {gold = me.gold, diamond = me.diamond, stamina = me.stamina, heroes = #me.roster.heroes}
end

local buttons = {
    {what = "a purchase in the normal store", command = BUY, button = "buyButton",
     reach = function()
         home.open "shop"
         if can_tap "shop_normal" then tap "shop_normal" end
         tap "place12"
         return {gold = -tonumber(text "infoHeadView/costLabel")}
     end},
    {what = "a purchase right after the background", command = BUY, button = "buyButton",
     reach = function()
         home.open "shop"
         if can_tap "shop_normal" then tap "shop_normal" end
         tap "place12"
         local price = tonumber(text "infoHeadView/costLabel")
         -- Back from the background there is no connection until the next tick makes one.
         pause()
         advance(1)
         resume()
         return {gold = -price}
     end},
    {what = "a one-card draw", command = DRAW, button = "callOneBtn",
     reach = function()
         -- Given behind the game's back, so that the draw can be paid for.
         allow_differ "diamond"
         server("grant", {diamond = 1000})
         home.open_altar()
         return {heroes = 1}
     end},
    {what = "a mail's gold", command = MAIL_OP, button = "open_getItemsButton",
     reach = function()
         home.open "mail"
         tap "mailListBlock/backgroundButton"
         return {gold = 500}
     end},
    {what = "a stamina purchase", command = BUY_STAMINA, button = ":VNAlertView/okButton",
     reach = function()
         server("player", {stamina = 10})
         post(ASK_TO_BUY_STAMINA, "Buy stamina?")
         return {stamina = 50}
     end},
    {what = "an upgrade in the smithy", command = UPGRADE, button = "autobtn",
     reach = function()
         items.forge {places = {0, 1}, up_level = player().level - 3}
         home.open "forge"
         tap "mixBtn"
         drag_onto("equipBg/1", "upgradeSlot")
         items.let_tips_fade()
         return {}
     end,
     after = function() wait_gone "upgradeResult" end},
    {what = "a campaign battle", command = BATTLE, button = "btn1",
     reach = function()
         campaign.enter(12)
         if visible ":StoryLayerUI" then campaign.read_story() end
         tap "mission1"
         return {}
     end,
     after = function()
         battle.finish()
         battle.leave()
     end},
    {what = "an arena battle", command = ARENA_BATTLE, button = "ChallengePanel/bottom/changlleBtn",
     reach = function()
         arena.find_rivals()
         return {}
     end,
     after = function()
         battle.play()
         wait ":ArenaUI"
     end},
    {what = "a sale from the bag", command = SELL, button = "sureSell",
     reach = function()
         home.open "bag"
         tap "sellBtn"
         tap "sellBox[1]"
         return {}
     end},
    {what = "a hero's feeding", command = FEED, button = "eatBtn",
     reach = function()
         open(31)
         wait "eatBtn"
         advance(0.5)
         return {}
     end},
    {what = "a level reward", command = LEVEL_AWARD, button = "award4/recieveBtn",
     reach = reward_page("dengjiBtn", 120),
     after = function()
         home.close_award()
         tap_at(320, 40)
         tap_at(320, 520)  -- folds the reward row
         advance(0.3)
     end},
    {what = "whack-a-mole's gold", command = MOLE_GOLD, button = "awardBtn",
     reach = function()
         server("whacAMole", {best = 900, today = 200, claimed = false})
         home.open "adventure"
         advance(0.5)
         if can_tap "activityInstance" then tap "activityInstance" end
         tap ":ActivityInstancePage/#3"
         tap "getAwardBtn"
         return {}
     end},
    {what = "a bounty's start", command = START_BOUNTY, button = "startBtn",
     reach = function()
         home.open "tavern"
         tap "stillinPanel/rewardBtn"
         wait "bountyCard0"
         advance(0.5)
         return {}
     end,
     after = function()
         tap_at(60, 600)
         advance(0.5)
     end},
    {what = "a guild gift", command = DONATE, button = "background/left/btn",
     reach = function()
         -- Founded behind the game's back, which still shows the diamonds that it cost.
         allow_differ "diamond"
         server("ask", {command = 134, body = {guild_name = "Foxes", hire_content = "Quick and clever."}})
         home.open "guild"
         wait "floor"
         tap "contributeBtn"
         wait "background/left/btn"
         return {gold = -10000}
     end,
     after = function() tap "background/closeBtn" end},
    {what = "a rod taken in hand at the lake", command = TAKE_ROD, button = "rod0",
     reach = function()
         items.give {{id = REED_ROD, count = 1}, {id = REED_ROD, count = 1}}
         home.open "fishing"
         tap "fishingItemButton"
         advance(0.3)
         return {}
     end,
     after = function()
         tap "coverView"
         advance(0.3)
     end},
    {what = "the soul box, a script's button", command = OPEN_SOUL_BOX, button = "buyButton",
     reach = function()
         tap "soulBoxBtn"
         wait "=Open"
         return {diamond = -tonumber(text "priceLabel")}
     end,
     after = function()
         home.close_award()
         tap "closeButton"
     end},
    {what = "the month card's diamonds, in a pop-up", command = MONTH_CARD, button = "receiveBtn",
     reach = reward_page("yueka", 100),
     after = home.close_award},
}

login()
for _, row in ipairs(buttons) do
    local gains = row.reach()
    local before, sent = totals(), times_sent(row.command)
    tap_twice(row.button)
    expect(times_sent(row.command), sent + 1, row.what .. ": requests")
    if row.after then row.after() end
    local after = totals()
    for key, gain in pairs(gains) do expect(after[key] - before[key], gain, row.what .. ": " .. key) end
    open(HOME_PAGE)
    wait "maoxianBtn"
end
