"""The shop screen, its mystery offers, and the refill pop-up."""

from content.game import items
from content.kit import *

from .wares import SHELVES

SHOP = "res/Module/ShopModule/ShopModule.ExportJson"

# The game lays the item frames out on the page, 85 points apart and down from y = 390.
PAGE_SIZE, PITCH, TOP_ROW = (560, 440), 85, 390
ROD_PLACE = next(place for place, ware in enumerate(SHELVES) if ware["id"] == items.REED_ROD)
SHELF_BOTTOM, SHELF_HEIGHT, PAGE_OVERHANG = 92, 420, 28

sheet("res/Module/ShopModule/ShopModule0.plist", {
    "shop_normalSaler.png": art.card("scales", "teal", "Merchant", (150, 200)),
    "shop_buyN.png": art.button("Buy", (124, 60), "amber"),
    "shop_buyS.png": art.button("Buy", (124, 60), "amber").pressed(),
})


def page_button(name, direction, **place):
    face = art.round_button(art.triangle(26, direction, "ivory"), 54)
    return picture_button(name, face, disabled=face.dimmed(), zoom=True, **place)


# The game moves this row to (205, 63) in the normal store and to (188, 45) in the mystery stores.
wealth = box("wealthRow",
    node("wealthBack",
        image("", art.track((190, 40)), image("goldImage", "common_goldIcon.png", left=2),
              label("goldLabel", "0", pt=22, left=44, right=12, align="center"), x=-90),
        chip("diamondLabel", "diamond", size=(170, 40), x=100),
        button("chargeBtn", "Top up", image("charge3x", art.tag("x3"), right=-8, top=-8),
               colour="green", icon="gems", size=(168, 52), x=306),
        at=(205, 63), size=(0, 0)),
    left=16, top=96, size=(624, 96))

normal_store = [
    panel("boardSalerBlock",
        image("boardSaler", "shop_normalSaler.png", left=18),
        well("", left=182, right=14, top=112, bottom=14),
        label("chooseHint", "Tap anything on the shelves", pt=24, color=GOLD, font="title", x=84, top=44),
        box("infoHeadView", left=178, right=14, top=14, h=92),
        node("buySpot", right=22, top=30, size=(124, 60)),
        scroll("infoScrollView", left=186, right=18, top=118, bottom=20),
        left=14, right=14, top=166, bottom=SHELF_BOTTOM + SHELF_HEIGHT + 8, visible=False),
    panel("saleBlockBack",
        page_button("prevPage", "left", x=-110, bottom=8),
        label("pageLabel", "1/1", pt=26, bottom=19),
        page_button("nextPage", "right", x=110, bottom=8),
        left=14, right=14, bottom=SHELF_BOTTOM, h=SHELF_HEIGHT, visible=False),
    box("salePageContainer",
        node("rodSpot", at=((PAGE_SIZE[0] - 5 * PITCH) / 2 + ROD_PLACE % 6 * PITCH, TOP_ROW - ROD_PLACE // 6 * PITCH), size=(82, 82)),
        size=PAGE_SIZE, bottom=SHELF_BOTTOM - PAGE_OVERHANG),
]

mystery_stores = [
    panel("mysteryPanel",
        tabs({"mysteryHeroBtn": "Heroes", "mysteryItemBtn": "Goods"}, each=(150, 54), left=16, top=14),
        caption("New stock in", pt=20, color=MUTED, right=118, top=29),
        label("timeLabel", pt=26, right=22, top=25, w=90),
        box("listPanel", left=12, right=12, top=78, bottom=112),
        divider(left=16, right=16, bottom=102),
        chip("refreshStoneNumLabel", art.glyph("cycle", 30, "blue"), size=(104, 40), right=196, bottom=50),
        caption("Refreshing takes a stone, or 20 diamonds without one", pt=18, color=MUTED, right=20, bottom=13),
        left=14, right=14, top=180, bottom=SHELF_BOTTOM, visible=False),
    button("analyzeJadeBtn", "Get jade", icon=art.currency("jade"), size=(190, 58), left=32, bottom=SHELF_BOTTOM + 40, visible=False),
    button("refreshBtn", "Refresh", size=(168, 58), right=32, bottom=SHELF_BOTTOM + 40, visible=False),
]

# The card draw goes in at z = -1, and has the top bar sent below it while it shows a prize.
layout(SHOP,
    backdrop("tavern", seed=5, dim=0.35, z=-3),
    normal_store,
    mystery_stores,
    wealth,
    panel("topPanel",
        tabs({"shop_summon": "Summon", "shop_normal": "Store", "shop_mystery": "Mystery"}, each=(168, 60), left=34, bottom=16),
        close_button("closeButton", right=34, bottom=16),
        left=-16, right=-16, top=-20, h=112))

sheet("res/Module/ShopCell_Mystery/ShopCell_Mystery0.plist")
layout("res/Module/ShopCell_Mystery/ShopCell_Mystery.ExportJson",
    plate("", left=2, right=2),
    item_frame("iconBackFrame", left=12),
    label("nameLabel", pt=23, left=110, top=12, w=220),
    label("numLabel", pt=19, color=MUTED, left=110, bottom=14),
    chip("jadeLabel", "jade", size=(116, 36), right=140),
    button("exchangeButton", "Buy", colour="amber", size=(116, 56), right=14),
    size=(588, 90))

sheet("res/Module/BuyStaminaUI/BuyStaminaUI0.plist")
layout("res/Module/BuyStaminaUI/BuyStaminaUI.ExportJson",
    veil(top=-176, bottom=0),
    window("mainPanel", "",
        plate("",
            item_frame("", image("itemIcon"), image("emptyImage", "shop_emptyTag.png"), scale=1.3, left=30),
            label("itemNameLabel", pt=28, color=GOLD, font="title", left=150, top=20, w=280),
            label("itemInfoLabel", pt=22, left=150, top=66, w=280),
            label("haveNumLabel", pt=22, color=MUTED, left=150, top=100),
            left=24, right=24, top=56, h=150),
        chip("priceLabel", "diamond", size=(140, 38), x=-115, bottom=102),
        caption("From your bag", pt=20, color=MUTED, x=115, bottom=108),
        button("buyBtn", "Buy", colour="amber", x=-115, bottom=28),
        button("useBtn", "Use", x=115, bottom=28),
        title_name="titleLabel", close="closeBtn", size=(500, 364)))

texts({
    "shop_welcomeNormal": "Welcome, traveller! Some wares are scarce, but I restock every day.",
    "shop_timeDuration": "Lasts %d seconds",
    "shop_remainNum": "At VIP %d you may buy %d more today.",
    "shop_remainNum0NextVIP": "Sold out today. VIP %d may buy more.",
    "shop_remainNum0": "Sold out today. Come back tomorrow!",
    "shopMysteryCell_ExchangeNum": "In stock: ",
    "buyStamiaUI_stamiaTile": "Out of Stamina",
    "buyStamiaUI_energyTile": "Out of Energy",
    "buyStamiaUI_numLabel": "You have %d",
})
