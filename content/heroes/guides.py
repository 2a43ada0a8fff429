"""The guides of the skill, research and evolution screens: a board each, shown once."""

from content.home.guide_kit import EVERYWHERE, area, drag, guide, say, widget

SKILLS, RESEARCH, LEVEL_UP, EVOLUTION = 22, 24, 25, 26
# Events that steps post
NO_BOTTLE_DETAILS, STAY_ON_SKILLS, MAY_LEAVE_SKILLS = 17023, 17025, 17026

SKILL_SCREEN = "res/Module/Skill/SkillStrengthenUI_1.ExportJson"
# The game stands the first bottle at (55, 770), or (55, 903) on the tall screen.
FIRST_BOTTLE = area(5, 715, 100, 110, tall_y=133)

# The screen stays until the guide is over, and while the hand shows the drag a tap on a bottle opens nothing. Moving
# any skill ends that step; the rest of the screen still answers, as the shown hero may have no open slot there.
guide(SKILLS,
    say("Skills wait in bottles. Drag one onto an open slot of a hero, and drag it off again to take it back.",
        enter=STAY_ON_SKILLS),
    drag(FIRST_BOTTLE, widget(SKILL_SCREEN, "Panel_87/skill2"), "Drag the skill onto the open slot",
         hole=EVERYWHERE, enter=NO_BOTTLE_DETAILS),
    say("Tap a skill on a hero to pour skill potions into it. Your heroes' own skills grow the same way.",
        end=MAY_LEAVE_SKILLS))
guide(RESEARCH, say("Brew experience potion here from what your adventures bring. Pick a brew, then tap Brew."))
guide(LEVEL_UP, say("Tap Heroes to spend the potion on the heroes of your line-up, one level at a time."))
guide(EVOLUTION, say("A hero rises only as far as its evolution allows. Evolve it in camp, under Research."))
