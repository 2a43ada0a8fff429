"""The story panel and the guide's overlay, with the animations that play on them."""

from content.kit import *

from .page import LEAD_X, STAGE_Y

STORY = "res/Module/StoryLayer"


def head_window(name, image_name, **options):
    """A frame that shows only the face of the card that the game puts in."""
    card = image(image_name, y=-28)
    return node(name, box("", card, size=(136, 136), clip=True, background=OUTLINE), decor(art.frame(144)), size=(144, 144), **options)


# The story panel. Panels may be stacked, so the text box is opaque.

sheet(f"{STORY}/StoryLayer0.plist")
sheet(f"{STORY}/NotCompress/StoryLayer1.plist", {"StoryLayer_searchDone.png": art.icon("open-treasure-chest", "gold", 260)})

layout(f"{STORY}/StoryLayer.ExportJson",
    image("botBack", Picture(8, 120, svg.rect(-2, 0, 12, 122, fill=svg.linear((0, OUTLINE, 0), (0.3, OUTLINE, 0.8), (1, OUTLINE, 0.95)))),
          left=0, right=0, bottom=0, h=460),
    box("animPanel"),
    image("backImage", at=(320, 620), visible=False),
    image("heroImage", at=(LEAD_X, STAGE_Y), anchor=(0.5, 0), scale=0.9),
    image("topBack", art.band((640, 76)), heading("", "titleLabel", pt=34, w=520, align="center"), top=118, visible=False),
    panel("listPanel",
        heading("Your quest", top=30),
        decor(art.glyph("treasure-map", 150, "gold"), y=14),
        button("missionBtn", "Set out", colour="amber", bottom=30),
        node("textEffectPanel"),
        size=(440, 380), at=(320, 440), visible=False),
    panel("textBack",
        image("nameBack", art.title_plate("", 250), label("nameLabel", pt=26, font="title", w=180, align="center", y=2),
              left=18, top=-48),
        head_window("heroHeadPanel", "heroHeadImage", left=18, visible=False),
        size=(620, 180), at=(320, 275)),
    button("researchBtn", "Research", colour="amber", at=(320, 130), visible=False),
    box("animEffectPanel"),
    touchable=True)

animation("res/Module/StoryModule/Story_nextAni.ExportJson",
    movement("Animation1", 0.9, fx.bob(art.triangle(30, "down"), 7), loop=True))


def cat(name, mood):
    """The mascot, who stands on the origin."""
    fur, dark, belly = svg.linear("#ffb25c", "#e07a28"), "#5a2c12", "#fff0d4"
    ink = dict(stroke=dark, stroke_width=4)
    tail = Picture(110, 150, svg.path("M14 136Q92 130 76 70Q66 30 94 16", stroke=dark, stroke_width=28)
                   + svg.path("M14 136Q92 130 76 70Q66 30 94 16", stroke="#f0953e", stroke_width=20))
    body = Picture(170, 170, svg.path("M50 10Q6 90 22 150Q85 172 148 150Q164 90 120 10Z", fur, **ink)
                   + svg.ellipse(85, 104, 36, 48, belly) + "".join(svg.ellipse(x, 153, 24, 13, belly, **ink) for x in (56, 114))
                   + svg.path("M40 20Q85 48 130 20L128 44Q104 56 96 58L104 88L76 84L80 58Q58 54 42 44Z", "#c8323c", **ink))
    ears = svg.path("M24 74L22 10L82 42Z", fur, **ink) + svg.path("M34 54L33 28L58 42Z", "#ffb9b0")
    eyes = {"happy": svg.path("M50 100Q64 82 78 100", stroke=dark, stroke_width=6),
            "alarmed": svg.circle(64, 94, 18, WHITE, **ink) + svg.circle(66, 95, 5, dark),
            "calm": svg.ellipse(64, 95, 14, 17, "#9be08a", **ink) + svg.ellipse(66, 95, 6, 12, dark) + svg.circle(61, 88, 4, WHITE)}[mood]
    whiskers = svg.path("M40 120L4 112M40 130L6 136", stroke=dark, stroke_width=2.5)

    def both_sides(half):
        return half + Picture(200, 170, half).flipped().body

    mouth = svg.ellipse(100, 139, 9, 10, "#8c2030") if mood == "alarmed" else svg.path("M80 130Q90 142 100 126Q110 142 120 130", **ink)
    head = Picture(200, 170, both_sides(ears) + svg.ellipse(100, 100, 84, 65, fur, **ink) + svg.ellipse(100, 130, 36, 24, belly)
                   + svg.path("M100 40V62M82 43L85 60M118 43L115 60", stroke="#c05c18", stroke_width=7)
                   + both_sides(eyes + whiskers) + mouth + svg.polygon([(91, 114), (109, 114), (100, 125)], "#e0607a"))
    hop = {"happy": 18, "alarmed": 8, "calm": 0}[mood]
    return movement(name, 2 if mood == "calm" else 0.7,
        part(art.shadow((230, 50)), name="shadow"),
        fx.swing(tail, 10, at=(56, 24), anchor=(0.12, 0.1), name="tail"),
        fx.bob(body, hop, anchor=(0.5, 0), name="body"),
        fx.swing(head, 4, at=(0, 140), anchor=(0.5, 0.1), name=f"head_{mood}", parent="body"), loop=True)


MOODS = "calm", "happy", "alarmed"
animation(f"{STORY}/Anim/TheCartoonCatAction_Texiao.ExportJson", *(cat(mood, mood) for mood in MOODS))

animation(f"{STORY}/Anim/NinjaSmoke_Effects.ExportJson",
    movement("Animation1", 0.67, (fx.smoke(size=520, count=14) + fx.scatter("gold", 460)).at(0, 170)))

SPIRIT = art.glyph("floating-ghost", 240, "ice")
animation(f"{STORY}/Anim/TheSpiritAppeared_Texiao.ExportJson",
    movement("appear", 1 / 6, fx.flash("ice", 520), fx.pop(SPIRIT)),
    movement("float", 2.4, fx.glow("ice", 460), fx.bob(SPIRIT, 16), fx.sparkle("ice", 320), loop=True))

animation(f"{STORY}/Anim/testEffect/DeterminedToBecome_Texiao.ExportJson",
    movement("Animation1", 3, fx.border("gold", (440, 380)), loop=True), also=["SetSurroundAura_LIzi.plist"])


def eyelid(direction):
    """Half of the dark, with a soft curved edge. It opens, falls shut once, and opens for good."""
    lid = Picture(160, 200, "".join(svg.path(f"M-4 -4H164V{176 + 4 * i}Q80 {128 + 4 * i} -4 {176 + 4 * i}Z", BLACK, fill_opacity=1 if i == 0 else 0.3)
                                    for i in range(6)))
    openings = (0, 0), (0.1, 0), (0.24, 260), (0.34, 40), (0.42, 40), (0.66, 900), (1, 900)
    keys = (key(time, y=direction * (gap - 230), sx=4.2, sy=4.6 * direction, e="inout") for time, gap in openings)
    return part(lid, *keys, anchor=(0.5, 0))


animation("res/BeginnerGuide/armatures/OpenYourEyesAndSeeTheWorld_Texiao.ExportJson",
    movement("Animation1", 6, eyelid(1), eyelid(-1), fx.sparkle("gold", (420, 360), 10).during(0.6, 1)))


# The guide's overlay. The game leaves the hole's frame where short screens have it, so tall ones go without.

sheet("res/BeginnerGuide/BeginnerGuide0.plist")

layout("res/BeginnerGuide/BeginnerGuide.ExportJson",
    box("clipBackView", box("backMaskCover", background="#080614a8", opacity=0, touchable=True)),
    image("touchFrame", art.frame(48, radius=4), at=(0, 0), anchor=(0, 0), size=(48, 48), tall=dict(picture=art.blank())),
    node("infoBoard",
        panel("textBack",
            head_window("", "heroHeadImage", left=22),
            paragraph("infoTextLabel", pt=24, left=184, w=400, y=6),
            node("arrowAnimPanel", right=34, bottom=26)),
        image("infoImageView"),
        size=(616, 196), y=-120),
    picture_button("nextButton", art.blank(), fill=0))
