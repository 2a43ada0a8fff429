-- Two taps in one frame, as a quick finger makes, on each kind of button that gives or takes value: the cover goes up
-- with the first request and takes the second tap, so the request goes once and is paid for once.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local home = require "home"
local BUY, BUY_STAMINA, DRAW, MAIL_OP, BATTLE = 16, 105, 99, 35, 202
local ASK_TO_BUY_STAMINA, HOME_PAGE = 12210, 33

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
    {what = "a one-card draw", command = DRAW, button = "callOneBtn",
     reach = function()
         server("grant", {diamond = 1000})
         home.open "shop"
         if can_tap "shop_summon" then tap "shop_summon" end
         wait "gaojiBtn"
         advance(0.5)
         tap "gaojiBtn"
         advance(1)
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
    {what = "a campaign battle", command = BATTLE, button = "btn1",
     reach = function()
         campaign.enter(12)
         if visible ":StoryLayerUI" then campaign.read_story() end
         tap "mission1"
         return {}
     end},
}

login()
for _, row in ipairs(buttons) do
    local gains = row.reach()
    local before, sent = totals(), times_sent(row.command)
    tap_twice(row.button)
    expect(times_sent(row.command), sent + 1, row.what .. ": requests")
    if row.command == BATTLE then
        battle.finish()
        battle.leave()
    else
        local after = totals()
        for key, gain in pairs(gains) do expect(after[key] - before[key], gain, row.what .. ": " .. key) end
    end
    open(HOME_PAGE)
    wait "maoxianBtn"
end
