"""Parts that several of the screens about equipment have."""

from content.kit import *

HEAD = (200, 72)


def hero_strip(**options):
    """The three heads of a line-up, for HeroHeadStrip. It is 620 by 72."""
    def head(place):
        lit = art.button("", HEAD, "amber")
        return picture_button(f"hero{place + 1}Btn", art.button("", HEAD, "night"),
                              decor(art.frame((HEAD[0] + 2, HEAD[1] + 2), "gold", 12, 3), z=1),
                              pressed=lit.pressed(), disabled=lit, x=(place - 1) * 208)

    return node("mul", map(head, range(3)), size=(620, HEAD[1]), **options)
