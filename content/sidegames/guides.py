"""The guides of the lake and of the mole garden."""

from content.home.guide_kit import area, free, guide, only_with, say, suggest, tap, widget
from content.shop.store import SHOP

from .fishing import FISH, SEAT_SIZE, SHORE_BOTTOM, WATER_HEIGHT

FISHING, CONTEST, MOLES = 28, 29, 55
LAKE = FISH + "FishUI.ExportJson"

# Events that end steps
STORE_CHOSEN, ROD_PRESSED, ROD_BOUGHT = 16008, 16010, 16011
SEAT_TAKEN, BAG_OPENED, ROD_EQUIPPED, BAG_CLOSED = 16009, 16012, 16013, 16014
MOLE_GAME_STARTED = 26003
# Events that steps post
LOCK_SHORE, UNLOCK_SHORE, FREEZE_CHALLENGES, FREE_CHALLENGES = 17015, 17016, 17004, 17005

MISSIONS = "res/Module/MissionSelect/MissionSelect_1.ExportJson"
ADVENTURE = "res/Module/WorldMap/WorldMap_8.ExportJson"
# The garden's banner is the second of the challenges; the game cuts it on the slant.
MOLE_BANNER = area(0, 300, 640, 260, tall_y=160)

BAG_HEIGHT, BAG_PITCH = 330, 82
FIRST_ROD = area(320 - 5 * BAG_PITCH / 2 - BAG_PITCH / 2, BAG_HEIGHT / 2 + BAG_PITCH - BAG_PITCH / 2, BAG_PITCH, BAG_PITCH)
# The first seats of the pond are kept free for newcomers; the shore is locked while the hand points at one.
FIRST_SEAT = area(100, SHORE_BOTTOM + WATER_HEIGHT + 8, *SEAT_SIZE)

# Its step 0 is at the tackle hut, its step 4 opens the bag and its step 7 takes a seat: the lake jumps to those.
guide(FISHING,
    tap(widget(LAKE, "npcButton"), "The tackle hut sells fishing rods", until=STORE_CHOSEN),
    tap(widget(SHOP, "rodSpot"), "A reed rod will do", until=ROD_PRESSED),
    tap(widget(SHOP, "buySpot"), "Buy it", until=ROD_BOUGHT),
    tap(widget(SHOP, "closeButton"), "Now back to the water", until=BAG_OPENED),
    tap(widget(LAKE, "fishingItemButton"), "Open your tackle", until=BAG_OPENED),
    tap(FIRST_ROD, "Take the rod in hand", until=ROD_EQUIPPED),
    tap(area(0, BAG_HEIGHT + 20, 640, 300), "Close the bag", until=BAG_CLOSED),
    tap(FIRST_SEAT, "Sit down and cast your line", until=SEAT_TAKEN, enter=LOCK_SHORE, end=UNLOCK_SHORE),
    say("The fish bite even while you are away. When your rod is spent, come back for your catch!"),
    repeats_until_finished=True)

guide(CONTEST,
    say("In the great fisheries every seat can be won. Tap a seat that someone holds to fight them for it, "
        "but mind the shield: a new holder cannot be challenged at once."),
    free(SEAT_TAKEN))

# After the card that announces the garden. The hand shows the way from the mission screen, but forces nothing, so any
# way to the map will do; the challenges hold still while it points at the garden. The game's screen opens its help
# while the last step runs.
guide(MOLES,
    say("Moles are raiding the garden! You will find them among the Challenges of the adventure map."),
    *only_with([MISSIONS, ADVENTURE],
        suggest(widget(MISSIONS, "title/closeBtn"), "Back to the map"),
        suggest(widget(ADVENTURE, "activityInstance"), "The challenges are here"),
        suggest(MOLE_BANNER, "Save the garden!", enter=FREEZE_CHALLENGES, end=FREE_CHALLENGES)),
    free(MOLE_GAME_STARTED))

