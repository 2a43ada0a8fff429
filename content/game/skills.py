"""One skill for each special type of the battle rules, with nine levels each.

`kind` is the battle's "spec_skill_type". The figures here are the ones that the descriptions promise, so the server's
battle numbers are made from them: `power` is a percentage whose meaning the text gives, and `chance` is a percentage
too. The looks join the rows of "SkillAniConfig2.json" by "ID", which is `Skill.animation`.
"""

from typing import NamedTuple

from content.kit import *

from .units import ICON_SIZE, gold_numbers, tidy

LEVELS = range(1, 10)
BACKPACK, PROFESSION, GENIUS = 1, 2, 3  # "skillType": learnt by the player, or a hero's own
OPEN_SLOT, LOCKED_SLOT = 0, 999999
NORMAL_ATTACKS = range(110001, 110005)  # cast as the first, shown as one of the others
ICONS = "res/CommonUI/CommonUI3.plist"

# When a skill fires; "%d" is its chance.
ATTACK, WHEN_HIT, FOLLOW_UP = "%d%% on attack", "%d%% when hit", "%d%% after a skill"
AFTER_DODGE, AT_START, ALWAYS = "After a dodge", "Battle start", "Always"


class Skill(NamedTuple):
    kind: int
    name: str
    glyph: str
    tone: str
    source: int
    trigger: str
    text: str
    powers: tuple = (0, 0)  # at level 1, and what each level adds
    seconds: int = 0

    def id(self, level=1):
        return (1200 + self.kind) * 100 + level

    @property
    def animation(self):
        return self.id()

    @property
    def icon(self):
        return f"skill_{self.kind}.png"

    def power(self, level):
        return self.powers[0] + self.powers[1] * (level - 1)

    def chance(self, level):
        return 24 + level if "%d" in self.trigger else 100

    def description(self, level):
        return self.text.format(power=f"{self.power(level)}%", points=self.power(level), seconds=f"{self.seconds} s")


SKILLS = {skill.kind: skill for skill in [
    Skill(1, "Second Dawn", "angel-wings", "gold", GENIUS, "On defeat", "Rises once with {power} health.", (20, 4)),
    Skill(2, "Ice Prison", "frozen-block", "ice", BACKPACK, ATTACK, "Freezes the foe. The next hit deals {power} more.", (40, 8)),
    Skill(3, "Bulwark", "magic-shield", "blue", PROFESSION, ATTACK, "Raises a shield worth {power} of full health.", (16, 2)),
    Skill(4, "Twist the Knife", "backstab", "purple", BACKPACK, FOLLOW_UP, "Deals {power} attack and renews the foe's ailments.", (80, 8)),
    Skill(5, "Purify", "holy-water", "teal", PROFESSION, FOLLOW_UP, "Washes away one ailment. Its owner resists them {power} more often.", (15, 3)),
    Skill(6, "Parry", "sword-clash", "blue", BACKPACK, FOLLOW_UP, "Turns the next blow aside."),
    Skill(7, "Blood Dance", "bat-wing", "red", GENIUS, AFTER_DODGE, "Each dodge adds {power} to life drain.", (10, 2)),
    Skill(8, "Leech Mirror", "mirror-mirror", "pink", BACKPACK, WHEN_HIT, "Takes {power} of the damage back from the foe as health.", (30, 4)),
    Skill(9, "Martyr's Thorns", "crown-of-thorns", "red", BACKPACK, WHEN_HIT, "Gives up {power} of full health to hurt the foe twice as much.", (6, 1)),
    Skill(10, "Shield Bash", "shield-bash", "blue", PROFESSION, WHEN_HIT, "Hits back for {power} attack.", (80, 8)),
    Skill(11, "Volley", "striking-arrows", "green", PROFESSION, ATTACK, "Deals {power} attack. The better the aim, the likelier a second shot.", (120, 9)),
    Skill(12, "Triple Cleave", "triple-scratches", "red", PROFESSION, ATTACK, "Strikes three times for {power} attack each.", (60, 5)),
    Skill(13, "Open Wounds", "bleeding-wound", "red", GENIUS, ALWAYS, "Every hit leaves a wound, and each wound adds {points} to all damage.", (6, 9)),
    Skill(14, "Skull Cracker", "hammer-drop", "brown", BACKPACK, ATTACK, "Deals {power} attack and stuns for {seconds}. The foe grows harder to stun.", (110, 8), 2),
    Skill(15, "Earthshaker", "earth-crack", "brown", BACKPACK, ATTACK, "Deals {power} attack and stuns for {seconds}.", (120, 9), 1),
    Skill(16, "Last Fury", "enrage", "orange", GENIUS, AT_START, "Gains {power} critical chance. Criticals grow as health falls.", (8, 2)),
    Skill(17, "Withering Hex", "cursed-star", "purple", BACKPACK, ATTACK, "Deals {power} attack and halves the foe's healing for {seconds}.", (130, 10), 5),
    Skill(18, "Heartseeker", "pierced-heart", "orange", PROFESSION, ATTACK, "A sure critical hit for {power} attack.", (115, 9)),
    Skill(19, "Reaper's Due", "reaper-scythe", "night", GENIUS, "Foe near defeat", "Fells a foe below {power} health.", (8, 1)),
    Skill(20, "Dark Ward", "evil-moon", "night", BACKPACK, ATTACK, "Deals {power} attack. For {seconds} the foe's skills cost it health.", (120, 9), 5),
    Skill(21, "Mist Step", "shadow-follower", "teal", BACKPACK, ATTACK, "Deals {power} attack and dodges more for {seconds}.", (120, 9), 4),
    Skill(22, "Meteor", "meteor-impact", "orange", PROFESSION, ATTACK, "Deals {power} attack, and more to a burning foe.", (170, 13)),
    Skill(23, "Glacial Spike", "ice-spear", "ice", PROFESSION, ATTACK, "Deals {power} attack and freezes the foe until the next hit.", (125, 10)),
    Skill(24, "Thunder's Answer", "lightning-storm", "gold", GENIUS, "After a heavy hit", "Deals {power} attack and stuns for {seconds} without fail.", (60, 7), 1),
    Skill(25, "Tidal Blow", "big-wave", "blue", BACKPACK, ATTACK, "Deals {power} attack. Fire and poison hurt its owner less.", (140, 11)),
    Skill(26, "Riposte", "fencer", "teal", BACKPACK, AFTER_DODGE, "Deals {power} attack and heals as much.", (70, 7)),
    Skill(27, "Stout Heart", "heart-plus", "green", GENIUS, ALWAYS, "Health is {power} higher.", (8, 2)),
    Skill(28, "Ticking Gift", "time-bomb", "orange", BACKPACK, "Foe has no bomb", "Strikes and plants a bomb that takes {power} of the foe's health within {seconds}.", (8, 1), 3),
    Skill(29, "Keen Edge", "sparkling-sabre", "red", GENIUS, ALWAYS, "Attack is {power} higher.", (6, 2)),
    Skill(30, "Thousand Cuts", "crossed-slashes", "red", BACKPACK, ATTACK, "Deals {power} attack. With Open Wounds it leaves five.", (140, 11)),
    Skill(31, "Iron Skin", "armor-upgrade", "grey", GENIUS, ALWAYS, "Defence is {power} higher.", (15, 4)),
    Skill(32, "Fleet Foot", "wingfoot", "teal", GENIUS, ALWAYS, "Speed is {power} higher.", (10, 3)),
    Skill(33, "Eagle Eye", "eye-target", "gold", GENIUS, ALWAYS, "Critical is {power} higher.", (30, 8)),
    Skill(34, "Viper Kiss", "snake-bite", "green", PROFESSION, ATTACK, "Deals {power} attack and adds a dose of poison.", (110, 9), 4),
    Skill(35, "Kindle", "fireball", "orange", BACKPACK, ATTACK, "Deals {power} attack and sets the foe alight.", (115, 9), 4),
    Skill(36, "Blood Price", "bloody-sword", "red", BACKPACK, ATTACK, "Pays {power} of full health to deal as much, past any defence.", (18, 2)),
    Skill(37, "True Shot", "high-shot", "green", PROFESSION, ATTACK, "Deals {power} attack and cannot be dodged.", (160, 12)),
    Skill(38, "Sanctuary", "aura", "gold", GENIUS, "At half health", "Once a battle, takes no damage for {seconds}.", seconds=2),
    Skill(39, "Hush", "silenced", "purple", BACKPACK, ATTACK, "Deals {power} attack and silences for {seconds}.", (120, 9), 3),
    Skill(40, "Crimson Thirst", "fangs", "red", GENIUS, AT_START, "Every hit heals for {power} of its damage.", (10, 2)),
    Skill(41, "Sunder", "cracked-shield", "brown", BACKPACK, ATTACK, "Halves the foe's defence for {seconds}, then deals {power} attack.", (130, 10), 4),
    Skill(42, "Reckless Swing", "axe-swing", "red", PROFESSION, ATTACK, "Costs a little health and deals {power} attack.", (200, 15)),
    Skill(43, "Acid Splash", "acid-blob", "green", BACKPACK, ATTACK, "Deals {power} attack and eats at the foe's defence for {seconds}.", (135, 10), 5),
    Skill(44, "Stolen Hour", "sands-of-time", "purple", GENIUS, "Below 70% health", "Once a battle, deals {power} attack and stops the foe for {seconds}.", (80, 9), 2),
    Skill(45, "Rupture", "ragged-wound", "pink", BACKPACK, ATTACK, "Strikes twice for {power} attack, harder for every open wound.", (70, 6)),
    Skill(46, "Mending Light", "healing", "teal", PROFESSION, WHEN_HIT, "Heals {power} of full health, up to three times a battle.", (9, 1)),
    Skill(47, "Adrenaline", "sprint", "orange", GENIUS, WHEN_HIT, "Gains {power} speed for the rest of the battle.", (12, 2)),
    Skill(48, "Enfeeble", "broken-bone", "grey", BACKPACK, ATTACK, "Deals {power} attack and saps the foe's attack for {seconds}.", (120, 9), 4),
    Skill(49, "Night Feast", "neck-bite", "pink", BACKPACK, ATTACK, "Deals {power} attack and drinks half of it as health.", (130, 10)),
    Skill(50, "Avatar", "embrassed-energy", "gold", GENIUS, AT_START, "Copies the boons that the foe casts for {seconds}.", seconds=20),
    Skill(51, "Unravel", "spiral-thrust", "purple", BACKPACK, AFTER_DODGE, "Deals {power} attack and wears down attack and defence for {seconds}.", (70, 7), 5),
]}
BY_NAME = {skill.name: skill for skill in SKILLS.values()}
PASSIVE_ATTRIBUTES = {27: "hp", 29: "ad", 31: "def", 32: "skill_speed", 33: "crit_prob"}  # raised before the battle

# Skills that work well together; each names the first three others.
COMBINATIONS = {
    "Flame": ["Kindle", "Meteor", "Ticking Gift", "Twist the Knife"],
    "Frost": ["Ice Prison", "Glacial Spike", "Heartseeker", "Reckless Swing"],
    "Wounds": ["Open Wounds", "Thousand Cuts", "Rupture", "Triple Cleave", "Volley"],
    "Evasion": ["Mist Step", "Riposte", "Unravel", "Blood Dance"],
    "Blight": ["Viper Kiss", "Withering Hex", "Acid Splash", "Dark Ward", "Enfeeble"],
    "Guard": ["Bulwark", "Shield Bash", "Parry", "Leech Mirror", "Martyr's Thorns"],
    "Blood": ["Crimson Thirst", "Night Feast", "Blood Price", "Last Fury"],
    "Control": ["Skull Cracker", "Earthshaker", "Hush", "Sunder"],
}


def potions_to_leave(level):
    return tidy(60 * level ** 2.2) if level < LEVELS[-1] else 0


def series(skill):
    for title, names in COMBINATIONS.items():
        if skill.name in names:
            others = [BY_NAME[name].id() for name in names if name != skill.name]
            return {"skillSeriesText": title, **{f"matchOtherSkill{i}": others[i - 1] for i in (1, 2, 3)}}
    return {"skillSeriesText": "All-round", "seriesLabel": "Goes well with any other skill."}


def skill_row(skill, level):
    return {
        "ID": skill.id(level), "aniID": skill.animation, "name": skill.name, "level": level, "iconImage": skill.icon,
        "description": skill.description(level), "colorJson": gold_numbers(skill.description(level)),
        "skillLaunch": skill.trigger % skill.chance(level) if "%d" in skill.trigger else skill.trigger,
        "skillDelayTime": f"{skill.seconds} s" if skill.seconds else "Lasting" if skill.trigger in (ALWAYS, AT_START) else "Instant",
        "nextSkillID": skill.id(level + 1) if level < LEVELS[-1] else 0,
        "upNeedExp": potions_to_leave(level), "totalCostExp": sum(map(potions_to_leave, range(1, level))),
        "skillType": skill.source, "c_specType": skill.kind, **series(skill),
    }


table("SkillConfig.json", [{"ID": attack, "aniID": attack, "name": "Attack", "level": 1, "iconImage": "skill_0.png",
                            "description": "A plain blow."} for attack in NORMAL_ATTACKS], key="ID")
table("SkillConfig.json", [skill_row(skill, level) for skill in SKILLS.values() for level in LEVELS], key="ID")
table("SkillShowUIConfig.json", [{"skillSpeType": kind, "desText": skill.description(1)} for kind, skill in SKILLS.items()])
table("SkillAniConfig2.json", [{"ID": id} for id in [*NORMAL_ATTACKS, *(s.animation for s in SKILLS.values())]], key="ID")
table("SkillBuffConfig.json", [{"ID": 0}], key="ID")  # what an animation without a buff names

sheet(ICONS, {"skill_0.png": art.icon("broadsword", "grey", ICON_SIZE)})
sheet(ICONS, {skill.icon: art.icon(skill.glyph, skill.tone, ICON_SIZE) for skill in SKILLS.values()})
