"""The eight rescues. The first time that the player takes on one of these missions, its foe is far too strong; when
the player's hero falls a legend rides in, and the rest of the battle is played from a script.

The server's side of them is in "ScriptedBattles.json".
"""

from content.game import dungeons, heroes
from content.game.skills import BY_NAME, LEVELS, NORMAL_ATTACKS, SKILLS
from content.kit import *

FOLDER = "res/Config/CustomizationBattleConfig/"
MISSION_INDEX = 4  # in each of the first eight dungeons
CHAMPION, FOE = 1, 3  # places
CHAMPION_LEVEL = 100  # which keeps the champion out of the intro
CHAMPION_HP, FOE_HP = 60_000, 200_000
CRIT, KILL, BATTLE_OVER = 0x4, 0x400, 21

# Skills that wait for the player's finger, with the damage of each. The game shows ten shots of 5186 for the volley.
STAB, WHIRL, VOLLEY, PUNCH = (SKILLS[kind] for kind in (18, 45, 37, 15))
DAMAGE = {STAB: 61_440, WHIRL: 66_180, VOLLEY: 51_860, PUNCH: 88_888}

RESCUES = [
    ("Brenna", "Stand back. This one is mine!", [STAB, PUNCH]),
    ("Lyra", "I never miss twice.", [VOLLEY, STAB]),
    ("King Durgan", "I have lifted heavier hills!", [WHIRL, PUNCH]),
    ("Vesper", "You saw nothing.", [STAB, WHIRL]),
    ("Skarn", "I saw that from the clouds.", [WHIRL, VOLLEY]),
    ("Takeshi", "One breath. One cut.", [WHIRL, STAB]),
    ("Carmine", "May I have this dance?", [STAB, VOLLEY]),
    ("Sir Aldous", "An oath is an oath!", [PUNCH, VOLLEY, PUNCH]),
]


class Script:
    """Writes steps in the form that the battle screen records, and keeps count of the two fighters' health."""

    def __init__(self):
        self.hp = {CHAMPION: CHAMPION_HP, FOE: FOE_HP}
        self.steps = []

    def add(self, place, skill=0, harms=(), change=-1, won=False):
        self.steps.append({"delayTime": 0.3, "attackPlace": place, "attackType": 0, "skillID": skill, "attackArray": list(harms),
                           "changeHeroPlace": change, "isChangeHero": False, "isWin": won})

    def harm(self, place, amount, status=0):
        return {"place": place, "harmValue": amount, "playerHp": self.hp[place], "status": status if self.hp[place] else status | KILL,
                "attachSkillID": 0, "suck_hp": 0, "buffEffectArray": []}

    def strike(self, place, skill, amount, status=0):
        target = FOE if place == CHAMPION else CHAMPION
        self.hp[target] = max(0, self.hp[target] - amount)
        self.add(place, skill, [self.harm(target, amount, status)])


def script(great_skills):
    _, plain, heavy, critical = NORMAL_ATTACKS
    fight = Script()
    # Whatever the player's hero has done to the foe, the script begins from full health.
    fight.add(FOE, BY_NAME["Mending Light"].id(), [fight.harm(FOE, -9_999)])
    for round_, skill in enumerate(great_skills):
        fight.strike(FOE, heavy, 7_240 + 913 * round_)
        is_last = round_ == len(great_skills) - 1
        if is_last and fight.hp[FOE] > DAMAGE[skill]:
            fight.strike(CHAMPION, critical, fight.hp[FOE] - DAMAGE[skill] + 1_207, CRIT)
        fight.strike(CHAMPION, skill.id(LEVELS[-1]), DAMAGE[skill])
        if not is_last:  # the bar does not follow a volley or a punch until the next blow
            fight.strike(CHAMPION, plain, 12_350 + 777 * round_)
    fight.add(FOE, change=BATTLE_OVER, won=True)
    return {"oneAttack": fight.steps}


def champion(name, great_skills):
    epic = next(hero for hero in heroes.HEROES if hero.name == name)
    return {"id": epic.id + heroes.LEGEND_OFFSET, "human": True, "level": CHAMPION_LEVEL,
            "attributes": {"hp": CHAMPION_HP, "ad": 12_000}, "skills": [skill.id(LEVELS[-1]) for skill in dict.fromkeys(great_skills)]}


for number, (name, cry, great_skills) in enumerate(RESCUES, 1):
    mission = dungeons.Mission(dungeons.DUNGEONS[number - 1], MISSION_INDEX, dungeons.NORMAL)
    file_name, words = f"rescue_battle{number}.json", f"RescueCry{number}"  # the game reads the number from the 14th character
    table(FOLDER + file_name, script(great_skills))
    lone_picture(f"res/Scenes/BattleScene/customization/{words}.png", art.band((640, 100)).over(art.title(cry, 44, fit=590)))
    dungeons.amend(mission.id, simulate=number, battlejson=file_name, coefficient=words)
    server_data("ScriptedBattles.json", {mission.id: {
        "champion": champion(name, great_skills),
        "foe": {"id": mission.foes[-1].id, "level": 99, "attributes": {"hp": FOE_HP, "hit_target": 9_000, "crit_prop": 15_000}},
    }})

# The story battle that the battle module can start by itself; nothing in the game asks for it yet.
table("res/Config/CustomizationBattleConfig_juqing_no1.json", script(RESCUES[0][2]))
