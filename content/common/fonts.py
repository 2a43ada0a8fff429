"""The fonts that the game asks for by name."""

from content.kit import *
from tools.content.layouts import FONT_MAP
from tools.content.typefaces import TYPEFACES


def shipped(face):
    source = TYPEFACES[face].path
    copy(source, "res/Fonts/" + source.name)
    return "res/Fonts/" + source.name


def outlined(face):
    return {"file": shipped(face), "outline": 0.07, "outlineColor": OUTLINE}


table(FONT_MAP, {
    "default": "body",
    "fonts": {
        "body": outlined("bold"),
        "heavy": outlined("heavy"),
        "title": outlined("title"),
        "plain": {"file": shipped("plain")},
        "Arial": "body",
        "FZY4JW.ttf": "body",
        "Helvetica": "body",
        "Marker Felt": "body",
    },
    "fallbacks": [shipped("chinese")],
})
