"""For the local server, which alone decides what is worn where: each outfit's pieces, in the order of a hero's places."""

from content.game.items import GEAR, PIECE_ROLES
from content.kit import *

PIECES = [id for quality in sorted(GEAR) for id in GEAR[quality]]

server_data("Outfits.json", [PIECES[first:first + len(PIECE_ROLES)] for first in range(0, len(PIECES), len(PIECE_ROLES))])
