"""The screen on which resting heroes are linked to those who fight, and the board of a hero's link bonuses."""

from content.kit import *

FOLDER = "res/Module/HeroLinkUI/"
POPUP = "res/Module/HeroLinkSkilPopView/"

texts({
    "heroLink_lockInfo2": "Put a hero in place %d of the line-up",
    "heroLink_lockInfo3": "This hero walks alone",
    "heroLink_infoTitle": "Link bonuses",
    "hero_noLinkSkill": "This hero has no link skill yet.",
})

# Each add button sits where its window on the hero's card has its origin; placed so, the game's windows tile the screen,
# leaving the upper right to the list of bonuses. On tall screens the game stretches the windows by 1.2 upwards.
BOTTOM = 20
PLACES = [(178, 818), (106, 594), (252, 415), (107, 240), (330, 140), (546, 244)]
STONE = (520, 330)
TALL_STRETCH = 1.2


def tall_y(y):
    return round(BOTTOM + (y - BOTTOM) * TALL_STRETCH)


link = art.button("Link", (200, 64), "amber")
unlink = art.button("Unlink", (200, 64), "red")
sheet(FOLDER + "HeroLinkUI0.plist", {
    "HeroLink_linkBtn.png": link, "HeroLink_linkBtnPress.png": link.pressed(),
    "HeroLink_unlinkBtn.png": unlink, "HeroLink_unlinkBtnPress.png": unlink.pressed(),
    **{f"LinkSkill_level_{level}.png": art.tag(f"Lv {level}", ["green", "blue", "purple"][level - 1], (70, 30))
       for level in (1, 2, 3)},
})

add = art.round_button(art.plus(40), 72, "blue")


LOCK_PLATE = (216, 40)
SCREEN_MARGIN = 6


def place(number, x, y):
    # The plate under a button near the edge of the screen moves inwards, so that its text stays whole.
    half = LOCK_PLATE[0] / 2 + SCREEN_MARGIN
    plate_x = min(max(x, half), 640 - half)
    return [
        picture_button(f"addBtn_{number}", add, at=(x, y), z=2, tall=dict(at=(x, tall_y(y)))),
        panel(f"lockPanel_{number}", label("label", pt=19, w=200, align="center"), size=LOCK_PLATE,
              at=(plate_x, y - 62), z=2, tall=dict(at=(plate_x, tall_y(y) - 62))),
    ]


layout(FOLDER + "HeroLinkUI.ExportJson",
    backdrop("stars", 3, dim=0.2),
    box("contentPanel",
        image("stoneImage", art.emblem("crystal-growth", 150, "ice").over(art.glow(180, "ice", 0.6)), at=STONE, z=3,
              tall=dict(at=(STONE[0], tall_y(STONE[1])))),
        *[part for number, (x, y) in enumerate(PLACES, 1) for part in place(number, x, y)],
        fill=0),
    box("infoPanel",
        image("infoBlackBackImage", art.rounded((300, 470), "#080614", 16), fill=0),
        scroll("infoScrollView", left=6, right=6, top=10, bottom=10),
        size=(306, 470), at=(330, 440), tall=dict(size=(306, 560), at=(330, 520))),
    back_button("backBtn", left=16, top=16))

# The light round the stone and each button: 70 frames.
animation(FOLDER + "effect/HeroLink_Light.ExportJson",
    movement("shine", 70 / 60, fx.glow("ice", 160), fx.sparkle("ice", 150, 6), loop=True))

# Lightning from the stone, 200 points long to the right: the game turns and stretches it to reach a button.
def bolt(tone, strength, seed):
    return [part(art.streak((200, 26), tone).faded(strength), key(0, x=100, a=0.4, e="inout"), key(0.5, a=1, e="inout"),
                 key(1, a=0.4), name="bolt"),
            fx.sparkle(tone, (200, 30), 4, seed=seed).at(100, 0)]


animation(FOLDER + "effect/HeroLink_Lightning.ExportJson",
    movement("HeroLink_Lightninghui", 50 / 60, *bolt("grey", 0.45, 1), loop=True),
    movement("HeroLink_Lightningxuanz", 50 / 60, *bolt("ice", 1, 2), loop=True),
    size=(200, 30))


def skill_block(number):
    return panel(f"skillBlock_{number}",
        image("nameImage", left=14, top=10, anchor=(0, 1)),
        image("activeImage", art.tag("Active", "green", (86, 30)), right=14, top=8),
        paragraph("infoText", pt=20, left=16, right=16, top=42),
        left=22, right=22, h=84, top=62 + (number - 1) * 90)


layout(POPUP + "HeroLinkSkilPopView_1.ExportJson",
    veil("blackBack", background="#080614"),
    panel("light",
        label("heroNameLabel", pt=26, font="title", at=(-270, 140), anchor=(0, 0.5)),
        label("titleLabel", "'s link skills", pt=22, color=MUTED, at=(0, 140), anchor=(0, 0.5)),
        *[skill_block(number) for number in (1, 2, 3)],
        size=(600, 340), at=(320, 450)))
sheet(POPUP + "HeroLinkSkilPopView0.plist")
