"""Alchemy: a hero in the big window turns into one of the four in the small ones, as the gear decides."""

import math

from content.kit import *
from content.kit import svg

FOLDER = "res/Module/AlchemyUI/"

texts({
    "heroAlchemy_cannot": "This hero knows no alchemy.",
    "heroAlchemy_null": "Choose a hero first.",
    "heroAlchemy_itemNotEnough": "You are short of what the alchemy takes.",
})

# The game cuts each slot's window round its button with these corners; placed so, the five tile the screen's middle.
WINDOWS = [
    [(-203, 214), (-203, -159), (44, -228), (184, -129), (228, 38), (139, 214)],
    [(-182, 85), (-93, -90), (119, -71), (119, 85)],
    [(-96, 121), (-141, -47), (115, -221), (115, 141)],
    [(-42, 187), (-180, 88), (-167, -107), (215, -107), (215, 12)],
    [(-126, 151), (-126, -111), (135, -111), (121, 83)],
]
TOP = 872
BUTTONS = [(203, TOP - 214), (521, TOP - 85), (525, TOP - 296), (425, TOP - 530), (126, TOP - 526)]
GEAR = (320, 480)
TALL_STRETCH = (1.2, 1.28)
TALL_MIDDLE = (320, 568)


def tall(point):
    x, y = point
    return (round(320 + (x - 320) * TALL_STRETCH[0]), round(TALL_MIDDLE[1] + (y - GEAR[1]) * TALL_STRETCH[1]))


def outline(points):
    """The window's pane and edge, and where its middle lies from the button."""
    left, right = min(x for x, _ in points), max(x for x, _ in points)
    bottom, top = min(y for _, y in points), max(y for _, y in points)
    drawn = [(x - left + 4, top - y + 4) for x, y in points]
    pane = Picture(right - left + 8, top - bottom + 8,
                   svg.polygon(drawn, "#1d1b36", fill_opacity=0.9, stroke="#f0b840", stroke_width=4))
    return pane, ((left + right) / 2, (top + bottom) / 2)


def slot(number):
    pane, middle = outline(WINDOWS[number])
    x, y = BUTTONS[number]
    tx, ty = tall(BUTTONS[number])
    hint = art.round_button(art.plus(40), 76, "amber") if number == 0 else art.blank(76)
    tall_at = (tx + middle[0] * TALL_STRETCH[0], ty + middle[1] * TALL_STRETCH[1])
    return [decor(pane, at=(x + middle[0], y + middle[1]), tall=dict(at=tall_at, scale=list(TALL_STRETCH))),
            picture_button(f"heroBtn{number}", hint, at=(x, y), z=2, tall=dict(at=(tx, ty)))]


layout(FOLDER + "AlchemyUI.ExportJson",
    backdrop("study", 4, dim=0.35),
    box("heroesPanel", *[part for number in range(5) for part in slot(number)], fill=0),
    box("animationPanel", size=(640, 960), at=(0, 0), tall=dict(at=(0, 88))),
    label("changeTip", "Tap the big window to choose a hero", pt=24, color=GOLD, at=(203, 560),
          tall=dict(at=tall((203, 560)))),
    panel("",
        box("itemsBlock", left=10, right=180, top=10, bottom=10),
        image("costCurrencyImage", right=120, top=22),
        label("costLabel", "0", pt=24, color=GOLD, right=30, top=20, w=80, align="left"),
        button("startBtn", "Transmute", colour="amber", size=(150, 60), right=14, bottom=14),
        left=10, right=10, bottom=10, h=150),
    back_button("closeBtn", left=16, top=16))
sheet(FOLDER + "AlchemyUI0.plist")

# The gear turns slowly, and fast while the server decides.
cog = art.glyph("cog", 170, "gold").over(art.glow(200, "gold", 0.4))
animation(FOLDER + "Anim/AlchemyGear_Animation.ExportJson",
    movement("idle", 6, part(cog, key(0, r=0), key(1, r=360)), loop=True),
    movement("busy", 1, part(cog, key(0, r=0), key(1, r=360)), fx.sparkle("orange", 220, 8), loop=True),
    also=["AlchemyGear_Lizi.plist", "AlchemyGear_YanwiLizi.plist"])


def aim(number):
    """How far to turn a pointer that points right, so that it points from the gear to that slot."""
    x, y = BUTTONS[number]
    return -math.degrees(math.atan2(y - GEAR[1], x - GEAR[0]))


pointer = art.arrow(120, "right", "orange")
animation(FOLDER + "Anim/AlchemyGearXulie_Texiao.ExportJson",
    movement("spin", 1, part(pointer, key(0, r=0, x=0), key(1, r=720)), fx.glow("orange", 200), loop=True),
    *[movement(f"slot{number}", 1.2,
               part(pointer, key(0, r=0), key(0.6, r=720 + aim(number), e="out"), key(1, r=720 + aim(number))),
               fx.burst("gold", 260, 14, bit="round-star").during(0.5, 1)) for number in range(1, 5)],
    also=["AntiEvolution_JuheLiziTexiao.plist", "AntiEvolution_LiziTexiao.plist"])
