"""The graded arena: its screen, the flying cards of a search, the grade pictures, the rules, the top list, the
prestige exchange, the notices and the effects of a search, a promotion and three wins."""

from content.common.ranking_row import ranking_row
from content.kit import *

FOLDER = "res/Module/SinglePVPModule"
ANIMATIONS = "res/Animation/Arena"

# The five tiers of five steps, then the top grade.
TIERS = [("Bronze", "bronze", "shield", "brown"), ("Silver", "silver", "crossed-swords", "grey"),
         ("Gold", "gold", "laurel-crown", "gold"), ("Sapphire", "#8fe0ff", "cut-diamond", "blue"),
         ("Amethyst", "#d9a6ff", "crystal-growth", "purple"), ("Champion", "gold", "crown", "red")]
STEPS = ["I", "II", "III", "IV", "V"]


def grade_medal(tier):
    name, metal, glyph, tone = TIERS[tier]
    return (art.glow(112, tone, 0.45).over(art.disc(88, tone, metal))
            .over(art.emblem(glyph, 58, metal)).padded(112, 112))


def grade_step(step):
    return art.disc(40, "night", "gold").over(art.words(STEPS[step], 18 if step < 3 else 15, "gold", "heavy"))


def unknown_head(place):
    tone = ["gold", "grey", "brown"][place - 1]
    return art.slot(88).over(art.glyph("hood", 64, palette.tone(tone).light)).over(art.words("?", 30, "ivory"), x=24, y=-22)


common({
    **{f"arean_pvplevel{tier}.png": grade_medal(tier) for tier in range(len(TIERS))},
    **{f"arean_pvpinnerlevel{step + 1}.png": grade_step(step) for step in range(len(STEPS))},
    # The top grade has a mark of its own.
    f"arean_pvpinnerlevel{len(STEPS) + 1}.png": art.disc(40, "red", "gold").over(art.star(26)),
})

sheet(f"{FOLDER}/SinglePVP0.plist", {
    "arean_rankBackground.png": art.glow(120, "gold", 0.35).over(art.disc(100, "night", "gold")),
    "arena_iconWin.png": art.disc(60, "green", "gold").over(art.tick(38)),
    "arena_iconFail.png": art.disc(60, "red", "silver").over(art.cross(34)),
    "arena_promotionText.png": art.ribbon("Promotion series", (440, 80), "red"),
    "arean_waitingforyou.png": art.words("Waiting for a challenger", 22, MUTED),
    **{f"arena_unknow{place}.png": unknown_head(place) for place in (1, 2, 3)},
})
sheet(f"{FOLDER}/SinglePVP1.plist")
sheet(f"{FOLDER}/SinglePVP2.plist")
sheet(f"{FOLDER}/SinglePVPCell0.plist")

texts({
    "noRockUserFind": "Nobody answered the call. Try again in a moment.",
    "singlepvp_toprankTime": "Last seen %04d-%02d-%02d %02d:%02d",
    "singlepvp_oncecbuy": "Once only: %d left",
    "singlepvp_everydaybuy": "Today: %d left",
    "arean_gradeDown": "You stayed away from the arena, and your grade has slipped.",
    "arean_upgradefail": "The promotion series is lost. Win your credits back and try again.",
})


def header():
    """The player's own figures, under the title bar."""
    return panel("headInfo",
        # The code lays the badge over it, so the step's mark stands above.
        image("Rank", "arean_rankBackground.png", image("innerRank", "arean_pvpinnerlevel1.png", at=(36, -34), z=2),
              left=10, size=(100, 100)),
        caption("Power", pt=18, color=MUTED, left=124, top=8),
        label("capability", "0", pt=24, color=GOLD, left=124, top=30),
        caption("Win rate", pt=18, color=MUTED, left=260, top=8),
        label("VP", "100%", pt=24, color=GOLD, left=260, top=30),
        chip("reputation", "prestige", left=124, bottom=8, w=150),
        bar("exp", label("value", "0/0", pt=18), colour="green", left=300, bottom=16, w=200),
        decor(art.currency("energy", 30), left=282, bottom=12),
        medal("Button_1631", "help", diameter=56, right=14),
        left=10, right=10, top=96, h=112)


def challenge_panel():
    slots = [box(f"avatar{i}", size=(114, 114), at=(180 * i - 237, -27)) for i in range(3)]
    lights = [image(f"lighting{i}", art.highlight((124, 124), "gold", 60), at=(180 * i - 180, 30)) for i in range(3)]
    icons = [image(f"icontag{i}", "arena_iconWin.png", at=(180 * i - 140, 70), visible=False) for i in range(3)]
    # From the hero panel's upper left corner.
    heroes = [image(f"hero{i + 1}", None, anchor=(0.5, 0), at=(x, -336), z=z)
              for i, (x, z) in enumerate(((534, 3), (324, 2), (744, 1)))]
    return panel("ChallengePanel",
        panel("head",
            image("background", art.plate((600, 96))),
            image("Rank", "arean_pvplevel0.png", left=6, scale=0.8),
            label("name", "", pt=26, anchor=(0, 0.5), at=(-200, 18), w=260),
            caption("Lv", pt=20, color=MUTED, anchor=(0, 0.5), at=(-200, -20)),
            bitmap_label("userlevel", "res/CommonUI/common_rankLevelNum.fnt", anchor=(0, 0.5), at=(-168, -20)),
            caption("Power", pt=20, color=MUTED, anchor=(0, 0.5), at=(-60, -20)),
            label("Label_1648", "0", pt=22, color=GOLD, anchor=(0, 0.5), at=(10, -20)),
            medal("eye", "magnifying-glass", diameter=60, right=18),
            size=(600, 96), top=0),
        # Drawn at 0.7, so that the cards at the sizes that the code gives them fit between head and slots.
        panel("Panel_1843",
            box("avatar", size=(150, 200), at=(20, -336)),
            *heroes,
            size=(908, 420), scale=0.7, anchor=(0, 1), at=(-318, 200)),
        panel("bottom",
            image("background", art.band((640, 200), opacity=0.6), at=(0, 40)),
            image("mask", art.blank((640, 200)), *icons, at=(0, 40)),
            *lights, *slots,
            button("changlleBtn", "Challenge", colour="amber", at=(0, -90), w=240),
            size=(640, 260), bottom=0),
        top=0, bottom=0, left=0, right=0, visible=False)


def arena_screen():
    return [
        backdrop("arena", 3, dim=0.35),
        box("promotionFunc", fill=0, z=4),
        panel("title",
            decor(art.band((640, 84)), fill=0),
            decor(art.title("Arena", 40)),
            back_button("CloseBtn", left=12),
            button("Button_1913", "New rivals", right=14, w=170, h=58),
            left=0, right=0, top=0, h=84, z=3),
        header(),
        panel("content",
            box("backgroundpanel", fill=0),
            medal("leftBtn", "podium", "Top 20", diameter=74, left=18, top=8),
            medal("rightBtn", "swap-bag", "Exchange", diameter=74, right=18, top=8),
            label("searchHint", "Shake your phone or tap to find rivals", pt=22, color=MUTED, bottom=90),
            challenge_panel(),
            box("matchedList", size=(10, 10), left=185, bottom=-32, z=5, tall=dict(bottom=48)),
            left=0, right=0, top=212, bottom=140, touchable=True),
        panel("bottomPanel",
            decor(art.band((640, 140)), fill=0),
            image("Rank_pre", "arean_pvplevel0.png", image("innerRank", "arean_pvpinnerlevel1.png", at=(30, -30)),
                  left=20, scale=0.85),
            image("Rank_after", "arean_pvplevel0.png", image("innerRank", "arean_pvpinnerlevel2.png", at=(30, -30)),
                  right=20, scale=0.85),
            caption("Grade credits", pt=18, color=MUTED, top=22),
            bar("process", label("value", "0", pt=18), colour="amber", w=320, y=-8),
            left=0, right=0, bottom=0, h=140),
    ]


layout(f"{FOLDER}/SinglePVP_9.ExportJson", *arena_screen())

# One opponent's card during a search.
layout(f"{FOLDER}/SinglePVP_10.ExportJson",
    image("background", art.plate((130, 160), "night"), fill=0),
    box("back", size=(98, 98), at=(16, 50)),
    image("Rank", "arean_pvplevel0.png", scale=0.5, at=(104, 136)),
    label("name", "", pt=18, w=120, at=(65, 24)),
    size=(130, 160))

# The rules
# (ArenaRenaLayer builds itself from "common_bg2.png" and "Battle_blackPoint.png".)
common({"Battle_blackPoint.png": art.solid(24, BLACK, 0.6).nine_patch(8)})

# The top twenty
ranking_row(f"{FOLDER}/SinglePVP_5.ExportJson",
    label("getaward", "Pays", pt=18, anchor=(0, 0.5), at=(150, 36)),
    image("hb", "common_goldIcon.png", at=(164, 4), scale=0.7),
    label("hbvalue", "0", pt=20, anchor=(0, 0.5), at=(182, 4)),
    label("reputation", "Prestige", pt=16, anchor=(0, 0.5), at=(138, -30)),
    label("repvalue", "0", pt=20, anchor=(0, 0.5), at=(202, -30)),
    place_label="noLabel")


def sliding_list(path, title, width):
    layout(path,
        veil(touchable=False),  # the root takes the taps that close it
        window("topListContainer", title,
            scroll("scrollPanel", size=(width - 10, 605), bottom=30, tall=dict(h=780)),
            close="closeOverBtn", size=(width, 700), at=(0, 480), tall=dict(h=876, at=(0, 568))),
        touchable=True)


# The code slides each to its own x.
sliding_list(f"{FOLDER}/SinglePVP_11.ExportJson", "Top 20", 510)
sliding_list(f"{FOLDER}/SinglePVP_12.ExportJson", "Prestige exchange", 520)

# One entry of the exchange.
layout(f"{FOLDER}/SinglePVP_3.ExportJson",
    plate("", fill=0),
    label("name", "", pt=24, anchor=(0, 0.5), at=(130, 148), w=240),
    paragraph("descrip", "", pt=18, color=MUTED, anchor=(0, 1), at=(130, 128), w=230, h=60),
    label("limit", "", pt=18, anchor=(0, 0.5), at=(130, 40)),
    image("", "common_prestigeIcon.png", at=(378, 148), scale=0.8),
    label("cost", "0", pt=22, color=GOLD, anchor=(0, 0.5), at=(398, 148)),
    button("exchangeBtn", "Exchange", colour="amber", size=(150, 60), at=(400, 70)),
    image("needLimit", art.tag("Needs", "red"),
          image("Rank", "arean_pvplevel0.png", scale=0.4, at=(-50, 0)),
          image("InnerRank", "arean_pvpinnerlevel1.png", scale=0.6, at=(48, 0)), at=(69, 24)),
    size=(486, 176))
common({"common_prestigeIcon.png": art.currency("prestige", 32)})


def notice(path, title):
    layout(path,
        veil(touchable=False),  # the root takes the taps that close it
        window("background", title,
            paragraph("TextArea_2004", "", pt=22, align="center", left=30, right=30, top=60, h=90),
            *([image("preLevel", "arean_pvplevel0.png", image("innerRank", "arean_pvpinnerlevel1.png", at=(36, -34)),
                     x=-130, y=-70),
               decor(art.arrow(56, "right"), y=-70),
               image("nowRank", "arean_pvplevel0.png", image("innerRank", "arean_pvpinnerlevel1.png", at=(36, -34)),
                     x=130, y=-70)] if "Grade" in title else []),
            caption("Tap to close", pt=18, color=MUTED, bottom=18),
            size=(520, 380 if "Grade" in title else 240), touchable=False),
        touchable=True)


notice(f"{FOLDER}/SinglePVP_13.ExportJson", "Grade lost")
notice(f"{FOLDER}/SinglePVP_13_0.ExportJson", "Series lost")


# Effects

def searching_compass(size=260):
    return art.glow(size, "teal", 0.5).over(art.disc(size * 0.62, "night", "gold")).over(art.emblem("compass", size * 0.45, "gold"))


animation(f"{ANIMATIONS}/TheArenaSearch_Friends.ExportJson",
    movement("Animation1", 2, fx.pulse(searching_compass()), fx.ring("teal", 320, flat=0.35).repeated(2), loop=True),
    movement("Animation1_Copy1", 1 / 3, fx.slam(searching_compass())),
    movement("Animation1_Copy1_Copy1", 1, fx.spin(searching_compass()), fx.ring("gold", 380).repeated(2),
             fx.orbit("teal", 300, flat=0.4), loop=True),
    movement("Animation1_Copy1_Copy1_Copy1", 0.6, fx.flash("gold", 360), fx.burst("gold", 420, bit="crossed-swords")),
    movement("Animation1_Copy2", 0.3, fx.smoke().during(0, 0.6)))

animation(f"{ANIMATIONS}/PromotionOfFlame_Texiao.ExportJson",
    # Along the sides of the screen, clear of the challenge panel.
    movement("Animation1", 1.2, fx.flames("orange", 110).at(-290, -400), fx.flames("orange", 110).at(290, -400),
             fx.flames("red", 80).at(-300, 120), fx.flames("red", 80).at(300, 120),
             fx.rise("orange", 120, height=700).at(-290, -420), fx.rise("orange", 120, height=700).at(290, -420), loop=True),
    also=["PromotionOfFlame_Texiao.plist", "PromotionOfFlameTouxiang_Lizi.plist"])

animation(f"{ANIMATIONS}/ThreeWinWinThePoint_Texiao.ExportJson",
    movement("Animation1", 1.6, fx.rays("gold", 520), fx.pop(art.ribbon("Three wins!", (460, 90), "orange")),
             fx.burst("gold", 460, bit="laurels-trophy").during(0.1, 0.6), fx.sparkle("gold", 480), loop=True),
    also=["ThreeWinWinThePoint_Lizi.plist"])

animation(f"{ANIMATIONS}/PartnerToUpGrade_LiziTiao.ExportJson",
    movement("Animation1", 0.8, fx.glow("gold", 44), fx.sparkle("gold", 60), loop=True),
    also=["PartnerToUpGrade_XueLizi.plist"])

# The promotion plays the tavern's ThePubSpecificTask_Texiao, in content/tavern/effects.py.
