"""The evolution screen, which takes a hero a step along its path, or back."""

from content.kit import *

FOLDER = "res/Module/HeroEvolution/"
EFFECTS = "res/Module/HeroesMainUI/effect/"

texts({
    "heroEvolution_only": "Only one hero can evolve for now.",
    "heroEvolution_levelNotEnough": "The hero must reach level %d first. Level up now?",
    "heroEvolution_itemNotEnough": "You lack some of what this evolution needs.",
    "heroEvolution_useAnyHero": "A universal hero will stand in for a missing one. Go on?",
    "heroEvolution_useAnyPiece": "A universal shard will stand in for the missing ones. Go on?",
    "heroEvolution_unevoAlert": "Undo the last evolution for %d %s? What it took comes back.",
})

sheet(FOLDER + "HeroEvolution0.plist", {
    "HeroEvolution_cannotEvo.png": art.stamp("Cannot evolve", "grey", (240, 84)),
    "HeroEvolution_top.png": art.stamp("Fully evolved", "gold", (240, 84)),
})


def hero_column(number, left):
    return [
        label(f"heroName{number}", pt=26, font="title", anchor=(0, 0.5), at=(left, 470)),
        image(f"heroEvoLevelBack{number}", "common_heroEvolutionLevelBack.png",
              bitmap_label(f"evoLevel{number}", "res/Module/HeroEvolution/HeroEvolutionNumber.fnt", "0"),
              at=(left + 160, 470)),
        box(f"heroPropertyBlock{number}", size=(280, 160), anchor=(0, 0), at=(left - 10, 290)),
    ]


layout(FOLDER + "HeroEvolution.ExportJson",
    backdrop("chapel", 2, dim=0.3),
    box("effectLightsPanel", left=0, right=0, top=0, h=420),
    box("heroesBlock", left=0, right=0, bottom=520, h=360, tall=dict(h=480)),
    picture_button("prevHeroBtn", "common_UpPageN.png", pressed="common_UpPageS.png", left=8, bottom=660),
    picture_button("nextHeroBtn", "common_UpPageN.png", pressed="common_UpPageS.png", right=8, bottom=660, flipX=True),
    well("", left=14, right=14, bottom=276, h=236),
    hero_column(1, 36),
    decor(art.arrow(44, "right"), at=(320, 400)),
    hero_column(2, 356),
    image("nextImage", "HeroEvolution_top.png", at=(480, 400), visible=False),
    label("needTitle", "Needed", pt=22, color=GOLD, at=(320, 250)),
    image("needItemsBackImage", art.well((480, 118)), at=(320, 176)),
    picture_button("prevPageBtn", "common_UpPageN.png", pressed="common_UpPageS.png", disabled="common_UpPageD.png",
                   at=(46, 176), scale=0.8),
    picture_button("nextPageBtn", "common_UpPageN.png", pressed="common_UpPageS.png", disabled="common_UpPageD.png",
                   at=(594, 176), scale=0.8, flipX=True),
    image("needCurrencyImage", "common_goldIcon.png", at=(270, 98)),
    label("costLabel", pt=24, color=GOLD, anchor=(0, 0.5), at=(296, 98)),
    button("unevolutionBtn", "Undo", colour="red", icon="back-forth", size=(200, 64), left=40, bottom=20),
    button("evolutionBtn", "Evolve", colour="amber", icon="upgrade", size=(200, 64), right=40, bottom=20),
    back_button("backBtn", left=10, top=10))

# The lights that rise behind the heroes, the flash of an evolution, and the fall of one undone.
animation(EFFECTS + "Church_Laizixingxingdelizi.ExportJson",
    movement("fall", 4, fx.rain("gold", 520), fx.sparkle("gold", (560, 360), 10), loop=True),
    size=(640, 420))
animation(EFFECTS + "HeroLvUp_HeroVaryLight.ExportJson",
    movement("vary", 1.2,
        fx.pillar("gold", 220, 560).during(0, 0.6),
        fx.ring("gold", 420).during(0.1, 0.6),
        fx.burst("gold", 420, bit="round-star").during(0.2, 0.8),
        fx.pop(art.title("Evolved!", 60)).at(0, 180).during(0.2, 1)),
    also=["HeroLvUp_aryLightlizi.plist", "Powerupxuanyingxiong_guang.plist", "Powerupxuanyingxiong_xingxing.plist"])
animation(EFFECTS + "AntiEvolution_Texiao.ExportJson",
    movement("undo", 2.4,
        fx.gather("purple", 420).during(0, 0.4),
        fx.smoke("#b9a6e8", 320).during(0.3, 0.9),
        fx.rain("purple", 360).during(0.4, 1)),
    also=["AntiEvolution_JuheLiziTexiao.plist", "AntiEvolution_LiziTexiao.plist"])
