"""The badges of the power-up tier and the gem tier that a hero's five pieces of equipment reach together."""

from content.kit import *

SIZE = 64
POWER_UP_TONES = {5: "green", 6: "teal", 7: "blue", 8: "purple", 9: "orange", 10: "red"}
GEM_TONES = {"lv": "green", "lan": "blue", "zi": "purple", "cheng": "orange"}


def reached(tone, sign):
    return art.disc(SIZE, tone).over(sign)


def unreached(glyph):
    return art.disc(SIZE, "night", "silver").over(art.glyph(glyph, 38, "grey"))


common({
    "HeroEquip_huise.png": unreached("anvil"),
    "HeroEquip_huisebaoshi.png": unreached("cut-diamond"),
    **{f"HeroEquip_{level}.png": reached(tone, art.words(f"+{level}", 24)) for level, tone in POWER_UP_TONES.items()},
    **{f"HeroEquip_{name}baoshi.png": reached(tone, art.glyph("cut-diamond", 38)) for name, tone in GEM_TONES.items()},
})
