"""The pop-ups of the home page's reward row."""

from content.home.guide_kit import area
from content.kit import *

FOLDER = "res/Module/ActivitieReward/"
NUMBERS = FOLDER + "ActivitieReward_numbers.fnt"
bitmap_font(NUMBERS, 28, "gold", "0123456789")

LIST_ZOOM = 1.18
# The claim button of a list's top row, for the line-up guide.
FIRST_CLAIM = area(320 + 145 * LIST_ZOOM - 80, 480 + 228 * LIST_ZOOM - 32, 160, 64, tall_y=88)


def row_title(text):
    return art.title(text, 26, "ivory")


sheet(FOLDER + "ActivitieReward0.plist", {
    "ActivitieReward_titleLevel.png": art.title_plate("Level Rewards"),
    "ActivitieReward_levelSignIn.png": art.title_plate("Daily Sign-in"),
    "ActivitieReward_titleLogin.png": art.title_plate("Welcome Week"),
    "ActivitieReward_cellTitle_Level.png": row_title("Level"),
    "ActivitieReward_cellTitle_Level_2.png": row_title("reward"),
    "ActivitieReward_cellTitle_SignIn.png": row_title("Day"),
    "ActivitieReward_cellTitle_Login.png": row_title("Day"),
    "ActivitieReward_cellTitle_day.png": row_title("gift"),
})


def popup(name, *children):
    """A tap on the root closes it, so the shade takes no touches."""
    layout(FOLDER + name + ".ExportJson", veil(touchable=False), *children)


def small_window(title, *children, size):
    return window("mainBackFrame", title, *children, close="closeBtn", size=size)


def claim_button(name="receiveBtn", text="Claim", **place):
    return button(name, text, colour="amber", **dict(size=(220, 66), bottom=26) | place)


def showpiece(tone, *children):
    return decor(art.rays(270, tone), *children, top=4)


# The game sizes the rows for a list 450 points wide, so the whole is enlarged. For the login rewards it shortens the
# list to 420 points and centres its ground at y = -26.
popup("ActivitieReward",
    node("",
        window("mainBackFrame", None,
            image("titleImage", "ActivitieReward_titleLevel.png", top=-28),
            paragraph("loginTips", "A gift for each of the first seven days on which you play.", pt=20, w=420, top=52,
                      align="center", visible=False),
            well("listBackImage", size=(460, 502), y=14),
            scroll("listScrollView", size=(450, 500), y=14),
            caption("Tap a reward to learn more", pt=18, color=MUTED, bottom=26),
            close="closeBtn", size=(496, 620)),
        window("mainBackFrame_OnlineTime", "Time Gift",
            caption("Stay a while, and this is yours:", pt=22, top=50),
            well("", size=(450, 128), top=90),
            box("rewardsBlock", size=(440, 110), top=100),
            node("", label("timerTag", "Ready in", pt=24, color=MUTED, right=140), x=130, bottom=118, size=(0, 0)),
            label("availableLabel", "Your gift is ready!", pt=24, color=GREEN, bottom=103),
            label("allReceivedLabel", "That is all for today. More tomorrow!", pt=22, color=GOLD, top=140),
            claim_button("recieveBtn"),
            close="closeBtn", size=(496, 366)),
        scale=LIST_ZOOM, size=(0, 0)))

layout(FOLDER + "ActivitieRewardCell.ExportJson",
    plate("", fill=4),
    image("titleImage", "ActivitieReward_cellTitle_Level.png", left=16, y=54, anchor=(0, 0.5)),
    bitmap_label("numLabel", NUMBERS, left=100, y=54, anchor=(0, 0.5)),
    image("titleImage2", "ActivitieReward_cellTitle_Level_2.png", left=140, y=54, anchor=(0, 0.5)),
    box("rewardsBlock", size=(440, 110), bottom=8),
    button("recieveBtn", "Claim", colour="amber", size=(128, 48), right=16, y=54),
    image("receivedImage", art.beside(art.tick(30), art.words("Claimed", 22, "green")), right=20, y=54),
    size=(450, 180))

popup("Gift98", small_window("Patron's Gift",
    caption("Buy 198 diamonds in all, and take all of this:", pt=22, top=54),
    well("", size=(500, 148), top=96),
    node("", box("awardsPanel"), size=(400, 112), top=114, scale=1.2),
    bar("progressBar", label("progressNumLabel", pt=20), size=(460, 28), bottom=156),
    caption("Diamonds to go:", pt=24, color=MUTED, right=232, bottom=108),
    bitmap_label("remainNumLabel", NUMBERS, left=330, bottom=108),
    claim_button("chargeBtn", "Top up"),
    claim_button(),
    size=(550, 450)))

popup("MonthCard", small_window("Month Card",
    showpiece("ice", image("iconImage", "common_awardDiamond.png", scale=1.4)),
    paragraph("infoLabel", pt=24, w=420, h=70, bottom=106, align="center", valign="center"),
    claim_button(),
    size=(490, 410)))

popup("tiliAward", small_window("Hot Meal",
    showpiece("orange", image("iconImage", art.icon("hot-meal", "orange", 108))),
    paragraph("infoLabel", pt=24, w=420, h=70, bottom=106, align="center", valign="center"),
    claim_button(text="Eat"),
    size=(490, 410)))

texts({
    "ActivitieMonthCard_remainTime": "Your diamonds of the day.\nDays left: %d",
    "ActivitieTili_info": "A free meal restores 50 stamina. The kitchen serves one every six hours.",
    "worldmap_getStamina": "Stamina +%d",
})
