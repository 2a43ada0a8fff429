-- Tries parts on, and saves an outfit that is still worn after a restart.
-- account: veteran
login()
local wardrobe = config("AvatarConfig")[answer(51).cur_avatar.sex + 1]
local knight, oracle = 8, 9
local function cell(kind, outfit) return "ScrollView/#" .. wardrobe[kind][outfit].ID end

if run() == 2 then
    expect(answer(51).cur_avatar.head_decoration, wardrobe.head[knight].ID)
    return
end

local function try_on_unowned(kind)
    drag_onto(cell(kind, 4), cell(kind, 1))
    tap(cell(kind, oracle))
end

open(25)
try_on_unowned "head"
tap "clothesbtn"
try_on_unowned "clothes"
expect(text "redBg", "2")
expect(can_tap "buySureBtn", false)
shot "home-dress-up-locked"
tap "backBtn"
expect(text "redBg", "")

tap(cell("clothes", knight))
tap "headBtn"
tap(cell("head", knight))
shot "home-dress-up"
tap "shoesBtn"
expect(sent_by(function() tap "buySureBtn" end)[1], 45)
expect(request(45).new_avatar, {
    head_decoration = wardrobe.head[knight].ID, clothes = wardrobe.clothes[knight].ID,
    trousers = answer(51).cur_avatar.trousers, shoes = answer(51).cur_avatar.shoes,
})
expect(module(), 33)

open(25)
expect(state("shoesBtn").bright, false, "the last tab is chosen")
restart()
