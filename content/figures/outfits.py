"""The outfits that a figure can wear, and their table. Each gives one head, top, pair of trousers and pair of shoes."""

from typing import NamedTuple

from content.kit import *

BOY, GIRL = 1, 0
KINDS = ["head", "clothes", "pants", "shoes"]


class Outfit(NamedTuple):
    name: str
    level: int  # the player's level that earns it
    parts: str  # what its four parts are called
    cloth: str
    trim: str
    trousers: str
    leather: str
    hair: str
    skin: str
    hat: str
    emblem: str = ""
    cape: str = ""
    robe: bool = False


FAIR, TAN, DARK = "#ffdcbc", "#eab788", "#b47a52"

OUTFITS = [
    Outfit("Wanderer", 1, "Headband Tunic Breeches Boots", "#3f8fd6", "#f6ead0", "#6b4f3a", "#7c4a26", "#7a4522", FAIR, "band"),
    Outfit("Ranger", 6, "Cap Jerkin Leggings Boots", "#4a9c4a", "#e4c46a", "#4d5a34", "#6a3f20", "#d9822b", FAIR, "cap", "oak-leaf", "#2c6338"),
    Outfit("Angler", 12, "Hat Smock Waders Galoshes", "#f2c744", "#fff6e0", "#3a6f9c", "#2f7d62", "#3a2a22", TAN, "straw", "double-fish"),
    Outfit("Rogue", 18, "Hood Vest Tights Slippers", "#4a4468", "#d9485a", "#2b2840", "#3a3450", "#d8d8e8", FAIR, "hood", "plain-dagger", "#7a1f30"),
    Outfit("Corsair", 25, "Tricorn Coat Slops Seaboots", "#c23a3a", "#ffd35e", "#ece4d0", "#2c2430", "#23202c", DARK, "tricorn", "anchor"),
    Outfit("Mage", 32, "Hat Robe Hose Slippers", "#7443c4", "#ffd35e", "#41287a", "#c9973c", "#8fd0f0", FAIR, "cone", "moon", "#41287a", True),
    Outfit("Northern", 40, "Helm Furs Trews Boots", "#8a6240", "#ece6da", "#465a74", "#d8d0c0", "#f0c24e", FAIR, "horns", "thor-hammer", "#d8d0c0"),
    Outfit("Knight", 50, "Helm Plate Greaves Sabatons", "#b8c2d8", "#3f6fd6", "#7d88a4", "#a4aec6", "#5a3a24", TAN, "plume", "fleur-de-lys", "#2c4fa8"),
    Outfit("Oracle", 70, "Halo Vestment Hose Sandals", "#f8f2e4", "#4cc8b8", "#d8d0bc", "#e0b050", "#f4a8c8", DARK, "halo", "sun", "", True),
    Outfit("Royal", 90, "Crown Doublet Hose Shoes", "#a81c48", "#ffe08a", "#f2ead8", "#e0a838", "#f6e2a0", FAIR, "crown", "crown", "#5c1c8c"),
]


def part_id(sex, kind, index):
    return 700000 + sex * 10000 + (KINDS.index(kind) + 1) * 100 + index + 1


def icon_name(sex, kind, index):
    """Only heads differ between the sexes."""
    return f"AvatarIcon_{kind}{sex if kind == 'head' else ''}_{index}.png"


def _row(sex, kind, index):
    outfit = OUTFITS[index]
    name = f"{outfit.name} {outfit.parts.split()[KINDS.index(kind)]}"
    earned = "Yours from the first day." if index == 0 else f"A gift for reaching level {outfit.level}."
    return {"ID": part_id(sex, kind, index), "avatarType": KINDS.index(kind) + 1, "nameText": name,
            "suitName": f"{outfit.name} outfit", "description": f"{name}\n{earned}", "iconImage": icon_name(sex, kind, index),
            "buyCostGold": 0, "buyCostDiamond": 2 * outfit.level, "unLockLevel": outfit.level}


table("AvatarConfig.json", [{"sex": sex} | {kind: [_row(sex, kind, index) for index in range(len(OUTFITS))] for kind in KINDS}
                            for sex in (GIRL, BOY)], key="sex")
