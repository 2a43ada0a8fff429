"""The dress-up screen."""

from content.figures import drawings
from content.figures.outfits import BOY, GIRL, OUTFITS, icon_name
from content.kit import *

FOLDER = "res/Module/AvatarModule/"


def _icon(*pieces):
    """Each piece is a picture with its place and scale. The caption goes beneath them."""
    icon = art.blank((110, 110))
    for picture, x, y, scale in pieces:
        icon = icon.over(picture, x, y + 12, scale)
    return icon


def _icons(index, outfit):
    def head(girl):
        hair = [drawings.long_hair(outfit, index)] if girl else []
        return _icon(*((layer, 0, 0, 0.42) for layer in [*hair, drawings.face(outfit, girl), drawings.hat(outfit)]))

    sleeves = [(drawings.arm(outfit).rotated(angle), x, 12, 0.7) for x, angle in ((-30, 22), (30, -22))]
    return {
        icon_name(BOY, "head", index): head(False),
        icon_name(GIRL, "head", index): head(True),
        icon_name(BOY, "clothes", index): _icon(*sleeves, (drawings.torso(outfit), 0, -4, 0.7), (drawings.collar(outfit), 0, -4, 0.7)),
        icon_name(BOY, "pants", index): _icon(*((drawings.leg(outfit), x, 0, 1.1) for x in (16, -16))),
        icon_name(BOY, "shoes", index): _icon((drawings.foot(outfit), 14, 10, 1.1), (drawings.foot(outfit), -10, -8, 1.1)),
    }


for _index, _outfit in enumerate(OUTFITS):
    sheet(FOLDER + "AvatarIcon.plist", _icons(_index, _outfit))

_save = art.button("Save", (220, 68), "amber")
sheet(FOLDER + "AvatarShow0.plist", {
    "AvatarShow_saveN.png": _save,
    "AvatarShow_saveS.png": _save.pressed(),
    "AvatarShow_partN.png": art.plate((136, 136)),
    "AvatarShow_partS.png": art.blank((156, 156)).over(art.frame((142, 142), thickness=4), -4, -3),
    "AvatarShowBuy_line.png": art.divider(500),
    "AvatarShowBuy_selectBtn_no.png": art.check_box(56),
    "AvatarShowBuy_selectBtn_yes.png": art.check_box(56).over(art.tick(52)),
})

layout(FOLDER + "AvatarShow.ExportJson",
    backdrop("hall", seed=4, dim=0.15),
    decor(art.glow((340, 380), "gold", 0.45), x=-150, y=215),
    parchment("", paragraph("infoTextArea", color=INK, fill=18), right=24, y=262, w=310, h=130),
    row(chip("goldnumLabel", "gold", w=160), chip("diamondnumLabel", "diamond", w=136), right=24, y=160),
    panel("",
        tabs({"headBtn": "Head", "clothesbtn": "Top", "pantsbtn": "Legs", "shoesBtn": "Shoes"}, each=(142, 54), top=16),
        scroll("ScrollView", direction="horizontal", w=600, h=370, top=60),
        back_button("goBackBtn", left=22, bottom=34),
        button("backBtn", "Undo", x=-70, bottom=36),
        picture_button("buySureBtn", "AvatarShow_saveN.png",
            image("redBg", art.blank(36), right=26), right=26, bottom=34),
        left=4, right=4, bottom=-16, h=540, tall=dict(bottom=60)))

layout(FOLDER + "AvatarShow_buy.ExportJson",
    veil(),
    window("", "Buy parts",
        scroll("listScrollView", w=540, top=20, bottom=120),
        row(chip("goldLabel", "gold", w=150), chip("damondLabel", "diamond", w=140), left=26, bottom=44),
        button("buyButton", "Buy", colour="amber", right=26, bottom=30),
        close="closeButton", w=580, h=640))

layout(FOLDER + "AvatarShow_buyRow.ExportJson",
    picture_button("tick", "AvatarShowBuy_selectBtn_yes.png", left=16),
    image("", "AvatarShow_partN.png", image("icon", icon_name(BOY, "head", 0), y=-10), left=90),
    label("suitName", pt=20, color=GOLD, left=246, y=46),
    label("partName", pt=20, left=246, y=12),
    image("", "common_goldIcon.png", left=246, y=-36), label("goldPrice", pt=20, left=290, y=-36),
    image("", "common_diamondIcon.png", left=390, y=-36), label("diamondPrice", pt=20, left=434, y=-36),
    image("", "AvatarShowBuy_line.png", bottom=0),
    size=(540, 200))

texts({
    "avatar_default0": "Looking sharp, my lady! Tap a part to try it on.",
    "avatar_default1": "Looking sharp, sir! Tap a part to try it on.",
    "avatar_buy0": "A fine choice, my lady!",
    "avatar_buy1": "A fine choice, sir!",
    "avatar_have": "Owned",
    "avatar_nohave": "Level %d",
})
