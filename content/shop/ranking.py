"""The charge ranking."""

from content.kit import *

FOLDER = "res/Module/NewServerChargeActivity/"

sheet(FOLDER + "NewServerChargeActivity0.plist", {
    "NewServerCharge_title.png": art.title_plate("Patrons' Race"),
    "NewServerCharge_listSepLine.png": art.solid(8, INK, 0.3),
})
digit_strip("res/Module/SinglePVPModule/arean_rankNum.png", (28, 28), "gold")


def tier_title(tier, y):
    """Above the row of prizes that the game draws."""
    def text(name, words, x, **look):
        return label(name, words, pt=19, at=(x, y), anchor=(0, 0.5), **look)
    return [text("", "Rank", 8, color=GOLD), text(f"awardTitle{tier}_numLabel", "1", 58, color=GOLD),
            text(f"awardTitle{tier}_afterText", " prizes", 80, color=MUTED)]


def figure(name, text, x):
    return [caption(text, pt=18, color=MUTED, x=x, top=8), label(name, "0", pt=26, color=GOLD, x=x, top=32, w=120)]


def pack(index):
    return plate("",
        image(f"exchangeIcon_{index}", "common_itemBackFrame.png", top=14),
        label(f"exchangeName_{index}", pt=18, w=176, top=106, align="center"),
        button(f"exchangeBtn_{index}", "Exchange", size=(156, 48), bottom=8),
        size=(186, 198))


layout(FOLDER + "NewServerChargeActivity_1.ExportJson",
    veil(),
    window("rankingWindow", None,
        image("titleImage", "NewServerCharge_title.png", top=-28),
        label("topLabel", pt=20, w=570, top=44, align="center"),
        caption("Time left:", pt=22, color=MUTED, right=316, top=74),
        label("timerLabel", pt=22, color=GREEN, left=308, top=74),
        well("", left=16, top=110, size=(350, 384)),
        box("awardsPanel", tier_title(1, 354), tier_title(2, 229), tier_title(3, 107), left=22, top=116, size=(340, 372)),
        parchment("", right=16, top=110, size=(228, 384)),
        scroll("rankListScrollView", right=22, top=118, size=(216, 368)),
        plate("",
            figure("totalCreditsLabel", "Your credits", -222),
            figure("rankLabel", "Your rank", -96),
            figure("remainCreditsLabel", "To spend", 30),
            button("chargeBtn", "Top up", colour="amber", size=(168, 56), right=10),
            left=16, right=16, top=504, h=74),
        row(*map(pack, range(3)), gap=13, top=588),
        label("botLabel", pt=20, color=MUTED, w=570, bottom=16, align="center"),
        close="closeBtn", size=(616, 836), y=-10))

texts({"ActivitieCharge_credits": " pts", "ActivitieCharge_noRank": "None", "hour": " h ", "minute": " min"})
