"""The battle screen: the stage, what stands round the cards, and the small effects of the fight."""

from content.campaign.backdrops import BACKDROPS
from content.home.unlocks import RULES
from content.kit import *
from tools.content.declare import COMMON_SHEETS

FOLDER = "res/Scenes/BattleScene/"
LIFT = 44  # how much higher the fight stands on a tall screen
HEAD = 112
HEAD_BUTTON_X = (297, 437, 577)  # the swap hint points at the second

STAMPS = {"baoli": ("Brutal!", "red"), "COMBO": ("Combo!", "orange"), "tansi": ("Denied!", "blue"), "satuo": ("Smooth!", "teal"),
          "dusi": ("Toxic!", "green"), "shaosi": ("Toasty!", "orange"), "dingbuzhu": ("Hold on!", "red")}


def speed_button(number, colour):
    return art.button(f"Speed ×{number}", (136, 52), colour)


def handle(direction):
    return art.blank((62, 96)).over(art.rounded((48, 92), "#26234a", 14, edge="#b98d40")) \
        .over(art.glyph("skills", 32, "gold"), y=18).over(art.triangle(26, direction), y=-22)


def slot_level(level):
    """The game puts it 15 points left of the padlock's middle."""
    return art.blank((110, 26)).over(art.words(f"Lv {level}", 20, "gold"), x=15)


sheet(FOLDER + "BattleScene0.plist", {
    # The game draws a backdrop four times as large, which throws it nicely out of focus.
    **{f"Battle_MissionSelect_{name}.png": scenery.scene(theme, 7, (800, 816), dim=0.12).resized(200, 204) for name, theme in BACKDROPS.items()},
    **{f"BattleScene_{name}.png": art.tag(text, tone, (150, 46)) for name, (text, tone) in STAMPS.items()},
    "Battle_speedOne.png": speed_button(1, "blue"),
    "Battle_speedTwo.png": speed_button(2, "green"),
    "Battle_speedThree.png": speed_button(3, "amber"),
    "Battle_shuxingLeft.png": handle("right"),
    "Battle_shuxingRight.png": handle("left"),
    "BattleScene_aotu.png": art.frame(HEAD + 4, "#6f7cc4", 20, 9),
    "BattleScene_noUp.png": art.words("Empty", 20, MUTED),
    "BattleScene_loack.png": art.blank(96).over(art.glyph("padlock", 46, "silver"), y=14),
    "BattleScene_loack2.png": slot_level(RULES[24].at),
    "BattleScene_loack6.png": slot_level(RULES[21].at),
})
sheet(COMMON_SHEETS[1], {  # beside the skill tags, which are drawn with it
    "BattleSkill_LV.png": art.blank((84, 28)).over(art.rounded((64, 24), OUTLINE, 9, 0.85), x=7).over(art.words("Lv", 18, "gold", "heavy"), x=-7),
})
digit_strip("res/Module/Skill/SkillUI_LVNum.png", (13, 18), "ivory")

texts({
    "battle_giveup": "Give up this battle? It counts as a defeat.",
    "property_hp": "HP", "property_ad": "ATK", "property_def": "DEF", "property_dod_prob": "EVA", "property_crit_prob": "CRIT",
    "property_skill_speed": "SPD", "property_tenacity": "TEN", "property_hit_target": "HIT", "property_def_pen": "PEN",
})


def lifted(x, y):
    return dict(at=(x, y), tall=dict(at=(x, y + LIFT)))


# What shares a sheet shares a z-order, which keeps the changes of texture few.
TRIM, HEADS, RATINGS, SKILLS, TEXT, ABOVE_CHAT = 1, 2, 3, 4, 5, 40


def bench_head(slot, x, tall_x):
    def seat(y, z):
        return dict(at=(x, 921 + y * 0.72), scale=0.72, z=z, tall=dict(at=(tall_x, 1070 + y), scale=1))

    return [decor(art.disc(94, "night"), **seat(0, 0)), node(f"head{slot}", **seat(0, HEADS)),
            label(f"bloodText{slot}", "100%", pt=28, font="heavy", **seat(-42, TEXT))]


def fighter_panel(side, middle, names):
    """Name, rating, evolution, level and health of the fighter on stage."""
    name, level = names
    size = 284, 26
    return [
        image(f"{side}Quality", "common_heroRating_a.png", z=RATINGS, **lifted(middle - 122, 438)),
        label(name, "", pt=24, w=156, anchor=(0, 0.5), z=TEXT, **lifted(middle - 96, 438)),
        label(level, "LV 1", pt=20, color=GOLD, anchor=(1, 0.5), z=TEXT, **lifted(middle + 142, 438)),
        image(f"{side}jinjieImage", art.blank((42, 50)).over(art.disc(42, "red"), y=4), z=TRIM,
              **lifted(middle + (-124 if side == "left" else 124), 488)),
        bar(f"{side}BloodBar2", colour="gold", size=size, percent=100, **lifted(middle, 398)),
        bar(f"{side}BloodBar", colour="green" if side == "left" else "red", track=False, size=size, percent=100, **lifted(middle, 398)),
        label(f"{side}BloodNumText", "", pt=20, z=TEXT, **lifted(middle, 398)),
    ]


def head_button(number, x):
    """The game lays a blue edge over all but the fighter on stage, whose gold one shows."""
    size = HEAD, HEAD
    face = picture_button(f"heroHeadBtn{number}", None, image(f"headImage{number}", size=(101, 101)), size=size, disabled=art.blank(size))
    return [decor(art.slot(HEAD).over(art.frame(HEAD + 2, "gold", 19, 7)), at=(x, 70)),
            node(f"heroSlot{number}", face, at=(x, 70), size=size, z=ABOVE_CHAT)]


def cover(name):
    """A panel that the game brings over the whole screen when a step waits for the player."""
    return box(name, background="#08061470", visible=False, at=(-10000, 0), z=200)


# Both bands reach past the screen, which shakes.
layout(FOLDER + "BattleScene_1.ExportJson",
    image("", "common_bg5.png", left=-80, right=-80, bottom=-80, h=552, tall=dict(h=552 + LIFT)),
    [well("", size=(232, 164), **lifted(x, 269)) for x in (172, 475)],
    decor(art.panel(), left=-80, right=-80, top=-80, h=162, tall=dict(h=226)),
    [decor(art.rounded(54, "#26234a", 9, 0.6), **lifted(left + 72 * (slot % 3), 305 - 72 * (slot // 3))) for left in (100, 403) for slot in range(6)],
    [bench_head(slot, x, tall_x) for slot, x, tall_x in ((1, 52, 62), (2, 138, 170), (3, 502, 470), (4, 588, 578))],
    fighter_panel("left", 160, ("leftHeroName", "leftHeroLevel")),
    fighter_panel("right", 480, ("rigntHeroName", "rightLevel")),
    box("leftSkillBg", z=SKILLS),
    box("rightSkillBg", z=SKILLS),
    label("leftPlayerName", "", pt=22, color=GOLD, w=220, align="center", z=TEXT, **lifted(172, 364)),
    label("ringPlayerName", "", pt=22, color=GOLD, w=220, align="center", z=TEXT, **lifted(475, 364)),
    [head_button(number, x) for number, x in enumerate(HEAD_BUTTON_X, 1)],
    button("giveUpBtn", "Give up", size=(170, 60), at=(112, 70)),
    box("customPanel", left=230, right=0, bottom=0, h=136, z=110),
    cover("nightingalePanel"),
    cover("doubleGunPanel"))

layout(FOLDER + "BattleDialogueBG_1.ExportJson", veil("bgPanel"))

pointer = art.blank(64).over(art.glow(64, "gold", 0.8)).over(art.triangle(40, "down"))
animation(FOLDER + "BattleScene_GearWheelArrow.ExportJson", *(
    movement(name, 0.25, part(pointer, key(0, x=-x, y=-102, e="out"), key(1, x=x), name="arrow"))
    for name, x in (("right", 170), ("left", -170))))

hand = art.glyph("pointing", 84).rotated(90)
animation(FOLDER + "TheBattleFor_HandAnimation.ExportJson",
    movement("hint", 1, fx.ring("gold", 190), fx.bob(hand, 14).at(44, 30),
             part(art.tag("Tap to switch heroes", "orange", (250, 38)), key(0, y=90)), loop=True))

animation(FOLDER + "ClickSpeed_Texiao.ExportJson",
    movement("hint", 1, fx.bob(art.blank((250, 90)).over(art.triangle(34, "up"), y=26).over(art.tag("Tap to speed up!", "orange", (220, 40)), y=-8), 8)
             .at(0, 24), loop=True))

swap = art.band((640, 84)).over(art.beside(art.glyph("cycle", 52, "gold"), art.title("Switch!", 48), gap=10))
animation(FOLDER + "SkillAniHuanrenTexiao.ExportJson",
    movement("swap", 1.5, part(swap, key(0, x=-640, y=170, e="out"), key(0.12, x=-12), key(0.55, x=12, e="in"), key(0.68, x=660))))
