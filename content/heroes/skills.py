"""The skill screen, its bottles, and the pop-up that pours potions into a skill."""

from content.kit import *

FOLDER = "res/Module/Skill/"

texts({
    "SkillUI_nameLv": "%s  Lv %d",
    "SkillUI_Describe": "Lv %d in %d",
    "SKILLUI_noEnough": "You have no skill potions left.",
    "SKILLUI_refresh": "Refreshing changes which skills are open and takes every open skill off your heroes. Go on?",
})

bottle = art.well((92, 100), radius=30)
common({  # the bottles and the skills on heroes show it, on the skill screen and in pop-ups
    "SkillUI_LV.png": art.blank((24, 20)).over(art.words("Lv", 15, "gold", "heavy")),
})
sheet(FOLDER + "SkillUpgradeUI0.plist", {
    "SkillUpgradeUI_bottle.png": bottle,
})

layout(FOLDER + "SkillBottleUI_1.ExportJson",
    image("bottleImage", bottle, touchable=True),
    image("skillIcon", size=(76, 76), y=6),
    image("LevelIcon", "SkillUI_LV.png", x=-12, bottom=-6),
    digits("levelTabel", FOLDER + "SkillUI_LVNum.png", (13, 18), "1", x=14, bottom=-4),
    size=(100, 110))


def fact(title, name, bottom, left=40):
    return [caption(title, pt=20, color=MUTED, left=left, bottom=bottom, w=110, align="left"),
            label(name, pt=20, color=GOLD, left=left + 110, bottom=bottom, w=140, align="left")]


def effect_well(heading, placeholder, trigger, lasts, **options):
    # The game writes the effect in place of the placeholder, from 135 points to its left and 50 above it.
    return well("",
        caption(heading, pt=20, color=GOLD, left=16, top=8),
        label(placeholder, x=8, y=26),
        fact("Trigger", trigger, 34, 14),
        fact("Lasts", lasts, 8, 14),
        w=272, top=196, h=236, **options)


layout(FOLDER + "SkillUpgradeUI_1.ExportJson",
    veil("touchBg", bottom=0, h=1136),
    box("fatherPanel",
        window("", "Skill potions",
            node("skillIcon", left=35, top=54, size=(100, 110)),
            label("skillNameText", pt=28, font="title", color=GOLD, left=160, top=60, w=300, align="left"),
            label("skillTypeLabel", pt=20, color=MUTED, left=160, top=98, w=240, align="left"),
            button("playSkillBtn", "Watch", icon="eye-target", size=(130, 56), right=30, top=62),
            bar("expLoadingBar", label("expLoadingLabel", pt=18), left=160, right=30, top=136, h=16),
            label("upgradeNeedExp", pt=20, left=160, top=162, w=300, align="left"),
            effect_well("Now", "nowSkillEffect", "skilltrigger", "skillDelayTime", left=24),
            effect_well("Next", "nextSkillEffect", "nextSkilltrigger", "nextSkillDelayTime", right=24),
            caption("Works well with", pt=20, color=MUTED, left=30, top=446),
            paragraph("seriesLabel", pt=20, left=40, right=40, top=478, h=60),
            box("matchPanel",
                image("skillbg1", "common_skillbg1.png", x=-150),
                image("skillbg2", "common_skillbg1.png"),
                image("skillbg3", "common_skillbg1.png", x=150),
                left=20, right=20, top=474, h=104),
            scroll("ScrollViewTouch", left=20, right=20, top=196, h=236, z=-1),
            caption("Needed", pt=20, color=MUTED, left=40, bottom=104),
            label("needExoLabel", pt=22, color=GOLD, left=120, bottom=102, w=120, align="left"),
            caption("Potions", pt=20, color=MUTED, right=170, bottom=104),
            digits("canUseLabel", FOLDER + "SkillUpGradeUI_num.png", (16, 20), right=40, bottom=104),
            button("upBtn", "Pour", colour="amber", icon="potion-ball", bottom=26),
            close="closeBtn", size=(600, 780)),
        w=640, h=960, anchor=(0, 0), at=(0, 0)))

animation("res/Animation/LevelUpAnimation/CUToUSkillsOfGeneralEffects.ExportJson",
    movement("Animation1", 1.8,
        fx.pillar("gold", 180, 520).during(0, 0.5),
        fx.rise("gold", 220, bit="round-star").during(0.1, 0.9),
        fx.burst("gold", 360).during(0.3, 0.7),
        fx.pop(art.title("Level up!", 64)).at(0, 140).during(0.25, 1)),
    also=["CharacterUpgradesToUpgradeTheSkillsOfGeneralEffects_Lizi.plist"])


# The skill screen. The game stands the bottles in rows of five from (55, 770), or (55, 903) on the tall screen, in
# "skillBg", and the six slots of the shown hero below them.
sheet(FOLDER + "SkillStrengthenUI0.plist", {
    "SkillStrengthenUI_ligth.png": art.glow(136, "gold", 0.9),  # a halo behind the bottle
    "SkillUI_skillBg.png": art.slot(84),
    **{f"SkillUI_skillBg{place}.png": art.band((620, 150), colour, 0.5)
       for place, colour in enumerate(("#3a3470", "#2f4a6e", "#31604f"))},
    "RoleBagIcon_shop_refresh.png": art.icon("cycle", "teal", 36),
})


layout(FOLDER + "SkillStrengthenUI_1.ExportJson",
    backdrop("study", 1, dim=0.4),
    box("skillBg"),
    label("", "Skills", pt=34, font="title", color=GOLD, top=18),
    image("", art.icon("potion-ball", "purple", 40), left=20, top=22),
    digits("skillNum", FOLDER + "SkillUpGradeUI_num.png", (16, 20), left=70, top=32),
    button("refreshBtn", "Refresh", size=(170, 56), left=20, top=72),
    image("refreshImage", "common_diamondIcon.png", left=198, top=82),
    digits("refreshNum", FOLDER + "SkillUpGradeUI_num.png", (16, 20), "20", left=240, top=90),
    close_button("closeBtn", right=10, top=10),
    box("Panel_87",
        image("ImageView_145", "SkillUI_skillBg0.png"),
        [image(f"skill{slot}", "SkillUI_skillBg.png", at=(58 + 104 * slot, 75)) for slot in range(6)],
        left=0, right=0, bottom=120, h=150, tall=dict(bottom=150)),
    node("mul",
        [picture_button(f"hero{number}Btn", art.frame((200, 72), "gold", 12, 3), at=(-210 + 210 * (number - 1), 0))
         for number in (1, 2, 3)],
        bottom=30, size=(640, 72), tall=dict(bottom=50)))
