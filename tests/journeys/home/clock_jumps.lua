-- The header shows the stamina and energy that the server holds when the clock jumps, as after a phone slept three
-- days, and after a login at a server time past 2038, when times no longer fit in 32 bits.
-- account: veteran
local BIT_31 = 2147483648

local function held()
    local me = server("player")
    return {me.stamina, me.energy}
end

local function expect_header(what)
    local stamina, energy = unpack(held())
    expect({player().stamina, player().energy}, {stamina, energy}, what)
    expect(text "stamina/progress/value", ("%d/%d"):format(stamina, answer(4).stamina_limit), what .. ": the header")
end

if run() == 1 then
    login()
    server("player", {stamina = 1, energy = 1})
    restart()
end

if run() == 2 then
    login()
    expect(held(), {1, 1})
    skip_time(3 * 86400)
    advance(1)
    expect_header "three days later"
    shot "header-after-three-days"

    server("player", {stamina = 10, energy = 1})
    server("clock", {advance = BIT_31 + 1000 - server("clock", {advance = 0}).now})
    restart()
end

login()
expect(server("clock", {advance = 0}).now > BIT_31, true, "the server's clock is past 2038")
expect(answer(4).last_calc_stamina_time > BIT_31, true)
advance(1)
expect_header "right after a login past 2038"
