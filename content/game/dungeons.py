"""The campaign: five regions of six dungeons, each with six missions at three difficulties.

Stories and scripted battles join a mission through `amend`. The server's side of each mission is in "Missions.json".
"""

from typing import NamedTuple

from content.kit import *

from . import heroes, items, skills
from .items import drop, drop_list
from .monsters import BOSSES, MINIONS
from .player import MISSION_STAMINA, exp_to_leave
from .units import COMMON, EPIC, FINE, LEGENDARY, RARE, TOP_LEVEL, tidy

MISSIONS_EACH, DUNGEONS_IN_REGION = 6, 6
NORMAL, HARD, HEROIC = DIFFICULTIES = (1, 2, 3)
PLAIN, LEADER, BOSS = 0, 1, 2  # a mission's "type"


class Dungeon(NamedTuple):
    number: int
    name: str
    theme: str  # of its tile on the map; the game picks the scenery inside by the dungeon's number
    story: str

    @property
    def region(self):
        return (self.number - 1) // DUNGEONS_IN_REGION

    @property
    def boss(self):
        return BOSSES[self.number - 1]


DUNGEONS = [Dungeon(number, *row) for number, row in enumerate([
    ("Goblin Burrow", "cave", "So this is where the turnips went."),
    ("Whisper Marsh", "lagoon", "The trees have started to answer back."),
    ("Lantern Hollow", "cave", "Somebody carved those grins. From inside."),
    ("Troll Ferry", "beach", "The fare has gone up to an arm and a leg."),
    ("Weavers' Lane", "town", "Mind the threads. They are listening."),
    ("Howling Hall", "hall", "The moon is full, and so is the den."),
    ("Ogre Wood", "forest", "Every path here ends at a cooking pot."),
    ("Toadstool Inn", "tavern", "Pretty lights, poisonous hosts."),
    ("Wreckers' Keep", "chapel", "The crew drowned, but never retired."),
    ("Rain Temple", "jungle", "The flood keeps the old rites."),
    ("Bloodfire Peak", "volcano", "The count would love to have you for dinner."),
    ("Fenwick Town", "dusk", "Count the heads. Then count again."),
    ("Last Oasis", "jungle", "Tread softly. Something hears you."),
    ("One-Eyed Inn", "tavern", "The landlord keeps an eye on every guest."),
    ("Deep Labyrinth", "cave", "Left, left, right, and run."),
    ("Statue Marsh", "lagoon", "Such lifelike work. Look away."),
    ("Riddle Graves", "swamp", "A wrong answer is a last answer."),
    ("Ankhet's Tomb", "desert", "The king has slept long enough."),
    ("Frost Palace", "palace", "Fresh tracks, each as wide as a shield."),
    ("Tusker Tundra", "snow", "That hill was not there yesterday."),
    ("Frozen Mere", "lake", "The ice has a heartbeat."),
    ("Dry Fjord", "desert", "The sea has left. The serpent stayed."),
    ("Thunder Peak", "snow", "The storm has wings."),
    ("Giants' Barrow", "night", "Winter itself lies buried here."),
    ("Cinder Wood", "forest", "Something heavy is felling the pines."),
    ("Boiling Fen", "lagoon", "Even the shadows are scalded."),
    ("Demon Gate", "swamp", "It was built to keep something in."),
    ("Last Orders", "forge", "Every chair is taken. Nobody is drinking."),
    ("Stolen Throne", "palace", "The crown is almost in reach."),
    ("Dragon's Hoard", "volcano", "The old road ends here."),
], 1)]


class Mission(NamedTuple):
    dungeon: Dungeon
    index: int
    difficulty: int

    @property
    def id(self):
        return mission_id(self.dungeon.number, self.index, self.difficulty)

    @property
    def step(self):
        """Its place along the whole road, from 0."""
        return (self.dungeon.number - 1) * MISSIONS_EACH + self.index - 1

    @property
    def level(self):
        """Of its foes, and about that of a player who gets here."""
        return min(TOP_LEVEL, 1 + self.step // 2 + 4 * (self.difficulty - 1))

    @property
    def kind(self):
        return {MISSIONS_EACH: BOSS, MISSIONS_EACH // 2: LEADER}.get(self.index, PLAIN)

    @property
    def foes(self):
        """In the order in which they fight; the mission is named after the last. The party grows with the player's."""
        locals_ = MINIONS[self.dungeon.region * 6:][:6]
        count = 1 if self.step < 3 else 2 if self.step < 18 else 3
        minions = [locals_[(self.index + self.dungeon.number - 2 - back) % 6] for back in reversed(range(count))]
        return minions[1:] + [self.dungeon.boss] if self.kind == BOSS else minions


def mission_id(dungeon, index, difficulty=NORMAL):
    return dungeon * 1000 + index * 10 + difficulty


MISSIONS = [Mission(dungeon, index, difficulty) for dungeon in DUNGEONS for index in range(1, MISSIONS_EACH + 1)
            for difficulty in DIFFICULTIES]
_amendments = {}


def amend(id, **fields):
    """Adds fields to a mission's row, such as before_battle=, after_battle= or battlejson=."""
    _amendments.setdefault(id, {}).update(fields)


# Drops

def nth(choices, number):
    return choices[number % len(choices)]


def item_drops(mission):
    """A material, and something that gets better with the difficulty."""
    region, number, step = mission.dungeon.region, mission.dungeon.number, mission.step
    material = [items.RESEARCH_NOTES[min(3, (number - 1) // 4)], items.CRYSTALS[min(2, (number - 1) // 10)],
                nth(list(items.SIGILS.values()), number + mission.difficulty),
                nth(items.RESEARCH_NOTES[:1 + min(3, number // 4)], number + mission.difficulty),
                items.POWER_STONE if mission.difficulty == NORMAL else items.QUICKSILVER,
                nth(items.CRYSTALS[:1 + min(2, number // 10)], number + mission.difficulty)][mission.index - 1]
    prizes = {
        NORMAL: items.GEAR[COMMON if number <= 2 else FINE if number <= 8 else RARE],
        HARD: items.GEMS[COMMON + region // 2] + [items.FOODS[min(3, region)], items.ORES[region // 2]],
        HEROIC: items.HERO_FRAGMENTS[RARE] if region == 0 else
        items.HERO_FRAGMENTS[EPIC] + items.GEAR_FRAGMENTS[EPIC if region < 3 else LEGENDARY],
    }
    return [material, nth(prizes[mission.difficulty], step)]


def hero_drops(mission):
    if mission.kind == PLAIN:
        return []
    quality = min(mission.difficulty, RARE if mission.kind == BOSS else FINE)
    return [nth(heroes.of_quality(quality), mission.dungeon.number - 1 + (3 if mission.kind == BOSS else 0)).id]


# Gifts of a first win. The first scroll opens the tavern, and the first gem the gem workshop.
GIFTS = {mission_id(2, 2): [items.BREAD], mission_id(3, 3): [items.BOUNTY_SCROLL], mission_id(4, 3): [items.GEMS[COMMON][0]]}


def first_win(mission):
    diamonds = {"diamond": 10 * mission.kind * mission.difficulty} if mission.kind != PLAIN else {}
    tickets = [items.SWEEP_TICKET] * (mission.difficulty == HEROIC)
    return diamonds | {"items": GIFTS.get(mission.id, []) + tickets}


def star_chests(dungeon):
    number, region = dungeon.number, dungeon.region
    gear = items.GEAR[FINE if number <= 2 else RARE if region < 2 else EPIC]
    contents = [[drop(items.GOLD_POUCH, number), drop(nth(gear, number - 1)), drop(items.SWEEP_TICKET, 3)],
                [drop(items.POWER_STONE, 4 + number), drop(items.SKILL_ELIXIR, 1 + region), drop(items.REFRESH_STONE, 2)],
                [drop(items.DIAMOND_PURSE), drop(nth(items.HERO_FRAGMENTS[EPIC], number), 5), drop(items.BLANK_SHARD, 2)]]
    return {f"box{box}": drop_list(2000000 + number * 10 + box, drops) for box, drops in enumerate(contents, 1)}


def first_source(id, drops_of):
    return next((mission.id for mission in MISSIONS if id in drops_of(mission)), 0)


# The tables

def fighter(monster, level, might, skilled=True, stamina=1):
    """A monster as the server's battles take it (sandbox/battle/Teams.h). A might of 1 is a rare hero's.
    Stamina trades attack for health, which makes the fight longer but no harder."""
    leaning = dict(monster.career.leaning)
    leaning.update(hp=leaning.get("hp", 1) * stamina, ad=leaning.get("ad", 1) / stamina)
    base, growth = heroes.attributes_of(might, leaning)
    return {"id": monster.id, "level": level,
            "attributes": {name: round(value + growth.get(name, 0) * (level - 1)) for name, value in base.items()},
            "skills": [skills.BY_NAME[monster.skill].id(min(skills.LEVELS[-1], 1 + level // 12))] if skilled else []}


def foe(mission, monster):
    """Foes start far weaker than a hero, and gain on it as evolutions and equipment add up."""
    is_chief = monster == mission.foes[-1] and mission.kind != PLAIN
    might = (0.36 + 0.008 * mission.step) * (1 + 0.25 * (mission.difficulty - 1)) * (1 + 0.25 * mission.kind * is_chief)
    stamina = {1: 3, 2: 1.7, 3: 1}[len(mission.foes)]  # a small party would fall before any skill is seen
    return fighter(monster, mission.level, might, skilled=is_chief or mission.dungeon.number > 1, stamina=stamina)


def mission_row(mission):
    return {"id": mission.id, "nickName": mission.foes[-1].name, "picName": mission.foes[-1].id, "type": mission.kind,
            "parent": mission.dungeon.number, "index": mission.index, "degree": mission.difficulty,
            "staminaCost": MISSION_STAMINA, "droplist": item_drops(mission), "dropMonsterList": hero_drops(mission),
            **_amendments.get(mission.id, {})}


def stage_row(dungeon):
    title = f"dungeonName{dungeon.number}.png"
    sheet("res/Module/MissionSelect/MissionSelect1.plist", {title: art.title(dungeon.name, 34, fit=280)})
    return {"id": dungeon.number, "nickName": dungeon.name, "instanceName": dungeon.name, "descrip": dungeon.story,
            "picName": title, "missionnum": MISSIONS_EACH, **star_chests(dungeon)}


STAGES = [stage_row(dungeon) for dungeon in DUNGEONS]


@late
def world_map(game):
    table("worldMapToJson.json", {"stage": STAGES, "mission": [mission_row(mission) for mission in MISSIONS]})


# Two missions make a level at first, and about a dozen near the end.
server_data("Missions.json", {mission.id: {
    "exp": round(exp_to_leave(mission.level) / (1.7 + mission.level / 9)), "gold": tidy(150 + 40 * mission.level),
    "exp_potion": tidy(30 + 15 * mission.level + mission.level ** 2), "skill_potion": 8 + 2 * mission.level,
    "first_win": first_win(mission), "foes": [foe(mission, monster) for monster in mission.foes],
} for mission in MISSIONS})

table("EquipConfig.json", [{"ID": id, "abylityArgs": first_source(id, item_drops)} for id in items.MATERIALS], key="ID")
table("HeroConfig.json", [{"id": hero.id, "collectionMissionID": first_source(hero.id, hero_drops)} for hero in heroes.HEROES], key="id")
