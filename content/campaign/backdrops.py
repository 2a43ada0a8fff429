"""The scenery behind a dungeon's missions. The game chooses one by the dungeon's number; battles use the same."""

from content.kit import *

BACKDROPS = {"cave": "cave", "jungleWater": "lagoon", "beach": "beach", "town": "town", "inner": "hall", "forest": "forest",
             "tavern": "tavern", "jungle": "jungle", "magma": "volcano", "graveyard": "swamp", "desert": "desert",
             "snowPalace": "palace", "snow": "snow"}

WIDTH, HEIGHT = 900, 1136  # it pans as the player goes along the missions
SCENE_HEIGHT = 736  # the screen's panel covers the rest


def panorama(theme):
    foot = svg.linear((0.92, OUTLINE, 0), (1, OUTLINE, 1))
    return Picture(WIDTH, HEIGHT, svg.rect(0, 0, WIDTH, HEIGHT, fill=OUTLINE)
                   + scenery.scene(theme, 3, (WIDTH, SCENE_HEIGHT)).clipped_at(0, 0)
                   + svg.rect(0, 0, WIDTH, SCENE_HEIGHT + 1, fill=foot))


for _name, _theme in BACKDROPS.items():
    picture(f"res/Module/MissionSelect/Background/MissionSelect_{_name}.jpg", panorama(_theme))
