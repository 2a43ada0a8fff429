"""The bag screen, the hero panel in its upper half, and the pop-up that explains the attributes."""

from content.game import items
from content.game.units import COMMON, EPIC, FINE, LEGENDARY, RARE
from content.kit import *

from .parts import WORN_ROW_X, hero_strip, page_button, spot

CELL = 82
SLOT_NAMES = ["Weapon", "Head", "Body", "Feet", "Charm"]

sheet("res/Module/RoleBag/RoleBag0.plist", {
    "RoleBag_CheckBoxBg.png": art.blank(CELL).over(art.check_box(36), -23, 23),
    "RoleBag_CheckBoxSel.png": art.rounded(CELL - 4, "#000000", 12, 0.5).over(art.tick(52)),
})

locked_page = box("bagLockBg",
    decor(art.rounded((512, 264), "#0c0a1c", 14, 0.88), y=0),
    decor(art.glyph("padlock", 96, "gold"), y=34),
    caption("Tap to unlock this page", pt=26, y=-56),
    size=(480, 268), at=(68, 91), z=1000)

# The game keeps these up to date when the line-up changes, but here the hero panel says it all.
line_up_notes = box("lineUpNotes",
    image("playerImage"), node("heroName"), label("LVLabel"),
    [[image(f"equip{place}Hero"), label(f"equip{place}Name")] for place in (1, 2, 3)],
    visible=False)

layout("res/Module/RoleBag/RoleBag_1.ExportJson",
    backdrop("hall", dim=0.3),
    decor(art.band((900, 76), opacity=0.8), top=0),
    decor(art.title("Bag", 44), left=22, top=10),
    chip("goldLabel", "gold", size=(200, 38), left=160, top=19),
    chip("zuanshiLabel", "diamond", size=(170, 38), left=376, top=19),
    close_button("back", right=10, top=8),
    hero_strip(at=(320, 410)),
    panel("", left=6, right=6, bottom=6, h=362),
    box("bagGround", locked_page, size=(616, 360), at=(12, 0)),
    page_button("upPageBtn", "left", at=(38, 225)),
    page_button("nextPageBtn", "right", at=(602, 225)),
    button("suipianBtn", "Shards", size=(140, 58), left=22, bottom=24),
    label("page", color=GOLD, at=(240, 54)),
    button("trimBtn", "Tidy", size=(140, 58), right=174, bottom=24),
    button("sellBtn", "Sell", size=(140, 58), right=22, bottom=24),
    button("sureSell", "Done", colour="amber", size=(140, 58), right=22, bottom=24, visible=False),
    line_up_notes)

ATTRIBUTES = {"shengming": "Health", "gongji": "Attack", "fangyu": "Defence", "shanbi": "Dodge", "baoji": "Critical",
              "sudu": "Speed", "rengxing": "Tenacity", "mingzhong": "Accuracy", "pofang": "Pierce"}

common({
    "HeroEquip_showPercent.png": art.tag("Show %", "blue", (96, 28)),
    "HeroEquip_showNormal.png": art.tag("Points", "blue", (96, 28)),
})


def attribute_row(name, text):
    return node("", decor(f"common_{name}.png", left=0, scale=0.8), caption(text, pt=18, color=MUTED, left=32),
                label(f"{name}Text", "0", pt=20, right=0), size=(196, 28))


def hero_card(scale, x, y, card_middle):
    """The game stands the card far too large for this panel, so its holder scales it and brings it to (x, y)."""
    return dict(scale=scale, at=(x - 351 * scale, y - card_middle * scale))


layout("res/Module/HeroEquip/HeroEquip_1.ExportJson",
    decor(art.rays(420, "gold").faded(0.5), **spot(330, 735, 790)),
    box("cardHolder", image("heroImage"), **hero_card(0.66, 330, 735, 650), tall=hero_card(0.72, 358, 752, 680)),
    plate("AttrBackGround",
        column([attribute_row(*entry) for entry in ATTRIBUTES.items()], gap=0, top=12, tall=dict(top=20)),
        image("ChangeType", "HeroEquip_showPercent.png", left=12, bottom=12),
        picture_button("helpBtn", art.round_button(art.words("?", 24), 40), zoom=True, right=10, bottom=6),
        touchable=True, left=6, w=220, h=318, bottom=560, tall=dict(h=334, bottom=594)),
    well("powerPlate", decor("common_zhandouliImage.png", left=8), label("zhandouliLabel", "0", color=GOLD, right=12),
         size=(196, 36), **spot(530, 852, 1026)),
    image("heroCareerImage", "common_heroCarrer0.png", at=(596, 700), z=7),
    image("ImageView_32", "common_equipbg0.png", at=(WORN_ROW_X, 506)),
    [caption(name, pt=18, at=(WORN_ROW_X + 76 * (slot - 2), 568)) for slot, name in enumerate(SLOT_NAMES)],
    picture_button("qianghuaBtn", "HeroEquip_huise.png", at=(62, 518)),
    picture_button("taozhuangBtn", "HeroEquip_huisebaoshi.png", at=(166, 518)),
    caption("Power-up", pt=18, at=(62, 472)),
    caption("Gems", pt=18, at=(166, 472)))

MEANINGS = {
    "hp": ("Health", "The hero falls after taking %d damage, and starts each fight with all %d points."),
    "ad": ("Attack", "A plain blow deals %d damage before defence. Skills build on the same %d."),
    "def": ("Defence", "Blows hurt %.3g%% less, thanks to %d points."),
    "dod": ("Dodge", "Avoids %.3g%% of blows, thanks to %d points."),
    "crit": ("Critical", "%.3g%% of blows are critical hits, thanks to %d points."),
    "speed": ("Speed", "Strikes %.2f times a second, thanks to %d points."),
    "tenacity": ("Tenacity", "Resists critical hits by %.3g%%, thanks to %d points."),
    "hit_rate": ("Accuracy", "%d points make a blow %.1f%% harder to dodge."),
    "def_pen": ("Pierce", "Ignores %d points of the enemy's defence: a foe with %d or less has none left."),
}
texts({
    **{f"AttriMeans_{key}": f"{name} %d" for key, (name, _) in MEANINGS.items()},
    **{f"AttriMeans_desp_{key}": meaning for key, (_, meaning) in MEANINGS.items()},
    "equipBagBuyBag": "Unlock another page of your bag for %d diamonds?",
})

server_data("VeteranKit.json", {"items": [
    items.GEAR[LEGENDARY][0], items.GEAR[EPIC][1], items.GEAR[RARE][2], items.GEAR[FINE][3], items.GEAR[COMMON][4],
    items.GEMS[LEGENDARY][0], {"id": items.GEMS[FINE][0], "count": 3}, items.GEMS[FINE][1], items.GEMS[RARE][2],
    items.GEMS[EPIC][3]]})
