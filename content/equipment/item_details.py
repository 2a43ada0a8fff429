"""The pop-up that shows one item in full, and the one that the naming quill opens."""

from content.kit import *

ACTION = dict(size=(180, 62), bottom=22)
research = art.button("Research", ACTION["size"])

sheet("res/Module/EquipDetailPopUp/EquipDetailPopUp0.plist")
common({
    "EquipDetailLine.png": art.solid((360, 2), "#56508a"),
    "EquipPop_gotoHechengN.png": research,
    "EquipPop_gotoHechengS.png": research.pressed(),
})

layout("res/Module/EquipDetailPopUp/EquipDetailPopUp.ExportJson",
    veil("BlackCoverImg"),
    window("detailWindow", None,
        item_frame("EquipBack", left=40, top=30),
        label("Name", pt=27, font="title", left=138, top=30),
        label("Level", pt=22, left=138, top=76),
        label("Exp", visible=False),
        node("ExpImg", bar("value", size=(190, 6), percent=0), size=(190, 6), right=44, top=88),
        label("SellValue", color=GOLD, left=40, top=122),
        label("CuilianValue", right=40, top=122),
        scroll("ScrollView", size=(400, 470), top=162),
        button("SaleOutBtn", "Sell", **ACTION),
        button("analyzeBtn", "Salvage", colour="red", **ACTION),
        button("OpenBtn", "Open", colour="amber", **ACTION),
        button("UseBtn", "Use", colour="amber", **ACTION),
        button("CollectBtn", "Find more", colour="amber", **ACTION),
        close="Close", size=(480, 730)))

layout("res/Module/ChangeNameUI/ChangeNameUI.ExportJson",
    veil(touchable=False),
    window("mainBack", "A New Name",
        caption("What shall the bards call you?", top=62),
        well("", box("inputBlock", left=16, right=16, top=6, bottom=6), size=(380, 58), top=108),
        caption("Up to 10 letters, without spaces", pt=19, color=MUTED, top=176),
        row(button("cancelBtn", "Cancel"), button("okBtn", "Rename", colour="amber"), gap=28, bottom=26),
        size=(500, 320), y=90))

WARNINGS = {
    "diamond": "The gems set in this item will be lost with it.",
    "strengthen": "This item has been powered up.",
    "quality": "This is a valuable item.",
    "equiped": "One of your heroes is wearing this.",
}
texts({
    **{f"equipdetailpopup_alertSale_{case}": f"{warning} Sell it anyway?" for case, warning in WARNINGS.items()},
    **{f"equipdetailpopup_alertAnalyze_{case}": f"{warning} Salvage it anyway?" for case, warning in WARNINGS.items()},
    "sale": "Price",
    "unsale": "Not for sale",
    "sell_quencing": "Stones",
    "jichushuxing": "Base attributes",
    "suijishuxing": "Bonus attributes",
    "suit_message": "%d worn: %s",
    "shop_fishDuration": "Lasts for %d minutes",
    "tips_requireCollect": "Reach mission %d-%d (%s) to find this.",
    "changeNameSuccess": "Your name has been changed.",
})
