-- The soul box: the three heroes that it holds today, what an opening may give, and when the heroes change.
-- From the VIP level of SoulBoxConfigManager's enableVipLevel it can be opened for diamonds.

local STATE, OPEN = 246, 247
local ERROR_TIP = "10108"
local LAYOUT = "res/Module/SoulBox/SoulBoxUI.ExportJson"
local DROP_PITCH, DROP_SCALE = 80, 0.9

local scene = downcast(runningScene(), "VNScene")
if not scene then return end

local user = UserInfo:getInstance()
local net = Net:GetInstance()
local unlockLevel = SoulBoxConfigManager:GetInstance().enableVipLevel

local layer = WidgetLayer:create()
local root = VNAutoLayoutController:sharedInstance():getLayoutWidget(LAYOUT)
layer:addChild(root)

local buyButton = downcast(root:find("buyButton"), "Button")
local price = 0
local timer = nil
-- Only this box hears the answer to an opening, and that answer carries the diamonds spent: it stays until then.
local opening = false

local function close()
    if opening then return end
    scene:removeLayer(layer, POPUP_LAYER)
end

local function showHeroes(heroes)
    local table = HeroConfigManager:GetInstance()
    for slot = 1, 3 do
        local place = root:find("hero" .. slot)
        local id = heroes[slot]
        if place and id then
            local head = table:getHeroIconByID(id)
            head:setPosition(72, 72)
            head:onTap(function() showHeroInfoPopView(id) end)
            place:addChild(head)
            downcast(root:find("heroName" .. slot), "Label"):setText(table:getNameByID(id))
        end
    end
end

local function itemOf(drop)
    local kind = drop:getType():getValue() == MonsterType and STORE_ITEM_TYPE_HERO or STORE_ITEM_TYPE_ITEM
    local item = ItemFactory:create(kind)
    item:initWithJsonLua(encodeJson({id = drop:getID():getValue(), overlap_count = drop:getNum():getValue()}))
    return item
end

local function showDrops(dropListId)
    local row = root:find("dropList")
    local drops = DropListConfigManager:getInstance():getDropListByID(dropListId)
    local shown = math.min(drops:count(), 6)
    for index = 0, shown - 1 do
        local item = itemOf(downcast(drops:objectAtIndex(index), "CDropStruct"))
        local icon = item:getIcon()
        local id, isHero = item:getId(), downcast(item, "HeroMes") ~= nil
        icon:onTap(function()
            if isHero then showHeroInfoPopView(id) else showItemInfoPopView(id) end
        end)
        icon:setPosition(240 + (index - (shown - 1) / 2) * DROP_PITCH, 48)
        icon:setScale(DROP_SCALE)
        row:addChild(icon)
    end
end

local function showCountdown(seconds)
    -- A removed label is gone: should the new one fail, timer names none.
    if timer then timer:removeFromParent() end
    timer = nil
    timer = VNTimerLabel:create(seconds, VNTimerLabelStyle_full, true, "New heroes in ", "", "New heroes are here")
    timer:setFontSize(22)
    timer:setAnchorPoint(0.5, 0.5)
    timer:setPosition(240, 17)
    timer:registerTimerDoneEventScript(makeHandler(function() net:sendLuaMessage(STATE, "{}") end))
    root:find("timerPanel"):addChild(timer)
end

local function showPrice()
    local open = user:getVipLevel() >= unlockLevel
    downcast(root:find("priceLabel"), "Label"):setText(tostring(price))
    buyButton:setText(open and "Open" or "Locked")
    buyButton:setBright(open)
    root:find("priceChip"):setVisible(open)
    root:find("lockLabel"):setVisible(not open)
    downcast(root:find("lockLabel"), "Label"):setText("Opens at VIP " .. unlockLevel)
end

local function showCharge()
    scene:addLayer(ShopChargeUI:create(), POPUP_LAYER)
end

local function buy()
    -- The price is known once the box's state has come.
    if price == 0 or user:getVipLevel() < unlockLevel then return end
    if user:getDiamond() < price then
        showCharge()
        return
    end
    opening = true
    net:sendLuaMessage(OPEN, "{}")
end

layer:observe(tostring(STATE), function(text)
    local answer = decodeJson(text or "")
    if not answer or answer.ret ~= 0 then return end
    if price == 0 then
        showHeroes(answer.heroes or {})
        showDrops(answer.drop_list or 0)
    end
    price = answer.price or 0
    showPrice()
    showCountdown(answer.seconds_left or 0)
end)

layer:observeOwnAnswers(tostring(OPEN), function(text)
    opening = false
    local answer = decodeJson(text or "")
    if not answer then return end
    if answer.ret == RetCode_E_NOT_ENOUGH_DIAMOND then
        showCharge()
        return
    end
    if answer.ret ~= 0 then
        postNotification(ERROR_TIP, answer.ret or RetCode_E_FAIL)
        return
    end
    if not answer.award then return end
    user:addAwardInfoLua(encodeJson(answer.award))
    local award = AwardPopUI:create()
    award:setTitle(AwardPopUI.TITLE_GODREWARD)
    award:showUserChangeInfo()
    scene:addLayer(award, POPUP_LAYER)
end)

root:find("closeButton"):onTap(close)
buyButton:onTap(buy)
showPrice()
scene:addLayer(layer, POPUP_LAYER)
net:sendLuaMessage(STATE, "{}")
