"""The pop-up that lists the player's fragments."""

from content.kit import *

BUTTON = (160, 62)
summon, forge = (art.button(text, BUTTON, "amber") for text in ("Summon", "Forge"))

sheet("res/Module/PieceCollection/PieceCollection0.plist", {
    "PieceCollection_getBtn.png": summon,
    "PieceCollection_getBtn_press.png": summon.pressed(),
    "PieceCollection_getBtn_item.png": forge,
    "PieceCollection_getBtn_press_item.png": forge.pressed(),
    "PieceCollection_getBtn_disable.png": art.button("Too few", BUTTON, "night").dimmed(),
})

layout("res/Module/PieceCollection/PieceCollection_1.ExportJson",
    veil(),
    window("pieceWindow", "Shards",
        tabs({"heroTab": "Heroes", "itemTab": "Equipment"}, each=(200, 58), top=50),
        label("infoTextView", pt=21, color=MUTED, top=120),
        box("contentBlock", w=640, top=158, bottom=14),
        label("emptyLabel", "No shards yet. Look for them in the campaign.", color=MUTED, visible=False),
        close_button("closeBtn", right=4, top=-18),
        left=4, right=4, top=56, bottom=20))

texts({
    "PieceCollection_infoHero": "Gather a full set of shards, and that hero joins you.",
    "PieceCollection_infoItem": "Gather a full set of shards to forge that piece.",
    "PieceCollection_confirm": "Spend %d %s and a set of shards to get %s?",
    "PieceCollectionCell_preText": "Shards: ",
    "PieceCollectionCell_preText_item": "Parts: ",
})
