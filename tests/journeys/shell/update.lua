-- The update that comes before the login: a server that is down, bad packages, a good one, and the next start.
local SWAP = {["Config/StringCN.json"] = '{"login_selectserver": "Swap"}'}

local function retry_until(key)
    tap "reconnectBtn"
    expect(text "netCheck", localized "loadConfigConnect")
    advance(2.5)
    expect(text "netCheck", localized "loadConfigConnect", "the retry waits")
    wait_until(function() return text "netCheck" == localized(key) end, 2)
end

if run() == 1 then
    server("web", {down = true})
    wait "reconnectBtn"
    wait_gone "LogoImage"
    expect(text "netCheck", localized "loadConfigNetworkError")
    expect(visible "login", false)
    advance(2.4)
    shot "shell-update-failed"

    server("web", {down = false})
    server("update", {version = "20001", files = {["../escaped.lua"] = "return 1"}})
    retry_until "loadConfigUncompressError"
    expect(setting "current-version-code", "20000")
    expect(setting "downloaded-version-code", "")

    server("update", {version = "20001", files = SWAP})
    retry_until "loadingConfig"
    expect(state "downBar".percent, 100)
    wait "selectedServer/=Swap"
    expect(setting "current-version-code", "20001")
    restart()
else
    -- The download is kept, though the server no longer offers it.
    wait "selectedServer/=Swap"
end
