-- What a screen shows and what the game sends, as text that can be compared between two runs: a fresh start and a
-- game that another role was played in first.
local seen = {}

-- Nodes that move with the clock and not with a role's data (the walkers, the floating stone): their place, and their
-- descendants', is left out, and so is a countdown's, which is centred on its text.
local MOVING = {[":AvatarBoy"] = true, [":AvatarGirl"] = true, stoneImage = true}
-- The world chat's lines, which the server's players say as the clock goes, whoever is logged in, are left out whole.
local LEFT_OUT = {[":ChatMsgCell"] = true}

-- The tavern's company and the floor that a visit is given: the server's players wander the floors as the clock goes,
-- and a visit goes to the least crowded, so both move with the clock. The role's own figure, the one that holds a
-- button named by its id, is still compared, and so is what the visit asks for.
local TAVERN, TAVERN_LEFT_OUT = 13, {[":AvatarBoy"] = true, [":AvatarGirl"] = true, nowFloor = true}

-- Whether the node on line `at` of `lines` holds, at any depth, a node named `name`.
local function holds(lines, at, name)
    local depth = #lines[at]:match "^ *"
    for i = at + 1, #lines do
        if #lines[i]:match "^ *" <= depth then return false end
        if lines[i]:match "^ *([^%s%(]*)" == name then return true end
    end
    return false
end

-- What a screen shows, without what moves with the clock: where the moving nodes stand, the time left on a countdown
-- and the world chat. The first role is played for longer than the fresh start, so these differ anyway.
function seen.shown()
    local lines, moving_at, left_out_at = {}, nil, nil
    local left_out = module() == TAVERN and TAVERN_LEFT_OUT or {}
    local own = tostring(player().id)
    local tree_lines = {}
    for line in tree():gmatch "[^\n]+" do tree_lines[#tree_lines + 1] = line end
    for at, line in ipairs(tree_lines) do
        local depth, name, class = #line:match "^ *", line:match "^ *([^%s%(]*)", line:match "(:[%w_]+) %("
        if moving_at and depth <= moving_at then moving_at = nil end
        if left_out_at and depth <= left_out_at then left_out_at = nil end
        if not moving_at and (MOVING[name] or MOVING[class]) then moving_at = depth end
        local company = (left_out[name] or left_out[class]) and not holds(tree_lines, at, own)
        if not left_out_at and (LEFT_OUT[class] or company) then left_out_at = depth end
        local minutes, hours
        line, minutes = line:gsub("%d+'%d+\"", "#'#\"")
        line, hours = line:gsub("%d+:%d%d:%d%d", "#:#:#")
        if moving_at or minutes + hours > 0 then line = line:gsub(" %(%-?%d+, %-?%d+%)", "") end
        if not left_out_at then lines[#lines + 1] = line end
    end
    return lines
end

-- A body as text, its keys in order. The role's own id, which the game puts in every request, is left out.
local function written(value, top)
    if type(value) ~= "table" then return tostring(value) end
    local keys = {}
    for key in pairs(value) do
        if not (top and key == "user_id") then keys[#keys + 1] = key end
    end
    table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
    local parts = {}
    for _, key in ipairs(keys) do parts[#parts + 1] = tostring(key) .. "=" .. written(value[key]) end
    return "{" .. table.concat(parts, ", ") .. "}"
end

-- The requests sent since `before`, each with the last body sent under its command.
function seen.sent_since(before)
    local requests = {}
    for _, command in ipairs {unpack(sent(), before + 1)} do
        requests[#requests + 1] = command .. " " .. written(request(command), true)
    end
    return requests
end

-- The lines where the two differ, a few of them, for the message.
local function difference(fresh, after)
    local lines = {}
    for i = 1, math.max(#fresh, #after) do
        if fresh[i] ~= after[i] and #lines < 8 then
            lines[#lines + 1] = "  fresh start: " .. tostring(fresh[i]) .. "\n  after the other role: " .. tostring(after[i])
        end
    end
    return table.concat(lines, "\n")
end

-- Fails, naming a few of the lines, where any of the `screens` differs between the two: each is {shown, sent}, as
-- seen.shown() and seen.sent_since() give them.
function seen.compare(fresh, after, screens)
    local differences = {}
    for _, screen in ipairs(screens) do
        local was, is = fresh[screen], after[screen]
        if table.concat(is.sent, "\n") ~= table.concat(was.sent, "\n") then
            differences[#differences + 1] = "screen " .. screen .. " sends what the first role left:\n" ..
                                            difference(was.sent, is.sent)
        end
        if table.concat(is.shown, "\n") ~= table.concat(was.shown, "\n") then
            differences[#differences + 1] = "screen " .. screen .. " shows the first role:\n" ..
                                            difference(was.shown, is.shown)
        end
    end
    if #differences > 0 then error(table.concat(differences, "\n"), 2) end
end

return seen
