"""The parts that layouts are made of.

The first argument is always the name that the game looks the widget up by ("" for none), and further
positional arguments are its children. Every part takes the placement options (left, right, top, bottom, x, y,
at, w, h, size, fill, tall) and the engine's own keys (visible, tag, z, scale, anchor, touchable, clip...).
"""

from tools.content.errors import ContentError
from tools.content.layouts import Grid, Paragraph, Text, Widget

from . import art, scenery, svg
from .palette import GOLD, IVORY

_LINE_HEIGHT = 1.25
_FACES = {None: "bold", "title": "title", "plain": "plain", "heavy": "heavy"}


# Arranging. These leave no widget in the file: their children belong to the widget around them.

def row(*children, gap=12, **options):
    """Side by side. Given a width, or both `left` and `right`, the children spread out over it."""
    return Grid(children, None, gap, **options)


def column(*children, gap=12, **options):
    """One below the other, centred; a child with `left=0` keeps to the left."""
    return Grid(children, 1, gap, **options)


def grid(columns, *children, gap=12, **options):
    return Grid(children, columns, gap, **options)


def spacer(size):
    return Grid((), 1, 0, size=size)


# Containers

def box(name, *children, **options):
    """An unseen container whose origin is its lower-left corner. It fills its parent unless told otherwise."""
    return Widget("layout", name, children, **options)


def node(name, *children, **options):
    """An unseen point, or area, whose origin is its centre: a place for the game to put something."""
    return Widget("widget", name, children, **options)


def scroll(name, *children, **options):
    """Takes `direction` ("vertical", "horizontal", "both") and `inner`, the size of what scrolls."""
    return Widget("scroll", name, children, **options)


def pages(name, *boxes, **options):
    return Widget("pages", name, boxes, **options)


def veil(name="", *children, **options):
    """Darkens what lies behind a pop-up, and swallows the taps meant for it."""
    return box(name, *children, **{"background": "#080614c0", "touchable": True} | options)


# Pictures and surfaces. Their origin is their centre; pass anchor=(0, 0) for the lower-left corner.

def image(name, picture=None, *children, **options):
    """Shows art, a frame by name, or a "res/" file. Without a picture it waits for the game to give it one."""
    return Widget("image", name, children, picture=picture, **options)


def decor(picture, *children, **options):
    """An image that needs no name."""
    return image("", picture, *children, **options)


def backdrop(theme="dusk", seed=0, name="", margin=0, dim=0, **options):
    """Scenery behind a whole screen; see scenery.THEMES. `margin` adds points all round, for one that moves."""
    return image(name, scenery.scene(theme, seed, (640 + 2 * margin, 1136 + 2 * margin), dim), **options)


def _surface(name, picture, children, options):
    return Widget("image", name, children, natural=(None, None), picture=picture, **options)


def panel(name, *children, **options):
    """Night violet with a gold edge. Like the other surfaces, it fills its parent unless given a size."""
    return _surface(name, art.panel(), children, options)


def plate(name, *children, tone=None, **options):
    """A raised block: a section of a window, a row of a list."""
    return _surface(name, art.plate(tone=tone), children, options)


def well(name, *children, **options):
    """A dark hollow: behind a list or a value."""
    return _surface(name, art.well(), children, options)


def parchment(name, *children, **options):
    """The surface for dark text."""
    return _surface(name, art.parchment(), children, options)


def window(name, title, *children, close=None, title_name="", **options):
    """A panel with a title plate and, if `close` names it, a close button. Keep its top 50 points clear.

    With `title_name` the title is a label of that name, which the game can change.
    """
    if title_name:
        live = label(title_name, title, pt=30, font="title", color=GOLD, w=280, y=2)
        heading_plate = decor(art.title_plate("", 360), live, top=-28)
    else:
        heading_plate = title and decor(art.title_plate(title), top=-28)
    return panel(name, heading_plate, children, close and close_button(close, right=-8, top=-18),
                 **{"touchable": True} | options)


def item_frame(name, *children, **options):
    return image(name, "common_itemBackFrame.png", *children, **options)


def badge(name, *children, **options):
    """The red dot, on its parent's upper right corner unless placed."""
    placed = options.keys() & {"left", "right", "top", "bottom", "x", "y", "at"}
    return image(name, "common_newTipsBack.png", *children, **options if placed else dict(right=-6, top=-6) | options)


def divider(**options):
    return Widget("image", "", natural=(None, 12), picture=lambda size: art.divider(size[0]), **options)


# Text. `pt` is the font size; `font` is "title", "plain" or "heavy", and bold when left out.

def label(name, text="", *children, pt=24, color=IVORY, font=None, **options):
    """One line. It grows away from the side that it is placed by, and shrinks to fit a width if it has one."""
    natural = svg.text_width(text, pt, _FACES.get(font, "bold")), pt * _LINE_HEIGHT
    return Text("label", name, children, natural, text=text, fontSize=pt, color=color, font=font, **options)


def caption(text, **options):
    """A label that needs no name."""
    return label("", text, **options)


def heading(text, name="", **options):
    return label(name, text, **dict(pt=28, color=GOLD, font="title") | options)


def paragraph(name, text="", *children, pt=22, color=IVORY, **options):
    """Text that wraps at its width. Takes `align` and `valign`; with a height it shrinks to fit."""
    return Paragraph("label", name, children, (None, pt * _LINE_HEIGHT), text=text, fontSize=pt, color=color, **options)


def digits(name, strip, cell, text="0", **options):
    """A number cut from a digit strip."""
    return Text("digits", name, (), (cell[0] * len(text), cell[1]), picture=strip, cell=cell, text=text, **options)


def bitmap_label(name, font, text="0", **options):
    return Text("bitmapLabel", name, (), (16 * len(text), 30), font=font, text=text, **options)


def chip(name, sign, text="0", pt=22, **options):
    """An amount beside its sign: one of art.CURRENCIES, or any picture. `name` names the label."""
    picture = art.currency(sign) if sign in art.CURRENCIES else sign
    parts = [decor(picture, left=4), label(name, text, pt=pt, left=44, right=12, align="center")]
    return Widget("image", "", parts, (160, 36), picture=art.track, **options)


# Controls

def button(name, text="", *children, colour="blue", icon=None, live=False, **options):
    """Colours: "amber" for the main action, "blue", "red", "green", "purple", "night". `icon` is a glyph or art.

    The text is drawn into the picture, unless `live` makes it a title that the game can change.
    """
    if not isinstance(text, str):
        raise ContentError('the second argument of a button is its text; use "" for none')

    def face(size):
        return art.button("" if live else text, size, colour, icon)

    title = dict(text=text, fontSize=25, textColor=IVORY, textOffset=(0, 2)) if live else {}
    return Widget("button", name, children, (190, 64), **dict(
        picture=face, pressed=lambda size: face(size).pressed(), disabled=lambda size: face(size).dimmed()) | title | options)


def picture_button(name, picture, *children, **options):
    """Any picture as a button. The engine tints it for the states that `pressed` and `disabled` leave out."""
    return Widget("button", name, children, picture=picture, **options)


def plate_button(name, *children, tone=None, **options):
    """A plate that can be tapped: the ground of a row in a list."""
    return Widget("button", name, children, (None, None), **{"picture": art.plate(tone=tone)} | options)


def tab(name, text, *children, **options):
    """The game marks the chosen tab by dimming it, so here the dimmed picture is the lit one."""
    def face(colour):
        return lambda size: art.button(text, size, colour)

    faces = dict(picture=face("blue"), pressed=face("amber"), disabled=face("amber"))
    return Widget("button", name, children, (170, 58), **faces | options)


def tabs(texts, gap=8, each=(170, 58), **options):
    """A row of tabs from {name: text}, each of the size `each`."""
    return row(*(tab(name, text, size=each) for name, text in texts.items()), gap=gap, **options)


def medal(name, glyph, text="", *children, diameter=84, tone="night", colour="gold", **options):
    """A round button with a caption. Its origin is the middle of the disc, so it has as much room above as below."""
    face = art.medal(glyph, text, diameter, tone, colour)
    return picture_button(name, face, *children, **dict(zoom=True, disabled=face.dimmed()) | options)


def close_button(name, **options):
    return picture_button(name, art.close(), **{"zoom": True} | options)


def back_button(name, **options):
    return picture_button(name, art.back(), **{"zoom": True} | options)


def check_box(name, *children, **options):
    return Widget("checkbox", name, children, **dict(picture=art.check_box(), mark=art.tick()) | options)


def bar(name, *children, colour="amber", track=True, **options):
    """A progress bar in its track. Colours: "amber", "green", "red", "blue", or a tone. Takes `percent`."""
    hollow = track and Widget("image", "", natural=(None, None), picture=art.track, fill=-3, z=-1)
    return Widget("bar", name, [hollow, children], (240, 18), **{"picture": lambda size: art.bar(size, colour)} | options)


def input_box(name, placeholder="", pt=24, **options):
    """A field to type in. Its hollow reaches 12 points beyond each end. Takes `maxLength` and `password`."""
    return Widget("field", name, [well("", left=-12, right=-12, z=-1)], (360, 52), placeholder=placeholder,
                  fontSize=pt, **{"textColor": IVORY} | options)
