"""The local server's match board: rivals of every level, drawn from the campaign's foes."""

from content.game import items
from content.game.dungeons import fighter
from content.game.monsters import BOSSES, MINIONS
from content.kit import *

LEVELS = range(2, 101, 4)
MIGHT = 0.42  # a little short of a rare hero's, so that a fair line-up wins most fights

server_data("MatchBoard.json", {
    # Each level has a few rivals; the board takes six near the player's level.
    "rivals": [fighter(monster, level, MIGHT * (1.15 if monster in BOSSES else 1))
               for level in LEVELS for monster in (MINIONS + BOSSES)[level % 7::7]],
    "missed": [items.POWER_STONE, items.TONIC, items.SKILL_ELIXIR],
})
