"""The gem workshop, with its set bench and its combine bench."""

from content.kit import *

from .parts import forge_screen, price, spot

BENCH = (320, 700, 860)  # x, y, and y on a tall display
BUTTON = (176, 58)
COMBINE_CELLS = [(-15, 118), (-83, -8), (60, -8)]  # from where the game puts the combining effect
remove = art.button("Remove", (92, 36), "red")

sheet("res/Module/DiamondWorkShopModule/DiamondWorkShop0.plist", {
    "DiamondWorkShop_unhole.png": art.slot(84).over(art.glyph("padlock", 34, "silver"), 28, -26),
    "DiamondWorkShop_hole.png": art.slot(84).over(art.glow(84, "gold", 0.5)).over(art.frame(84, "gold", 14, 4)),
    "DiamondWorkShop_removeDiamondN.png": remove,
    "DiamondWorkShop_removeDiamondS.png": remove.pressed(),
})

set_bench = node("Set",
    decor(art.glow(200, "purple", 0.55).over(art.slot(92, "broadsword")).over(art.frame(92, "gold", 14, 4)), **spot(-207, 34, -32)),
    paragraph("emptyHint", "Drag a piece of equipment here. Then punch holes in it, and drag gems into the holes.", color=MUTED,
              w=340, h=110, align="center", valign="center", **spot(90, 34, -32)),
    caption("The second and third punch can fail.", pt=18, color=MUTED, **spot(100, -50, -140)),
    price("costType", "CostValue", (-256, -100), (-256, -220)),
    button("addholeBtn", "Punch Hole", colour="amber", size=BUTTON, **spot(100, -100, -220)),
    picture_button("showDiamondInfoBtn", "HeroEquip_huisebaoshi.png", **spot(262, -100, -220)),
    size=(0, 0), **spot(*BENCH))

combine_bench = node("Combine",
    decor(art.ring(250, "purple").faded(0.7), z=-2, **spot(-17, 12, -31)),
    paragraph("Tips", pt=19, w=160, h=220, valign="center", **spot(-218, 0, -43)),
    caption("Chance", pt=20, color=MUTED, **spot(208, 88, 45)),
    well("", label("value", pt=32, color=GOLD), size=(140, 50), **spot(208, 46, 3)),
    price("costType", "CostValue", (166, -30), (166, -80)),
    button("combineBtn", "Combine", colour="amber", size=BUTTON, **spot(208, -100, -220)),
    size=(0, 0), **spot(*BENCH))

forge_screen("res/Module/DiamondWorkShopModule/DiamondWorkShop_1.ExportJson", "cave", "Gem Workshop",
             {"DiamondSetBtn": "Set Gems", "DiamondCombineBtn": "Combine"}, 507, set_bench, combine_bench)

texts({
    "tips_diamondCombine": "Drag three gems here to improve the top one. Three alike never fail. A failure costs the lower two.",
    "diamond_maxlevel": "That gem is already as fine as can be.",
    "diamond_fullhole": "All three holes are already open.",
    "diamond_settypeerror": "That hole takes another kind of gem.",
    "diamondworkshop_removed": "Take this gem out for %d %s?",
})


def combining():
    """The game shows the three gems and the new one on the four named bones."""
    middle = dict(x=-12, y=40)
    gems = [part(None, key(0, x=x, y=y), key(0.1, e="in"), key(0.45, s=0.4, r=360, **middle), key(0.46, a=0), name=bone)
            for bone, (x, y) in zip(["Layer10", "Layer10_Copy18_Copy19", "Layer10_Copy18"], COMBINE_CELLS)]
    new_gem = part(None, key(0, a=0, s=0, **middle), key(0.47, e="out"), key(0.6, a=1, s=1.7), key(0.68, s=1.4),
                   key(0.88, e="in"), key(1, s=1, x=COMBINE_CELLS[0][0], y=COMBINE_CELLS[0][1]), name="Layer12", z=1)
    light = (fx.gather("purple", 320).during(0, 0.5) + fx.burst("gold", 420, bit="cut-diamond").during(0.45, 0.85)
             + fx.rays("gold", 320).fading().during(0.5))
    return movement("Animation1", 2.4, light.at(middle["x"], middle["y"]), *gems, new_gem)


animation("res/Animation/DiamondWorkshop/Poweruphecheng.ExportJson", combining(), also=["Powerupjinengshengjixingxinglizi.plist"])
animation("res/Animation/DiamondWorkshop/Powerupdakong.ExportJson", movement("Animation1", 2 / 3, fx.burst("ice", 220)))
