-- The soul box is a script: from VIP 3 its button shows the box, from VIP 5 diamonds open it, and when they run short
-- the recharge screen comes up.
-- account: veteran
local OPEN = 247

if run() == 1 then
    login()
    server("player", {patch = {chargedDiamonds = 1000}})
    restart()
elseif run() == 2 then
    login()
    tap "soulBoxBtn"
    wait "=Locked"
    expect(visible "=Opens at VIP 5", true)
    for slot = 1, 3 do expect(text("heroName" .. slot) ~= "", true, "a hero's name") end
    expect(count "dropList/:ImageView" > 0, true, "the drops are shown")
    expect(text("timerPanel"):find("New heroes in ") ~= nil, true)
    expect(sent_by(function() tap "buyButton" end), {})
    shot "soul-box-locked"
    tap "closeButton"
    expect(visible "soulBoxWindow", false)
    server("grant", {charged_diamonds = 4000})
    restart()
end

login()
local price = 280
tap "soulBoxBtn"
wait "=Open"
expect({text "priceLabel", visible "lockLabel"}, {tostring(price), false})
shot "soul-box"

-- Each hero and drop tells more of itself.
tap "hero2/:ImageView"
wait ":AwardNewHeroUI"
shot "soul-box-hero"
while visible ":AwardNewHeroUI" do tap ":AwardNewHeroUI" end
tap "dropList/:ImageView"
wait "Close"
tap "Close"

local before = player().diamond
expect(sent_by(function() tap "buyButton" end), {OPEN})
wait ":AwardPopUI"
expect(player().diamond, before - price)
expect(text "Diamond/value", tostring(before - price))
shot "soul-box-opened"
tap ":AwardPopUI"
wait_gone ":AwardPopUI"

-- Closed in the same moment as it is opened, the box waits for the answer, whose diamonds are the server's.
before = player().diamond
for _, button in ipairs {"buyButton", "closeButton"} do tap_at(position(button).x, position(button).y) end
wait ":AwardPopUI"
expect(player().diamond, before - price)
tap ":AwardPopUI"
wait_gone ":AwardPopUI"

-- A refusal shows its tip.
server("fault", {command = OPEN, refuse = 309})
local tips = posted(10108)
tap "buyButton"
expect({posted(10108), payload(10108)}, {tips + 1, 309})
expect(visible ":AwardPopUI", false)

-- The server knows better than the client how little is left.
server("player", {diamond = 10})
allow_differ "diamond"
expect(sent_by(function() tap "buyButton" end), {OPEN})
wait ":ShopChargeUI"
shot "soul-box-recharge"
