"""The pop-up that turns spare heroes into jade."""

from content.kit import *

FOLDER = "res/Module/HeroResearchJadeUI/"

texts({
    "heroAnalyzeJadeCell_preLabel": "Yields ",
    "heroAnalyzeJadeCell_afterLabel": " jade",
    "hero_convertAlert": "Turn %s (%s, level %d) into jade? This cannot be undone.",
})

convert = art.button("Convert", (150, 64), "amber")
sheet(FOLDER + "HeroResearchJadeUI0.plist", {
    "heroResearchJade_iconFrame.png": art.slot(108),
    "heroResearchJade_analyze.png": convert,
    "heroResearchJade_analyze_press.png": convert.pressed(),
})

layout(FOLDER + "HeroResearchJadeUI.ExportJson",
    backdrop("cave", 2, dim=0.35, touchable=True),
    back_button("backButton", left=16, top=16),
    decor(art.title_plate("Jade Garden"), top=18),
    plate("", left=20, right=20, top=104, h=132),
    image("jadeIcon", art.currency("jade", 52), left=40, top=116),
    label("jadeLabel", "0", pt=30, color=GOLD, left=100, top=124),
    label("jadeLabel_kuai", " jade", color=MUTED, left=130, top=128),
    paragraph("infoTextArea", "Resting heroes can retire into jade, which the Mystery Shop takes.", pt=19, color=MUTED,
              left=44, w=370, top=174),
    button("exchangeButton", "Shop", icon="hooded-figure", size=(170, 64), right=38, top=136),
    box("listPanel", top=244, bottom=8),
    paragraph("emptyLabel", "No hero to spare. Those who fight, are linked or have evolved stay with you.", pt=26,
              w=460, align="center", y=-60))

# A mote that the game moves from a hero, or a cost, to where it is going. Evolution uses it too.
animation("res/Module/HeroesMainUI/effect/GuiYuDecomposition_LiZi.ExportJson",
    movement("Animation1", 1.7,
        fx.burst("teal", 220).during(0, 0.35),
        (fx.glow("teal", 150) + fx.orbit("teal", 70, 6).repeated(3) + part(art.spark(70, "teal"))).during(0.1, 0.8),
        fx.burst("teal", 180, seed=1).during(0.78, 1)),
    also=["GuiYuDecomposition_KuoSanLiZi.plist"])
