"""The scenery behind a dungeon's missions. The game chooses one by the dungeon's number; battles use the same."""

from content.kit import *

BACKDROPS = {"cave": "cave", "jungleWater": "lagoon", "beach": "beach", "town": "town", "inner": "hall", "forest": "forest",
             "tavern": "tavern", "jungle": "jungle", "magma": "volcano", "graveyard": "swamp", "desert": "desert",
             "snowPalace": "palace", "snow": "snow"}

WIDTH, HEIGHT = 900, 1136  # it pans as the player goes along the missions
SCENE_BOTTOM, SCENE_HEIGHT = 380, 680  # the part that the screen's panels leave in view


def panorama(theme):
    top = HEIGHT - SCENE_BOTTOM - SCENE_HEIGHT
    edges = svg.linear((0, OUTLINE, 1), (0.14, OUTLINE, 0), (0.92, OUTLINE, 0), (1, OUTLINE, 1))
    return Picture(WIDTH, HEIGHT, svg.rect(0, 0, WIDTH, HEIGHT, fill=OUTLINE)
                   + scenery.scene(theme, 3, (WIDTH, SCENE_HEIGHT)).clipped_at(0, top)
                   + svg.rect(0, top - 1, WIDTH, SCENE_HEIGHT + 2, fill=edges))


for _name, _theme in BACKDROPS.items():
    picture(f"res/Module/MissionSelect/Background/MissionSelect_{_name}.jpg", panorama(_theme))
