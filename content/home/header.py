"""The player's block along the top of the home scene, and the menu in its corner."""

from content.game.player import VIP_DIAMONDS
from content.kit import *

HEADER = "res/Module/UserInfoHead/UserInfoHead.ExportJson"
LEVEL_FONT = "res/Module/UserInfoHead/userinfo_levelnumbers.fnt"

# The game hangs a count far out from these two buttons' origins; an origin below the middle brings it in.
BADGED = dict(anchor=(0.34, 0.34))

MENU_CLOSED = art.round_button("hamburger-menu", 80, "blue")
MENU_OPEN = art.round_button(art.cross(38), 80, "night")
VIP_BADGE, NO_VIP_BADGE = art.tag("", "gold", (84, 34)), art.tag("VIP", "grey", (84, 34))

bitmap_font(LEVEL_FONT, 20, "gold", spelled={":": "Lv"})

sheet("res/Module/UserInfoHead/UserInfoHead0.plist", {
    "userinfo_mainButton.png": MENU_CLOSED, "userinfo_mainButtonPress.png": MENU_CLOSED.pressed(),
    "userinfo_mainButtonOpen.png": MENU_OPEN, "userinfo_mainButtonOpenPress.png": MENU_OPEN.pressed(),
    "VIP.png": VIP_BADGE, "VIPHover.png": VIP_BADGE.pressed(), "VIP0N.png": NO_VIP_BADGE, "VIP0S.png": NO_VIP_BADGE.pressed(),
    "EquipDetail_contentBack.png": art.panel(), "BattleOverWin_searchOver.png": art.ribbon("Well done!", (480, 100)),
} | {f"VIP{level}.png": art.words(f"VIP {level}", 20, face="heavy") for level in range(1, len(VIP_DIAMONDS))})


def strip():
    return Picture(640, 110, svg.rect(-3, -30, 646, 138, 20, svg.linear("#3a3666", "#201d3c"),
                                      stroke=svg.linear(GOLD, "#b9802a"), stroke_width=3))


def purse(name, sign, **place):
    return node(name, chip("value", sign, pt=20, size=(132, 36)), size=(132, 36), **place)


def meter(name, colour, **place):
    filling = bar("progress", label("value", pt=18, w=90, align="center"), colour=colour, size=(98, 22), right=3)
    return node(name, filling, decor(art.currency(name, 34), left=-2), size=(132, 36), **place)


def player_block():
    portrait_ground = art.blank(104).over(art.disc(96, "blue"), -2, 3)
    return image("UserInfoBlock", strip(),
        image("avatarHead", portrait_ground, left=6, top=5),
        decor(art.frame(98, radius=48, thickness=4), left=7, top=5),
        label("Name", pt=23, font="title", left=112, top=5, w=152),
        bitmap_label("avatarLevel", LEVEL_FONT, ":1", left=111, top=38),
        node("exp", bar("progress", label("value", pt=14, w=84, align="center"), size=(88, 14)), size=(88, 14), left=175, top=46),
        picture_button("vipCorwn", art.tag("VIP", "grey", (64, 26)).padded(72, 40),
            image("vipCover", art.tag("", "gold", (64, 26)).over(art.words("VIP", 16, face="heavy"), -10),
                label("vipLabel", pt=17, font="heavy", x=18)),
            left=107, top=66),
        decor(art.glyph("crossed-swords", 24, "gold"), left=180, top=74),
        label("zhandouliLabel", pt=18, color=GOLD, left=206, top=75, w=62),
        purse("Coin", "gold", left=274, top=12), purse("Diamond", "diamond", left=412, top=12),
        meter("stamina", "red", left=274, top=58), meter("energy", "green", left=412, top=58),
        picture_button("heroheadBtn", art.disc(76, "purple").over(art.emblem("visored-helm", 58, "gold"), y=3).padded(84, 96)
                       .over(art.words("Heroes", 19), y=-35), zoom=True, right=6, top=4, **BADGED),
        top=0, touchable=True)


def menu():
    fan = Picture(250, 250, svg.circle(250, 250, 246, svg.radial("#1d1b36", "#3a3666"), stroke=GOLD, stroke_width=3))
    return box("menuPanel",
        box("blackBack"), box("btnBlackBlock"),
        image("btnPanel", fan,
            medal("btn_toBag", "knapsack", "Bag", diameter=80, at=(-172, 76)),
            medal("btn_toSkill", "spell-book", "Skills", diameter=80, at=(-74, 176)),
            at=(640, 0), anchor=(1, 0)),
        picture_button("ShowMainBtn", "userinfo_mainButton.png", right=8, bottom=6, **BADGED))


layout(HEADER, player_block(), menu())

texts({"selfuser_level": "Level", "selfuser_strength": "Strength", "selfuser_agility": "Agility",
       "selfuser_intelligence": "Intellect"})
