"""Whack-a-mole: the field of twelve holes, its figures, the award panel, the help and the ranking."""

from content.kit import *

FOLDER = "res/Module/WhacAMole/"
NUMBERS = FOLDER + "WhacAMoleUI_num.png"
HIT_NUMBERS = FOLDER + "WhacAMoleUI_killNum.png"
TALL_RISE = 40  # the holes stand this much higher on tall screens

digit_strip(NUMBERS, (32, 37), "gold")
digit_strip(HIT_NUMBERS, (18, 24), "ivory", "0123456789x")  # the colon is shown as a times sign: "40x2"

sheet(FOLDER + "WhacAMoleUI0.plist", {
    "WhacAMoleUI_good.png": art.title("Wave cleared!", 30),
    "WhacAMoleUI_fengshu.png": art.words("Score", 20, "gold"),
    "WhacAMoleUI_hole.png": Picture(160, 70, svg.ellipse(80, 38, 76, 28, fill=svg.radial("#6b4a2e", "#8a6440", "#a27a4c"))
                                    + svg.ellipse(80, 32, 62, 18, fill=svg.radial("#0b0706", "#1d130d", "#3a281a"))),
    "WhacAMoleUI_title.png": art.title_plate("Whack-a-Mole", 280),
})


def hole_place(hole):
    row, column = divmod(hole, 3)
    return column * 200 + 110, row * 150 + 147


def hole(index):
    x, y = hole_place(index)
    return image("", "WhacAMoleUI_hole.png", at=(x, y - 42), tall=dict(at=(x, y - 42 + TALL_RISE)))


# The figures. Their pictures are drawn large, for the game shrinks them: the mole to a third, the police to 0.8;
# the boss is the mole again, at 0.7.
MOLE = art.glow(300, "brown", 0.5).over(art.glyph("mole", 330, "brown"))
POLICE = art.glow(120, "blue", 0.5).over(art.glyph("police-officer-head", 140, "blue"))


def figure_moves(picture, depth, order):
    """The movements of a figure that comes out of a hole, in the order the skeleton numbers them."""
    moves = {
        "idle": movement("idle", 1, part(picture, key(0, y=-depth, a=0))),
        "stay": movement("stay", 1, fx.bob(picture, depth / 12), loop=True),
        "hit": movement("hit", 0.33, part(picture, key(0, s=1, c="#ffffff"), key(0.3, sx=1.25, sy=0.7, c="#ff8a80"),
                                          key(1, sx=1.1, sy=0.85)),
                        fx.burst("gold", depth * 2.2, bit="round-star").during(0, 0.8)),
        "die": movement("die", 0.32, part(picture, key(0, sx=1.1, sy=0.85), key(1, y=-depth, sx=0.9, sy=0.5, a=0))),
        "rise": movement("rise", 0.17, part(picture, key(0, y=-depth, a=0.2, e="out"), key(1, y=0, a=1))),
        "escape": movement("escape", 0.17, part(picture, key(0, y=0, e="in"), key(1, y=-depth, a=0))),
    }
    return [moves[name] for name in order]


animation(FOLDER + "TheDozenRatsBOSS_Texiao.ExportJson",
          *figure_moves(MOLE, 300, ["idle", "stay", "hit", "die", "rise", "escape"]), size=(380, 380))
animation(FOLDER + "TheDozenRatsPolice_Texiao.ExportJson",
          *figure_moves(POLICE, 120, ["rise", "stay", "hit", "die", "escape"]), size=(160, 160))
animation(FOLDER + "TheDozenRatsBOSS_ReadyGoTexiao.ExportJson",
          movement("readyGo", 0.92, fx.pop(art.title("Ready?", 80), stay=False).during(0, 0.55),
                   fx.pop(art.title("Go!", 110)).during(0.55), fx.burst("gold", 420).during(0.55)),
          size=(460, 200))

# The boss's visit shares the mole's skeleton; the help shows it at full size.
layout(FOLDER + "MoleUI_1.ExportJson",
    box("touchBg", size=(150, 130), y=10, touchable=False),
    box("bossTouch", size=(260, 300), touchable=False),
    size=(180, 150))


def figure_line(name, caption_text, x, y):
    return [label(name, "0", pt=28, color=GOLD, x=x, y=y, w=180, align="center"),
            caption(caption_text, pt=18, color=MUTED, x=x, y=y + 30)]


def tier_line(tier):
    return image(f"lineImage{tier}", art.plate((260, 60)), x=-132 + 264 * ((tier - 1) % 2), y=20 - 75 * ((tier - 1) // 2))


TOP = dict(top=24)
layout(FOLDER + "WhacAMoleUI_1.ExportJson",
    backdrop("meadow", 3, dim=0.1),
    box("moleField", *[hole(index) for index in range(12)], fill=0),
    decor("WhacAMoleUI_title.png", x=-10, top=110),
    back_button("closeBtn", left=12, **TOP),
    panel("", digits("scoreLabel", NUMBERS, (32, 37), "0"), size=(200, 58), x=-60, **TOP),
    label("timeLabel", "60/60", pt=22, color=IVORY, right=28, top=30, w=110, align="right"),
    bar("timeBar", colour="green", percent=100, w=150, right=24, top=62),
    image("awardLight", art.glow(130, "gold"), right=106, top=78, visible=False),
    medal("getAwardBtn", "open-treasure-chest", "Award", diameter=76, right=128, top=104),
    medal("rankBtn", "podium", "Ranking", diameter=76, right=24, top=104),
    medal("helpBtn", "help", "Help", diameter=76, left=24, top=104),
    button("beginBtn", "Start", colour="amber", size=(260, 86), y=-20),
    box("gameOverPanel",
        window("", "Time's up!",
            caption("Your score", pt=24, color=MUTED, top=80),
            digits("gameOverScore", NUMBERS, (32, 37), "0", top=120),
            size=(420, 250), y=60),
        fill=0),
    # Outside the end panel, which goes after a few seconds while the button stays.
    button("againBtn", "Play again", colour="amber", size=(260, 86), y=-160, visible=False),
    box("awardPanel",
        veil(),
        window("", "Daily award",
            row(*[column(*figure_line(name, text, 0, 0)[::-1], gap=4) for name, text in
                  (("historyBestNum", "Best ever"), ("toayBestScoreLabel", "Best today"), ("todayCanGetNumLabel", "Claims left"))],
                gap=10, top=64),
            caption("Gold for today's best:", pt=20, color=MUTED, x=-40, top=170),
            label("goldNumLabel", "0", pt=26, color=GOLD, x=150, top=166, w=120, align="left"),
            bar("scoreBar", colour="amber", percent=100, w=480, top=206),
            *[tier_line(tier) for tier in range(1, 7)],
            button("awardBtn", "Claim", colour="amber", size=(220, 70), bottom=24),
            close="closeAwardBtn", size=(600, 640)),
        fill=0, at=(-10000, 0), visible=False),
    box("helpPanel",
        veil(touchable=False),
        panel("",
            heading("How to play", top=28),
            paragraph("", "Tap the moles as they peek out: each one is worth ten points times your combo. "
                      "Beat a whole wave to raise the combo, but leave the police alone: a hit on the police, "
                      "or a mole that gets away, sets the combo back to one. At a combo of 10, 20 and 30 the "
                      "great mole comes out. Tap it as fast as you can!",
                      pt=22, left=30, right=30, top=190),
            caption("Tap anywhere to close", pt=18, color=MUTED, bottom=24),
            size=(600, 520), y=150, tall=dict(y=200), touchable=False),
        fill=0, at=(1000, 0), visible=False, touchable=True))

# A tap anywhere but the list closes it: the root takes it.
layout(FOLDER + "WhacAMoleRankUI_1.ExportJson",
    veil(touchable=False),
    window("", "Mole Masters",
        scroll("list", size=(510, 640), top=70),
        panel("",
            box("wodepaihang", caption("Your rank", color=MUTED, left=0, top=0), label("value", "-", pt=26, color=GOLD, left=0, top=30, w=220),
                size=(220, 70), left=30),
            box("wodefengshu", caption("Your best", color=MUTED, left=0, top=0), digits("value", NUMBERS, (32, 37), "0", left=0, top=32),
                size=(220, 70), left=300),
            left=20, right=20, bottom=20, h=96),
        caption("Tap anywhere to close", pt=18, color=MUTED, bottom=124),
        size=(580, 900), tall=dict(size=(580, 1000)), touchable=False),
    touchable=True)

# Gold factors of the six tiers of a day's best score; the gold base comes with the player's level.
TIERS = [(1, 0, 199, 0.5), (2, 200, 499, 1.0), (3, 500, 999, 1.5), (4, 1000, 1999, 2.0), (5, 2000, 4999, 3.0),
         (6, 5000, 99999, 4.0)]
table("WhacAmoleConfig.json", [{"ID": tier, "lowestScore": low, "theHighestScore": high, "goldNum": factor}
                               for tier, low, high, factor in TIERS], key="ID")

texts({
    "WhacAmoleGetScore": "Score %d to %d",
    "WhacAmoleGetGold": "%d gold",
    "FeedAchievement_getGold": "You got %d gold!",
})
