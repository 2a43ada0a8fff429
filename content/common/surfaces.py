"""The first common sheet: surfaces and controls. A layout that draws the same art uses these frames."""

from content.kit import *
from tools.content.declare import COMMON_SHEETS

RANK_ROW = (490, 136)
LIST_ROW = (600, 140)


def alert_button(name, caption, colour="amber"):
    face = art.button(caption, colour=colour)
    return {f"commonAlertView_{name}Btn.png": face, f"commonAlertView_{name}Btn_press.png": face.pressed()}


def rank_row(rank, metal, tone):
    wreath = art.glyph("laurels", 92, metal).over(art.words(str(rank), 42, metal, "heavy"), y=5)
    return art.plate(RANK_ROW, tone).over(art.glow(120, tone, 0.35), x=-186).over(wreath, x=-186)


def board():
    """The plate that rises from the bottom of the screen."""
    body = svg.rect(-2, 2, 44, 340, fill=svg.linear(palette.PANEL_TOP, palette.PANEL_BOTTOM)) + svg.rect(-2, 0, 44, 3.5, fill="#f0c060")
    return Picture(40, 340, body).nine_patch(10, 40, 20, 10)


def spinner():
    return Picture(64, 64, "".join(svg.circle(32, 7, 2.4 + i * 0.3, GOLD, fill_opacity=0.15 + i * 0.085, transform=f"rotate({i * 33} 32 32)")
                                   for i in range(11)))


page_turn = art.round_button(art.triangle(34, "left", "ivory"), 60)

sheet(COMMON_SHEETS[0], {
    "common_bg2.png": art.panel(),
    "common_plate.png": art.plate(),
    "common_parchment.png": art.parchment(),
    "common_9Bg_dark.png": art.well(),
    "common_9Bg.png": art.rounded(48, "#1b1833", 12, 0.92, edge="#56508a"),
    "common_bg5.png": board(),
    "common_tipsBack.png": art.rounded((520, 72), "#151228", 22, 0.94, edge="#d9a94a"),
    "common_heroInfoBlock.png": art.rounded((196, 100), "#151228", 16, 0.85, edge="#b98d40"),
    "common_messagepop.png": art.bubble((68, 64)),
    "common_listBackground.png": art.parchment(LIST_ROW),
    "common_listBackgroundHover.png": art.parchment(LIST_ROW).tinted("#a89880", 0.35),
    "common_no1.png": rank_row(1, "gold", "orange"),
    "common_no2.png": rank_row(2, "silver", "purple"),
    "common_no3.png": rank_row(3, "bronze", "blue"),
    "common_no4.png": art.plate(RANK_ROW),
    **{f"common_equipbg{place}.png": art.plate((404, 96), tone) for place, tone in enumerate((None, "blue", "teal"))},
    "common_PUBg.png": art.rounded((150, 34), "#151228", 16, 0.9, edge="#b98d40"),
    "common_Shadow.png": art.shadow((200, 26)),
    "common_sepLine.png": art.solid((4, 2), "#6a64a4"),

    "common_close2BtnNor.png": art.close(),
    "common_close2BtnSel.png": art.close().pressed(),
    "common_UpPageN.png": page_turn,
    "common_UpPageS.png": page_turn.pressed(),
    "common_UpPageD.png": page_turn.dimmed(),
    "common_triangleRight.png": art.triangle(30),
    "Common_loading1.png": spinner(),
    **alert_button("Ok", "OK"),
    **alert_button("Yes", "Yes"),
    **alert_button("Buy", "Buy"),
    **alert_button("Delete", "Delete", "red"),
})

sheet(COMMON_SHEETS[6], {
    "common_littleBlack.png": art.solid(12, BLACK),
    "common_littleWhite.png": art.solid(12, WHITE),
})

for path in COMMON_SHEETS:
    sheet(path)
