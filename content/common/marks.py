"""The second common sheet: what frames, marks and labels items, heroes and skills.

An item's or a skill's picture is 76 points square, and a head 144, shown at 0.66. Each brings its own ground,
because the game draws the quality's edge over it.
"""

from content.kit import *
from tools.content.declare import COMMON_SHEETS

ITEM, HEAD = 76, 96
QUALITIES = range(1, 7)

ATTRIBUTES = {
    "shengming": ("hearts", "red"), "gongji": ("broadsword", "orange"), "fangyu": ("checked-shield", "blue"),
    "shanbi": ("sprint", "teal"), "baoji": ("spiky-explosion", "gold"), "sudu": ("wingfoot", "green"),
    "rengxing": ("breastplate", "silver"), "mingzhong": ("bullseye", "pink"), "pofang": ("cracked-shield", "purple"),
}
RATINGS = {"sss": "red", "ss": "orange", "s": "gold", "s-": "gold", "aaa": "purple", "aa": "purple", "a": "blue", "a-": "blue",
           "b": "green", "c": "silver"}
CAREERS = [("round-star", "grey"), ("broadsword", "red"), ("wizard-staff", "purple"), ("high-shot", "green"),
           ("checked-shield", "blue"), ("health-normal", "teal"), ("plain-dagger", "orange")]
HEXAGON_TAGS = {"Gongji": "ATK", "Mingzhong": "HIT", "Sudu": "SPD", "Tizhi": "VIT", "Shanbi": "EVA", "Baoji": "CRIT"}


def quality_edge(size, quality, thickness):
    return art.frame(size, palette.tone(quality).light, round(size * 0.14), thickness)


def award(kind, tone):
    return art.icon(art.CURRENCIES[kind][0], tone, ITEM)


def rare_mark(tone):
    """Lies over a whole head, and marks its upper right corner."""
    return art.blank(HEAD + 8).over(art.glow(40, tone), 32, 32).over(art.star(28, tone), 33, 33)


def skill_slot(colour):
    return art.slot(86).over(art.frame(86, colour, 13, 4))


def corner(picture):
    return art.blank(HEAD + 8).over(picture, 30, 30)


def hexagon(radius):
    return svg.star_points(76, 76, radius, radius, 3)


def hexagon_web():
    spokes = "".join(f"M76 76L{x:.1f} {y:.1f}" for x, y in hexagon(74))
    return Picture(152, 152, svg.polygon(hexagon(74), "#151228", fill_opacity=0.85, stroke="#d9a94a", stroke_width=2)
                   + svg.path(spokes, stroke="#56508a") + "".join(svg.polygon(hexagon(radius), stroke="#56508a") for radius in (25, 50)))


padlock = art.glyph("padlock", 44, "silver")

sheet(COMMON_SHEETS[1], {
    # Items
    "common_itemBackFrame.png": art.slot(82),
    "common_itemRichBackFrame.png": art.slot(90).over(art.frame(90, "gold", 14, 4)),
    "common_diamondbg1.png": art.slot(82, "cut-diamond"),
    "common_selectedFrame.png": art.highlight(96),
    "common_eatItem.png": art.rounded(106, BLACK, 15, 0.6).over(art.tick(64)),
    **{f"equipmentBack{quality}.png": quality_edge(ITEM + 2, quality, 3) for quality in QUALITIES},
    **{f"common_gemBack{quality}.png": quality_edge(ITEM + 2, quality, 3) for quality in QUALITIES},
    "common_pieceItem.png": art.disc(36, "blue", "silver").over(art.glyph("jigsaw-piece", 24)),
    "common_pieceHero.png": art.disc(36, "purple").over(art.glyph("jigsaw-piece", 24)),
    "EquipPop_equip.png": art.tag("Gear", "blue"),
    "EquipPop_diamond.png": art.tag("Gem", "purple"),
    "EquipPop_prop.png": art.tag("Item", "green"),

    # Money and awards
    "common_goldIcon.png": art.currency("gold"),
    "common_diamondIcon.png": art.currency("diamond"),
    "common_jadeIcon.png": art.currency("jade"),
    "common_awardGold.png": award("gold", "gold"),
    "common_awardDiamond.png": award("diamond", "ice"),
    "common_awardJade.png": award("jade", "teal"),
    "common_awardExploit.png": award("prestige", "orange"),
    "common_awardEXP.png": award("exp", "green"),
    "common_awardStamina.png": award("skill", "purple"),
    "RoleBagIcon_Hero_canjian.png": award("sword", "purple"),
    "common_rewardFinish.png": art.stamp("Complete"),

    # Heroes
    "common_heroCardFrame.png": art.slot(108),
    "common_heroCardFrameSep.png": art.slot(108).over(art.frame(108, "gold", 17, 5)),
    **{f"common_heroCardBack{quality}.png": quality_edge(HEAD + 2, quality, 6) for quality in QUALITIES},
    "common_heroCard3S.png": rare_mark("blue"),
    "common_heroCard4S.png": rare_mark("purple"),
    "common_heroCard5S.png": rare_mark("gold"),
    "common_HeroCardSelectCoverFrame.png": art.highlight(120, radius=18),
    "common_HeroCardCheckBoxBg.png": corner(art.check_box(40)),
    "common_HeroCardCheckBoxSel.png": corner(art.check_box(40).over(art.tick(36))),
    "common_HeroCardOnStage.png": art.tag("In team", "green"),
    "common_HeroCardLink.png": art.tag("Linked", "blue"),
    "common_heroInfoLV.png": art.words("Lv", 20, "gold", "heavy"),
    "common_heroEvolutionLevelBack.png": art.disc(38, "red"),
    "common_zhandouliImage.png": art.beside(art.glyph("crossed-swords", 26, "gold"), art.words("Power", 18, "gold"), gap=-2),
    "common_slotLock.png": padlock,
    **{f"common_heroRating_{rating}.png": art.words(rating.upper(), 26, colour, "heavy", fit=46) for rating, colour in RATINGS.items()},
    **{f"common_heroCarrer{career}.png": art.medal(glyph, size=44, tone=tone, colour="ivory") for career, (glyph, tone) in enumerate(CAREERS)},
    **{f"common_{name}.png": art.glyph(glyph, 30, colour) for name, (glyph, colour) in ATTRIBUTES.items()},
    "common_attrDescripHelpTitle.png": art.title_plate("Attributes"),
    "commonHero_hexBack.png": hexagon_web(),
    "churchBreak_orangeHex.png": Picture(152, 152, svg.polygon(hexagon(74), svg.radial("#e0701c", "#ffc860"), fill_opacity=0.9)),
    "commonHero_hex.png": Picture(152, 152, svg.polygon(hexagon(74), svg.radial("#3f7ce0", "#8fe8ff"), fill_opacity=0.85)),
    **{f"commonHero_tag{name}.png": art.words(text, 15, "gold", "heavy") for name, text in HEXAGON_TAGS.items()},

    # Skills
    "common_skillbg1.png": skill_slot("blue"),
    "common_skillbg2.png": skill_slot("silver"),
    "common_skillbg3.png": skill_slot("gold"),
    **{f"common_skillbg2_{place}.png": skill_slot(colour) for place, colour in enumerate(("silver", "ice", "teal"))},
    "common_skilllock.png": art.slot(86, "padlock"),
    "common_skilllockEvoBack.png": art.slot(86).over(art.glyph("padlock", 38, "night"), y=16),
    "common_skilllockEvo5.png": art.blank(86).over(art.words("Evo +5", 17, "gold"), y=-20),
    "common_skilllockEvo10.png": art.blank(86).over(art.words("Evo +10", 17, "gold"), y=-20),
    "common_skillUnLock.png": art.glyph("padlock", 30, "gold"),
    "common_skillTag_genius.png": art.tag("Talent", "orange", (58, 22)),
    "common_skillTag_pro.png": art.tag("Class", "blue", (58, 22)),

    # Marks
    "common_newTipsBack.png": art.badge(30),
    "common_newTipsBackYellow.png": art.badge(30, "#f5a81c"),
    "common_newTipsBackNew.png": art.tag("NEW", size=(48, 24)),
    "common_star.png": art.star(34),
    "common_no.png": art.words("No.", 24, "gold", "heavy"),
    "common_leader.png": art.tag("Elite", "purple"),
    "common_boss.png": art.tag("Boss", "red"),
    "common_avtarVipIcon.png": art.tag("V", "gold", (20, 18)),
    **{f"common_VIP{level}.png": art.tag(f"VIP {level}", "gold" if level else "grey", (72, 28)) for level in range(16)},
})

bitmap_font("res/CommonUI/common_totalNum.fnt", 19, "ivory")
bitmap_font("res/CommonUI/common_powerupNum.fnt", 19, "green")
bitmap_font("res/CommonUI/common_equipLevelNum.fnt", 17, "gold", "0123456789LV")
digit_strip("res/CommonUI/Common_avtarVipNum.png", (15, 12), "ivory")
