"""Parts that several of the screens about equipment have.

The game puts cells and effects at fixed heights, so these screens are built from the bottom up, and a tall display
gives its extra room to what is above the items.
"""

from content.kit import *

HEAD = (200, 72)
WORN_ROW_X = 432  # the middle of a hero's five pieces


def hero_strip(**options):
    """The three heads of a line-up, for HeroHeadStrip. It is 620 by 72."""
    def head(place):
        lit = art.button("", HEAD, "amber")
        return picture_button(f"hero{place + 1}Btn", art.button("", HEAD, "night"),
                              decor(art.frame((HEAD[0] + 2, HEAD[1] + 2), "gold", 12, 3), z=1),
                              pressed=lit.pressed(), disabled=lit, x=(place - 1) * 208)

    return node("mul", map(head, range(3)), size=(620, HEAD[1]), **options)


def page_button(name, direction, **options):
    face = art.round_button(art.triangle(28, direction, "ivory"), 52)
    return picture_button(name, face, disabled=face.dimmed(), zoom=True, **options)


def price(sign, amount, at, tall_at=None):
    """A currency's sign at that place and an amount to its right, which the game fills."""
    def placed(dx):
        return dict(at=(at[0] + dx, at[1]), tall=dict(at=((tall_at or at)[0] + dx, (tall_at or at)[1])))

    return [image(sign, **placed(0)), label(amount, color=GOLD, anchor=(0, 0.5), **placed(24))]


def spot(x, y, tall_y=None):
    """The options that put a widget's anchor there."""
    return dict(at=(x, y), tall=dict(at=(x, y if tall_y is None else tall_y)))


def lit_tab(name, text):
    """A tab that the game lights by showing one of its two children."""
    size = (200, 56)
    return picture_button(name, art.blank(size), image("normal", art.button(text, size)),
                          image("hover", art.button(text, size, "amber"), visible=False))


def forge_screen(path, theme, title, tab_texts, worn_row_y, *benches):
    """The frame of the smithy and of the gem workshop, for ForgeScreen. The benches count from the screen's corner."""
    layout(path,
        backdrop(theme, dim=0.35),
        box("ActionArea", panel("", left=6, right=6, bottom=worn_row_y + 52, top=118), benches),
        box("ownContent", box("packagePanel",
            panel("", left=6, right=6, bottom=6, h=352),
            well("background", size=(508, 268), anchor=(0.492, 0.35), at=(316, 172)),
            page_button("PreBtn", "left", at=(37, 212)),
            page_button("NextBtn", "right", at=(603, 212)),
            label("PageNum", color=GOLD, at=(320, 44)),
            hero_strip(at=(320, (worn_row_y + 310) / 2)),
            image("equipBg", "common_equipbg0.png", at=(WORN_ROW_X, worn_row_y)),
            chip("CoinValue", "gold", size=(204, 38), at=(116, worn_row_y + 23)),
            chip("DiamondValue", "diamond", size=(204, 38), at=(116, worn_row_y - 23)))),
        box("TabsBtn", row([lit_tab(name, text) for name, text in tab_texts.items()], top=68)),
        box("Title", decor(art.title_plate(title), top=4), close_button("CloseBtn", right=10, top=8)))
