"""The guides that begin on the home page, or lead there."""

from content.shop.activities import FIRST_CLAIM

from content.heroes.card_draw import WINDOW_PARKED

from .guide_kit import area, free, guide, hold, only_with, say, suggest, tap, widget
from .page import CLOSED_WIDTH, PAGE, VIEW_INSET
from .unlocks import LINE_UP_GUIDE, signpost

OPENING_GUIDE = 21

# Events that end steps
HOME_ENTERED, SHOP_LIT, LINE_UP_CLOSED, MISSION_UNLOCKED, STORY_ENDED = 16015, 16017, 16019, 16023, 17100
AWARD_CLOSED = 16020
# Events that steps post
AWAKENING, LOCK_MAP, UNLOCK_MAP, LIGHT_SHOP, SECOND_STORY, THIRD_STORY = 17000, 17001, 17002, 17003, 17021, 17022
CLOSE_REWARDS, BRING_MENU, BRING_HOME_PAGE = 17024, 17101, 17104

MISSIONS = "res/Module/MissionSelect/MissionSelect_1.ExportJson"
SHOP = "res/Module/ShopModule/ShopModule.ExportJson"
CARD_DRAW = "res/Module/ExtractCard/ExtractCardUI_1.ExportJson"
REWARD_LIST = "res/Module/ActivitieReward/ActivitieReward.ExportJson"
LINE_UP = "res/Module/HeroOnStageUI/HeroOnStageUI.ExportJson"

FIRST_DUNGEON = area(10, 395, 160, 405, tall_y=120)

# While the line-up guide runs the reward row has five buttons, and the level rewards are the second.
ROW_SLIDE = CLOSED_WIDTH - (5 * 80 + 50)
LEVEL_REWARDS = widget(PAGE, "awardbg").moved(ROW_SLIDE + VIEW_INSET + 44 + 80 - CLOSED_WIDTH / 2).resized(80, 104)

guide(OPENING_GUIDE,
    hold(enter=AWAKENING),
    free(STORY_ENDED),
    free(STORY_ENDED, enter=SECOND_STORY),
    # The next two events are answered at once with "next step", which a step that waits for a story does not hear.
    free(STORY_ENDED, enter=THIRD_STORY, end=BRING_MENU),
    hold(enter=BRING_HOME_PAGE),
    say("This is our camp. There is much to do here later, but first the road is calling."),
    tap(widget(PAGE, "maoxianBtn"), "Set out on your adventure"),
    *only_with([MISSIONS],
        tap(FIRST_DUNGEON, "Enter the Goblin Burrow", enter=LOCK_MAP, end=UNLOCK_MAP),
        free(),  # the dungeon's story
        hold(),  # the screen comes back
        tap(widget(MISSIONS, "beignner/btn1"), "Start the fight"),
        free(MISSION_UNLOCKED)),
    *only_with([SHOP, CARD_DRAW],
        say("A fine start! But the road is long, and I could use a friend. Let us call on the cards."),
        hold(SHOP_LIT, enter=LIGHT_SHOP),
        tap(widget(CARD_DRAW, "gaojiBtn"), "This altar calls the finest heroes"),
        tap(widget(CARD_DRAW, "callOneBtn").moved(y=WINDOW_PARKED), "The first call is free"),
        free(HOME_ENTERED),  # the new hero's card leads there
        say("Back in camp. More opens up here with every level, so on with the adventure!")))

guide(LINE_UP_GUIDE,
    say("There is room for a second hero now, and one is waiting among your rewards in camp."),
    *only_with([MISSIONS, REWARD_LIST],
        suggest(widget(MISSIONS, "exitBtn"), "Back to camp", until=HOME_ENTERED),
        tap(widget(PAGE, "awardsBox"), "Open your rewards"),
        hold(),  # the row slides out
        tap(LEVEL_REWARDS, "Level rewards"),
        tap(FIRST_CLAIM, "Claim your new hero"),
        free(AWARD_CLOSED),
        say("Welcome aboard! Now give our new friend a place in the line-up.", end=CLOSE_REWARDS)),
    *only_with([MISSIONS, REWARD_LIST, LINE_UP],
        suggest(widget(PAGE, "playerBtn"), "Tap your heroes"),
        suggest(widget(LINE_UP, "heroFrameImage1"), "Fill the second place"),
        free(LINE_UP_CLOSED)))

guide(signpost(1), say("You will find Skills in the menu, in the lower right corner."))
guide(signpost(3), say("Tap Research in camp to make your heroes stronger."))
guide(signpost(5), say("Tap Smithy in camp to upgrade your equipment."))

# The prompt to a free summons that is still waiting: its alert leads to the altars, and the guide stands by, letting
# the player do as they like, until the summons is made.
FREE_DRAW_GUIDE = 59
guide(FREE_DRAW_GUIDE, free())
