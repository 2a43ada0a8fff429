-- A veteran's home page: the heroes, the header and its menu, the hubs, and the voices.
-- account: veteran
local home = require "home"
login()
advance(0.5)
shot "home-page"

local me = player()
expect(text "UserInfoBlock/Name", me.name)
expect(text "Coin/value", ("%d"):format(me.gold))
expect(text "avatarLevel", ":" .. me.level)
expect(text "vipLabel", tostring(me.vip))
expect(text "zhandouliLabel", tostring(me.power))
expect({visible "heroImage2", visible "heroImage3", visible "onstageHint"}, {true, true, false})
expect({visible "soulBoxBtn", visible "firstChargeBtn"}, {true, false})

-- The menu closes by a tap anywhere, and its button repeats the bag's count.
post(12204, 100)
expect(text "newTips", "..")
post(12204, 0)
tap "ShowMainBtn"
advance(0.3)
shot "home-menu"
expect(can_tap "btn_toBag", true)
tap_at(320, 600)
advance(0.3)
expect({can_tap "btn_toBag", state("btnPanel").rotation}, {false, 90})

-- The chat locks the header while it is open.
post(12202)
expect({can_tap "ShowMainBtn", can_tap "heroheadBtn"}, {false, false})
post(12203)
expect({can_tap "ShowMainBtn", can_tap "heroheadBtn"}, {true, true})

for button, name in pairs {duanzaoBtn = "smithy", yanjiuBtn = "research"} do
    tap(button)
    expect(can_tap "heroheadBtn", false)
    shot("home-hub-" .. name)
    home.back "closeBtn"
    expect(can_tap "heroheadBtn", true)
end

local function speaking() return visible "saySomething0" or visible "saySomething1" or visible "saySomething2" end
advance(30)
expect(speaking(), false)
wait_until(speaking, 95)
advance(3.8)
expect(speaking(), true)
advance(0.4)
expect(speaking(), false)
