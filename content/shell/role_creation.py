"""The screen on which a new player chooses a figure and a name."""

from content.kit import *

from content.shell.login import FOLDER, crest
from tools.content.layouts import Widget


def portrait(glyph, tone, theme):
    """A figure in an arched window, before the land that it comes from."""
    width, height = 340, 420
    arch = f"M14 {height - 14}V170C14 70 110 40 {width / 2} 12C{width - 110} 40 {width - 14} 70 {width - 14} 170V{height - 14}Z"
    view = (scenery.scene(theme, 1, (width, height)).over(art.rays(520, tone, 16).faded(0.5), y=-10)
            .over(art.glow(380, tone, 0.7), y=-10).over(art.emblem(glyph, 370), y=-22))
    window_ = Picture(width, height, svg.clipped(svg.path(arch, WHITE), view.body)
                      + svg.path(arch, stroke=OUTLINE, stroke_width=15, stroke_opacity=0.7)
                      + svg.path(arch, stroke=svg.linear(*palette.METALS["gold"]), stroke_width=8))
    return window_.padded(420, 450).over(art.spark(56, tone), y=200)


# The code moves the male picture 80 points to the left and the female one 50; these offsets centre both again.
sheet(FOLDER + "login0.plist", {
    "male_allRole.png": art.blank((450, 460)).over(portrait("dwarf-face", "orange", "volcano"), x=15)
                        .over(art.ribbon("The Wanderer", (400, 70), "red"), 15, -194),
    "female_allRole.png": art.blank((450, 460)).over(portrait("woman-elf-face", "teal", "forest"), x=-15)
                          .over(art.ribbon("The Warden", (400, 70), "teal"), -15, -194),
})

layout(FOLDER + "roleSelectItem_1.ExportJson", image("roleImage", "male_allRole.png", x=65), size=(640, 460))

layout(FOLDER + "roleSelectPage_1.ExportJson",
    backdrop("stars", 7),
    box("animPanel"),
    decor(art.title("Who answers the call?", 44), top=24, tall=dict(top=70)),
    decor(art.divider(480), top=84, tall=dict(top=132)),
    scroll("SelectRole", direction="horizontal", bounce=False, h=570, bottom=303, tall=dict(bottom=380)),
    picture_button("LeftButton", art.round_button(art.triangle(38, "left", "ivory"), 72, "night"), left=30, bottom=580, tall=dict(bottom=657)),
    picture_button("RightButton", art.round_button(art.triangle(38, "right", "ivory"), 72, "night"), right=30, bottom=580, tall=dict(bottom=657)),
    Widget("field", "Input", [  # the code keeps it at (320, 350), and the die 135 points to its right
        well("ImageView", size=(364, 62), z=-1),
        image("editingMark", art.highlight((376, 74)), visible=False),
        picture_button("randomName", art.round_button("perspective-dice-six-faces-random", 54, "purple"), x=135),
    ], (210, 52), fontSize=28, textColor=IVORY, align="center", at=(320, 350)),
    tab("male", "Male", size=(176, 64), x=-94, bottom=226),
    tab("female", "Female", size=(176, 64), x=94, bottom=226),
    button("createButton", "Begin", colour="amber", size=(320, 96), bottom=80),
    caption("Tap the name to write your own, or roll the die.", pt=19, color=MUTED, bottom=36),
    box("guideStory", background="#0a0822ff", visible=False))

# It is played at 0.18 of this speed.
animation("res/Animation/LoginAnimation/TheLogonBackgroundText_Texiao.ExportJson",
    movement("Animation1", 1.6,
        part(art.rays(512, "purple").faded(0.4), key(0, s=1.9), key(1, r=30), additive=True).at(0, 170),
        fx.rise("gold", 620, 22, height=900).at(0, -480),
        fx.sparkle("ice", (620, 900), 14),
        loop=True))


def slide(name, seconds, emblem, words):
    return movement(name, seconds, fx.glow("purple", 620).at(0, 120), fx.pop(emblem).at(0, 120),
                    fx.pop(art.title(words, 32, "ivory")).at(0, -150).during(0.1))


animation("res/Animation/Guide/IntroAnim.ExportJson",
    slide("Animation1", 5, crest(200), "For an age the Ember Crown\nkept the peace of Tarvel."),
    slide("Animation1_Copy1", 11.3, art.glyph("dragon-head", 280, "red"), "Then the dragon woke,\nand the crown was lost."),
    slide("Animation1_Copy1_Copy1", 5, art.glyph("mounted-knight", 280, "gold"), "Gather your heroes.\nWin it back."))

texts({
    "rolecreate_placeholder": "Your name",
    "role_createUnLaw": "That name holds a word that is not allowed.",
    "usercreate_nullname": "Your hero needs a name.",
    "usercreate_noblack": "A name cannot contain spaces.",
})
