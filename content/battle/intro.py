"""The intro of a battle: the enemies on red, the player's team on blue, and "VS" between them."""

from content.kit import *

FOLDER = "res/Scenes/BattleScene/"
HALF = 640, 568


def ground(tone):
    light, mid, dark = palette.tone(tone)
    return Picture(*HALF, svg.rect(-2, -2, 644, 572, fill=svg.radial(mid, dark))).over(art.rays(560, tone, 16).faded(0.35))


def seams(*lines):
    """Gold lines over the edges between the pictures; each runs from an x at the top to an x at the bottom."""
    return Picture(640, 480, "".join(svg.path(f"M{top} 0L{bottom} 480", stroke=colour, stroke_width=width)
                                     for top, bottom in lines for colour, width in ((OUTLINE, 18), (GOLD, 6))))


def team(side, tone, bottom, three):
    """A panel as large as the classic screen, which the game slides in. Its ground reaches the edge of a tall one."""
    title = side.title()
    return box(f"{side}Panel",
               decor(ground(tone), left=0, bottom=bottom if bottom else -88),
               box(f"{side}HeroPanel"),
               image(f"hero{title}2", seams((320, 320)), left=0, bottom=bottom),
               image(f"hero{title}3", seams(*three), left=0, bottom=bottom),
               size=(640, 960), at=(-320, -480))


layout(FOLDER + "BatleVSUI/BattleVSUI_1.ExportJson",
    image("ImageView_38", art.solid(4, OUTLINE), left=0, right=0, top=0, h=568),
    image("ImageView_39", art.solid(4, OUTLINE), left=0, right=0, bottom=0, h=568),
    node("main",
        team("up", "red", 480, ((173, 222), (481, 426))),
        team("down", "blue", 0, ((222, 170), (430, 480)))),
    box("animPanel", background="#08061418"),
    size=(640, 1136))

versus = art.title("VS", 170)
rule = art.band((700, 30), OUTLINE, 1).over(art.solid((660, 8), GOLD))
animation(FOLDER + "BattleAniVS.ExportJson",
    movement("versus", 2,
        part(rule, key(0, sx=0, e="out"), key(0.08, sx=1), key(0.7, a=1), key(0.74, a=0)),
        fx.burst("gold", 720, 22).during(0.14, 0.55),
        part(art.blank(340).over(art.glow(340, "orange", 0.9)).over(art.disc(230, "night")).over(versus),
             key(0, s=4, a=0, e="in"), key(0.15, s=1, a=1), key(0.7, s=1.08, a=1, e="in"), key(0.8, s=2.5, a=0))),
    also=["BattleAniVS_Lizi.plist"])

# For the older intro.
sheet(FOLDER + "BatleVSUI/BattleVSUI0.plist", {
    "BattleAniVSbeijing.png": art.solid((640, 960), OUTLINE),
    "BattleAniVSred.png": art.band((640, 300), "#9c1a28", 1),
    "BattleAniVSblue.png": art.band((640, 300), "#1c4494", 1),
    "BattleAniVS.png": versus,
    "BattleAniVSGezi.png": art.slot(210),
})
