-- Every button of the home page and its header opens its own screen, and each way leads back.
-- account: veteran
local home = require "home"
login()

-- The layout's names do not all follow the features: jingjiBtn is the guild's, guildBtn the arena's.
local MODULES = {
    adventure = 2, tavern = 13, fishing = 16, forge = 34, research = 35, shop = 6, arena = 26, church = 30,
    mail = 28, heroes = 19, bag = 3, skills = 5,
}
local BUTTONS = {
    adventure = "maoxianBtn", tavern = "jiuguanBtn", fishing = "yuchangBtn", forge = "duanzaoBtn",
    research = "yanjiuBtn", shop = "shangdianBtn", arena = "guildBtn", church = "feedHeroBtn", mail = "emalBtn",
}
-- The doors behind a lock sound once, when the lock lets the player by.
local SOUNDS = {tavern = "sound_jiuguan", fishing = "sound_button", arena = "sound_button", church = "sound_button"}
for _, feature in ipairs {"adventure", "tavern", "fishing", "forge", "research", "shop", "arena", "church", "mail",
                          "heroes", "bag", "skills"} do
    local heard = #sounds()
    if BUTTONS[feature] then tap(BUTTONS[feature]) else home.open(feature) end
    if SOUNDS[feature] then expect({unpack(sounds(), heard + 1)}, {SOUNDS[feature]}, "sounds of the " .. feature) end
    wait_until(function() return module() == MODULES[feature] end)
    settle()
    advance(0.5)
    shot("door-" .. feature)
    home.back()
end

-- The guild's button asks for the player's guild first, and offers to join one to a player without.
local asked = times_sent(149)
tap "jingjiBtn"
expect(times_sent(149), asked + 1, "the guild asked for")
wait_until(function() return module() == 32 or visible ":GuildExamineUI" end)
shot "door-guild"
if module() == 32 then home.back() else home.back ":GuildExamineUI/closeBtn" end

-- The line-up, the own profile and the VIP levels open above the page, and close by their own ways.
for _, door in ipairs {
    {"line_up", ":HeroOnStageUI", function() tap_at(200, 130) end},
    {"profile", ":OtherInfoUI", function() tap ":OtherInfoUI/title/closeBtn" end},
    {"vip", ":VipPopLayer", function() tap ":VipPopLayer/closeButton" end},
} do
    local feature, screen, close = door[1], door[2], door[3]
    home.open(feature)
    wait(screen)
    advance(1)
    shot("door-" .. feature)
    expect(module(), 33)
    close()
    wait_gone(screen)
end
