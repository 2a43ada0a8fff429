"""The screen of one dungeon, its star chests, and the celebration when the next dungeon opens."""

from content.game.dungeons import MISSIONS_EACH
from content.kit import *

from . import backdrops

FOLDER = "res/Module/MissionSelect"
SCREEN = f"{FOLDER}/MissionSelect_1.ExportJson"
CHEST_POPUP = "res/Module/WorldMap/WorldMap_3.ExportJson"
EFFECTS = "res/Animation/World"

DIFFICULTIES = {"Easy": "green", "Normal": "blue", "Hard": "red"}
STAR_PLACES = (46, 113, 184)  # where the game flies a star to, at the height STAR_ROW
STAR_ROW = 232
DETAIL_CENTRE = (320, 187)


def hollow_star(size):
    points = svg.star_points(size / 2, size * 0.54, size * 0.46, size * 0.22, 5)
    return Picture(size, size, svg.polygon(points, "#17142c", stroke="#7c76b4", stroke_width=max(1.5, size / 22)))


def drop_frame(difficulty, tone):
    return art.frame(76, tone, 11).over(art.tag(difficulty, tone, (66, 22)), y=-27)


def next_dungeon():
    note = art.panel((400, 104)).over(art.words("The road ahead is open", 30), y=16).over(art.words("Tap to continue", 20, MUTED), y=-22)
    return (art.blank((520, 600)).over(art.ribbon("Dungeon cleared!", (520, 100)), y=130)
            .over(art.medal("treasure-map", size=190, tone="purple"), y=-60).over(note, y=-240))


sheet(f"{FOLDER}/MissionSelect0.plist", {
    "MissionSelect_missionItemBack.png": art.blank((126, 146)).over(art.rounded((126, 126), OUTLINE, 20, edge="#e0b050"), y=-1),
    "worldmap_stagelistitemlock.png": art.rounded(118, OUTLINE, 16, 0.72).over(art.glyph("padlock", 56, "silver"), y=4),
    **{f"worldmap_stagelistitemnum{number}.png": art.disc(38).over(art.words(str(number), 22, "gold", "heavy"))
       for number in range(1, 2 * MISSIONS_EACH + 1)},
    "worldmap_starfinish.png": art.star(34),
    "worldmap_starunfinish.png": hollow_star(32),
    "MissionSelect_bigStar.png": art.glow(64, "gold", 0.6).over(art.star(54)),
    "MissionSelect_bigStarSlot.png": hollow_star(52),
    "MissionSelect_hollowstar.png": hollow_star(34),
    "MissionSelect_bottomShadow.png": art.shadow((240, 50)),
    "MissionSelect_finishInstance.png": next_dungeon(),
    **{f"MissionSelect_itemType{number}.png": drop_frame(*look) for number, look in enumerate(DIFFICULTIES.items(), 1)},
})
sheet(f"{FOLDER}/NotCompress/NCMissionSelect0.plist")

GOLD_DIGITS, DULL_DIGITS = f"{FOLDER}/MissionSelect_stars.fnt", f"{FOLDER}/MissionSelect_starsDull.fnt"
bitmap_font(GOLD_DIGITS, 24, "gold")
bitmap_font(DULL_DIGITS, 24, "silver")


def chest(name, metal):
    """The game hides the button's own picture while the chest is locked."""
    return picture_button(name, art.blank((92, 96)).over(art.glyph("open-treasure-chest", 70, metal), y=13),
        decor(art.glyph("locked-chest", 62, metal).tinted(OUTLINE, 0.35), y=12, z=-2),
        image("ImageView", "common_star.png", x=-18, y=-34, scale=0.7),
        bitmap_label("num", GOLD_DIGITS, at=(-3, -34), anchor=(0, 0.5)),
        bitmap_label("num_hui", DULL_DIGITS, at=(-3, -34), anchor=(0, 0.5)),
        zoom=True)


def glass(name, *children, **options):
    """A plate that the scenery shows through."""
    return image(name, art.rounded(64, "#14112a", 18, 0.74, edge="#8a6c3c"), *children, **options)


def on_detail(x, y):
    """The place, inside "detail", of a point of the screen."""
    return dict(at=(x - DETAIL_CENTRE[0], y - DETAIL_CENTRE[1]))


def fight_buttons(name, first, **options):
    faces = [first, dict(text="Normal", colour="blue", icon="broadsword"), dict(text="Hard", colour="red", icon="daemon-skull")]
    return node(name, row([button(f"btn{number}", size=(196, 76), **face) for number, face in enumerate(faces, 1)]),
                size=(620, 80), **on_detail(320, 148), **options)


def step_button(name, direction, x):
    return picture_button(name, art.triangle(38, direction).padded(56, 96), at=(x, 680), zoom=True, tall=dict(at=(x, 724)))


FLOOR = Picture(16, 486, svg.rect(-2, 0, 20, 488, fill=svg.linear(
    (0, OUTLINE, 0), (0.05, OUTLINE, 0.7), (0.16, "#221f42", 0.97), (1, palette.PANEL_BOTTOM, 1))))

layout(SCREEN,
    scroll("MissionWorld", image("MissionBack", at=(0, 0), anchor=(0, 0)),
           direction="horizontal", size=(640, backdrops.HEIGHT), bottom=0, touchable=False),
    box("Panel_3051", size=(640, 960), at=(4, 66), tall=dict(at=(4, 110))),
    step_button("leftBtn", "left", 334),
    step_button("rightBtn", "right", 626),
    node("description",
        paragraph("text", "", glass("", size=(300, 100), z=-1), pt=23, w=260, h=84, top=8, align="center", valign="center"),
        glass("box",
            row(decor(art.star(30)), bitmap_label("getted", GOLD_DIGITS, "18"), caption("/", color=MUTED),
                bitmap_label("total", DULL_DIGITS, "18"), gap=4, top=12),
            row(chest("copper", "bronze"), chest("silver", "silver"), chest("gold", "gold"), gap=4, bottom=12),
            button("topRank", "Ranking", size=(100, 40), top=6, right=6, visible=False),
            bottom=0, size=(300, 168)),
        size=(300, 280), left=12, bottom=504, tall=dict(bottom=548)),
    node("detail",
        decor(FLOOR, size=(640, 486), **on_detail(320, 243)),
        caption("Drops", pt=20, color=MUTED, **on_detail(44, 444)),
        node("dorplist", scale=0.76, **on_detail(148, 490)),
        node("Select", scroll("list", direction="horizontal", size=(708, 150)), size=(708, 150), scale=0.9, **on_detail(320, 337)),
        decor(art.divider(620), **on_detail(320, 264)),
        [image(f"star{number}", "MissionSelect_bigStarSlot.png", **on_detail(x, STAR_ROW)) for number, x in enumerate(STAR_PLACES, 1)],
        label("name", pt=28, color=GOLD, w=270, align="center", **on_detail(360, STAR_ROW)),
        fight_buttons("beignner", dict(text="Easy", colour="amber", icon="plain-dagger")),
        fight_buttons("profession", dict(text="Auto", colour="amber", icon="cycle"), visible=False),
        size=(640, 374), at=DETAIL_CENTRE),
    node("title",
        decor(art.band((640, 60)), y=-6),
        image("name", y=-6),
        back_button("closeBtn", x=-272, y=-6),
        picture_button("exitBtn", art.round_button("house", 68), x=272, y=-6, zoom=True),
        at=(320, 923), tall=dict(at=(320, 1099))),
    box("storyPanel"))

layout(CHEST_POPUP,
    veil(),
    window("chestWindow", "Star Chest",
        decor(art.rays(260, "gold").faded(0.7), top=-10),
        decor(art.glyph("open-treasure-chest", 130, "gold"), top=52),
        node("descrip",
            row(caption("Opens with"), bitmap_label("num", GOLD_DIGITS, "12"), decor(art.star(32)), gap=8),
            size=(300, 40), top=186),
        well("", left=24, right=24, top=238, h=176),
        scroll("list", direction="horizontal", size=(250, 110), scale=1.45, top=238, clip=False, touchable=False),
        button("recieve", "Collect", colour="amber", size=(240, 72), bottom=26),
        image("recieved", art.stamp("Collected", size=(190, 96)), bottom=14, visible=False),
        close="exit", size=(520, 530)))

animation(f"{EFFECTS}/Worldmap_ChestLuminescence.ExportJson",
    movement("Animation1", 1.6, (fx.rays("gold", 150) + fx.sparkle("gold", 90, 5)).at(0, 12), loop=True),
    also=["Worldmap_ChestLuminescencelizi.plist"])
animation(f"{EFFECTS}/Worldmap_NewUnlocker.ExportJson",
    movement("Animation1", 55 / 60, (fx.shake(art.glyph("padlock", 56, "silver"), 16).during(0, 0.35)
                                     + fx.pop(art.glyph("padlock-open", 60, "gold"), stay=False).during(0.35)
                                     + fx.burst("gold", 190).during(0.35)).at(50, 60)))
# The screen unloads this with its own set, so it must be there.
animation(f"{EFFECTS}/TheLevelOfEffects_Lizi.ExportJson",
    movement("Animation1", 1, fx.sparkle("gold", 120, 6)),
    also=["TheLevelOfEffects_Lizi.plist"])
animation(f"{EFFECTS}/Worldmap_TheDifficultyLevelUnlock.ExportJson",
    movement("Animation1", 1, fx.burst("gold", 300), fx.pop(art.glyph("padlock-open", 72, "gold"), stay=False)),
    also=["Worldmap_TheDifficultyLevelUnlocklizi.plist"])
animation(f"{EFFECTS}/MonsterExplosionDeath_Texiao.ExportJson",
    movement("Animation1", 1.5, (fx.slash("gold", 420).during(0, 0.22) + fx.smoke(size=420, count=14).during(0.15)
                                 + fx.burst("orange", 520, 22).during(0.15, 0.8)).at(0, 180)))

STAR = art.star(170)
animation(f"{EFFECTS}/Worldmap_GetTheStars.ExportJson",
    movement("Animation1", 2, part(art.shadow((160, 160)).over(art.shadow((160, 160))), key(0, s=6)).fading(), fx.rays("gold", 520).during(0.12).fading(),
             fx.slam(STAR).during(0, 1), fx.burst("gold", 480, bit="round-star").during(0.28, 0.7),
             fx.pop(art.title("Star won!", 48)).at(0, -130).during(0.3)))
for _name in ("Worldmap_GetTheStarsFly", "Worldmap_GetTheStarsFlyAndFly"):
    animation(f"{EFFECTS}/{_name}.ExportJson",
        movement("Animation1", 1, fx.glow("gold", 160).during(0, 0.75), part(STAR, key(0), key(0.75, s=54 / 170, r=360), key(1)),
                 fx.burst("gold", 170).during(0.72)))
sheet(f"{EFFECTS}/Shop_Ani_Biankuangtexiao.plist")

texts({f"missionDegree_{number}": name for number, name in enumerate(DIFFICULTIES, 1)})
texts({"worldmap_net_error": "The battle could not begin. Please try again."})
