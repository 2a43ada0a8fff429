-- Research and the level-up view each explain themselves once.
local home = require "home"

if run() == 1 then
    login()
    server("player", {level = 10, finish_guides = {59}})
    restart()
    return
end

login()
home.dismiss_notices()
home.open "research"
wait "~Brew experience potion"
shot "guide-research"
tap ":BeginnerGuideUI"
wait_gone ":BeginnerGuideUI"

tap "toUpgradeBtn"
wait "~evolution allows"
tap ":BeginnerGuideUI"
wait_gone ":BeginnerGuideUI"

tap "closeBtn"
wait "maoxianBtn"
home.open "research"
wait "itemCarousel"
advance(1)
expect(visible ":BeginnerGuideUI", false, "the research guide, a second time")
