"""When each feature opens, and the card that announces it."""

from typing import NamedTuple

from content.kit import *

LEVEL, GUIDE, LEVEL_OR_VIP = 1, 3, 4  # what a rule's number means
CHURCH_MARK, GEM_MARK, TAVERN_MARK = 1, 2, 53  # guides that the game marks as finished when their moment comes
LINE_UP_GUIDE = 60


def visit_mark(feature):
    """The guide id that the first visit to a feature marks as finished."""
    return 100 + feature


def signpost(feature):
    """The id of the short guide that says where a new feature is."""
    return 200 + feature


class Rule(NamedTuple):
    name: str
    glyph: str
    at: int  # a level, or a guide
    text: str = ""  # of the card; without one the feature opens silently
    locked: str = ""
    condition: int = LEVEL
    lit: bool = True  # its buttons are marked until the first visit
    then: int = 0  # the guide that follows the card


RULES = {
    24: Rule("Second Hero", "two-shadows", 3, "A second hero can now fight at your side.", lit=False, then=LINE_UP_GUIDE,
             locked="The second place in the line-up opens at level 3."),
    25: Rule("Double Speed", "fast-forward-button", 2, lit=False, locked="Double speed opens at level 2."),
    3: Rule("Research", "round-bottom-flask", 4, "Brew experience from your finds and level up your heroes.", then=signpost(3)),
    1: Rule("Skills", "spell-book", 5, "Choose the skills that your heroes take into battle.", then=signpost(1),
            locked="Skills open at level 5."),
    5: Rule("Smithy", "anvil-impact", 6, "Upgrade your heroes' equipment at the forge.", then=signpost(5),
            locked="Equipment upgrades open at level 6."),
    4: Rule("Evolution", "upgrade", 7, "Evolve a hero to raise the highest level they can reach."),
    7: Rule("Arena", "crossed-swords", 8, "Duel other players for rank, prestige and daily prizes.",
            locked="The Arena opens at level 8."),
    9: Rule("Mystery Shop", "hooded-figure", 9, "A travelling merchant has rare heroes for sale.",
            locked="The Mystery Shop opens at level 9."),
    10: Rule("Jade", "emerald", 9, "Turn spare heroes into jade for the Mystery Shop.",
             locked="Heroes can be turned into jade from level 9."),
    21: Rule("Third Hero", "three-friends", 10, "Your line-up has room for a third hero.", lit=False,
             locked="The third place in the line-up opens at level 10."),
    11: Rule("Fishing", "fishing-pole", 11, "Take a seat by the lake. The fish bite even while you are away."),
    13: Rule("Feeding", "meat", 11, "Feed your catch to a hero to win their love."),
    27: Rule("Guilds", "vertical-banner", 12, "Join a guild and grow stronger together.", locked="Guilds open at level 12."),
    18: Rule("Duel Grounds", "sword-clash", 13, "A new challenge waits on the adventure map.",
             locked="This challenge opens at level 13."),
    17: Rule("Power-up", "sparkling-sabre", 14, "Power stones now make your equipment stronger still."),
    23: Rule("Mystery Goods", "locked-chest", 15, "The travelling merchant now sells rare goods too.",
             locked="Mystery goods go on sale at level 15."),
    28: Rule("Found a Guild", "castle", 15, lit=False, locked="You can found a guild from level 15."),
    20: Rule("Mole Rush", "mole", 16, "Moles are raiding the garden. Look on the adventure map!",
             locked="This challenge opens at level 16.", then=55),
    14: Rule("Hero Links", "linked-rings", 18, "Link resting heroes to your fighters to lend them strength.",
             locked="Hero links open at level 18."),
    19: Rule("Skill Refresh", "cycle", 20, "Refresh stones now give your skills new powers."),
    22: Rule("Alchemy", "cauldron", 25, "Transmute a hero into another of the same rank."),
    26: Rule("Triple Speed", "speedometer", 30, "Battles can now run at triple speed.", condition=LEVEL_OR_VIP, lit=False,
             locked="Triple speed opens at level 30, or at VIP 2."),
    6: Rule("Tavern", "beer-stein", TAVERN_MARK, "Meet other players, take bounties and brawl for glory.", condition=GUIDE,
            locked="The Tavern opens when you find your first bounty scroll."),
    # Every starting hero is purple, so a card for the church would come in the middle of the introduction.
    15: Rule("Church", "church", CHURCH_MARK, condition=GUIDE,
             locked="The Church opens when your first purple hero joins you."),
    16: Rule("Gem Workshop", "gems", GEM_MARK, "Set gems into your equipment, and combine them.", condition=GUIDE,
             locked="The Gem Workshop opens when you find your first gem."),
}
ANNOUNCED = {feature: rule for feature, rule in RULES.items() if rule.text}


def row_of(feature, rule):
    card = {"unlockText1": rule.text, "unlockIcon": f"FunctionUnlock_icon{feature}.png",
            "unlockTitle": f"FunctionUnlock_title{feature}.png"} if rule.text else {"noAlert": 1}
    return card | {"ID": feature, "conditionType": rule.condition, "para1": rule.at, "unlockToGuideID": rule.then,
                   "showPerformanceID": visit_mark(feature) if rule.lit else 0,
                   "lockedAlert": rule.locked or f"{rule.name} opens at level {rule.at}."}


table("FunctionUnlockConfig.json", [row_of(*entry) for entry in RULES.items()], key="ID")

sheet("res/Module/FunctionUnlockPopUI/FunctionUnlockPopUI0.plist",
      {f"FunctionUnlock_icon{feature}.png": art.medal(rule.glyph, size=168, tone="purple") for feature, rule in ANNOUNCED.items()}
      | {f"FunctionUnlock_title{feature}.png": art.title(rule.name, 44) for feature, rule in ANNOUNCED.items()})

layout("res/Module/FunctionUnlockPopUI/FunctionUnlockPopUI.ExportJson",
    panel("mainBack",
        decor(art.rays(390, "gold").faded(0.8), y=72),
        decor(art.ribbon("Unlocked!", (400, 80)), top=-36),
        image("icon", y=72),
        image("titleImage", y=-58),
        paragraph("textArea", pt=24, w=420, h=70, y=-128, align="center", valign="center"),
        caption("Tap to continue", pt=20, color=MUTED, bottom=24),
        size=(500, 480)))


# Effects. The general one sits on a button's corner. The others are laid over the middle of the screen, so each
# carries the place of the entry that it lights.

ENTRY_SIZE = (584, 176)
RESEARCH_ENTRIES, SMITHY_ENTRIES = (210, 0, -222), (110, -110)  # above the middle of the screen


def entry_light(name, y=0, size=ENTRY_SIZE):
    light = fx.blink(art.highlight((size[0] + 14, size[1] + 12), radius=18)) + fx.border("gold", size)
    return movement(name, 2.4, light.at(0, y), loop=True)


def banner_light(name, y):
    light = fx.sparkle("gold", (420, 180), 12) + fx.pulse(art.tag("NEW", size=(84, 38))).at(-230, 80)
    return movement(name, 2.4, light.at(0, y), loop=True)


animation("res/Animation/UnlockEffect/UnlockNewTaskInGeneral_Texiao.ExportJson",
    movement("Animation1", 1.2, fx.glow("gold", 96), fx.pulse(art.tag("NEW"), 0.18), fx.sparkle("gold", 64, 3), loop=True))

# The hubs shift three of the effects a little, which is taken back here.
animation("res/Animation/UnlockEffect/UnlockNewFunction_Texiao.ExportJson",
    entry_light("jinyanyaoshui", RESEARCH_ENTRIES[0]),
    entry_light("shishijinghua", RESEARCH_ENTRIES[1] - 15),
    entry_light("xianzhezhishi", RESEARCH_ENTRIES[2]),
    entry_light("tiejiangpu", SMITHY_ENTRIES[0] - 6),
    entry_light("baoshizuofang", SMITHY_ENTRIES[1] + 10),
    banner_light("jinengzhangbazhan", -110),
    banner_light("heichengxiaobingdenixi", 190))
