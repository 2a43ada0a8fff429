"""The pop-ups that show a skill without changing it."""

from content.kit import *

FOLDER = "res/Module/Skill/"
sheet(FOLDER + "SkillShowUI0.plist")
sheet(FOLDER + "PlayerUpgrade0.plist")


def whole_screen(name=""):
    """For a layout that serves both design sizes."""
    return veil(name, bottom=0, h=1136)


def fact(title, name, bottom):
    return [caption(title, pt=22, color=MUTED, left=34, bottom=bottom),
            label(name, pt=22, color=GOLD, right=34, bottom=bottom, w=220, align="right")]


layout(FOLDER + "SkillDescribeUI_1.ExportJson",
    whole_screen("touchbg"),
    box("fatherPanel",
        window("", "Skill",
            image("skillIcon", size=(76, 76), left=32, top=56),
            label("skillNameText", pt=28, font="title", color=GOLD, left=124, top=62, w=240, align="left"),
            bar("expBar", label("expText", pt=18), left=128, right=36, top=108, h=12),
            label("needExpText", pt=18, right=36, top=126),
            well("", label("skillEffect", y=16), left=26, right=26, top=150, h=154),
            fact("Trigger", "skilltrigger", 64),
            fact("Lasts", "skillDelayTime", 28),
            close="closeBtn", size=(400, 420)),
        h=420, anchor=(0, 0.5)))

layout(FOLDER + "SkillShowUI_1.ExportJson",
    veil("touchBg"),
    box("",
        backdrop("arena", dim=0.35, y=60),
        box("skillBg",
            image("leftImage", at=(148, 168)),
            image("rightImage", at=(500, 168)),
            bottom=34, h=400),
        clip=True, h=450, y=90),
    decor(art.solid((640, 4), GOLD), y=315),
    decor(art.solid((640, 4), GOLD), y=-135),
    node("newSkillPanel", decor(art.ribbon("New skill!", (400, 84))), y=350),
    close_button("closeBtn", right=12, y=315),
    panel("",
        image("skillIconImage", size=(76, 76), left=28),
        label("skillName", pt=30, font="title", color=GOLD, left=124, top=22, w=440, align="left"),
        paragraph("text", pt=22, left=124, right=26, top=66, h=66),
        left=20, right=20, h=156, y=-232),
    caption("Tap to close", pt=20, color=MUTED, y=-344))

layout(FOLDER + "PlayerUpgrade_1.ExportJson",
    whole_screen(),
    window("bg", "New skill",
        caption("You have reached level", pt=24, top=56),
        label("LabelBMFontNum", "1", pt=56, font="heavy", color=GOLD, top=88),
        decor(art.rays(260), y=-22),
        image("skillImage", size=(76, 76), scale=1.5, y=-22),
        caption("Teach it to a hero under Skills.", pt=20, color=MUTED, bottom=104),
        button("okBtn", "OK", colour="amber", bottom=26),
        size=(440, 480)))
