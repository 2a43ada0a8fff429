"""The two scripted screens: the soul box, and the star watch that the server offers as an activity."""

from content.game import items
from content.kit import *

SOUL_BOX_HEROES = [[9400002, 9400003, 9400006], [9400001, 9400004, 9400007], [9400005, 9400008, 9900001]]
SOUL_BOX_PRICE = 280
# Besides the heroes of the day, which the server adds.
SOUL_BOX_DROPS = items.drop_list(1900001, [
    items.drop(items.POWER_STONE, 10), items.drop(items.REFRESH_STONE, 3), items.drop(items.GOLD_HOARD, 1),
    items.drop(items.DIAMOND_PURSE, 2), items.drop(items.TRAVEL_DIARY, 5)])

copy("scripts", "res/lua_script")

server_data("SoulBox.json", {"heroes": SOUL_BOX_HEROES, "drop_list": SOUL_BOX_DROPS, "price": SOUL_BOX_PRICE})

layout("res/Module/SoulBox/SoulBoxUI.ExportJson",
    veil(),
    window("soulBoxWindow", "Soul Box",
        decor(art.rays(300, "teal"), top=40),
        caption("Three heroes sleep in the box today", pt=22, color=MUTED, top=58),
        row(*[box(f"hero{i}", label(f"heroName{i}", pt=20, color=GOLD, bottom=-30), size=(144, 144))
              for i in (1, 2, 3)], gap=26, top=104),
        caption("An opening wakes one of them, or gives one of these", pt=20, color=MUTED, top=312),
        well("", size=(500, 112), top=346),
        box("dropList", size=(480, 96), top=354),
        box("timerPanel", size=(480, 34), top=482),
        label("lockLabel", "", pt=22, color=RED, bottom=122, visible=False),
        node("priceChip", chip("priceLabel", "diamond"), size=(160, 36), bottom=116),
        button("buyButton", "", colour="amber", live=True, size=(240, 70), bottom=30),
        close="closeButton", size=(560, 660)))

layout("res/Module/StarWatch/StarWatch.ExportJson",
    veil(),
    window("starWatchWindow", "Star Watch",
        decor(art.rays(260, "gold"), top=20),
        image("", art.icon("star-swirl", "gold", 120), top=90),
        paragraph("", "When the evening star rises, it leaves a gift for whoever kept watch.", pt=22, w=420,
                  top=250, align="center"),
        box("timerPanel", size=(420, 34), bottom=130),
        label("claimedLabel", "Claimed. The star comes back tomorrow.", pt=22, color=GREEN, bottom=130, visible=False),
        button("claimButton", "Claim", colour="amber", size=(220, 66), bottom=30),
        close="closeButton", size=(500, 480)))

# The icon of its button on the home page's reward row, which the server names.
picture("res/lua_script/StarWatch/StarWatch.png", art.medal("star-swirl", "Star", 58, "purple", "gold"))
server_data("ScriptActivities.json", [
    {"campaign_id": 1, "lua_path": "StarWatch/StarWatch.lua", "icon_path": "StarWatch/StarWatch.png", "enable": True}])
server_data("StarWatch.json", {"seconds": 60, "gift": {"diamond": 50, "items": [{"id": items.POWER_STONE, "count": 5}]}})
