"""The three altars, the show of what a draw gave, and the album."""

from content.game import items
from content.game.heroes import UNIVERSAL, of_quality
from content.game.units import COMMON, EPIC, FINE, LEGENDARY, QUALITIES, RARE
from content.kit import *

FOLDER = "res/Module/ExtractCard/"
SCREEN = FOLDER + "ExtractCardUI_1.ExportJson"
WINDOW_PARKED = 10000  # how far below the screen the draw window waits
HOUR = 3600


# Prices and odds. Nothing in a pool of the diamond altars stacks, so ten draws always make ten cards.

def heroes_tier(weight, *qualities, ratings=None):
    return {"weight": weight, "heroes": [hero.id for quality in qualities for hero in of_quality(quality)
                                         if not ratings or hero.rating in ratings]}


def items_tier(weight, ids, count=1):
    return {"weight": weight, "items": [{"id": id, "count": count} for id in ids]}


EPIC_GEAR = [items_tier(9, items.GEAR[EPIC]), items_tier(1, items.GEAR[LEGENDARY])]

server_data("Altars.json", [
    {"price": 120, "ten_price": 1080, "free_every": 24 * HOUR, "prize_every": 10, "prize": EPIC_GEAR, "first_prize": EPIC_GEAR,
     "pool": [items_tier(40, items.GEAR[FINE]), items_tier(52, items.GEAR[RARE]), items_tier(8, items.GEAR[EPIC])]},
    {"prize_every": 10, "prize": [heroes_tier(1, RARE)],
     "pool": [heroes_tier(40, COMMON), heroes_tier(30, FINE), heroes_tier(6, RARE), items_tier(12, items.RESEARCH_NOTES[:2], 3),
              items_tier(10, items.HERO_FRAGMENTS[RARE], 3), items_tier(2, [items.BLANK_SHARD])]},
    {"price": 280, "ten_price": 2500, "free_every": 48 * HOUR, "prize_every": 10,
     "prize": [heroes_tier(19, EPIC), heroes_tier(1, LEGENDARY)], "first_prize": [heroes_tier(1, EPIC, ratings=("ss", "sss"))],
     "pool": [heroes_tier(90, RARE), heroes_tier(8, EPIC), {"weight": 2, "heroes": [UNIVERSAL]}]},
])


# The altars

BANNER = (596, 216)
DIGITS, DIGIT_CELL = FOLDER + "ExtractCardUI_num.png", (16, 24)
digit_strip(DIGITS, DIGIT_CELL, "ivory")


def promise(text):
    return art.words(text, 19, "gold", fit=360)


sheet(FOLDER + "ExtractCardUI0.plist", {
    "ExtractCardUI_hight10S.png": promise("Ten draws always hold an epic hero"),
    "ExtractCardUI_hight10SS.png": promise("Your first ten draws hold an SS hero!"),
    "CardHandBook_point.png": art.rounded(14, GOLD, 7),
})


def altar(name, title, glyph, tone, *parts, **options):
    face = art.plate(BANNER, tone).over(art.rays(210, tone).faded(0.7), x=-194).over(art.emblem(glyph, 150), x=-194)
    return picture_button(name, face.over(art.frame((BANNER[0], BANNER[1] - 2), "gold", 16, 2.5), y=1),
                          heading(title, pt=28, left=204, top=18), *parts, **options)


def price(name, text, sign="diamond", **options):
    return well("", caption(text, pt=19, color=MUTED, left=12), decor(art.currency(sign, 30), right=80),
                digits(name, DIGITS, DIGIT_CELL, left=98), size=(178, 44), **options)


def diamond_altar(name, title, glyph, tone, prize, remaining, single, ten, ten_promise, **options):
    """The game adds the countdown to the next free draw, 475 points from the left."""
    return altar(name + "Btn", title, glyph, tone,
        label(name + "FreeLabel", "Free in", pt=18, color=MUTED, at=(177, 76), visible=False),
        image(name + "FreeImage", art.tag("Free draw!", "green", (128, 34)), at=(206, 70), visible=False),
        caption(f"Draws to a sure {prize}:", pt=20, left=206, y=20),
        digits(remaining, DIGITS, DIGIT_CELL, left=462, y=20),
        ten_promise,
        price(single, "x1", left=204, bottom=20), price(ten, "x10", left=396, bottom=20), **options)


PROMISE_PLACE = dict(at=(-94, -14), anchor=(0, 0.5))
HERO_ALTAR_Y, ALTAR_PITCH = 668, 232


def altar_place(row):
    return dict(at=(320, HERO_ALTAR_Y - ALTAR_PITCH * row), tall=dict(at=(320, HERO_ALTAR_Y + 130 - (ALTAR_PITCH + 36) * row)))


altars = [
    diamond_altar("gaoji", "Hero Altar", "star-altar", "purple", "epic hero", "chuanshuoAgainNum",
                  "chuanshuoDiamondText", "chuanshuoDiamondTenText",
                  image("gaoji10InfoImage", "ExtractCardUI_hight10S.png", **PROMISE_PLACE), **altar_place(0)),
    diamond_altar("zhongji", "Gear Altar", "battle-gear", "blue", "epic piece", "equipMustCallNum",
                  "equipDiamondText", "equipTenDiamondText",
                  decor(promise("Ten draws always hold epic gear"), **PROMISE_PLACE), **altar_place(1)),
    altar("chujiBtn", "Sword Altar", "sword-altar", "green",
          paragraph("", "Offer one broken sword for a hero, shards or research notes.", pt=20, left=206, right=24, top=74),
          chip("haveSwordLabel", "sword", left=204, bottom=24), caption("swords left", pt=19, color=MUTED, left=374, bottom=30),
          **altar_place(2)),
]

purse = [
    chip("diamond", "diamond", size=(190, 40), left=24, top=118),
    button("chongzhiBtn", "Top up", image("charge3x", art.tag("x3", "red"), right=-10, top=-10), size=(140, 52), left=224, top=112),
    button("tujianBtn", "Album", icon="book-cover", size=(170, 52), right=22, top=112),
]

# The game centres "callBg" on the chosen altar, so the buttons hang below it and leave its prices in sight.
draw_window = box("callTouchBg",
    node("callBg",
        panel("",
            decor(art.triangle(40, "up"), top=-26),
            button("callOneBtn", "Draw once", size=(230, 72), x=-128),
            button("tenBtn", "Draw ten", colour="amber", size=(230, 72), x=128),
            size=(540, 128), y=-186, touchable=True),
        size=(4, 4), **altar_place(0)),
    at=(0, -WINDOW_PARKED), size=(640, 1136), background="#08061460", z=1)

result_panel = box("blackPanel",
    backdrop("stars", 3, dim=0.25, at=(0, 0), anchor=(0, 0)),
    box("cardBg", size=(640, 960), at=(0, 0), tall=dict(at=(0, 110))),
    well("",
        image("blackCanJianPanel", art.beside(art.words("Left", 20, MUTED), art.currency("sword")), left=20),
        image("blackDiamondPanel", art.beside(art.words("Price", 20, MUTED), art.currency("diamond")), left=20),
        label("diamondLabel", color=GOLD, left=126),
        size=(220, 44), at=(450, 136)),
    button("closeCallAgainBtn", "Done", size=(220, 72), at=(190, 70)),
    button("oneCallAgainBtn", "Draw again", colour="amber", size=(220, 72), at=(450, 70)),
    button("tenCallAgainBtn", "Ten again", colour="amber", size=(220, 72), at=(450, 70)),
    at=(0, -100000), size=(640, 1136), touchable=True, z=2)

hero_panel = box("showHeroPanel",
    box("showHeroAniBg"),
    picture_button("closeHeroPanelBtn", art.blank(), size=(640, 1136)),
    caption("Tap to continue", color=MUTED, at=(320, 110)),
    at=(0, -10000), size=(640, 1136), background="#0b0820", z=3)

layout(SCREEN, backdrop("chapel", 2, dim=0.45, name="touchBg"), purse, altars, draw_window, result_panel, hero_panel)


# The chest stands well above its origin, clear of the cards that it throws out.

def chest(glyph):
    return art.glyph(glyph, 250, "gold")


CHEST_Y = 270
animation(FOLDER + "NotCompress/GreenTreasureDraw_Effects.ExportJson",
    movement("arrive", 2.166,
        fx.gather("teal", 620, 22).during(0.2, 1).at(0, CHEST_Y),
        part(chest("locked-chest"), key(0, y=520, e="in"), key(0.16, y=0), key(0.2, sx=1.12, sy=0.86), key(0.26, sx=1, sy=1),
             *(key(0.4 + i * 0.04, r=(-1) ** i * (2 + i * 0.6)) for i in range(14)), key(1, r=0, sx=1.1, sy=1.1)).at(0, CHEST_Y),
        fx.ring("gold", 460, flat=0.3).during(0.16, 0.4).at(0, CHEST_Y - 100)),
    movement("open", 3,
        (fx.rays("gold", 640) + fx.glow("teal", 460) + part(chest("open-treasure-chest"))
         + fx.sparkle("gold", 380, 12)).at(0, CHEST_Y), loop=True),
    also=["GreenTreasureBoxDraw_Xingxinglizi.plist"])

# The game puts the hero's card on "yingxiong", picks the quality's word, and writes the name on the parchment.
CARD_Y, NAME_Y = 140, -176
QUALITY_WORDS = [art.tag(word, palette.QUALITIES[quality - 1], (170, 46))
                 for quality, word in zip(QUALITIES, ["COMMON", "FINE", "RARE", "EPIC", "LEGEND"])]
HALO, NAME_PLATE = art.glow(900, "purple", 0.8), art.parchment((600, 104))

animation(FOLDER + "NotCompress/ExtractCardUI_Chulaiyingxiong.ExportJson",
    movement("reveal", 2,
        part(HALO, key(0, y=CARD_Y, a=0), key(0.3, a=1), name="beijing", z=-2),
        fx.gather("gold", 700, 20).during(0, 0.3).at(0, CARD_Y),
        part(None, key(0, y=CARD_Y, s=0, r=-200), key(0.2, e="out"), key(0.42, s=1.3, r=0), key(0.5, s=1.15), name="yingxiong", z=1),
        fx.burst("gold", 820, 24, bit="round-star").during(0.35, 0.9).at(0, CARD_Y),
        part(NAME_PLATE, key(0, y=NAME_Y, sx=0), key(0.36, e="out"), key(0.48, sx=1), name="namePlate", z=2),
        part(QUALITY_WORDS, key(0, y=NAME_Y - 82, a=0, s=3), key(0.6), key(0.7, a=1, s=1), name="wshishenmjishu", z=3)),
    movement("stand", 3,
        part(HALO, key(0, y=CARD_Y), name="beijing", z=-2),
        fx.rays("gold", 860).at(0, CARD_Y),
        part(None, key(0, y=CARD_Y, s=1.15, e="inout"), key(0.5, y=CARD_Y + 10, e="inout"), key(1, y=CARD_Y), name="yingxiong", z=1),
        fx.sparkle("gold", (560, 620), 16).at(0, CARD_Y),
        part(NAME_PLATE, key(0, y=NAME_Y), name="namePlate", z=2),
        part(QUALITY_WORDS, key(0, y=NAME_Y - 82), name="wshishenmjishu", z=3), loop=True))


# The album. The game lays its grid on "heroBg", from 645 points up (825 on tall screens).

texts({"cardHandBookHero": "Album"})

layout(FOLDER + "CardHandBook_1.ExportJson",
    backdrop("study", 1, dim=0.4, touchable=True),
    window("", "Album",
        tabs({"chuanshuoBtn": "Heroes", "xiyouBtn": "Gear"}, top=50),
        close="closeBtn", title_name="titleLabel", left=10, right=10, top=56, bottom=12),
    box("heroBg",
        node("heroPoint", size=(4, 4), at=(325, -14)),
        picture_button("heroUpbtn", "common_UpPageN.png", scale=0.8, at=(200, -14)),
        picture_button("heroNextBtn", "common_UpPageN.png", flipX=True, scale=0.8, at=(450, -14)),
        size=(640, 890), at=(-5, 66)))
