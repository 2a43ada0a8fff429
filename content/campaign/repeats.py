"""The two ways to play a cleared mission again without effort: sweeping it, and fighting it automatically."""

from content.kit import *

from .missions import DIFFICULTIES, EFFECTS, FOLDER, STAR_ROW

CARD = (158, 200)


def card(tone, strip_y=None):
    """The game writes in dark ink at `strip_y`."""
    result = art.plate(CARD, tone).over(art.frame((CARD[0] - 2, CARD[1] - 4), "gold", 15, 2), y=1)
    return result if strip_y is None else result.over(art.parchment((148, 34)), y=strip_y)


sheet(f"{FOLDER}/MissionSelect1.plist", {
    "MissionSelect_cleanupAward.png": card("#1c1836"),
    "MissionSelect_cleanupSpecial.png": card("#3c1c4c", -79),
    "MissionSelect_cleanupAvatar.png": card("teal", 78),
})
animation(f"{EFFECTS}/Sweep_Effects.ExportJson",
    movement("Animation1", 0.1, part(art.blank())),
    movement("Animation1_Copy1", 2, (fx.rays("gold", 170) + fx.sparkle("gold", 130, 5)).at(0, 25), loop=True))

texts({
    "cleanup_condition": "Win all three stars of this mission to sweep it.",
    "cleanup_cleantips": "Sweeping %d times at once needs VIP %d.",
    "cleanup_needcost": "You are short of sweep tickets. Pay %d diamonds for the rest?",
    "cleanup_normaltitle": "Sweep %d", "cleanup_explabel": "+%d Exp", "cleanup_notfound": "Nothing found",
    "cleanup_foundyiji": "Treasure!", "cleanup_yijihuode": "Found %d", "cleanup_avatar": "New outfit!",
})

# The panel hangs from the middle of its left edge, which the game slides in and out; open, it reaches the
# screen's right edge. It is tall enough for any screen.
layout(f"{FOLDER}/MissionSelect_3.ExportJson",
    button("OutBtn", "Sweep", colour="purple", size=(128, 52), at=(568, STAR_ROW)),
    box("Panel_3240"),
    panel("background",
        decor(art.title_plate("Sweep"), top=-28),
        picture_button("InBtn", art.close(), left=-20, top=-18, zoom=True),
        caption("Win this mission again at once", pt=22, color=MUTED, top=48),
        tabs(dict(zip(("easyBtn", "normalBtn", "nightmareBtn"), DIFFICULTIES)), each=(160, 56), top=88, left=21),
        well("", decor(art.glyph("broom", 120, "#2c2850", outline=False)), left=10, w=514, top=158, h=224),
        scroll("awardList", size=(504, 210), left=15, top=163),
        row(image("cleanupkey_icon", size=(48, 48)), caption("Tickets", color=MUTED), label("cleanupkey_num", "000", pt=28, color=GOLD),
            top=396),
        row(button("OnceBtn", "Sweep once", colour="amber", size=(230, 72)), button("XBtn", "Sweep ×10", size=(230, 72)),
            gap=18, bottom=26),
        size=(535, 560), at=(640, 500), anchor=(0, 0.5), touchable=True),
    box("coverPage"),
    size=(640, 1136))

layout("res/Module/WorldMap/WorldMapOnHookUI_1.ExportJson",
    veil(touchable=False),
    window("", "Auto Battle",
        paragraph("", "Your heroes fight this mission over and over, until you tap the screen or run out of stamina.",
                  pt=23, left=36, right=36, top=56, align="center"),
        column([button(name, text, colour=colour, size=(280, 70))
                for name, (text, colour) in zip(("easyBtn", "normalBtn", "difficultyBtn"), DIFFICULTIES.items())], bottom=32),
        close="clostBtn", size=(480, 440), at=(320, 520)),
    size=(640, 1136))

layout("res/Module/OnHook/OnHookUI_1.ExportJson",
    box("touchBg", background="#08061440", touchable=True),
    decor(art.shadow((420, 400)), at=(320, 270)),
    decor(art.band((520, 48), opacity=0.9), caption("Tap anywhere to stop"), at=(320, 140)))
