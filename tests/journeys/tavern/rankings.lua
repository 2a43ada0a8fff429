-- Looks at both of the tavern's top lists, and back again.
-- account: veteran
local home = require "home"
local TASKS, STREAKS = 127, 128

login()
home.open "tavern"
tap "stillinPanel/rankBtn"
wait "ranklist"
expect(times_sent(TASKS), 1)
expect(can_tap "missionBtn", false)
local tasks = answer(TASKS)
local own = tasks.ranking + 1
expect(text "myValue", own <= #tasks.top_task_user and tostring(own) or localized "tavern_notinrank")
expect(text "renwuLabel/value", tostring(tasks.finished_tasks))
advance(0.5)
shot "tavern-rank-tasks"

tap "killBtn"
expect(times_sent(STREAKS), 1)
expect(can_tap "killBtn", false)
expect(visible "renwuLabel", false)
expect(text "conkill", tostring(answer(STREAKS).pub_con_win))
advance(0.5)
shot "tavern-rank-streaks"

tap "missionBtn"
expect(times_sent(TASKS), 2)
tap_at(320, 20)
advance(0.2)
expect(visible "ranklist", false)
