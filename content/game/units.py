"""The numbers and small helpers that the whole sample game shares."""

import re

from content.kit import *

GOLD_COINS, DIAMONDS, PRESTIGE, JADE = 1, 2, 3, 4  # currencies
COMMON, FINE, RARE, EPIC, LEGENDARY = QUALITIES = range(1, 6)
TOP_LEVEL = 100  # of players and of heroes

ICON_SIZE, HEAD_SIZE, CARD_SIZE = 76, 144, (300, 400)
HEAD_POINT = {"headX": 150, "headY": 208}  # the middle of the glyph on a card, from its lower-left corner


def portrait(head, card, glyph, tone, stars=0):
    """The two pictures of a fighter. The card has no caption, because the battle mirrors it."""
    face = art.card(glyph, tone, size=CARD_SIZE)
    lone_picture(f"res/BossHead/{head}", art.icon(glyph, tone, HEAD_SIZE))
    lone_picture(f"res/CardImage/Card/{card}", face.over(art.stars(stars, 30), y=-158) if stars else face)


def tidy(amount):
    """A computed price, rounded to two significant digits."""
    return int(float(f"{amount:.2g}"))


def gold_numbers(text):
    """The colour runs ("colorJson") that set off the figures in a text."""
    return [{"r": 255, "g": 211, "b": 94, "loc": found.start(), "len": len(found[0])}
            for found in re.finditer(r"\d+(\.\d+)?%?", text)]
