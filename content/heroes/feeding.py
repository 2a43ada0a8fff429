"""Feeding: food raises a hero's love, and the love of all heroes reaches milestones."""

from content.kit import *

FOLDER = "res/Module/FeedHero/"
PARKED = -10000  # where the milestone list waits

texts({
    "FeedAchievement_getEnergy": "Your energy can now reach %d!",
    "FeedAchievement_getDiamond": "You got %d diamonds!",
})

server_data("Feeding.json", {"crit_chance": 0.15, "crit_factor": 2})

sheet(FOLDER + "FeedHeroUI0.plist", {
    "FeedHeroUI_haogan.png": art.glyph("hearts", 22, "#ff6b8a"),
    "FeedHeroUI_love.png": art.glyph("heart-plus", 26, "#ff6b8a"),
})

head_button = art.plate((200, 72), "night").over(art.frame((200, 72), "gold", 10, 2))


# High enough that the bonus the game writes 50 points below a food stays clear of the heroes' buttons.
FOOD_Y = 152


def food_place(number, x):
    """The game empties the place before it shows a food there."""
    return [decor(art.slot(84), at=(x, FOOD_Y)), box(f"propbg{number}", size=(4, 4), at=(x, FOOD_Y))]


# The game hangs the summary of the milestones 745 points up (921 on tall screens), and lists each love level's bonus
# in a column 41 points a row: the level at 20, its name at 90, and the bonus ending at 235.
layout(FOLDER + "FeedHeroUI_1.ExportJson",
    backdrop("meadow", 1, dim=0.25),
    box("uiBg",
        image("nowHeroImage", at=(170, 500)),
        box("aniBg", size=(4, 4), at=(170, 470)),
        label("heroname", "", pt=30, font="title", at=(170, 276)),
        well("", size=(262, 470), at=(495, 500)),
        caption("Love", pt=22, color=MUTED, at=(440, 704)),
        label("loveNum", "0", pt=30, color=GOLD, at=(530, 704)),
        scroll("scrollViewBg", size=(240, 410), at=(372, 282)),
        bar("feedExpBar", label("expNum", "0/0", pt=18), size=(420, 26), at=(250, 236), colour="red"),
        caption("Critical chance", pt=20, color=MUTED, at=(470, 264)),
        label("levelupLabel", "0.00%", pt=20, color=GOLD, at=(580, 264)),
        *food_place(1, 70), *food_place(2, 170), *food_place(3, 270), *food_place(4, 370),
        button("eatBtn", "Feed", colour="amber", size=(160, 64), at=(540, FOOD_Y)),
        node("mul", *[picture_button(f"hero{number}Btn", head_button, at=(-210 + 210 * (number - 1), 0))
                      for number in (1, 2, 3)], at=(320, 48)),
        fill=0),
    box("cellbg", fill=0),
    back_button("clostBtn", left=16, top=16),
    box("touchbg",
        veil(),
        window("", "Milestones", scroll("ScrollViewChengjiuBg", size=(450, 700), at=(65, 60)),
               close="chengjiuClose", size=(580, 820)),
        size=(640, 960), at=(0, PARKED), tall=dict(size=(640, 1136))))

layout(FOLDER + "FeedAchievementCell_1.ExportJson",
    plate("",
        medal("", "hearts", "", diameter=64, left=12),
        label("levelLabel", "1", pt=26, color=GOLD, at=(-160, 0)),
        label("addAbilityText", "", pt=22, left=104, top=14, anchor=(0, 1)),
        label("addAbilityNum", "", pt=22, color=GOLD, left=230, top=14, anchor=(0, 1)),
        caption("Needs", pt=18, color=MUTED, left=104, top=50),
        label("needLoveNum", "0", pt=18, color=GOLD, left=166, top=50, anchor=(0, 1)),
        bar("expBar", label("expText", "0/0", pt=16), left=104, right=20, bottom=14, h=18, colour="red"),
        image("dacheng", art.stamp("Reached", "green", (110, 62)), right=14, top=6),
        button("lookUpBtn", "All", size=(90, 48), right=14, top=8),
        size=(440, 128)),
    size=(640, 140))

animation(FOLDER + "SkillAnishifadebuff.ExportJson",
    movement("feed", 0.8, fx.burst("pink", 240, 12, bit="hearts"), fx.rise("pink", 160).during(0.1, 1)))
