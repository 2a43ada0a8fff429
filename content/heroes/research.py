"""Research, which brews experience potion out of finds, and the level-up that spends it."""

from content.kit import *

FOLDER = "res/Module/HeroResearchEXP/"
EFFECTS = "res/Module/HeroesMainUI/effect/"

texts({
    "heroResearchEXP_itemNotEnough": "You lack some of what this brew needs.",
    "heroUpgrade_atTopLevel": "This hero has reached the highest level.",
    "heroUpgrade_evoLevelNotEnough": "The hero must reach evolution %d to rise further. Evolve now?",
    "heroUpgrade_noExp": "There is not enough experience potion for the next level.",
    "heroUpgrade_onlyOnstage": "Only the heroes of your line-up can be levelled up here.",
})

sheet(FOLDER + "HeroResearchEXP0.plist", {
    "HeroResearchEXP_expItemGray.png": art.disc(96, "night", "silver"),
    "HeroResearchEXP_expItem.png": art.disc(96, "purple", "gold").over(art.glyph("round-bottom-flask", 54, "ivory")),
    "HeroResearchEXP_expItemLock.png": art.glyph("padlock", 48, "silver"),
})
digit_strip(FOLDER + "HeroUpgrade_num.png", (34, 34), "gold")
digit_strip(FOLDER + "HeroResearchEXP_total.png", (24, 30), "ivory")

# The game stands the bottle at (320, 480) of its panel, and the brews on an arc whose lowest point is 200 points
# (275 on the tall screen) above the bottom of "expItemsView".
layout(FOLDER + "HeroResearchEXP_1.ExportJson",
    backdrop("study", 2, dim=0.2),
    image("mainBackImage", scenery.scene("study", 5, (800, 1136), dim=0.35), anchor=(0, 0), at=(0, 0)),
    box("mainBlock",
        box("researchExpBlock",
            box("expBottleAnimPanel", size=(640, 960), anchor=(0, 0), at=(0, 80), tall=dict(at=(0, 160))),
            box("expItemsView", left=0, w=640, bottom=140, h=560),
            picture_button("expLeft", "common_UpPageN.png", pressed="common_UpPageS.png", at=(40, 340),
                           tall=dict(at=(40, 415))),
            picture_button("expRight", "common_UpPageN.png", pressed="common_UpPageS.png", at=(600, 340), flipX=True,
                           tall=dict(at=(600, 415))),
            box("itemsBlock", left=20, w=420, bottom=28, h=110),
            image("", "common_goldIcon.png", right=150, bottom=118),
            label("costGoldLabel", pt=22, color=GOLD, right=40, bottom=116, w=100, align="left"),
            button("researchBtn", "Brew", colour="amber", icon="round-bottom-flask", size=(170, 64), right=24, bottom=40),
            button("buyBtn", "Buy", visible=False, right=24, bottom=200),
            left=0, w=640),
        box("upgradeBlock",
            box("heroesBlock", left=0, right=0, bottom=380, h=420),
            picture_button("arrow_left", "common_UpPageN.png", pressed="common_UpPageS.png", at=(40, 520)),
            picture_button("arrow_right", "common_UpPageN.png", pressed="common_UpPageS.png", at=(600, 520),
                           flipX=True),
            left=640, w=640, visible=False),
        box("upgradeBlock2",
            box("attrisPanelBlock", left=8, w=170, top=96, h=170),
            well("",
                image("", "common_shengming.png", left=14, top=14),
                label("shengming", pt=22, left=50, top=14, w=90, align="left"),
                label("shengmingAdd", pt=20, color=GREEN, left=140, top=16, w=60, align="left"),
                image("", "common_gongji.png", left=14, top=50),
                label("gongji", pt=22, left=50, top=50, w=90, align="left"),
                label("gongjiAdd", pt=20, color=GREEN, left=140, top=52, w=60, align="left"),
                right=14, w=210, top=110, h=90),
            caption("Next level", pt=20, color=MUTED, left=60, bottom=182),
            bar("expProgressBar", label("progressLabel", pt=18), colour="green", left=60, right=60, bottom=150, h=22),
            image("expProgressLight", art.glow((560, 60), "green", 0.8), left=40, right=40, bottom=136, h=50),
            left=640, w=640, visible=False),
        size=(1280, 960), anchor=(0, 0), at=(0, 0), tall=dict(size=(1280, 1136))),
    node("",
        image("title1", art.title_plate("Research")),
        image("title2", art.title_plate("Level up"), at=(200, 0)),
        top=46, size=(4, 4)),
    image("", art.icon("round-bottom-flask", "purple", 40), x=-120, top=100),
    digits("expNumbers", FOLDER + "HeroResearchEXP_total.png", (24, 30), x=0, top=106),
    back_button("backBtn", left=10, top=10),
    close_button("closeBtn", right=10, top=10),
    button("toUpgradeBtn", "Heroes", icon="upgrade", size=(160, 56), right=20, top=100),
    button("upgradeBtn", "Level up", colour="amber", icon="upgrade", size=(200, 64), bottom=40))


def flask(size):
    return art.glyph("round-bottom-flask", size, "ivory")


# The bottle: standing still, then one movement for a brew of one to four kinds of item.
animation(EFFECTS + "Hero_EXPSpecialEffects.ExportJson",
    movement("idle", 2, fx.glow("purple", 260), fx.bob(flask(150), 8), fx.sparkle("purple", 200), loop=True),
    *[movement(f"brew{kinds}", 2,
               fx.glow("purple", 280), fx.shake(flask(150), 6, 2 + kinds).during(0, 0.5),
               fx.gather("purple", 320, count=6 * kinds).during(0, 0.45),
               fx.rise("gold", 200, count=4 + 3 * kinds, bit="round-star").during(0.4, 1),
               fx.burst("gold", 260 + 40 * kinds).during(0.45, 0.8)) for kinds in range(1, 5)],
    also=["Hero_EXPSpecialEffectslizi.plist"])

# The sparkle that runs along the experience bar.
animation(EFFECTS + "PartnerToUpGrade_LiziTiao.ExportJson",
    movement("run", 1, fx.glow("green", 60), fx.sparkle("gold", 50, count=5), loop=True),
    also=["PartnerToUpGrade_XueLizi.plist"])
