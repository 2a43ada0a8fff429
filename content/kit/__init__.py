"""Everything that a content source needs: `from content.kit import *`. See docs/content.md."""

from tools.content.animations import animation, key, movement, part
from tools.content.audio import sound
from tools.content.declare import (check, common, copy, file, late, lone_picture, picture, reference, server_data,
                                   sheet, table, texts)
from tools.content.layouts import layout
from tools.content.picture import Picture, mix

from . import art, fx, numerals, palette, scenery, svg, synth
from .numerals import bitmap_font, digit_strip
from .palette import BLACK, BLUE, GOLD, GREEN, INK, IVORY, MUTED, OUTLINE, RED, WHITE
from .widgets import (back_button, backdrop, badge, bar, bitmap_label, box, button, caption, check_box, chip,
                      close_button, column, decor, digits, divider, grid, heading, image, input_box, item_frame, label,
                      medal, node, pages, panel, paragraph, parchment, picture_button, plate, plate_button, row, scroll,
                      spacer, tab, tabs, veil, well, window)
from .wrapping import broken
