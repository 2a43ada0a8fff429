"""The guides to the drop cards, the first star chest and the second dungeon."""

from content.home.guide_kit import area, guide, suggest, tap, widget

from .missions import CHEST_POPUP, SCREEN

DROP_CARDS, STAR_CHEST, NEXT_DUNGEON = 43, 44, 45
CHEST_TAPPED, LOCK_MAP, UNLOCK_MAP = 16016, 17001, 17002

# The game moves this hand from card to card.
guide(DROP_CARDS, suggest(area(260, 431, 120, 120)))

guide(STAR_CHEST,
    tap(widget(SCREEN, "box/copper"), "Your stars have opened a chest!", until=CHEST_TAPPED),
    suggest(widget(CHEST_POPUP, "recieve")),
    repeats_until_finished=True)

guide(NEXT_DUNGEON,
    tap(widget(SCREEN, "title/closeBtn"), "Back to the map"),
    tap(area(170, 615, 460, 185, tall_y=140), "A new dungeon awaits", enter=LOCK_MAP, end=UNLOCK_MAP))
