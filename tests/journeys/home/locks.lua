-- At level 4, research is open and marked as new, while the rest still say when they open.
local home = require "home"
home.login_as_newcomer {level = 4}
expect(visible "yanjiuBtn/unlockEffect", true)
expect(visible "onstageHint", true)

for feature, id in pairs {tavern = 6, arena = 7, fishing = 11, guild = 27, evolution = 4} do
    home.open(feature)
    for _, rule in ipairs(config "FunctionUnlockConfig") do
        if rule.ID == id then wait("=" .. rule.lockedAlert) end
    end
    if feature == "evolution" then
        advance(0.5)
        shot "home-locked"
    end
    tap ":VNAlertView/:Button"
    if feature == "evolution" then home.back "closeBtn" end
    expect(module(), 33)
end
