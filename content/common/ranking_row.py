"""The row that every top list is made of."""

from content.kit import *

from .surfaces import RANK_ROW

PLACE_FONT, LEVEL_FONT = "res/CommonUI/common_rankPlaceNum.fnt", "res/CommonUI/common_rankLevelNum.fnt"

bitmap_font(PLACE_FONT, 30, "ivory")
bitmap_font(LEVEL_FONT, 22, "gold")


def ranking_row(path, *score, place_label="nolabel", name_y=-16, level_y=28):
    """Declares a row's layout. Positions count from its middle; `score` is what the list adds, to the right of x -34."""
    layout(path,
        image("background", "common_no4.png",
            image(place_label, "common_no.png", bitmap_label("value", PLACE_FONT, anchor=(0, 0.5), at=(20, 1)), at=(-195, -2)),
            image("head", art.slot(94), at=(-92, 0)),
            image("LV", "common_heroInfoLV.png", anchor=(0, 0.5), at=(-36, level_y)),
            bitmap_label("level", LEVEL_FONT, anchor=(0, 0.5), at=(-4, level_y)),
            label("name", pt=26, w=240, align="left", anchor=(0, 0.5), at=(-34, name_y)),
            *score),
        size=RANK_ROW)


ranking_row("res/Module/WorldMap/WorldMap_5.ExportJson",
    image("star", "common_star.png", at=(208, 28)),
    label("starnum", "0", pt=26, color=GOLD, anchor=(1, 0.5), at=(186, 28)))
