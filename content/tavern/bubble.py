"""The ring of four actions around another player's figure, in the tavern and at the fishing lake."""

from content.kit import *

RING = 290  # the layout's side; the buttons stand 105 from its middle


def action(name, glyph, caption, tone):
    return medal(name, glyph, caption, diameter=78, tone=tone)


# The lake loads no tavern sheet, and there the sword becomes a grab for the seat.
common({
    "tavern_grab.png": art.medal("grab", "Seat", 78, "teal"),
    "tavern_grabHover.png": art.medal("grab", "Seat", 78, "teal").pressed(),
})

layout("res/Module/Tavern/TavernCheckUserInfo_1.ExportJson",
    image("background", art.glow(RING - 20, "night", 0.7).over(art.ring(RING - 60, "gold", 0.06)), size=(RING, RING)),
    action("Show", "magnifying-glass", "View", "blue"),
    action("Chat", "talk", "Chat", "green"),
    action("Sword", "crossed-swords", "Fight", "red"),
    action("Friends", "shaking-hands", "Friend", "gold"),
    size=(RING, RING))

texts({"already_friends": "You are already friends."})
