-- The settings pop-up: music off lasts past a restart and effects stay on, a gift code brings its award and the VIP
-- level, and the binding form sends nothing until both fields are filled.
-- account: veteran
local home = require "home"

local function open_settings()
    home.open "profile"
    tap "showOptionBtn"
    advance(0.6)
end

login()
open_settings()
if run() == 1 then
    expect(text ":OptionUI/VersionNo", "Ver 2.0.0")
    expect(visible ":OptionUI/qqNumber", false)
    shot "settings"
    tap "musicButton"
    expect(setting "PLAY_BACKGROUND_KEY", "false")
    restart()
end

expect(setting "PLAY_BACKGROUND_KEY", "false")
expect(setting "PLAY_EFFECT_KEY" ~= "false", true, "effects on")

-- A gift code: its award, and the charged diamonds that it brings restate the VIP level.
local diamonds = player().diamond
tap "CDkeyBtn"
tap "cdkeyInputBack"
type_text "patron"
expect(text "cdkeyLabel", "patron")
shot "settings-gift-code"
expect(sent_by(function() tap "cdkeyOkBtn" end), {178})
wait ":AwardPopUI"
expect(player().diamond, diamonds + 500)
expect(player().vip, answer(178).vip_level)
expect(visible "CDkeyPanel", false)
advance(1)
tap_at(320, 120)
wait_gone ":AwardPopUI"
if visible ":VNAlertView" then tap ":VNAlertView/okButton" end

-- Binding wants both an account and a password.
tap "bindingBtn"
tap "accountBlock"
type_text "wren@example.org"
expect(sent_by(function() tap ":BindingAccountUI/okBtn" end), {})
expect(payload(10109), localized "bindAccoundEmpty")
tap "passwordBlock"
type_text "secret"
shot "settings-binding"
tap ":BindingAccountUI/cancelBtn"
wait_gone ":BindingAccountUI"
tap ":OptionUI/closeButton"
wait_gone ":OptionUI"
