"""The bounty board that slides in from the right, and the running bounty's panel on the tavern's screen."""

from content.kit import *

DRAWER = (600, 860)
TALL_DRAWER = (600, 1000)


def tab(direction):
    """The handle on the drawer's edge."""
    face = art.plate((64, 150), "gold").over(art.glyph("scroll-unfurled", 38, "gold"), y=28)
    return face.over(art.triangle(30, direction, "ivory"), y=-34)


common({
    "Rewards_showBtn.png": tab("left"),
    "Rewards_hideBtn.png": tab("right"),
    # Over the award's icon on a card, with a strip of parchment for the number.
    "Rewards_iconBack.png": Picture(108, 108, svg.rect(8, 78, 92, 24, 8, fill="#f3e3b8", stroke="#a87a3a",
                                                       stroke_width=2)),
})

layout("res/Module/RewardsModule/RewardsModule.ExportJson",
    box("coverBack", fill=0),
    image("mainBackImage", art.panel(DRAWER),
        picture_button("showBtn", "Rewards_showBtn.png", zoom=True, at=(-336, 150)),
        heading("Bounty Board", top=22, x=-36),
        label("emptyLabel", "No bounties today.\nCome back tomorrow, or open a bounty scroll.", pt=22, color=MUTED,
              w=440, align="center", x=-36),
        box("pageViewBlock", size=(440, 130), left=44, top=70, tall=dict(top=110)),
        picture_button("prevPageBtn", art.triangle(34, "left").padded(44, 90), zoom=True, left=4, top=90,
                       tall=dict(top=130)),
        picture_button("nextPageBtn", art.triangle(34, "right").padded(44, 90), zoom=True, left=486, top=90,
                       tall=dict(top=130)),
        box("mainBlock",
            well("", left=0, right=0, bottom=96, h=360),
            scroll("conditionsScrollView", size=(500, 340), left=10, bottom=106),
            box("awardsPanel", left=10, right=10, top=0, h=130),
            caption("Time", pt=20, color=MUTED, at=(340, 465)),
            button("cancelBtn", "Give up", colour="red", size=(160, 64), left=14, bottom=14),
            button("startBtn", "Start", colour="amber", size=(200, 64), right=20, bottom=14),
            button("awardBtn", "Claim", colour="amber", size=(200, 64), right=20, bottom=14),
            size=(520, 600), left=10, top=210, tall=dict(top=290)),
        touchable=True, at=(955, 480), tall=dict(size=TALL_DRAWER, at=(955, 568))),
    size=(640, 960))

layout("res/Module/TavernRewardPanel/TavernRewardPanel.ExportJson",
    box("rewardPanel",
        well("", fill=0),
        label("rewardNameLabel", "No.0000", pt=20, color=GOLD, w=120, align="left", left=12, top=8),
        [label(f"taskInfo_{row}", pt=18, w=150, align="left", left=12, top=38 + 30 * (row - 1)) for row in range(1, 5)],
        [label(f"taskNum_{row}", pt=18, w=60, align="right", right=32, top=38 + 30 * (row - 1)) for row in range(1, 5)],
        [image(f"doneImage_{row}", art.tick(22), right=6, top=40 + 30 * (row - 1)) for row in range(1, 5)],
        size=(250, 160), right=8, top=64),
    box("infoBack", label("infoLabel", pt=16, anchor=(0, 1), at=(10, -6)),
        picture=art.well((200, 60)), size=(200, 60), anchor=(0, 1), at=(432, 730),
        tall=dict(at=(432, 906))),
    size=(640, 960))
