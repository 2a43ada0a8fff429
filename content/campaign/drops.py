"""The hexagonal cards that a won battle deals."""

import math

from content.kit import *

from .missions import EFFECTS, FOLDER

CARD = (146, 128)
BACK_TONES = ["night", "green", "blue", "gold", "purple", "red", "teal", "orange", "pink", "ice"]


def hexagon(radius, fill="none", **options):
    corners = [(CARD[0] / 2 + radius * math.cos(i * math.pi / 3), CARD[1] / 2 + radius * math.sin(i * math.pi / 3)) for i in range(6)]
    return Picture(*CARD, svg.polygon(corners, fill, **options))


def face(tone):
    light, mid, dark = palette.tone(tone)
    return hexagon(63, svg.radial(mix(light, mid, 0.3), mid, dark, radius=0.65), stroke=light, stroke_width=2)


def face_down(glyph):
    return hexagon(63, svg.linear(palette.PANEL_TOP, palette.PANEL_BOTTOM)).over(art.glyph(glyph, 64, "night", outline=False))


CURRENCIES = {  # the picture, and the effect that plays when it is taken
    "gold": ("worldmap_gold.png", "Worldmap_jinbitiaodong"), "diamond": ("worldmap_diamond.png", "Worldmap_zuanshitiaodong"),
    "stamina": ("worldmap_stamina.png", "Worldmap_tiliyaoshuitiaodong"), "energy": ("wolrdmap_energy.png", "Worldmap_nengliang"),
    "jade": ("Worldmap_Guiyvtiaodong.png", "Worldmap_Guiyvtiaodong"),
}

sheet(f"{FOLDER}/MissionSelect1.plist", {
    **{f"worldmap_hexBack{number}.png": hexagon(70, svg.linear(*palette.shades(tone)), stroke=OUTLINE, stroke_width=3)
       for number, tone in enumerate(BACK_TONES, 1)},
    **{f"worldmap_hexlevel{number}.png": face(tone) for number, tone in enumerate(("brown", "teal", "blue", "purple"), 1)},
    **{frame: art.currency(kind, 84) for kind, (frame, _) in CURRENCIES.items()},
    "worldmap_hexBackBack.png": face_down("check-mark"),
    "worldmap_instance_dead.png": face_down("death-skull"),
    "worldmap_chain.png": art.glyph("crossed-chains", 104, "silver"),
    "worldmap_mStore.png": art.glyph("shop", 80, "gold"),
    "worldmap_plotIcon.png": art.glyph("scroll-unfurled", 80),
    "MissionSelect_findimg.png": art.blank((460, 130)).over(art.ribbon("Spoils of battle", (460, 84)), y=22)
        .over(art.words("Tap each card to collect it", 24), y=-44),
})

for _kind, (_, _effect) in CURRENCIES.items():
    animation(f"{EFFECTS}/{_effect}.ExportJson",
        movement("Animation1", 0.8, fx.burst("gold", 190),
                 part(art.currency(_kind, 72), key(0, e="out"), key(0.5, y=70, s=1.2), key(1, y=96, a=0))))

animation(f"{EFFECTS}/Worldmap_TheLevelOfSleep.ExportJson",
    movement("Animation1", 1.6, fx.bob(art.glyph("night-sleep", 44, "ice"), 8), loop=True))
animation(f"{EFFECTS}/SkillAnihuabanfeiwu.ExportJson", movement("Animation1", 1, fx.scatter("pink", 200, 16, fall=40)))

texts({"worldmap_getGold": "Found %d gold", "worldmap_getDiamond": "Found %d diamonds", "worldmap_getJade": "Found %d jade",
       "worldmap_getEnergy": "Found %d energy", "worldmap_getHero": "%s joins you!"})
