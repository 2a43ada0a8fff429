"""The pop-up that presents a hero."""

from content.game.attributes import NAMES
from content.kit import *

FOLDER = "res/Module/AwardNewHero/"

ATTRIBUTES = [  # label, icon, attribute
    ("shengming", "shengming", "hp"), ("gongji", "gongji", "ad"), ("fangyu", "fangyu", "def"),
    ("sudu", "sudu", "skill_speed"), ("baoji", "baoji", "crit_prob"), ("shanbi", "shanbi", "dod_prob"),
    ("mingzhong", "mingzhong", "hit_target"), ("renxing", "rengxing", "tenacity"), ("pofang", "pofang", "def_pen"),
]

texts({"heroLink_level%d": "Link level %d"})

sheet(FOLDER + "AwardNewHero0.plist", {
    "AwardNewHero_page1.png": art.medal("scroll-unfurled", "Story", 72),
    "AwardNewHero_page2.png": art.medal("crossed-swords", "Stats", 72),
    "AwardNewHero_infoTile.png": art.title("Story", 28),
    "AwardNewHero_linkSkillTile.png": art.title("Link: ", 28),
})


def attribute_row(row, name, icon, attribute):
    y = 132 - 33 * row
    return [decor(f"common_{icon}.png", at=(-246, y)), caption(NAMES[attribute], pt=20, color=MUTED, at=(-224, y), anchor=(0, 0.5)),
            label(name, pt=20, at=(-56, y), anchor=(1, 0.5))]


# The game puts the hexagon at (180, 270) of "mainBack", and the middle of the skills at (250, 20) of "page1Panel".
layout(FOLDER + "AwardNewHero.ExportJson",
    panel("mainBack",
        decor(art.glow(480, "gold", 0.35), at=(-126, 200)),
        image("heroImage", at=(-126, 200)),
        label("nameLabel", pt=32, font="title", w=236, at=(166, 118), align="center"),
        image("qualityIcon", at=(110, 68)),
        label("qualityLabel", at=(146, 68), anchor=(0, 0.5)),
        decor("common_heroInfoLV.png", at=(146, 26)),
        bitmap_label("lvLabel", FOLDER + "AwardNewHero_levelnum.fnt", at=(166, 26), anchor=(0, 0.5)),
        well("textBg", paragraph("heroDescribe", pt=21, fill=8, align="center", valign="center"), size=(556, 62), y=-46),
        well("", size=(460, 324), at=(-48, -250)),
        node("page1Panel",
            node("", [attribute_row(row, *entry) for row, entry in enumerate(ATTRIBUTES)], size=(4, 4), at=(178, 20)),
            size=(4, 4), at=(-178, -270)),
        box("page2Panel", scroll("infoScrollView", fill=6, touchable=False), size=(460, 324), at=(-278, -412), visible=False),
        picture_button("pageBtn", "AwardNewHero_page1.png", pressed="AwardNewHero_page2.png", at=(238, -150)),
        medal("collectBtn", "treasure-map", "Find", diameter=72, at=(238, -290)),
        caption("Tap anywhere to continue", pt=20, color=MUTED, bottom=-34),
        size=(604, 860), y=10))
