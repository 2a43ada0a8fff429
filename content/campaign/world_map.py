"""The adventure screen: the mosaic of dungeons, the banners of the other modes, and the star ranking."""

from content.game.dungeons import DUNGEONS
from content.kit import *

FOLDER = "res/Module/WorldMap"
BAR_HEIGHT = 150
TALL_BAR_HEIGHT = 166

# Tiles. The sizes and their order are those of InstanceItem and InstancePage. A picture has the height of tall
# screens, and short ones cut its top off.

SHAPES = [(160, 405, 485), (225, 220, 260), (235, 220, 260), (460, 185, 225), (295, 385, 465), (325, 385, 465)]
ARRANGEMENTS = [(0, 1, 2, 3, 4, 5), (5, 4, 2, 1, 3, 0), (0, 3, 1, 2, 4, 5)]
TILE_SHAPES = [shape for arrangement in (2, 0, 1, 2, 1) for shape in ARRANGEMENTS[arrangement]]


def looming(glyph, size, tone):
    """A figure in its own light."""
    light, mid, dark = palette.tone(tone)
    half = size / 2
    body = svg.linear(mix(light, WHITE, 0.5), light, mix(light, mid, 0.6))
    figure = Picture(size, size, svg.glyph(glyph, half, half, size * 0.92, dark, stroke=dark, stroke_width=3600 / size)
                     + svg.glyph(glyph, half, half, size * 0.92, body))
    return art.glow(size * 1.9, tone, 0.75).over(figure)


def shade(width, height):
    """Darkens the foot of a picture, for what is written there."""
    return Picture(width, height, svg.rect(0, 0, width, height, fill=svg.linear((0.55, OUTLINE, 0), (1, OUTLINE, 0.85))))


def numeral(number):
    return art.disc(38).over(art.words(str(number), 20, "gold", "heavy"))


def tile(dungeon):
    width, seen, height = SHAPES[TILE_SHAPES[dungeon.number - 1]]
    result = scenery.scene(dungeon.theme, dungeon.number, (width * 2, height * 2)).resized(width, height)

    def put(part, x, y):
        nonlocal result
        result = result.over(part, x - width / 2, y - height / 2)

    def boss(size):
        return looming(dungeon.boss.glyph, size, dungeon.boss.tone)

    if width > seen * 2:  # a banner
        put(boss(140), 100, 88)
        put(shade(width, height).faded(0.6), width / 2, height / 2)
        put(art.band((340, 48), opacity=0.55), 316, 112)
        put(art.title(dungeon.name, 34, fit=260), 316, 112)
        put(numeral(dungeon.number), 28, seen - 28)
    elif width * 2 < seen:  # a column, with the stars down its right side
        put(boss(128), width / 2, 226)
        put(shade(width, height), width / 2, height / 2)
        put(art.title(dungeon.name.replace(" ", "\n"), 28, fit=width - 8), width / 2, seen - 62)
        put(numeral(dungeon.number), 30, 32)
    else:
        large = seen > 300
        put(boss(200 if large else 104), width / 2, 190 if large else 112)
        put(shade(width, height), width / 2, height / 2)
        put(art.band((width + 60, 44 if large else 34), opacity=0.55), width / 2, seen - (48 if large else 34))
        put(art.title(dungeon.name, 34 if large else 26, fit=width - 16), width / 2, seen - (48 if large else 34))
        put(numeral(dungeon.number), 27 if width != 235 else width - 27, 35 if width != 235 else 80)
    return result


for _dungeon in DUNGEONS:
    picture(f"{FOLDER}/instanceImg/worldmap_instance_{_dungeon.number}.png", tile(_dungeon))


def tile_frame():
    """It lies 10 points outside a tile, which shows only its inner part. Behind a page it is the ground."""
    return Picture(80, 80, svg.rect(6, 6, 68, 68, 18, stroke=OUTLINE, stroke_width=14)
                   + svg.rect(0, 0, 80, 80, stroke=OUTLINE, stroke_width=26)
                   + svg.rect(13.5, 13.5, 53, 53, 10, stroke=svg.linear("#f6d478", "#c08a30"), stroke_width=2.5)).nine_patch(28)


def star_counter():
    """The plate behind "won / possible". Its middle, the slash, is not the middle of what it holds."""
    return art.blank((170, 36)).over(art.rounded((152, 34), OUTLINE, 17, 0.8, edge="#6f69ac"), x=6) \
        .over(art.words("/", 22, MUTED), x=8)


# Banners. Each is cut on a slant, so what matters keeps to the middle.

def banner(theme, glyph, tone, title, note, mirrored=False):
    side, y = (-1, -16) if mirrored else (1, 20)
    scene = scenery.scene(theme, 5, (1280, 640), dim=0.1).resized(640, 320)
    slant = "M0 81L640 1M0 303.5H640" if mirrored else "M0 320L640 240M0 17.5H640"
    edge = Picture(640, 320, svg.path(slant, stroke=OUTLINE, stroke_width=14) + svg.path(slant, stroke="#e0b050", stroke_width=5))
    return (scene.over(looming(glyph, 180, tone), x=190 * side, y=y + 16 * side)
            .over(art.band((480, 120), opacity=0.6), x=-110 * side, y=y)
            .over(art.title(title, 46, fit=380), x=-110 * side, y=y + 18)
            .over(art.words(note, 22, fit=380), x=-110 * side, y=y - 30).over(edge))


sheet(f"{FOLDER}/WorldMap0.plist", {
    "worldmap_instance_9window.png": tile_frame(),
    "worldmap_showsplitsplash.png": star_counter(),
    "worldmap_activityinstance_vs.png": banner("arena", "sword-clash", "orange", "Duel Grounds", "Face your equals for skill potion"),
    "worldmap_activityinstance_rushsolider.png": banner("meadow", "mole", "brown", "Mole Rush", "Quick fingers save the garden", True),
    "worldmap_activityinstance_1.png": banner("night", "stone-tower", "night", "The Far Tower", "Its door is still sealed"),
    "worldmap_activityinstance_none.png": banner("stars", "compass", "night", "Uncharted", "Here the map ends", True),
})
bitmap_font(f"{FOLDER}/worldmap_starnum.fnt", 22, "ivory")

animation("res/Animation/World/TheReplicaArrow_FubenJiantou.ExportJson",
    movement("Animation1", 1, fx.bob(art.glow(70, "gold", 0.4).over(art.triangle(34, "down")), 6).at(0, -40), loop=True))

layout(f"{FOLDER}/WorldMap_8.ExportJson",
    box("Panel_3284"),
    image("topBar", art.solid(8, palette.PANEL_BOTTOM),
        decor(Picture(8, 64, svg.rect(-2, 0, 12, 64, fill=svg.linear(palette.PANEL_TOP, palette.PANEL_BOTTOM))), fill=0),
        decor(art.solid(8, "#e0b050"), left=0, right=0, bottom=0, h=3),
        decor(art.title("Adventure", 42), bottom=82),
        back_button("closeBtn", left=14, bottom=78),
        tabs({"normalInstance": "Dungeons", "activityInstance": "Challenges", "ranklistInstance": "Ranking"},
             each=(198, 58), bottom=12),
        left=0, right=0, top=0, h=BAR_HEIGHT, touchable=True, tall=dict(h=TALL_BAR_HEIGHT)))

layout(f"{FOLDER}/WorldMap_7.ExportJson", box("content", background=OUTLINE), size=(640, 810), tall=dict(size=(640, 970)))
layout(f"{FOLDER}/WorldMap_7_0.ExportJson", box("content", background=OUTLINE), size=(640, 528))


# The ranking

texts({"topstar_norank": "Unranked"})

layout(f"{FOLDER}/WorldMap_4_0.ExportJson",
    backdrop("stars", 2, dim=0.2),
    scroll("ranklist", size=(510, 640), bottom=130, tall=dict(h=840, bottom=116)),
    caption("The thirty who have won the most stars", pt=20, color=MUTED, bottom=776, tall=dict(visible=False)),
    panel("",
        caption("Your rank", color=MUTED, left=34),
        label("myrankvalue", pt=32, color=GOLD, left=156),
        label("mystarnum", pt=32, color=GOLD, right=84),
        decor(art.star(44), right=32),
        size=(560, 88), bottom=18))
