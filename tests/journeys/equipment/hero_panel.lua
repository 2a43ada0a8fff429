-- The hero above the bag: its attributes, what they mean, and the tiers that its equipment reaches.
-- account: veteran
local home = require "home"
local items = require "items"
local ATTRIBUTES = 47

login()
home.open "bag"
advance(0.5)
shot "equipment-bag"
expect(visible "tierAura", false)

-- The panel keeps to its own hero when all three are reported.
tap "hero2Btn"
expect({visible "cell0", visible "cell20", can_tap "hero2Btn"}, {false, true, false})
push(ATTRIBUTES, {ret = 0, show_attri = {{pos = 1, def = 2500, speed = 5000}, {pos = 0, def = 1}}})
expect(text "fangyuText", "2500")
tap "AttrBackGround"
expect({text "fangyuText", text "suduText"}, {"25%", "3/s"})
tap "helpBtn"
expect(visible "~25% less", true)
tap ":AttriMeansUI/closeButton"
tap "AttrBackGround"
expect(text "fangyuText", "2500")

tap "hero1Btn"
post(10212)
settle()
tap "helpBtn"
shot "equipment-attribute-help"
tap ":AttriMeansUI/closeButton"

-- Without a tier, the first one is shown as a goal.
tap "qianghuaBtn"
expect({text "nowLevel", visible "nextPanel"}, {"+5", false})
tap "touchBg"
tap "taozhuangBtn"
expect({text "nowTitleLabel", visible "nextPanel"}, {"Green Brilliance", false})
tap "touchBg"

-- The least of the five pieces decides.
items.forge {places = {0, 1, 2, 3, 4}, level = 9, gem = items.FLAWLESS_RUBY}
items.forge {places = {2}, level = 6}
tap "hero2Btn"
tap "hero1Btn"
expect(visible "tierAura", true)
tap "qianghuaBtn"
expect({text "nowLevel", text "nextLevel"}, {"+6", "+7"})
tap "touchBg"
tap "taozhuangBtn"
expect({text "nowTitleLabel", text "nextTitleLabel"}, {"Blue Brilliance", "Purple Brilliance"})
shot "equipment-gem-tiers"
tap "touchBg"

tap "cell0"
advance(0.6)
shot "equipment-details"
