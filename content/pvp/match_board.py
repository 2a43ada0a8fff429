"""The match board of the duel grounds: six places for the day's rivals, and the reward wheel that their defeats pay for."""

import math

from content.kit import *

FOLDER = "res/Module/SinglePVPModule"
WHEEL = "res/Module/BigWheel"
PLACE = (200, 270)
SECTORS = 10
WHEEL_SIZE = 440
# The prizes of a sector are 2000 times its number, and up to 1999 more.
SECTOR_TONES = ["#ed8546", "#e8de4b", "#329d42", "#49e7ea", "#4394f0", "#4b59e8", "#9044ef", "#d043f0", "#d44e84", "#e34545"]


def stone_slab():
    """An empty place of the board."""
    w, h = PLACE
    body = (svg.rect(6, 6, w - 12, h - 12, 18, fill=svg.linear("#4a4566", "#25223a"), stroke="#6f69ac", stroke_width=3)
            + svg.glyph("stone-block", w / 2, h / 2 - 10, 90, "#39344f"))
    return Picture(w, h, body)


def glass_frame():
    """Lies over a rival's card: an edge of gold, and a shine across the top."""
    w, h = PLACE
    body = (svg.rect(4, 4, w - 8, h - 8, 18, stroke="#f0b840", stroke_width=5)
            + svg.rect(10, 10, w - 20, 70, 12, fill=svg.linear((0, "#ffffff", 0.28), (1, "#ffffff", 0)))
            + svg.rect(4, h - 86, w - 8, 82, 0, fill=svg.linear((0, "#000000", 0), (0.4, "#000000", 0.75))))
    # Beside the level and the power, which the game writes.
    return (Picture(w, h, body).over(art.words("Lv", 16, MUTED), x=-70, y=-112)
            .over(art.currency("sword", 20), x=10, y=-112))


def wheel_face():
    """Ten sectors, the first at 306 degrees clockwise from the top, so that a turn of 36 k + 18 brings sector k under
    the pointer."""
    half = WHEEL_SIZE / 2
    radius = half - 14
    parts = [svg.circle(half, half, half - 2, "#1d1b36", stroke="#f0b840", stroke_width=8)]
    for k in range(1, SECTORS + 1):
        centre = (342 - 36 * k) % 360
        start, end = math.radians(centre - 18), math.radians(centre + 18)
        x1, y1 = half + radius * math.sin(start), half - radius * math.cos(start)
        x2, y2 = half + radius * math.sin(end), half - radius * math.cos(end)
        parts.append(svg.path(f"M{half} {half}L{x1:.1f} {y1:.1f}A{radius} {radius} 0 0 1 {x2:.1f} {y2:.1f}Z",
                              fill=SECTOR_TONES[k - 1], stroke="#1d1b36", stroke_width=3))
        tx, ty = half + radius * 0.7 * math.sin(math.radians(centre)), half - radius * 0.7 * math.cos(math.radians(centre))
        parts.append(f'<g transform="rotate({centre} {tx:.1f} {ty:.1f})">'
                     + svg.text(f"{2 * k}k", tx, ty, 30, WHITE, "heavy", "#1d1b36", 3) + "</g>")
    parts.append(svg.circle(half, half, 64, "#33305a", stroke="#f0b840", stroke_width=5))
    return Picture(WHEEL_SIZE, WHEEL_SIZE, "".join(parts))


def lamp(name, x, y):
    return image(name, art.blank(30),
        image("dark", art.disc(22, "night", "#7a6a3a")),
        image("show", art.glow(38, "gold").over(art.disc(20, "gold", "#fff2b8"))), x=x, y=y)


def lamps():
    radius = WHEEL_SIZE / 2 + 26
    return [lamp(f"node{i + 1}", radius * math.sin(2 * math.pi * i / 16), radius * math.cos(2 * math.pi * i / 16) + 40)
            for i in range(16)]


sheet(f"{FOLDER}/SinglePVP1.plist", {
    "aren_athletStone.png": stone_slab(),
    "aren_athletGlass.png": glass_frame(),
    **{f"bigWheel_{k}.png": art.glow(150, SECTOR_TONES[k - 1], 0.6).over(art.emblem("magic-potion", 110, "ivory"))
       .over(art.words(f"{2 * k}k", 30, "gold", "heavy"), y=-48) for k in range(1, SECTORS + 1)},
    "match_killed.png": art.stamp("Beaten", "red", (170, 96)),
})

texts({
    "singlepvp_todayMatchOut": "No battles left today. Come back tomorrow!",
    "bigwheel_tips": "Sector %d: %d skill potion!",
})

layout(f"{FOLDER}/SinglePVP_1_0.ExportJson",
    backdrop("arena", 5, dim=0.3),
    panel("title",
        decor(art.band((640, 84)), fill=0),
        decor(art.title("Duel Grounds", 38)),
        back_button("Button_1243", left=12),
        close_button("CloseBtn", right=14),
        left=0, right=0, top=0, h=84),
    panel("head",
        image("Rank", "arean_pvplevel0.png", image("InnerRank", "arean_pvpinnerlevel1.png", at=(36, -34)),
              left=10, scale=0.85),
        caption("Power", pt=18, color=MUTED, left=124, top=10),
        decor(art.parchment((104, 30)), left=116, top=31),  # the power is written in dark red
        label("capability", "0", pt=22, left=124, top=32),
        chip("reputation", "prestige", left=250, top=22, w=150),
        bar("exp", label("value", "0/0", pt=18), colour="green", left=124, bottom=14, w=270),
        decor(art.currency("energy", 28), left=104, bottom=10),
        left=10, right=10, top=92, h=110),
    box("aniBg", fill=0, visible=False),
    node("Content",
        node("athleticslist",
            node("panel", y=-58, tall=dict(y=-30)),
            panel("", decor(art.band((640, 190))), left=0, right=0, bottom=0, h=190),
            medal("receiveBtn", "carousel", "Wheel", diameter=84, left=30, bottom=56),
            image("redPoint", "common_newTipsBack.png", left=96, bottom=118),
            image("receiveTimes", art.track((220, 40)),
                caption("Battles", pt=18, color=MUTED, anchor=(0, 0.5), at=(-140, 0)),
                label("value", "0/0", pt=22, anchor=(0, 0.5), at=(-60, 0)),
                left=150, bottom=118),
            image("countdownBack", art.track((220, 40)),
                caption("New rivals in", pt=16, color=MUTED, anchor=(0, 0.5), at=(-100, 0)),
                box("text", size=(10, 10), at=(-100, 0)),
                left=150, bottom=60),
            button("refreshBtn", "Refresh", colour="amber", right=24, bottom=96, w=180),
            image("refreshicon", art.icon("cycle", "blue", 44), label("value", "x0", pt=20, color=GOLD, anchor=(0, 0.5), at=(30, 0)),
                  right=150, bottom=34),
            fill=0),
        fill=0))

layout(f"{FOLDER}/SinglePVP_2.ExportJson",
    box("container", size=(210, 270), at=(0, 0), z=1),
    image("glass", "aren_athletStone.png", z=2),
    label("name", "", pt=20, w=180, y=-84, z=3),
    node("level", label("value", "", pt=18, anchor=(0, 0.5)), size=(60, 24), x=-54, y=-112, z=3),
    node("capability", label("value", "", pt=18, anchor=(0, 0.5)), size=(80, 24), x=24, y=-112, z=3),
    image("killed", "match_killed.png", z=4, visible=False),
    box("Panel_189", fill=0, z=5),
    size=PLACE)

layout(f"{WHEEL}/bigWheel_1.ExportJson",
    veil(),
    image("", art.glow(560, "purple", 0.5), y=40),
    image("wheel", wheel_face(), y=40),
    image("", art.triangle(46, "down", "gold"), y=40 + WHEEL_SIZE / 2 + 8),
    *lamps(),
    button("startBtn", "Spin", colour="amber", size=(120, 120), y=40),
    caption("Every win earns a spin", pt=20, color=MUTED, y=-250),
    touchable=True)

layout(f"{WHEEL}/bigWheel_2.ExportJson",
    decor(art.solid(16, BLACK, 0.55), fill=0),
    image("ImageView_198", art.blank(10), y=60),
    image("color", art.glow(300, "gold", 0.8), y=60),
    image("ImageView_205", "bigWheel_1.png", y=60),
    label("text", "", pt=28, color=GOLD, y=-90),
    caption("Tap to collect", pt=20, color=MUTED, y=-140))
