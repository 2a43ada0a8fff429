-- Answers lost after the server has done what was asked, for each kind of command that gives or takes value. The
-- request goes again under the number of its first sending, and the game then shows what the server holds: done
-- once, when the server answers the repeat as before, and done twice or refused, as by a server that keeps no
-- answers.
-- account: veteran
local battle = require "battle"
local campaign = require "campaign"
local home = require "home"
local items = require "items"
local MAIL_LIST, ERROR_TIP = 34, 10108

-- The figures of the player, as the game shows them and as the server holds them.
local function shown()
    local p = player()
    return {gold = p.gold, diamond = p.diamond, exp = p.exp, prestige = p.prestige, stamina = p.stamina,
            energy = p.energy, jade = p.jade, heroes = p.heroes, items = p.items}
end
local function held()
    local saved = server("player")
    local items = 0
    for _, item in pairs(saved.bag.items) do items = items + (item.count or 1) end
    return {gold = tonumber(saved.gold), diamond = saved.diamond, exp = tonumber(saved.exp),
            prestige = tonumber(saved.prestige), stamina = saved.stamina, energy = saved.energy,
            jade = tonumber(saved.jade), heroes = #saved.roster.heroes, items = items}
end

-- What a case changes besides the totals: the level the smithy gave the worn item at place 0, and the bounties
-- under way.
local function also_held()
    local worn = items.at(0)
    local running = 0
    for _, task in ipairs(server("player").state.bounties.tasks) do
        if (tonumber(task.startedAt) or 0) ~= 0 then running = running + 1 end
    end
    return {forged = worn and worn.up_level or 0, running = running}
end

-- How many of each kind the server holds in the bag.
local function kinds()
    local counts = {}
    for _, item in pairs(server("player").bag.items) do counts[item.id] = (counts[item.id] or 0) + (item.count or 1) end
    return counts
end
local bag_before

-- How an answer is lost: dropped once the server has done what was asked, by a server that answers the repeat as
-- before or by one that keeps no answers; or held back until the connection closes, which a case can meet only
-- with a button that it can press without waiting for the answer.
local DROPPED = {name = "answered again", remembered = true,
                 lose = function(case) server("fault", {command = case.command, drop = "after", remember = true}) end}
local DONE_AGAIN = {name = "done again", remembered = false,
                    lose = function(case) server("fault", {command = case.command, drop = "after", remember = false}) end}
local CUT = {name = "cut by a disconnect", remembered = true,
             lose = function(case)
                 server("fault", {command = case.command, delay = 5000})
                 await_answers(false)
                 local button = position(case.press)
                 tap_at(button.x, button.y)
                 advance(0.5)
                 server("disconnect")
                 await_answers(true)
             end}

-- Each case opens its screen and gives what one sending changes, then sends the command whose answer is lost.
local CASES = {
    {
        what = "a purchase in the normal shop",
        command = 16,
        open = function()
            home.open "shop"
            if can_tap "shop_normal" then tap "shop_normal" end
            tap "place0"
            return {gold = -tonumber(text "infoHeadView/costLabel")}
        end,
        act = function() tap "buyButton" end,
        press = "buyButton",
        ways = {CUT, DROPPED, DONE_AGAIN},
    },
    {
        what = "a one-card draw",
        command = 99,
        open = function()
            home.open_altar()
            return {heroes = 1}
        end,
        act = function()
            tap "callOneBtn"
            advance(6)
        end,
    },
    {
        what = "a won arena round",
        command = 206,
        open = function()
            tap "guildBtn"
            wait ":ArenaUI"
            settle()
            if can_tap "content" then
                tap "content"
                advance(3.4)
                settle()
                advance(3)
                settle()
            else
                -- The rivals found the first time; the second is still to be fought.
                tap "ChallengePanel/bottom/lighting1"
                advance(1)
                settle()
            end
            return {energy = -2}
        end,
        act = function(remembered)
            tap "ChallengePanel/bottom/changlleBtn"
            -- A server that finds the battle over already refuses the repeat, and the game leaves the battle.
            expect(battle.play(), remembered and "win" or "left")
            advance(2)
        end,
    },
    {
        what = "a won mission",
        command = 203,
        open = function()
            campaign.enter_first_open()
            tap "mission1"
            return {}
        end,
        act = function(remembered)
            campaign.challenge "easy"
            expect(battle.play(), remembered and "win" or "left")
            if remembered then campaign.collect() end
        end,
    },
    {
        what = "a mail's gold",
        command = 35,
        open = function()
            server("mail", {title = "Lost and found", content = "Yours.", gold = 70})
            home.open "mail"
            wait "mailListBlock/backgroundButton"
            tap "mailListBlock/backgroundButton"
            wait "open_getItemsButton"
            return {gold = 70}
        end,
        act = function() tap "open_getItemsButton" end,
    },
    {
        what = "a sale from the bag",
        command = 46,
        open = function()
            home.open "bag"
            tap "sellBtn"
            tap "sellBox[1]"
            bag_before = kinds()
            return {}
        end,
        act = function() tap "sureSell" end,
        -- The price and what salvaging leaves are the server's; the stack sold goes once.
        check = function(before, after, what)
            local sold = request(46).item[1]
            expect((bag_before[sold.id] or 0) - (kinds()[sold.id] or 0), sold.overlap_count, what .. ": sold")
            expect(after.gold > before.gold, true, what .. ": paid")
        end,
    },
    {
        what = "a hero's feeding",
        command = 113,
        open = function()
            open(31)
            wait "eatBtn"
            advance(0.5)
            return {items = -1}
        end,
        act = function() tap "eatBtn" end,
    },
    {
        what = "an upgrade in the smithy",
        command = 87,
        open = function()
            items.forge {places = {0}, up_level = player().level - 3}
            home.open "forge"
            drag_onto("equipBg/1", "upgradeSlot")
            items.let_tips_fade()
            return {forged = 3}
        end,
        act = function()
            tap "autobtn"
            if can_tap "upgradeResult" then tap "upgradeResult" end
        end,
    },
    {
        what = "whack-a-mole's gold",
        command = 190,
        open = function()
            server("whacAMole", {best = 900, today = 200, claimed = false})
            home.open "adventure"
            advance(0.5)
            if can_tap "activityInstance" then tap "activityInstance" end
            tap ":ActivityInstancePage/#3"
            tap "getAwardBtn"
            return {gold = tonumber(text "goldNumLabel")}
        end,
        act = function() tap "awardBtn" end,
    },
    {
        what = "a bounty's start",
        command = 131,
        open = function()
            home.open "tavern"
            tap "stillinPanel/rewardBtn"
            wait "bountyCard0"
            advance(0.5)
            return {running = 1 - also_held().running}
        end,
        act = function()
            tap "startBtn"
            tap_at(60, 600)
            advance(0.5)
        end,
        ways = {DROPPED},
    },
    {
        what = "a level reward",
        command = 168,
        open = function()
            home.reward "dengjiBtn"
            advance(0.6)
            return {diamond = 120}
        end,
        act = function()
            tap "award4/recieveBtn"
            home.close_award()
            tap_at(320, 40)
        end,
        ways = {DROPPED},
    },
    {
        what = "the day's sign-in award",
        command = 166,
        open = function()
            home.reward "qiandaoBtn"
            advance(0.6)
            return {}
        end,
        act = function()
            tap "award3/recieveBtn"
            home.close_award()
            tap "mainBackFrame/closeBtn"
        end,
        ways = {DROPPED},
    },
    {
        what = "the month card's diamonds",
        command = 182,
        open = function()
            home.reward "yueka"
            advance(0.6)
            return {diamond = 100}
        end,
        act = function()
            tap "receiveBtn"
            home.close_award()
        end,
        ways = {DROPPED},
    },
    {
        what = "the free meal's stamina",
        command = 184,
        open = function()
            home.reward "tili"
            advance(0.6)
            return {stamina = 50}
        end,
        act = function()
            tap "receiveBtn"
            home.close_award()
        end,
        ways = {DROPPED},
    },
}

login()
home.dismiss_notices()
for _, case in ipairs(CASES) do
    for _, way in ipairs(case.ways or {DROPPED, DONE_AGAIN}) do
        local remembered = way.remembered
        local what = ("%s, %s"):format(case.what, way.name)
        local once = case.open()
        local before = held()
        for key, value in pairs(also_held()) do before[key] = value end
        local sent, errors = times_sent(case.command), posted(ERROR_TIP)
        way.lose(case)
        if way ~= CUT then case.act(remembered) end
        settle()
        expect(times_sent(case.command), sent + 2, what .. ": sent again")
        local after = held()
        expect(shown(), after, what)
        for key, value in pairs(also_held()) do after[key] = value end
        -- Answered as before, the repeat is not refused as one that finds the work done already.
        if remembered then expect(posted(ERROR_TIP), errors, what .. ": an error shown") end
        if case.check then case.check(before, after, what) end
        -- A server that keeps no answers does it again, or refuses, as one that finds the mail empty.
        for key, value in pairs(once) do
            local got = after[key] - before[key]
            if remembered or got ~= 2 * value then expect(got, value, what .. ": " .. key) end
        end
        home.back()
    end
end
