-- The list of finished guides comes again while the opening runs, as it does when a second login's answer crosses
-- the opening's mark: the opening goes on as the one guide on screen, and is not shown a second time.
local home = require "home"
local FINISHED_GUIDES = 66

login()
wait ":BeginnerGuideUI"
-- Asked for before the opening was marked, so it does not know of it.
push(FINISHED_GUIDES, {ret = 0, task_id = {}})
expect(count ":BeginnerGuideUI", 1)

-- The guide still leads the home page.
home.follow_opening()
expect(module(), 2)

-- Back on the home page the opening has been shown, and does not begin again.
open(33)
wait "maoxianBtn"
expect(count ":BeginnerGuideUI", 1)
expect(visible ":StoryLayerUI", false)

-- Nor once a screen has broken it off: it was marked when shown, and the list did not take that back. The summons
-- that it leads to is still waiting, and only that prompt comes up.
local INTERRUPT_GUIDE, AWAKENING = 15999, 17000
local awakened = posted(AWAKENING)
post(INTERRUPT_GUIDE)
wait_gone ":BeginnerGuideUI"
tap "maoxianBtn"
open(33)
wait ":VNAlertView"
expect(text ":VNAlertView/infoTextArea", localized "beginnerGuide_freeCard")
expect(posted(AWAKENING), awakened, "the opening's first step")
expect(count ":BeginnerGuideUI", 1)
