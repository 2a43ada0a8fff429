"""The bonuses that a hero's five pieces earn together, the pop-up that lists them, and the aura that shows them off."""

from content.game.attributes import attribute_set, bonus, describe
from content.game.units import EPIC, FINE, LEGENDARY, RARE
from content.kit import *
from content.player.equipment_tiers import POWER_UP_TONES

from .parts import WORN_ROW_X

SUIT, POWER_UP, GEM = 1, 2, 3  # "type"
COLOURS = {FINE: ("lv", "green"), RARE: ("lan", "blue"), EPIC: ("zi", "purple"), LEGENDARY: ("cheng", "orange")}
SERVER_KEYS = {SUIT: "suit", POWER_UP: "powerUp", GEM: "gem"}


def tier(kind, step, amounts, title, condition, **fields):
    server_data("EquipmentTiers.json", {SERVER_KEYS[kind]: {step: attribute_set(1900000 + kind * 100 + step, amounts)}})
    table("EquipLightenConfig.json",
          [{"type": kind, "describe": title, "property": describe(amounts), "specialDescribe": condition, **fields}])


for level in POWER_UP_TONES:
    tier(POWER_UP, level, bonus(40 * (level - 4), "ad", "hp"), f"Forged +{level}", f"Power up all five pieces to +{level}.",
         quenchingLevel=level, iconName=f"LightenStrengthen_{level}.png")
for quality, (_, colour) in COLOURS.items():
    tier(GEM, quality, bonus(45 * (quality - 1), "def", "crit_prob"), f"{colour.capitalize()} Brilliance",
         f"Fill all 15 holes with {colour} gems{' or better' * (quality < LEGENDARY)}.", quality=quality)
for quality in (RARE, EPIC):
    colour = COLOURS[quality][1]
    tier(SUIT, quality, bonus(20 * quality, "hp"), f"{colour.capitalize()} Harmony", f"Wear all five pieces of a {colour} set.",
         quality=quality)


def emblem(glyph, tone):
    return art.disc(108, tone).over(art.glyph(glyph, 68))


def banner(text, tone):
    return art.ribbon(text, (400, 68), tone)


sheet("res/Module/HeroEquip/LightenStrengthen0.plist", {
    **{f"LightenStrengthen_{level}.png": emblem("anvil-impact", tone) for level, tone in POWER_UP_TONES.items()},
    **{f"LightenStrengthen_{name}baoshi.png": emblem("cut-diamond", tone) for name, tone in COLOURS.values()},
    "LightenStrengthen_xingxing.png": emblem("anvil", "grey"),
    "LightenStrengthen_baoshi.png": banner("Gem Bonus", "red"),
    "LightenStrengthen_taozhuangcuilian.png": banner("Set Bonus", "red"),
    "LightenStrengthen_xiayibaoshi.png": banner("Next Gem Bonus", "blue"),
    "LightenStrengthen_nexttaozhuang.png": banner("Next Set Bonus", "blue"),
})


def tier_panel(name, prefix, picture_name, heading_art, **options):
    """On parchment, because the game greys what is not yet attained."""
    return panel(name,
        parchment("",
            image(picture_name, "LightenStrengthen_chengbaoshi.png", left=18),
            label(f"{prefix}TitleLabel", "Forged Might", pt=28, font="title", color=INK, outline=0, left=142, top=20),
            label(f"{prefix}Level", pt=32, font="heavy", color=INK, outline=0, right=22, top=16),
            paragraph(f"{prefix}PropertyArea", pt=23, color=INK, outline=0, left=142, right=14, top=64, h=32),
            paragraph(f"{prefix}DescribeArea", pt=20, color=INK, outline=0, font="plain", left=142, right=14, top=100, h=56),
            left=16, right=16, top=44, bottom=16),
        image(f"{prefix}TitleImage", heading_art, top=-32),
        size=(560, 230), **options)


layout("res/Module/HeroEquip/LightenStrengthen_1.ExportJson",
    veil("touchBg", size=(640, 1136)),
    tier_panel("nowPanel", "now", "qualityImage", banner("Power-up Bonus", "red"), y=130),
    tier_panel("nextPanel", "next", "nextQualityImage", banner("Next Bonus", "blue"), y=-160),
    caption("Tap anywhere to close", pt=20, color=MUTED, y=-320))


def aura(level, tone):
    """The screens put it at x 325, 60 above the middle of the five pieces."""
    size = (398, 92)
    light = fx.blink(art.highlight((size[0] + 14, size[1] + 12), tone, 18)) + fx.border(tone, size, count=(level - 1) // 2)
    return movement(f"level{level}", 4, light.at(WORN_ROW_X - 325, -60), loop=True)


animation("res/Module/HeroEquip/SetSurroundAura_Texiao.ExportJson", *(aura(*entry) for entry in POWER_UP_TONES.items()))
