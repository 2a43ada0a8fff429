-- Out of stamina: the refill pop-up offers the store's roast, to buy, or to eat from the bag.
-- account: veteran
local campaign = require "campaign"
local LIST, BUY, USE, BATTLE, ERROR_TIP = 14, 16, 58, 202, 10108
local ROAST = 400015

local function owned()
    return tonumber(text("haveNumLabel"):match("%d+"))
end

campaign.login({1, 1, 1}, {stamina = 0})
campaign.enter(1)
campaign.challenge "easy"
wait ":BuyStaminaUI"
advance(0.6)
expect({answer(BATTLE).ret, request(LIST).store_type}, {296, 1})
local roasts = owned()
expect({text "haveNumLabel", state("buyBtn").bright}, {localized("buyStamiaUI_numLabel"):format(roasts), true})
shot "shop-refill"

-- Another refusal while it is open is only told.
post(ERROR_TIP, 296)
expect({count ":BuyStaminaUI", visible("=" .. localized "296")}, {1, true})
-- A refused store list that nobody asked for leaves it open.
push(LIST, {ret = 1})
advance(0.3)
expect(count ":BuyStaminaUI", 1)

local before = player()
local price = tonumber(text "priceLabel")
tap "buyBtn"
expect({request(BUY).item.id, request(BUY).store_type}, {ROAST, 1})
expect({player().diamond, owned()}, {before.diamond - price, roasts + 1})
assert(tonumber(text "priceLabel") > price, "each roast of the day costs more")

tap "useBtn"
expect(times_sent(USE), 1)
expect({player().stamina, owned()}, {before.stamina + 50, roasts})

tap "closeBtn"
wait_gone ":BuyStaminaUI"

-- Out of energy, the tonic.
post(ERROR_TIP, 308)
wait ":BuyStaminaUI"
advance(0.6)
expect(text "titleLabel", localized "buyStamiaUI_energyTile")
local energy, tonics = player().energy, owned()
tap "useBtn"
expect({player().energy, owned()}, {energy + 10, tonics - 1})
