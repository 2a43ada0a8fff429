"""The equipment workshop: the three benches on one screen, which only a script can open."""

from content.kit import *

from .gem_workshop import COMBINE_CELLS, combining
from .parts import page_button, price

BENCH = dict(size=(546, 370), at=(47, 430))
COMBINING_EFFECT = (273, 180)  # where the game puts it on the bench
ACTION = dict(colour="amber", size=(176, 58), at=(440, 56))

common({"coin.png": art.glyph("rune-stone", 34, "ice")})  # the third currency of a power-up: stones


def cost():
    return price("CostImg", "Cost", (220, 56))


def hero_button(number):
    return tab(f"Hero{number}", "", image("equipHero", art.glyph("barbute", 34), left=14), label("nameHero", f"Hero {number}", x=16),
               image("closet", "common_slotLock.png"), size=(140, 56))


power_up_bench = box("PowerUpPanel",
    item_frame("equipmentIcon", at=(85, 209)),
    well("", caption("Now", pt=20, color=MUTED, top=10), paragraph("FromTextArea", pt=20, left=14, right=8, top=44),
         size=(176, 190), at=(244, 209)),
    well("", caption("Next", pt=20, color=MUTED, top=10), paragraph("ToTextArea", pt=20, left=14, right=8, top=44),
         size=(176, 190), at=(436, 209)),
    cost(), button("actPowerup", "Power Up", **ACTION), **BENCH)

set_bench = box("SetPanel",
    item_frame("equipmentIcon", at=(85, 230)),
    [[picture_button(f"Hole{hole}", "common_skilllock.png", disabled="common_diamondbg1.png", at=(110 + 120 * hole, 230)),
      button(f"remove{hole}", "Remove", colour="red", size=(104, 42), at=(110 + 120 * hole, 150))] for hole in (1, 2, 3)],
    cost(), button("AddHole", "Punch Hole", **ACTION), **BENCH)

combine_bench = box("CombinePanel",
    box("CombineEquipPanel", [item_frame(f"CombineEquipment{number}", at=(COMBINING_EFFECT[0] + x, COMBINING_EFFECT[1] + y))
                              for number, (x, y) in enumerate(COMBINE_CELLS, 1)]),
    cost(), button("actCombine", "Combine", **ACTION), **BENCH)

package_pane = box("PackagePanel",
    box("Panel", grid(6, [item_frame(f"{cell:02}") for cell in range(1, 19)], gap=-2), top=2, h=242),
    page_button("PrePageButton", "left", left=6, y=24),
    page_button("NextPageButton", "right", right=6, y=24),
    price("CoinIcon", "CoinValue", (96, 26)),
    label("PagePercent", color=GOLD, at=(314, 26)),
    price("DiamondIcon", "DiamondValue", (420, 26)),
    left=6, right=6, bottom=10, h=292)

equipment_pane = box("EquipPanel",
    node("", image("playerImage"), size=(0, 0), scale=0.46, at=(92, 150)),
    row([item_frame(f"PackEquip{slot:02}") for slot in range(1, 6)], gap=4, x=84, y=44),
    row([hero_button(number) for number in (1, 2, 3)], gap=4, x=84, y=-50),
    left=6, right=6, bottom=10, h=292)

layout("res/EquipmentUI/EquipmentUI_1.ExportJson",
    backdrop("forge", dim=0.35),
    decor(art.title_plate("Workshop"), top=4),
    box("TabPanel",
        panel("", left=6, right=6, bottom=424, top=140),
        panel("", left=6, right=6, bottom=6, h=340),
        power_up_bench, set_bench, combine_bench, package_pane, equipment_pane,
        tabs({"PowerupButton": "Power Up", "SetButton": "Set Gems", "CombineButton": "Combine"}, each=(190, 56), top=78),
        tabs({"PackageButton": "Backpack", "EquipButton": "Worn"}, each=(190, 56), bottom=352)),
    close_button("Close", right=10, top=8),
    box("CoverPanel"))

texts({"Tips_strength": "Drag an item to the bench, or tap it to see more."})

animation("res/Animation/PowerUpAnimation/Poweruphecheng.ExportJson", combining())
