"""The guides of the skill, research and evolution screens: a board each, shown once."""

from content.home.guide_kit import guide, say

SKILLS, RESEARCH, LEVEL_UP, EVOLUTION = 22, 24, 25, 26

guide(SKILLS,
    say("Skills wait in bottles. Drag one onto an open slot of a hero, and drag it off again to take it back."),
    say("Tap a skill to pour skill potions into it. Your heroes' own skills grow the same way."))
guide(RESEARCH, say("Brew experience potion here from what your adventures bring. Pick a brew, then tap Brew."))
guide(LEVEL_UP, say("Tap Heroes to spend the potion on the heroes of your line-up, one level at a time."))
guide(EVOLUTION, say("A hero rises only as far as its evolution allows. Evolve it in camp, under Research."))
