"""Everything that goes into the bag: equipment, gems, props and fragments."""

from typing import NamedTuple

from content.kit import *

from . import heroes
from .attributes import attribute_set, bonus, describe
from .units import COMMON, EPIC, FINE, GOLD_COINS, ICON_SIZE, LEGENDARY, QUALITIES, RARE, gold_numbers

EQUIPMENT, GEM, PROP = 1, 2, 3  # "type"
# "abylityType"; see AbilityType in src/data/tables/ItemKinds.h.
(CHEST, GIVES_GOLD, GIVES_DIAMONDS, GIVES_EXP, GIVES_STAMINA, ROD, GIVES_SWORDS, COMBINABLE, GIVES_HERO, FOOD, SUIT_PIECE,
 GIVES_ENERGY, GIFT, BOUNTY, ITEM_FRAGMENT, HERO_FRAGMENT, POWER_UP, REFRESH, GIVES_SKILL_POINTS, SPECIAL_GIFT,
 COLLECTABLE, RENAME, SWEEP, ANY_FRAGMENT) = (1, 2, 3, 4, 6, 7, 8, 10, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                              28, 29, 30)
USABLE = {CHEST, GIVES_GOLD, GIVES_DIAMONDS, GIVES_EXP, GIVES_STAMINA, GIVES_SWORDS, GIVES_HERO, GIVES_ENERGY, GIFT,
          BOUNTY, GIVES_SKILL_POINTS, SPECIAL_GIFT, RENAME}
ICONS = "res/CommonUI/CommonUI2.plist"

NAMES, QUALITY_OF = {}, {}


def item(id, name, kind, quality, picture, description, **fields):
    NAMES[id], QUALITY_OF[id] = name, quality
    sheet(ICONS, {f"item_{id}.png": picture})
    table("EquipConfig.json", [{"ID": id, "name": name, "type": kind, "quality": quality, "icon": f"item_{id}.png",
                                "description": description, "colorJson": gold_numbers(description), **fields}], key="ID")
    return id


def icon(glyph, quality, colour="ivory"):
    return art.icon(glyph, quality, ICON_SIZE, colour)


sheet(ICONS, {"noIcon.png": icon("uncertainty", COMMON)})


# Gems: five kinds in every quality. They do not stack, because the combining bench needs three places.

GEM_KINDS = [("Ruby", "rupee", "red", "ad"), ("Sapphire", "cut-diamond", "blue", "def"), ("Emerald", "emerald", "green", "hp"),
             ("Topaz", "topaz", "gold", "crit_prob"), ("Amethyst", "amethyst", "purple", "dod_prob")]
GEM_CUTS = ["Chipped", "Polished", "Flawless", "Radiant", "Royal"]
ANY_GEM, RUBY, SAPPHIRE, EMERALD, TOPAZ, AMETHYST = range(6)


def gem(kind, quality):
    name, glyph, colour, attribute = GEM_KINDS[kind - 1]
    id, amounts = 200000 + kind * 100 + quality, bonus(8 * 2 ** (quality - 1), attribute)
    return item(id, f"{GEM_CUTS[quality - 1]} {name}", GEM, quality, icon(glyph, quality, colour),
                f"Set it in equipment for {describe(amounts)}.", diamondtype=kind, diamond_upquality=min(quality + 1, LEGENDARY),
                propertyId=attribute_set(id, amounts), maxLevel=1, sellPrice=100 * 3 ** (quality - 1))


GEMS = {quality: [gem(kind, quality) for kind in range(RUBY, AMETHYST + 1)] for quality in QUALITIES}


# Equipment comes in outfits of five pieces; the better outfits are suits.

class Outfit(NamedTuple):
    name: str
    quality: int
    grade: str
    story: str
    pieces: list  # (name, glyph), in the order of PIECE_ROLES
    suit_bonuses: tuple = ()  # the attribute gained at 2, 3 and 5 pieces


# What upgrades raise, what power-ups raise, and the kinds of gem that the holes take.
PIECE_ROLES = [
    (["ad"], ["ad", "def_pen"], (RUBY, TOPAZ, ANY_GEM)),
    (["hp", "def"], ["hp", "tenacity"], (EMERALD, SAPPHIRE, ANY_GEM)),
    (["def", "hp"], ["def", "hp"], (SAPPHIRE, EMERALD, ANY_GEM)),
    (["skill_speed", "hp"], ["dod_prob", "hp"], (AMETHYST, EMERALD, ANY_GEM)),
    (["ad", "crit_prob"], ["hit_target", "crit_prop"], (TOPAZ, RUBY, ANY_GEM)),
]
OUTFITS = [
    Outfit("Militia", COMMON, "c", "Handed out at the village gate.",
           [("Club", "wood-club"), ("Cap", "light-helm"), ("Vest", "leather-vest"), ("Boots", "leather-boot"), ("Band", "ring")]),
    Outfit("Scout's", FINE, "b", "Light, quiet and well patched.",
           [("Bow", "pocket-bow"), ("Hood", "hood"), ("Jerkin", "leather-armor"), ("Boots", "boots"), ("Charm", "tribal-pendant")]),
    Outfit("Knight's", RARE, "a", "Good steel from the royal forge.",
           [("Sword", "broadsword"), ("Helm", "closed-barbute"), ("Plate", "breastplate"), ("Greaves", "greaves"), ("Seal", "power-ring")],
           ("def", "hp", "ad")),
    Outfit("Sage's", RARE, "aa", "It hums when a storm is near.",
           [("Staff", "crescent-staff"), ("Circlet", "tiara"), ("Robe", "robe"), ("Slippers", "slippers"), ("Amulet", "gem-pendant")],
           ("crit_prob", "ad", "crit_prop")),
    Outfit("Shadow", EPIC, "s", "Stitched from a moonless night.",
           [("Fang", "curvy-knife"), ("Mask", "ninja-mask"), ("Cloak", "cloak"), ("Treads", "tabi-boot"), ("Ring", "skull-ring")],
           ("dod_prob", "skill_speed", "crit_prob")),
    Outfit("Titan", EPIC, "ss", "Made for a giant's child.",
           [("Maul", "thor-hammer"), ("Helm", "horned-helm"), ("Mail", "lamellar"), ("Stompers", "metal-boot"), ("Grip", "gauntlet")],
           ("hp", "def", "tenacity")),
    Outfit("Dragon", LEGENDARY, "sss", "Still warm, after a thousand years.",
           [("Blade", "relic-blade"), ("Crown", "crenel-crown"), ("Scales", "scale-mail"), ("Talons", "steeltoe-boots"), ("Heart", "dragon-orb")],
           ("hp", "def_pen", "ad")),
]
PIECE_POINTS = {COMMON: 12, FINE: 18, RARE: 28, EPIC: 42, LEGENDARY: 64}
TOP_UP_LEVEL = {COMMON: 20, FINE: 40, RARE: 60, EPIC: 80, LEGENDARY: 100}
ATTRIBUTE_BONUS = 1  # a suit bonus of this "type" adds the attribute set that its "param" names


def suit(number, outfit):
    def cell(pieces, attribute):
        amounts = bonus(PIECE_POINTS[outfit.quality] * pieces, attribute)
        return {"index": pieces, "type": ATTRIBUTE_BONUS, "param": attribute_set(1300000 + number * 10 + pieces, amounts),
                "descrip": describe(amounts)}
    table("SuitToJson.json", [{"id": number, "descrip": f"{outfit.name} Set",
                               "list": [cell(*pair) for pair in zip((2, 3, 5), outfit.suit_bonuses)]}])
    return {"abylityType": SUIT_PIECE, "abylityArgs": number}


def outfit_pieces(number, outfit):
    quality, points = outfit.quality, PIECE_POINTS[outfit.quality]
    membership = suit(number, outfit) if outfit.suit_bonuses else {}
    for place, ((name, glyph), (base, extra, holes)) in enumerate(zip(outfit.pieces, PIECE_ROLES), 1):
        id = 100000 + number * 100 + place
        GLYPHS[id] = glyph
        yield item(id, f"{outfit.name} {name}", EQUIPMENT, quality, icon(glyph, quality), outfit.story,
                   grade=outfit.grade, maxSlot=3, maxLevel=TOP_UP_LEVEL[quality], sellPrice=100 * quality ** 3,
                   propertyId=attribute_set(id, bonus(points, *base)),
                   extraproperty=attribute_set(id + 50, bonus(points * 0.6, *extra)), quenchingStoneNum=quality ** 2,
                   **{f"diamondtype{hole}": kind for hole, kind in enumerate(holes, 1)}, **membership)


GLYPHS, GEAR = {}, {quality: [] for quality in QUALITIES}
for _number, _outfit in enumerate(OUTFITS, 1):
    GEAR[_outfit.quality] += outfit_pieces(_number, _outfit)


# Props

def prop(id, name, quality, glyph, ability, amount, description, colour="ivory", **fields):
    """"%d" in the description stands for the amount."""
    fields = {"overlap": 1, "useType": 2 if ability in USABLE else 0, "sellPrice": 20 * quality ** 2, **fields}
    if ability != COLLECTABLE:  # whose argument is the mission that drops it; the campaign adds that
        fields["abylityArgs"] = amount
    return item(id, name, PROP, quality, icon(glyph, quality, colour), description.replace("%d", str(amount)),
                abylityType=ability, **fields)


def material(id, name, quality, glyph, description, colour="ivory", **fields):
    MATERIALS.append(id)
    return prop(id, name, quality, glyph, COLLECTABLE, 0, description, colour, **fields)


def drop(id, count=1):
    """An entry of a drop list: an item, or a hero."""
    return {"id": id, "type": int(id in heroes.BY_ID), "num": count, "show": 0}


def drop_list(id, drops):
    table("DropList.json", {id: drops})
    return id


GOLD_POUCH = prop(400010, "Gold Pouch", FINE, "swap-bag", GIVES_GOLD, 2000, "Holds %d gold.", "gold")
GOLD_HOARD = prop(400011, "Gold Hoard", EPIC, "gold-stack", GIVES_GOLD, 20000, "Holds %d gold.", "gold")
DIAMOND_PURSE = prop(400012, "Diamond Purse", EPIC, "shiny-purse", GIVES_DIAMONDS, 50, "Holds %d diamonds.", "ice")
TRAVEL_DIARY = prop(400013, "Travel Diary", RARE, "book-cover", GIVES_EXP, 200, "Read it to gain %d experience.")
BREAD = prop(400014, "Trail Bread", FINE, "sliced-bread", GIVES_STAMINA, 15, "Restores %d stamina.")
ROAST = prop(400015, "Hearty Roast", RARE, "meat", GIVES_STAMINA, 50, "Restores %d stamina.")
TONIC = prop(400016, "Spark Tonic", RARE, "bottled-bolt", GIVES_ENERGY, 10, "Restores %d energy.")
DUEL_WRIT = prop(400017, "Duelling Blades", RARE, "crossed-swords", GIVES_SWORDS, 3, "Gives %d swords for challenges.")
SKILL_ELIXIR = prop(400018, "Skill Elixir", RARE, "magic-potion", GIVES_SKILL_POINTS, 200, "Gives %d skill potion.")
REED_ROD = prop(400020, "Reed Rod", FINE, "fishing-pole", ROD, 0, "Good for an hour by the water.", timeDuration=60)  # minutes
SILVER_ROD = prop(400021, "Silver Rod", EPIC, "fishing-hook", ROD, 0, "Good for a long day by the water.", timeDuration=8 * 60)
POWER_STONE = prop(400022, "Power Stone", RARE, "rune-stone", POWER_UP, 1, "The smith needs it to power up equipment.")
BOUNTY_SCROLL = prop(400023, "Bounty Scroll", RARE, "wanted-reward", BOUNTY, 1, "Opens a new bounty in the tavern.")
NAME_QUILL = prop(400024, "Naming Quill", EPIC, "quill-ink", RENAME, 0, "Lets you choose a new name.")
WISP_LANTERN = prop(400025, "Wisp Lantern", EPIC, "lantern-flame", GIVES_HERO, heroes.UNIVERSAL, "Open it and a Mimic Wisp joins you.")
REFRESH_STONE = prop(400030, "Refresh Stone", RARE, "cycle", REFRESH, 1, "Pays for a fresh offer of skills, wares or rivals.")
BLANK_SHARD = prop(400031, "Blank Shard", EPIC, "jigsaw-piece", ANY_FRAGMENT, 1, "Stands in for any hero fragment in an evolution.")
SWEEP_TICKET = prop(400102, "Sweep Ticket", FINE, "ticket", SWEEP, 1, "Wins a cleared mission again at once.")

# These three only stand for a currency in lists of rewards.
GOLD_SIGN, DIAMOND_SIGN, JADE_SIGN = (
    item(id, name, PROP, quality, icon(art.CURRENCIES[currency][0], quality, art.CURRENCIES[currency][1]), text, overlap=1)
    for id, name, quality, currency, text in [(400103, "Gold", RARE, "gold", "Good in every shop and smithy."),
                                              (400104, "Diamonds", EPIC, "diamond", "They open doors that gold cannot."),
                                              (400105, "Jade", RARE, "jade", "Left behind by heroes who retire.")])

FOODS = [prop(400040 + i, name, FINE + i, glyph, FOOD, love, "Feed it to a hero for %d love.")
         for i, (name, glyph, love) in enumerate([("Crisp Apple", "shiny-apple", 10), ("Honey Jar", "honey-jar", 30),
                                                  ("Berry Pie", "pie-slice", 100), ("Royal Cake", "stairs-cake", 300)])]

# Each combines into the next, and the last into a power stone.
ORES = [prop(400050 + i, name, COMMON + i, glyph, COMBINABLE + i, 0, "Traders pay well for it.", overlap=0,
             sellPrice=400 * 3 ** i)
        for i, (name, glyph) in enumerate([("Rough Ore", "stone-pile"), ("Bright Ore", "ore"), ("Star Ingot", "metal-bar")])]

MATERIALS = []  # found in the campaign
RESEARCH_NOTES = [material(400060 + i, name, COMMON + i, glyph, "Research turns it into hero experience.", abylityArgs2=1)
                  for i, (name, glyph) in enumerate([("Wild Herb", "herbs-bundle"), ("Owl Feather", "feather"),
                                                     ("Old Scroll", "scroll-unfurled"), ("Star Chart", "astrolabe")])]
CRYSTALS = [material(400070 + i, name, FINE + i, glyph, "Heroes need it to evolve.")
            for i, (name, glyph) in enumerate([("Dawn Crystal", "crystal-growth"), ("Noon Crystal", "crystal-cluster"),
                                               ("Dusk Crystal", "floating-crystal")])]
SIGILS = {career.number: material(400080 + career.number, f"{career.name} Sigil", RARE, glyph,
                                  f"A {career.name.lower()} needs it to evolve.")
          for career, glyph in zip(heroes.CAREERS, ["axe-sword", "pentacle", "arrow-cluster", "templar-shield", "ankh", "daggers"])}
QUICKSILVER = material(400090, "Quicksilver", EPIC, "potion-ball", "Alchemy needs it to turn one hero into another.")

# Opening any of these gives all that its drop list holds.
CHESTS = [
    prop(400001, "Bronze Chest", FINE, "chest", CHEST, drop_list(1000001, [
        drop(GOLD_POUCH), drop(CRYSTALS[0], 2), drop(GEMS[COMMON][0])]), "A few things for the road.", "bronze"),
    prop(400002, "Silver Chest", RARE, "locked-chest", CHEST, drop_list(1000002, [
        drop(GEAR[RARE][0]), drop(POWER_STONE, 5), drop(GEMS[FINE][2])]), "A knight's spare kit.", "silver"),
    prop(400003, "Golden Chest", EPIC, "open-treasure-chest", CHEST, drop_list(1000003, [
        drop(GEAR[EPIC][0]), drop(POWER_STONE, 15), drop(GEMS[RARE][3]), drop(heroes.UNIVERSAL)]), "Fit for a champion.", "gold"),
]
WELCOME_GIFT = prop(400026, "Welcome Gift", RARE, "present", GIFT, drop_list(1000004, [
    drop(GEAR[FINE][0]), drop(BREAD, 2), drop(SWEEP_TICKET, 5)]), "From the innkeeper, with best wishes.")
FEAST_HAMPER = prop(400027, "Feast Hamper", EPIC, "basket", SPECIAL_GIFT, drop_list(1000005, [
    drop(food, 4 - i) for i, food in enumerate(FOODS)]), "Treats for every hero's taste.")


# Fragments

def fragment(id, gain, name, quality, glyph, ability):
    needed = {RARE: 10, EPIC: 30, LEGENDARY: 50}[quality]
    description = f"Collect {needed} to make {name}." if ability == ITEM_FRAGMENT else f"Collect {needed} and {name} joins you."
    table("PieceCollectionConfig.json", [{
        "ID": id, "pieceType": 1 if ability == ITEM_FRAGMENT else 2, "name": f"{name} Shard", "description": description,
        "needNum": needed, "currency": GOLD_COINS, "costNum": needed * 500, "gainID": gain}])
    picture = icon(glyph, quality).over(art.glyph("jigsaw-piece", 26, "gold"), x=-22, y=22)
    return item(id, f"{name} Shard", PROP, quality, picture, description, abylityType=ability, abylityArgs=gain, overlap=1,
                sellPrice=50 * quality)


GEAR_FRAGMENTS = {quality: [fragment(400000 + id, id, NAMES[id], quality, GLYPHS[id], ITEM_FRAGMENT) for id in GEAR[quality]]
                  for quality in (EPIC, LEGENDARY)}
HERO_FRAGMENTS = {quality: [fragment(hero.fragment, hero.id, hero.name, quality, hero.glyph, HERO_FRAGMENT)
                            for hero in heroes.of_quality(quality)] for quality in (RARE, EPIC)}

# The gift for charging 198 diamonds.
drop_list(1000024, [drop(9400003), drop(GEAR[EPIC][0]), drop(POWER_STONE, 30), drop(GOLD_HOARD, 2)])
