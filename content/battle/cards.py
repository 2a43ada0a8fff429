"""What pops over a card in battle: numbers, status words and the bomb's count-down."""

from content.kit import *

FOLDER = "res/Scenes/BattleScene/"
SHEET = FOLDER + "BattleCard0.plist"

for name, colour in {"norHarm": "ivory", "skillHarm": "gold", "critHarm": "#ff7a38", "addHarm": "#6dff7c"}.items():
    digit_strip(f"{FOLDER}Battle_{name}.png", (35, 48), colour)
digit_strip(FOLDER + "TimingBlasting_Time0_9.png", (64, 115), "#ff5a3c")
digit_strip("res/Module/Skill/SkillUpGradeUI_num.png", (16, 20), "ivory")

common({"BattleScene_white.png": art.solid(4, WHITE, 0.16)})  # the flash of a plain blow, which comes too often to dazzle


def status(text, tone, with_number=False):
    """A word on a dark plate, to be read over any card. One that stands left of a number has only 100 points."""
    lettering = art.words(text, 32 if with_number else 40, tone, "heavy", fit=98 if with_number else 240)
    size = lettering.width + (0 if with_number else 20), lettering.height + (0 if with_number else 2)
    return art.blank(size).over(art.rounded(size, OUTLINE, 12, 0.8, palette.tone(tone).light)).over(lettering)


# The game looks each word's frame up as a text.
WORDS = {
    "Battle_fujiaText": status("EXTRA", "orange", True),
    "Battle_baojiText": status("CRIT!", "red", True),
    "battle_zhansha": status("SLAIN", "red", True),
    "battle_gedangText": status("PARRY", "blue", True),
    "Battle_zuzouText": status("CURSE", "purple", True),
    "Battle_shanbiText": status("Dodged", "teal"),
    "Battle_wudiText": status("Invincible", "gold"),
    "battle_mianyi": status("Immune", "ice"),
    "battle_dikang": status("Resisted", "blue"),
    "Battle_xuanyunText": status("Stunned", "gold"),
    "Battle_shimingText": status("Blinded", "grey"),
    "Battle_chenmoText": status("Silenced", "purple"),
}
texts({name: f"{name}.png" for name in WORDS})
sheet(SHEET, {f"{name}.png": word for name, word in WORDS.items()})
sheet(SHEET, {
    "battle_baoji.png": art.blank((88, 40)).over(art.star(34, "#ff5a3c"), x=24),  # the game leaves half its width free
    "TimingBlasting_Time00.png": art.glyph("time-bomb", 72, "orange"),
})
