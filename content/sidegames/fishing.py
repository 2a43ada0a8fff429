"""The fishing lake: the long shore with its fifteen seats, the rod bag, the list of fisheries and the bill."""

from content.game import items
from content.game.items import FINE, FOOD, RARE, EPIC
from content.kit import *

FISH = "res/Module/FishUI/"
SELECT = "res/Module/FisherySelect/"
AWARD = "res/Module/FishAwardUI/"

FLOOR_WIDTH, FLOOR_HEIGHT = 2850, 290  # the walk grid reaches 2650 and 250
WATER_HEIGHT = 150
HEADROOM = 200  # above the floor, for the heads of those at its back
CHAT_BAR = 72  # the home scene's chat strip stays at the foot of the screen
SHORE_BOTTOM = CHAT_BAR + 120
SEAT_SIZE = (195, 63)
HUT_X = 460  # the grid leaves 381 to 539 free above 120 for it

# The catch. Feeding takes them like any other food.
PERCH = items.prop(400110, "River Perch", FINE, "fish-bucket", FOOD, 20, "A fresh catch. Feed it to a hero for %d love.")
CARP = items.prop(400111, "Golden Carp", RARE, "double-fish", FOOD, 60, "A fine catch. Feed it to a hero for %d love.")
ANGLER = items.prop(400112, "Deep Angler", EPIC, "angler-fish", FOOD, 200, "A rare catch. Feed it to a hero for %d love.")

# Per fishery: what bites, and every how many minutes.
server_data("fishing.json", {"catch": {
    "1": [{"id": PERCH, "minutes": 10}],
    "2": [{"id": PERCH, "minutes": 10}, {"id": CARP, "minutes": 30}],
    "3": [{"id": CARP, "minutes": 20}, {"id": ANGLER, "minutes": 60}],
    "4": [{"id": CARP, "minutes": 15}, {"id": ANGLER, "minutes": 45}],
    "5": [{"id": CARP, "minutes": 10}, {"id": ANGLER, "minutes": 30}],
}})
table("FishConfig.json", [{"ID": fishery, "vipLevel": vip} for fishery, vip in [(1, 0), (2, 2), (3, 0), (4, 0), (5, 0)]],
      key="ID")

NAMES = {"normal": "Village Pond", "vip": "Noble Lake", "super1": "Dragon Bay", "super2": "Storm Reef",
         "super3": "Abyss Deep"}


def plank(pressed=False):
    width, height = SEAT_SIZE
    wood = svg.linear("#c89a5c", "#8a5a2e") if not pressed else svg.linear("#e8c080", "#a87040")
    boards = "".join(svg.rect(8 + i * 45, 10, 42, 44, 4, fill=wood, stroke="#4a2c14", stroke_width=2) for i in range(4))
    posts = "".join(svg.rect(x, 44, 10, 19, 2, fill="#4a2c14") for x in (14, 170))
    return Picture(width, height, posts + boards)


def shore():
    """The walk of the floor, from the water's edge back to the trees."""
    body = (svg.rect(0, 0, FLOOR_WIDTH, FLOOR_HEIGHT, fill=svg.linear("#3f6b3a", "#5d8a45", "#c9b27a"))
            + svg.rect(0, FLOOR_HEIGHT - 26, FLOOR_WIDTH, 26, fill=svg.linear("#d8c08a", "#b89a62")))
    return Picture(FLOOR_WIDTH, FLOOR_HEIGHT, body)


def water():
    ripples = "".join(svg.ellipse(70 + i * 143, 40 + (i * 37) % 90, 40, 4, fill="#bfe6f2", fill_opacity=0.35)
                      for i in range(FLOOR_WIDTH // 143))
    return Picture(FLOOR_WIDTH, WATER_HEIGHT, svg.rect(0, 0, FLOOR_WIDTH, WATER_HEIGHT, fill=svg.linear("#2f7da0", "#174a6e"))
                   + ripples)


sheet(FISH + "FishUI0.plist", {
    "Fish_fishPosition.png": plank(),
    "Fish_fishPosition_press.png": plank(True),
    "Fish_bucket.png": art.glyph("empty-wood-bucket", 40, "brown"),
    "Fish_noFishingItem.png": art.glyph("fishing-pole", 56, "grey").faded(0.5),
    **{f"Fish_title_{key}.png": art.title_plate(name, 300) for key, name in NAMES.items()},
})
sheet(FISH + "FishUI1.plist")
picture(FISH + "Fish_shore.png", shore())
picture(FISH + "Fish_water.png", water())


def tree(x, glyph, size, tone="green"):
    return decor(art.glyph(glyph, size, tone), at=(x, FLOOR_HEIGHT - 10 + size / 2 - 30))


layout(FISH + "FishUI.ExportJson",
    backdrop("lake", 2),
    scroll("ScrollView",
        image("", FISH + "Fish_water.png", anchor=(0, 0), at=(0, 0)),
        box("floor",
            image("", FISH + "Fish_shore.png", anchor=(0, 0), at=(0, 0)),
            *[tree(x, glyph, size) for x, glyph, size in
              [(90, "pine-tree", 110), (700, "oak", 130), (1150, "pine-tree", 100), (1600, "oak", 120), (2100, "pine-tree", 120),
               (2650, "oak", 110)]],
            picture_button("npcButton", art.glyph("hut", 150, "brown").over(art.tag("Tackle", "orange"), 0, -70),
                           at=(HUT_X, 200), zoom=True),
            anchor=(0, 0), at=(0, WATER_HEIGHT), size=(FLOOR_WIDTH, FLOOR_HEIGHT), touchable=True),
        direction="horizontal", inner=(FLOOR_WIDTH, WATER_HEIGHT + FLOOR_HEIGHT + HEADROOM),
        left=0, right=0, bottom=SHORE_BOTTOM, h=WATER_HEIGHT + FLOOR_HEIGHT + HEADROOM),
    panel("",
        back_button("backButton", left=12),
        image("titleImage", "Fish_title_normal.png"),
        button("changeButton", "Fisheries", size=(150, 56), right=14),
        left=-10, right=-10, top=-10, h=104),
    medal("feedBtn", "meat", "Feed heroes", diameter=76, right=24, top=120),
    panel("",
        item_frame("fishingItemButton", left=26, touchable=True),
        caption("Rod in hand", pt=20, color=MUTED, left=130, top=20),
        label("itemLabel", "No rod", pt=24, left=130, top=50, w=300),
        caption("Tap a seat to fish, the shore to get up.", pt=18, color=MUTED, left=130, top=88),
        left=-10, right=-10, bottom=CHAT_BAR - 10, h=130),
    box("coverView", fill=0, background="#08061400"),
    box("bagPanel",
        panel("", left=0, right=0, top=0, bottom=0),
        caption("Your rods", pt=22, color=GOLD, top=14),
        # Over the pages, which the game puts in at 1.
        picture_button("leftButton", art.round_button(art.triangle(24, "left", "ivory"), 54), left=8, y=-10, z=2),
        picture_button("rightButton", art.round_button(art.triangle(24, "right", "ivory"), 54), right=8, y=-10, z=2),
        left=0, right=0, bottom=0, h=330))

# The list of fisheries.
sheet(SELECT + "FisherySelect0.plist", {"fishSelect_splitLine.png": art.divider(420)})
layout(SELECT + "FisherySelect.ExportJson",
    veil(),
    window("", "Fisheries",
        caption("Seats taken in the great fisheries are won in battle.", pt=18, color=MUTED, top=62),
        box("listPanel", size=(440, 420), top=100),
        close="closeBtn", size=(520, 560)))

# The bill.
sheet(AWARD + "FishAwardUI0.plist", {
    "FishAward_title1.png": art.title_plate("Fishing done", 320),
    "FishAward_title2.png": art.title_plate("Seat lost!", 320),
})
layout(AWARD + "FishAwardUI.ExportJson",
    veil(),
    image("backgroundImage", art.panel((540, 640)),
        image("titleImage", "FishAward_title1.png", top=-28),
        caption("Time fished", pt=20, color=MUTED, left=36, top=62),
        label("timeLabel", pt=24, left=200, top=58, w=320),
        caption("Where", pt=20, color=MUTED, left=36, top=102),
        label("fisheryLabel", pt=24, left=200, top=98, w=300),
        caption("Rod", pt=20, color=MUTED, left=36, top=142),
        label("fishItemLabel", pt=24, left=200, top=138, w=300),
        caption("Left", pt=20, color=MUTED, left=36, top=182),
        label("useLabel", pt=24, left=200, top=178, w=300),
        heading("The catch", top=226),
        well("", left=24, right=24, top=266, bottom=150),
        scroll("awardScrollView", box("awardPanel", anchor=(0, 0), at=(0, 0), size=(480, 200)),
               left=30, right=30, top=272, bottom=156, inner=(480, 200)),
        label("mailLabel", "Your bag was full: the catch is in your mail.", pt=20, color=GOLD, bottom=108, visible=False),
        button("okButton", "OK", colour="amber", bottom=28)))

texts({
    "Fish_fisheryNormal": NAMES["normal"],
    "Fish_fisheryVip": NAMES["vip"],
    "Fish_fisherySuper1": NAMES["super1"],
    "Fish_fisherySuper2": NAMES["super2"],
    "Fish_fisherySuper3": NAMES["super3"],
    "Fish_beatAlert": "Someone took your seat while you were away.",
    "Fish_seatSuccess": "You have a seat. The fish are biting!",
    "Fish_grabAlert": "Take a rod in hand first: tap the rod slot below.",
    "Fish_notEmptyAlert": "Someone is fishing there already.",
    "Fish_battleAlert": "Someone is fishing there. Fight them for the seat?",
    "Fish_stopAlert": "Get up and stop fishing?",
    "Fish_vipAlert": "The Noble Lake welcomes VIP %d and above.",
    "Fish_changeAlert": "You are fishing at %s. Leave your seat and go?",
    "Fish_itemTime": "%d min left",
    "Fish_itemTimeNone": "Used up",
    "Fish_grabed": "(%s took your seat)",
})

# Over a holder who cannot be challenged yet.
animation(FISH + "effect/AvataFishing_Invincible.ExportJson",
          movement("shield", 1.6, fx.ring("ice", 170, flat=0.35).at(0, 10), fx.glow("ice", 150).at(0, 70),
                   fx.orbit("ice", 150, 4, bit="checked-shield", flat=0.4).at(0, 60), loop=True),
          size=(200, 200))
