-- What the journeys about items share: ids of the sample game, and setting up a bag.
local items = {
    CLUB = 100101, CAP = 100102, KNIGHT_SWORD = 100301,
    POLISHED_RUBY = 200102, FLAWLESS_RUBY = 200103, POLISHED_SAPPHIRE = 200202,
    BRONZE_CHEST = 400001, BREAD = 400014, POWER_STONE = 400022, QUILL = 400024, WELCOME_GIFT = 400026,
    CRISP_APPLE = 400040, WILD_HERB = 400060, DUSK_CRYSTAL = 400072,
}

local BAG_ITEMS, TEXT_TIP, ERROR_TIP = 6, 10109, 10108

-- Tells the game what the server now has in the bag.
function items.refresh()
    push(BAG_ITEMS, server("ask", {command = BAG_ITEMS}))
    settle()
end

-- These fill the first free cells, in order.
function items.give(list)
    server("grant", {items = list})
    items.refresh()
end

function items.forge(changes)
    server("forge", changes)
    items.refresh()
end

-- What the server has at that place; nil when it is empty.
function items.at(place)
    local bag = server("ask", {command = BAG_ITEMS})
    for _, item in ipairs(place < 1000 and bag.equip_item or bag.backpack_item) do
        if item.pos == place then return item end
    end
end

function items.expect_tip(key) expect(payload(TEXT_TIP), localized(key), "the tip") end
function items.expect_error(code) expect(payload(ERROR_TIP), code, "the error") end

-- Lets a tip fade before a picture is taken.
function items.let_tips_fade() advance(3.5) end

return items
