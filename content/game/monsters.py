"""The foes of the campaign. Minions roam several dungeons; each dungeon has a boss of its own."""

from typing import NamedTuple

from content.kit import *

from .heroes import GUARDIAN, HEALER, MAGE, RANGER, ROGUE, WARRIOR, Career
from .units import HEAD_POINT, HEAD_SIZE, portrait


class Monster(NamedTuple):
    id: int
    name: str
    glyph: str
    tone: str
    career: Career  # which only shapes its attributes
    skill: str


def numbered(first_id, rows):
    return [Monster(id, *row) for id, row in enumerate(rows, first_id)]


# Six to a region, in the order of the map.
MINIONS = numbered(1141, [
    ("Meadow Slime", "slime", "green", HEALER, "Acid Splash"),
    ("Grey Wolf", "wolf-head", "grey", WARRIOR, "Thousand Cuts"),  # the skill preview shows its card
    ("Granary Rat", "rat", "brown", ROGUE, "Viper Kiss"),
    ("Goblin Scout", "goblin-head", "green", RANGER, "True Shot"),
    ("Highwayman", "bandit", "brown", ROGUE, "Heartseeker"),
    ("Bristle Boar", "boar", "orange", GUARDIAN, "Earthshaker"),

    ("Bog Toad", "frog", "green", HEALER, "Viper Kiss"),
    ("Marsh Bat", "swamp-bat", "purple", ROGUE, "Night Feast"),
    ("Lizardfolk", "lizardman", "teal", WARRIOR, "Sunder"),
    ("Rattlebones", "skeleton", "grey", WARRIOR, "Enfeeble"),
    ("Wailing Shade", "ghost", "night", MAGE, "Hush"),
    ("Reef Crab", "crab", "red", GUARDIAN, "Shield Bash"),

    ("Dune Scorpion", "scorpion", "orange", ROGUE, "Viper Kiss"),
    ("Laughing Hyena", "hyena-head", "brown", WARRIOR, "Thousand Cuts"),
    ("Tomb Scarab", "scarab-beetle", "teal", GUARDIAN, "Bulwark"),
    ("Sand Cobra", "cobra", "gold", RANGER, "Acid Splash"),
    ("Sun Cultist", "cultist", "red", MAGE, "Kindle"),
    ("Carrion Vulture", "vulture", "grey", RANGER, "Volley"),

    ("Snow Lynx", "lynx-head", "ice", ROGUE, "Mist Step"),
    ("Tusked Walrus", "walrus-head", "blue", GUARDIAN, "Tidal Blow"),
    ("Frost Raider", "viking-helmet", "ice", WARRIOR, "Reckless Swing"),
    ("Crag Harpy", "harpy", "teal", RANGER, "Volley"),
    ("Sabre Cat", "saber-toothed-cat-head", "gold", WARRIOR, "Triple Cleave"),
    ("Rime Spectre", "spectre", "blue", MAGE, "Glacial Spike"),

    ("Cinder Imp", "imp", "orange", MAGE, "Kindle"),
    ("Gargoyle", "gargoyle", "grey", GUARDIAN, "Bulwark"),
    ("Ash Hound", "hound", "red", WARRIOR, "Rupture"),
    ("Salamander", "salamander", "orange", RANGER, "Meteor"),
    ("Void Watcher", "eyestalk", "purple", MAGE, "Dark Ward"),
    ("Headsman", "executioner-hood", "night", WARRIOR, "Blood Price"),
])

BOSSES = numbered(1201, [
    ("Snagtooth", "goblin", "green", WARRIOR, "Triple Cleave"),
    ("Old Gnarl", "tree-face", "green", GUARDIAN, "Earthshaker"),
    ("Jack Hollow", "pumpkin-mask", "orange", MAGE, "Kindle"),
    ("Toll Troll", "troll", "teal", GUARDIAN, "Skull Cracker"),
    ("Silk Widow", "masked-spider", "purple", ROGUE, "Viper Kiss"),
    ("Moonhowl", "werewolf", "night", WARRIOR, "Night Feast"),

    ("Mudgut", "ogre", "brown", WARRIOR, "Reckless Swing"),
    ("Sporeling King", "mushroom-gills", "pink", HEALER, "Mending Light"),
    ("Captain Marrow", "pirate-skull", "grey", ROGUE, "Ticking Gift"),
    ("Tidelord Nerus", "triton-head", "blue", MAGE, "Tidal Blow"),
    ("Count Sanguin", "vampire-dracula", "red", ROGUE, "Night Feast"),
    ("Fen Hydra", "hydra", "green", WARRIOR, "Triple Cleave"),

    ("Dune Maw", "worm-mouth", "gold", WARRIOR, "Sunder"),
    ("One-Eyed Brom", "cyclops", "brown", GUARDIAN, "Skull Cracker"),
    ("Maze Warden", "minotaur", "red", WARRIOR, "Earthshaker"),
    ("Stonegaze", "medusa-head", "green", MAGE, "Ice Prison"),
    ("Gate Sphinx", "greek-sphinx", "gold", HEALER, "Hush"),
    ("Pharaoh Ankhet", "mummy-head", "teal", MAGE, "Withering Hex"),

    ("Whitepaw", "polar-bear", "ice", WARRIOR, "Thousand Cuts"),
    ("Great Tusker", "mammoth", "brown", GUARDIAN, "Earthshaker"),
    ("Rimeheart", "ice-golem", "ice", GUARDIAN, "Glacial Spike"),
    ("Fjord Serpent", "sea-serpent", "blue", RANGER, "Tidal Blow"),
    ("Storm Wyvern", "wyvern", "purple", RANGER, "Volley"),
    ("Jarl Hrimnir", "giant", "blue", WARRIOR, "Ice Prison"),

    ("Slag Colossus", "rock-golem", "orange", GUARDIAN, "Martyr's Thorns"),
    ("Emberlord", "ifrit", "red", MAGE, "Meteor"),
    ("Red Oni", "oni", "pink", WARRIOR, "Blood Price"),
    ("The Pale Reaper", "grim-reaper", "night", ROGUE, "Dark Ward"),
    ("The Usurper", "overlord-helm", "purple", WARRIOR, "Sunder"),
    ("Vorgath", "spiked-dragon-head", "red", MAGE, "Meteor"),
])


def monster_row(monster, quality, rating):
    head, card = f"Head_{monster.id}.png", f"Card_{monster.id}.png"
    portrait(head, card, monster.glyph, monster.tone)
    return {"ID": monster.id, "name": monster.name, "quality": quality, "rating": rating,
            "headImage": head, "cardImage": card, **HEAD_POINT}


table("MonsterConfig.json", [monster_row(monster, 1 + i // 12, ["c", "b", "a-", "a", "aa"][i // 6]) for i, monster in enumerate(MINIONS)]
      + [monster_row(monster, 3 + i // 12, ["a", "aa", "s-", "s", "ss"][i // 6]) for i, monster in enumerate(BOSSES)], key="ID")

# What a dungeon names for a mission that it does not have.
lone_picture("res/BossHead/portrait_Card_0012.png", art.icon("uncertainty", "grey", HEAD_SIZE))
