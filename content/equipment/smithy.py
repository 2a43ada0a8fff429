"""The smithy, with its upgrade tab and its power-up tab."""

from content.kit import *

from .parts import forge_screen, price, spot

sheet("res/Module/EquipGrowup/EquipGrowup0.plist")

UPGRADE_SLOT = (118, 736, 851)  # x, y, and y on a tall display
POWER_UP_BENCH = (320, 684, 850)
BUTTON = (176, 58)
SLOT = art.glow(200, "orange", 0.55).over(art.slot(92, "anvil")).over(art.frame(92, "gold", 14, 4))


def drop_hint(text, **options):
    return paragraph("emptyHint", text, color=MUTED, w=320, align="center", z=1, **options)


def attribute_line(number):
    return label(f"label{number}", "", label("base", anchor=(1, 0.5), at=(216, 0)),
                 label("exp", color=GREEN, anchor=(0, 0.5), at=(226, 0)), anchor=(0, 0.5), at=(-168, 50 - 36 * number))


upgrade_tab = node("Growup",
    decor(SLOT, at=(0, 0)),
    well("blackbackground", label("name", pt=26, font="title", color=GOLD, top=10), map(attribute_line, (1, 2, 3)),
         size=(380, 172), at=(304, -8)),
    drop_hint("Drag a piece of equipment here. Upgrades raise its base attributes, up to your own level.", at=(304, 0), h=110,
              valign="center"),
    well("tag", caption("Level", pt=19, color=MUTED, left=14), label("value", pt=22, right=14), size=(160, 36), at=(0, -76)),
    price("costType", "CostValue", (-56, -146), (-56, -200)),
    button("autobtn", "Upgrade Max", size=BUTTON, **spot(206, -146, -200)),
    button("mixBtn", "Upgrade", colour="amber", size=BUTTON, **spot(402, -146, -200)),
    size=(0, 0), **spot(*UPGRADE_SLOT))

power_up_tab = node("Powerup",
    image("ImageView_451", SLOT, **spot(-208, 40, -25)),
    drop_hint("Drag a piece of equipment here. Power Stones raise its bonus attributes. Salvage spare equipment to get more.",
              h=130, valign="center", **spot(105, 43, -12)),
    well("tag", decor(art.glyph("rune-stone", 28, "ice"), left=8), label("value", pt=22, right=14), size=(160, 36),
         **spot(-208, -38, -103)),
    caption("Stones needed (held)", pt=18, color=MUTED, **spot(-208, -72, -137)),
    button("strengthBtn", "Power Up", colour="amber", size=BUTTON, **spot(105, -100, -199)),
    picture_button("showQuencingInfo", "HeroEquip_huise.png", zoom=True, **spot(262, -100, -199)),
    size=(0, 0), **spot(*POWER_UP_BENCH))

forge_screen("res/Module/EquipGrowup/EquipGrowup_1.ExportJson", "forge", "Smithy",
             {"GrowUpBtn": "Upgrade", "EquipPowerup": "Power Up"}, 487, upgrade_tab, power_up_tab)

texts({
    "dragitemtoslot": "Drag a piece of equipment to the anvil first.",
    "equipgrowup_nogold": "You do not have enough gold.",
    "powerup_queningnotad": "You need more Power Stones.",
    "powerup_unused_able": "Upgrade it to level %d first.",
    "equipGrowup_success": "Odds %d%%",
    "equipGrowup_killdown": " Drop %d%%",
})

# The game plays the hammering once and stops it after one blow for each level, so it holds plenty of blows.
BLOWS, SECONDS_A_BLOW, STRIKE = 40, 50 / 60, 0.4
hammer = part(art.glyph("flat-hammer", 130, "silver").flipped(), key(0, x=120, y=-10, r=20, e="out"), key(0.25, r=50, e="in"),
              key(STRIKE, r=-42, e="out"), key(1, r=20), anchor=(0.9, 0.1), z=1)
blow = hammer + (fx.flash("gold", 240) + fx.scatter("orange", 300, 10, fall=50)).during(STRIKE, 0.95)

animation("res/Animation/Equipment/EquipmentUpgrading_Blacksmith.ExportJson",
    movement("Animation1", BLOWS * SECONDS_A_BLOW,
        blow.repeated(BLOWS).at(UPGRADE_SLOT[0] - 320, UPGRADE_SLOT[1] - 660 + 5),
        part(art.words("Tap to skip", 26)).at(0, -200)),
    also=["TheWorldMapUnlocker_XinXinTexiao.plist"])

animation("res/Animation/Equipment/EquipmentLvUp_LiziFly.ExportJson", movement("Animation1", 1, fx.rise("gold")),
          also=["EquipmentLvUp_xingxingLiziFly.plist"])

animation("res/Animation/PowerUpAnimation/Powerupqianghua.ExportJson",
    movement("Animation1", 1.5,
        fx.gather("ice", 280).during(0, 0.45),
        fx.burst("gold", 380, bit="round-star").during(0.4),
        fx.pop(art.title("Success!", 38), stay=False).at(0, 76).during(0.42)))
