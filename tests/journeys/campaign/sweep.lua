-- Sweeping needs three stars, the VIP allowance, and tickets or diamonds. Its cards come one by one.
-- account: veteran
local campaign = require "campaign"
local SWEEP, TEXT_TIP = 220, 10109

local function tickets() return tonumber(text "cleanupkey_num") end
local function watch_cards() wait_until(function() return not state("coverPage").touchable end, 30) end

if run() == 1 then
    login()
    server("campaign", {cleared = {6, 6, 1}})
    server("player", {stamina = 2000, patch = {chargedDiamonds = 0}})
    restart()
end
login()
campaign.enter(1)

if run() == 2 then
    tap "mission2"
    tap "OutBtn"
    wait("=" .. localized "cleanup_condition")
    tap ":VNAlertView/okButton"
    tap "mission1"
    tap "OutBtn"
    expect(sent_by(function() tap "XBtn" end), {})
    expect(payload(TEXT_TIP), "Sweeping 10 times at once needs VIP 4.")

    server("grant", {charged_diamonds = 2000})
    for _ = 4, tickets() do server("ask", {command = SWEEP, body = {dungeon_id = 1, stage_id = 1, difficulty = 1, clean_times = 1}}) end
    restart()
end

tap "OutBtn"
expect(tickets(), 3)
tap "nightmareBtn"
local before = player()
tap "XBtn"
wait "~Pay 7 diamonds"
tap ":VNAlertView/okButton"
local asked = request(SWEEP)
expect({asked.dungeon_id, asked.stage_id, asked.difficulty, asked.clean_times}, {1, 1, 3, 10})
expect(tickets(), 0)
expect(player().stamina, before.stamina - 50)

advance(0.7)
expect(count "awardList/:ImageView" > 0 and not visible "=Sweep 2", true, "the second card waits its turn")
expect(can_tap "OnceBtn", false)
watch_cards()
advance(1)
shot "campaign-sweep"
expect({visible "=Sweep 10", visible "=Sweep 11"}, {true, false})

tap "OnceBtn"
tap ":VNAlertView/okButton"
wait "=Sweep 11"
watch_cards()
tap "InBtn"

local shown, kept = player(), server("player", {})
expect({shown.gold, shown.diamond, shown.exp}, {tonumber(kept.gold), tonumber(kept.diamond), tonumber(kept.exp)})
