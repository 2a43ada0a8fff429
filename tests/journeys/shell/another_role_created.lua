-- A role made after another was made and played, in the same run of the game, finds the role creation screen as a
-- fresh start shows it: the same figure, choice and field, the same requests on the way there, and none of the name
-- that the first role was given. Only the realm and the suggested name, which the die rolls anew, differ.
local home = require "home"
local seen = require "seen"
local TYPED = "Wrenna"

-- Chooses the realm and logs in as far as the role creation screen: what it shows, and what was sent to get there.
local function creation(realm)
    wait "selectedServer"
    tap "selectedServer"
    tap("list/~" .. realm)
    local before = #sent()
    tap "login"
    wait "createButton"
    advance(2)
    -- The realm is another, and so is the name that the die suggests.
    local lines, requests = seen.shown(), seen.sent_since(before)
    for index, line in ipairs(lines) do
        if line:match "^ *Input " then line = line:gsub('"[^"]*"', '"#"') end
        lines[index] = line:gsub('"%d+%. ' .. realm .. '"', '"the realm"')
    end
    for index, line in ipairs(requests) do requests[index] = line:gsub("server_id=%d+", "server_id=#") end
    return {shown = lines, sent = requests}
end

local fresh = creation "Dawnreach"

-- The first role turns to the other figure, writes a name of its own and goes into the game.
tap "LeftButton"
advance(0.6)
tap "Input/ImageView"
type_text(("\b"):rep(20) .. TYPED)
expect(text "Input", TYPED)
tap "createButton"
wait_until(function() return module() == 33 end)
expect(player().name, TYPED)
settle()
advance(2)

post(10026)
local after = creation "Emberfall"
expect(text "Input" ~= TYPED, true, "the second role is offered a name of its own")
seen.compare({creation = fresh}, {creation = after}, {"creation"})
shot "shell-role-another"
