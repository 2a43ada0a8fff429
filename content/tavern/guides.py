"""The guides to the bounty board: taking the first bounty, claiming it, and finding the prize in the bag."""

from content.home.guide_kit import area, free, guide, say, tap, widget
from content.home.header import HEADER

BOUNTY, BAG, BOUNTY_FINISHED = 27, 50, 62
BAG_OPENED, SCROLL_USED, BOARD_SHOWN, BOUNTY_STARTED = 16004, 16005, 16006, 16007

TAVERN = "res/Module/Tavern/Tavern_1.ExportJson"
# The board's main button once the drawer has slid in: start, or claim, in one place.
BOARD_BUTTON = area(420, 114, 200, 64, tall_y=78)

guide(BOUNTY,
    tap(widget(HEADER, "ShowMainBtn"), "Open the menu"),
    tap(widget(HEADER, "btn_toBag"), "Your bag", until=BAG_OPENED),
    free(SCROLL_USED),  # the bounty scroll is used
    free(BOARD_SHOWN),  # the tavern takes the guide on from the next step
    tap(widget(TAVERN, "stillinPanel/rewardBtn"), "The bounty board", until=BOARD_SHOWN),
    tap(BOARD_BUTTON, "Start this bounty", until=BOUNTY_STARTED),
    say("Meet every condition before the time runs out. The panel at the top keeps count."))

guide(BOUNTY_FINISHED,
    tap(widget(TAVERN, "stillinPanel/rewardBtn"), "Your bounty is done!", until=BOARD_SHOWN),
    tap(BOARD_BUTTON, "Claim the prize"))

guide(BAG,
    tap(widget(HEADER, "ShowMainBtn"), "Open the menu"),
    tap(widget(HEADER, "btn_toBag"), "Your prize is in the bag", until=BAG_OPENED),
    say("Everything you win waits in here. Tap an item to see what it does."))
