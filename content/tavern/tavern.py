"""The tavern: a floor of it as a wide map, the floor list, and the first visit's introduction."""

from content.kit import *

TALL = 176
MAP_WIDTH = 1920
WALL = (MAP_WIDTH, 520)
FLOOR_DIGITS = "res/Module/Tavern/Tavern_floorNum.fnt"


def planks(size=510, rows=6, seed=0):
    """One floor tile: boards of warm wood with dark seams."""
    step = size / rows
    parts = []
    for row in range(rows):
        shade = ("#6e4526", "#7a4c2a", "#683f22", "#744828")[(row + seed) % 4]
        parts.append(svg.rect(0, row * step, size, step, fill=svg.linear(shade, "#4a2c17")))
        parts.append(svg.rect(0, row * step, size, 3, fill="#2a170c", fill_opacity=0.8))
        joint = (row * 170 + 90) % size
        parts.append(svg.rect(joint, row * step, 3, step, fill="#2a170c", fill_opacity=0.7))
    return Picture(size, size, "".join(parts))


sheet("res/Module/Tavern/TavernAllUI0.plist", {"Tarvern_floor.png": planks()})
sheet("res/Module/Tavern/TavernAllUI1.plist")
sheet("res/Module/Tavern/TavernAllUI2.plist")
bitmap_font(FLOOR_DIGITS, 44, "gold")


def on_wall(x, y):
    return dict(at=(x, y), tall=dict(at=(x, y + TALL)))


def fixture(name, glyph, caption, tone, x, y, diameter=96, **options):
    """Something on the tavern's back wall that can be tapped."""
    return medal(name, glyph, caption, diameter=diameter, tone=tone, **on_wall(x, y), **options)


layout("res/Module/Tavern/Tavern_1.ExportJson",
    scroll("TavernMap",
        image("Background", scenery.scene("tavern", 3, WALL),
            image("board", art.parchment((150, 120)).over(art.words("Floor", 22, INK), y=34),
                bitmap_label("nowFloor", FLOOR_DIGITS, "1"), at=(250, 330)),
            anchor=(0, 0), z=-1, **on_wall(0, 440)),
        picture_button("exitBtn", art.glyph("wooden-door", 150, "bronze"), zoom=True, **on_wall(110, 600)),
        picture_button("exitboardBtn", art.tag("Exit", "red"), zoom=True, **on_wall(110, 720)),
        fixture("rewardBtn", "scroll-unfurled", "Bounties", "gold", 760, 640),
        fixture("rankBtn", "podium-winner", "Rankings", "blue", 1060, 640),
        fixture("pvpopenBtn", "crossed-swords", "Brawl", "red", 1360, 640),
        fixture("SociatyBtn", "castle", "Guild", "purple", 1540, 640),
        fixture("SelectFloorBtn", "stairs", "Floors", "teal", 1740, 620),
        direction="both", bounce=False, inner=(MAP_WIDTH, 960), fill=0, tall=dict(inner=(MAP_WIDTH, 960 + TALL))),
    box("stillinPanel",
        node("energy",
            decor(art.glyph("power-lightning", 40, "gold"), x=-150),
            bar("process", label("value", "0/0", pt=18, color=IVORY), colour="green", size=(240, 26)),
            size=(320, 40), left=16, top=16),
        medal("beBeatedBtn", "swords-emblem", "Attacked!", tone="red", left=20, bottom=330),
        medal("sociatyBtn", "castle", "Guild", tone="purple", diameter=72, left=20, bottom=440),
        # The chat strip and its newest lines take the bottom 207 points, and the menu the corner below them: the
        # buttons stand up the right-hand edge, clear of the floor where the bubbles open.
        column(medal("selectFloorBtn", "stairs", "Floors", tone="teal", diameter=60),
            medal("avatarBtn", "shirt", "Dress", tone="purple", diameter=60),
            medal("rankBtn", "podium-winner", "Rankings", tone="blue", diameter=60),
            medal("rewardBtn", "scroll-unfurled", "Bounties", tone="gold", diameter=60),
            medal("toHomeBtn", "house", "Home", tone="night", diameter=60),
            gap=2, right=6, bottom=214),
        fill=0))

layout("res/Module/Tavern/TavernFloorPop_1.ExportJson",
    veil(),
    window("floorWindow", "Floors",
        caption("Choose a floor to join its crowd.", pt=20, color=MUTED, top=58),
        well("", left=16, right=16, top=86, bottom=20),
        close="PopClose", size=(380, 480), at=(320, 470)),
    size=(640, 960))

layout("res/Module/Tavern/TaverFloorListItem_1.ExportJson",
    plate_button("SelectFloor", fill=2),
    label("Floor", pt=24, left=24, w=120, align="left"),
    label("SpecialTxt", pt=20, w=80),
    label("Number", pt=22, right=24, w=100, align="right"),
    size=(330, 72))

# The root is the veil, so that a touch anywhere reaches it and closes the introduction.
layout("res/Module/BeginnerGuide_TavernIntroUI/BeginnerGuide_TavernIntroUI.ExportJson",
    parchment("introCard",
        heading("Welcome to the Tavern", color=INK, top=34),
        paragraph("", "Everyone who plays drops by here. Tap a player to look at their heroes, chat, challenge "
                      "them or make friends.\n\nTake a bounty from the notice board and finish its tasks before "
                      "time runs out.", pt=22, color=INK, left=36, right=36, top=90),
        caption("Tap anywhere to go on", pt=18, color=INK, bottom=24),
        size=(520, 420)),
    background="#080614c0", touchable=True)

texts({
    "tavern_floor": "Floor %d",
    "tavernpvp_willopensoon": "The brawl opens soon. Check back later!",
})
