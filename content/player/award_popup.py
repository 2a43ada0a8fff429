"""The pop-up that shows what the player has just received, and the celebration behind it."""

from content.kit import *

sheet("res/Module/AwardPop/AwardPop0.plist", {
    "AwardPop_getReward.png": art.ribbon("Rewards", (400, 80)),
    "AwardPop_GodGift.png": art.ribbon("Gift of the Gods", (400, 80), "purple"),
})

# The game sizes "background" to its rows and keeps it in the middle, so all in it hangs from its upper left corner.
layout("res/Module/AwardPop/AwardPop_1.ExportJson",
    veil("Panel_41",
        panel("background",
            image("title", "AwardPop_getReward.png", top=-40),
            scroll("list", left=38, top=60, size=(436, 323)),
            label("rewardUsedImage", "The scroll has gone to your bounty board", pt=20, color=GOLD, top=-74,
                  visible=False),
            label("hintLabel", "Tap to continue", pt=20, color=MUTED, bottom=18),
            size=(514, 443), anchor=(0, 1)),
        panel("avatarBackground",
            decor(art.ribbon("New Outfit", (400, 80), "purple"), top=-40),
            decor(art.glow(340, "purple"), y=50),
            decor(art.shadow((170, 40)), y=-56),
            node("avatar", y=-56, scale=1.2),
            heading("", "Label_76", y=-116, w=380, align="center"),
            button("gotoChange", "Try it on", colour="amber", w=230, bottom=30),
            size=(460, 500), visible=False),
        touchable=False))

layout("res/Module/AwardPop/AwardPop_2.ExportJson",
    plate("plate",
        label("name", pt=24, left=100, top=10, w=240),
        label("num", pt=24, color=GOLD, right=16, top=10),
        paragraph("descriptionLabel", pt=18, color=MUTED, left=100, right=14, top=41, h=44, valign="center")),
    size=(436, 90))

animation("res/Animation/Equipment/EquipmentLvUp_Jiesuan.ExportJson",
    movement("Animation1", 11 / 30, fx.flash("gold", 900), fx.ring("gold", 900)),
    movement("Animation1_Copy1", 2.5, fx.rays("gold", 1000), fx.glow("gold", 700), loop=True))

animation("res/Animation/Equipment/EquipmentLvUp_Jiesuanlizi.ExportJson",
    movement("Animation1", 11 / 30, fx.scatter("gold", 720, 18)),
    movement("Animation1_Copy1", 2.5, fx.sparkle("gold", (600, 620), 12), loop=True))

texts({"awardpop_num": "×%d"})
