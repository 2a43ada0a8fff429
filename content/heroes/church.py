"""The church: books of knowledge bought with stars, and the breakthrough of epic heroes into legends."""

from content.kit import *

FOLDER = "res/Module/Church/"
ANIMATIONS = "res/Animation/Church/"

texts({
    "church_noHeroAvailable": "None of your heroes can break through yet. Epic heroes can.",
    "church_breakAlert": "Breakthrough %d costs %d %s.",
    "church_breakedOnStage": "The heroes linked to this fighter have stepped back.",
    "church_breakedLinked": "The hero has left the link place that it held.",
    "church_inverseBreakAlert": "Undo the breakthrough for %d %s?",
})

digit_strip(FOLDER + "Church_numaltas.png", (31, 42), "green")

book_face = art.emblem("spell-book", 130, "gold")
sheet(FOLDER + "Church0.plist", {
    "church_+.png": art.words("+", 40, "green"),
    "church_hp.png": art.glyph("heart-plus", 40, "red"),
    "church_attack.png": art.glyph("crossed-swords", 40, "gold"),
    "church_fangyu.png": art.glyph("shield", 40, "silver"),
    "church_speed.png": art.glyph("sprint", 40, "ivory"),
    "church_book.png": book_face,
    "church_star.png": art.star(36),
})


def book(name, x, y, scale, *extra):
    """The game sizes the plate under a book's name to the name."""
    return image(name, book_face, *extra,
                 label("name", "", image("", art.plate((140, 34)).nine_patch(12), z=-1), pt=20, y=-80),
                 at=(x, y), scale=scale)


def gain(name, top):
    return label(name, "", label("value", "", pt=22, color=GOLD, at=(190, 0), anchor=(0, 0.5)),
                 pt=22, left=24, top=top, anchor=(0, 0.5))


def total(name, icon, x):
    return [decor(icon, at=(x, -30)), label(name, "0", pt=22, color=GOLD, at=(x + 26, -30), anchor=(0, 0.5))]


layout(FOLDER + "Church.ExportJson",
    backdrop("chapel", 2, dim=0.25),
    box("lightsEffectPanel", size=(640, 420), at=(0, 520)),
    # Mirrored, for the game mirrors the gains that rise from the hero back; they rise over the title.
    image("hero", at=(320, 700), scale=(-0.7, 0.7), z=1),
    picture_button("defaultNotice", art.plate((300, 90), "purple").over(art.words("Choose a hero", 26, "ivory")), at=(320, 700)),
    box("selectEffectPanel", size=(300, 80), at=(170, 540)),
    panel("title", back_button("exit", left=8), heading("Church", pt=32), left=0, right=0, top=0, h=90),
    well("leftstar", decor("church_star.png", left=12), label("value", "x0", pt=24, color=GOLD, left=54), size=(140, 50),
         right=16, top=100),
    book("book1", 190, 460, 0.8),
    book("book2", 318, 440, 1.0, image("grayBook", book_face)),
    book("book3", 440, 465, 0.8),
    button("addBtn", "Learn", colour="amber", at=(530, 262)),
    panel("willget",
        caption("The next book gives", pt=20, color=MUTED, left=24, top=14),
        gain("first", 48), gain("second", 82), gain("third", 64),
        node("star", decor("church_star.png", at=(-20, 0)), label("value", "", pt=22, color=GOLD, at=(4, 0), anchor=(0, 0.5)),
             at=(120, 14)),
        node("cost", decor(art.currency("gold", 30), at=(-20, 0)), label("value", "", pt=22, color=GOLD, at=(4, 0),
                                                                             anchor=(0, 0.5)),
             at=(120, -24)),
        size=(420, 120), at=(230, 262)),
    panel("bottom",
        label("progress", "0/0", pt=24, color=GOLD, left=24, top=18),
        caption("books read", pt=20, color=MUTED, left=100, top=20),
        *total("shengming", "church_hp.png", -270), *total("gongji", "church_attack.png", -120),
        *total("fangyu", "church_fangyu.png", 30), *total("sudu", "church_speed.png", 180),
        button("breakBtn", "Break through", colour="amber", right=24, top=12, size=(220, 56)),
        button("inverseBreakBtn", "Undo", right=250, top=12, size=(120, 56)),
        left=10, right=10, bottom=10, h=150),
    box("selecheroPanel",
        panel("", caption("Who shall break through?", pt=22, top=12),
              scroll("list", direction="horizontal", left=0, right=0, bottom=10, h=160), left=0, right=0, h=210, y=-40),
        fill=0, background="#080614a0", touchable=True))

layout(FOLDER + "Church_BreakInfo.ExportJson",
    veil(),
    panel("mainBackFrame",
        heading("Breakthrough", pt=30, top=14),
        label("preNameLabel", "", pt=26, at=(-135, 240)),
        label("afterNameLabel", "", pt=26, at=(135, 240)),
        decor(art.arrow(56), at=(0, 120)),
        well("", size=(250, 260), at=(-135, -110)),
        well("", size=(250, 260), at=(135, -110)),
        box("preAttriPanel", size=(250, 260), at=(-260, -240)),
        box("afterAttriPanel", size=(250, 260), at=(10, -240)),
        paragraph("breakCostLabel", "", pt=22, color=GOLD, w=520, align="center", at=(0, -270)),
        button("breakBtn", "Break through", colour="amber", size=(240, 64), at=(-120, -336)),
        button("gotoShopBtn", "Shop", at=(120, -336)),
        close_button("closeBtn", at=(280, 330)),
        size=(600, 720)))

# Stars fall on the church.
animation(ANIMATIONS + "Church_Laizixingxingdelizi.ExportJson",
    movement("fall", 4, fx.rain("gold", 520), fx.sparkle("gold", (560, 360), 10), loop=True),
    size=(640, 420))

# The stars fly into the book.
animation(ANIMATIONS + "TheChurchEatStar_SpecialEffects.ExportJson",
    movement("eat", 1.75,
        fx.gather("gold", 300, 16).during(0, 0.4),
        part(art.star(60), key(0, s=1.4), key(0.35, x=160, y=-375, s=0.5, e="in"), key(0.5, a=0), name="star"),
        fx.burst("gold", 260, 14, bit="round-star").during(0.45, 0.9).at(160, -375)),
    also=["TheChurchEatStar_StarsExplosionLizi.plist", "TheChurchEatStar_StarsLizi.plist"])

# A hero is chosen.
animation(ANIMATIONS + "Powerupxuanyingxiong.ExportJson",
    movement("choose", 0.6, fx.ring("gold", 260, flat=0.3), fx.sparkle("gold", (260, 60), 8)),
    also=["Powerupxuanyingxiong_guang.plist", "Powerupxuanyingxiong_xingxing.plist"])

# The breakthrough: the card on "Layer3" gathers light, then stands in glory until tapped.
animation(FOLDER + "BreakthroughEffects_Texiao/BreakthroughEffects_Texiao.ExportJson",
    movement("break", 1.8,
        part(art.solid(16, "#080614"), key(0, s=80, a=0), key(0.2, a=0.8), name="shade", z=-3),
        fx.gather("orange", 700, 24).during(0, 0.6),
        part(None, key(0, s=0.4, a=0), key(0.3, a=1, s=0.9, e="out"), key(0.75, s=1.0), key(0.85, s=1.3), key(1, s=1),
             name="Layer3", z=1),
        fx.flash("gold", 720).during(0.8, 1)),
    movement("glory", 2,
        part(art.solid(16, "#080614"), key(0, s=80, a=0.8), name="shade", z=-3),
        fx.rays("orange", 760), fx.glow("gold", 520),
        part(None, key(0, e="inout"), key(0.5, s=1.04, e="inout"), key(1, s=1), name="Layer3", z=1),
        fx.sparkle("gold", (520, 620), 14), loop=True),
    also=["ABreakthroughInSpecialEffects_Lizi.plist"])
