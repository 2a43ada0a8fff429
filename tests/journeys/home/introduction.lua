-- A first login: the three stories, the entrance of the home page and the guide's first steps. It is shown only once.
local home = require "home"
local FINISH_GUIDE = 65

login()
if run() == 2 then
    expect(visible ":StoryLayerUI", false)
    -- The free summons that the opening leads to is still waiting: its prompt comes up and leads to the altars.
    wait ":VNAlertView"
    expect(text ":VNAlertView/infoTextArea", localized "beginnerGuide_freeCard")
    expect(times_sent(FINISH_GUIDE), 1, "the prompt's guide")
    shot "home-free-draw"
    tap ":VNAlertView/okButton"
    wait "gaojiBtn"
    expect(module(), 6)
    tap "gaojiBtn"
    tap "callOneBtn"
    tap("closeHeroPanelBtn", 30)
    tap "closeCallAgainBtn"
    tap "closeButton"
    wait "maoxianBtn"
    expect(visible ":BeginnerGuideUI", false, "the summons ends the guide")
    expect(state("mainPanel").y, 435)
    expect(can_tap "ShowMainBtn", true)
    shot "home-newcomer"

    tap "ShowMainBtn"
    tap "btn_toSkill"
    wait "=Skills open at level 5."
    return
end

expect(state("mainPanel").y, -150)
expect(position("UserInfoBlock").y > screen().height, true, "the header is out of view")
expect(can_tap "ShowMainBtn", false)
expect(text("storyText"):find(player().name, 1, true), 1)
advance(1.4)
shot "home-awakening"
expect(can_tap "storyPanel/textBack", false)
wait_until(function() return can_tap "storyPanel/textBack" end)
shot "home-awakened"

tap "storyPanel/textBack"
advance(0.5)
shot "home-story"
tap "storyPanel/textBack"
tap "storyPanel/textBack"
advance(0.3)
shot "home-story-smoke"
expect(visible "mascot", false)
tap "storyPanel/textBack"
advance(1)
expect(visible "mascot", true)
home.read_story()

advance(1)
home.read_story()
shot "home-story-hero"
home.read_story()

wait "infoBoard"
advance(0.5)
shot "home-guide-board"
expect({state("mainPanel").x, state("mainPanel").y}, {320, 435})
expect(position("UserInfoBlock").y, screen().height - 55)
tap "nextButton"

-- Only the hole lets a touch through.
advance(0.5)
shot "home-guide-hand"
tap_at(position("duanzaoBtn").x, position("duanzaoBtn").y)
settle()
expect(module(), 33)
tap "maoxianBtn"
expect(module(), 2)

expect(times_sent(FINISH_GUIDE), 2, "the opening guide and the church's mark")
restart()
