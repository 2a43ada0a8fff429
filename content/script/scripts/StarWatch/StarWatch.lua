-- The star watch: a gift that waits for the evening star. The server says how long; the countdown then opens the
-- claim button, and a claim applies the gift.

local STATE, CLAIM = 248, 249
local ERROR_TIP = "10108"
local LAYOUT = "res/Module/StarWatch/StarWatch.ExportJson"

local scene = downcast(runningScene(), "VNScene")
if not scene then return end

local net = Net:GetInstance()
local layer = WidgetLayer:create()
local root = VNAutoLayoutController:sharedInstance():getLayoutWidget(LAYOUT)
layer:addChild(root)

local claimButton = root:find("claimButton")
local timer = nil
-- Only this window hears the answer to a claim, and that answer carries the gift: it stays until then.
local claiming = false

local function setClaimable(claimable)
    claimButton:setBright(claimable)
    claimButton:setTouchable(claimable)
end

local function showState(answer)
    if timer then timer:removeFromParent() end
    timer = nil
    root:find("claimedLabel"):setVisible(answer.claimed)
    claimButton:setVisible(not answer.claimed)
    setClaimable(not answer.claimed and answer.seconds_left == 0)
    if answer.claimed or answer.seconds_left == 0 then return end

    timer = VNTimerLabel:create(answer.seconds_left, VNTimerLabelStyle_min_sec, true, "The star rises in ", "", "")
    timer:setFontSize(22)
    timer:setAnchorPoint(0.5, 0.5)
    timer:setPosition(210, 17)
    timer:setColor(TextColour:getColour(TextColour.YELLOW))
    timer:registerTimerDoneEventScript(makeHandler(function()
        setClaimable(true)
        timer:setVisible(false)
    end))
    root:find("timerPanel"):addChild(timer)
end

layer:observe(tostring(STATE), function(text)
    local answer = decodeJson(text or "")
    if answer and answer.ret == 0 then showState(answer) end
end)

layer:observeOwnAnswers(tostring(CLAIM), function(text)
    claiming = false
    local answer = decodeJson(text or "")
    if not answer then return end
    if answer.ret ~= 0 then
        postNotification(ERROR_TIP, answer.ret or RetCode_E_FAIL)
        return
    end
    if not answer.award then return end
    UserInfo:getInstance():addAwardInfoLua(encodeJson(answer.award), Bonus_normalActivity)
    showState({claimed = true, seconds_left = 0})
    local award = AwardPopUI:create()
    award:showUserChangeInfo()
    scene:addLayer(award, POPUP_LAYER)
end)

root:find("closeButton"):onTap(function()
    if not claiming then scene:removeLayer(layer, POPUP_LAYER) end
end)
claimButton:onTap(function()
    claiming = true
    net:sendLuaMessage(CLAIM, "{}")
end)
setClaimable(false)
scene:addLayer(layer, POPUP_LAYER)
net:sendLuaMessage(STATE, "{}")
