"""The hero bag: every hero as a card, and the chosen one in full."""

from content.game.attributes import NAMES
from content.game.training import LINK_TITLES
from content.kit import *

FOLDER = "res/Module/HeroesMainUI/"

texts({
    "hero_level1": "A hero of level 1 cannot be given up.",
})

# The link's name is drawn as a title; the game names the picture by it.
sheet(FOLDER + "HeroesMainUI0.plist", {
    **{title: art.title(title, 24) for title in LINK_TITLES + ["Walks Alone"]},
})

ATTRIBUTES = [("shengmingLabel", "hp", "shengming"), ("gongjiLabel", "ad", "gongji"), ("fangyuLabel", "def", "fangyu"),
              ("shanbiLabel", "dod_prob", "shanbi"), ("baojiLabel", "crit_prob", "baoji"), ("suduLabel", "skill_speed", "sudu"),
              ("renxingLabel", "tenacity", "rengxing"), ("mingzhongLabel", "hit_target", "mingzhong"),
              ("pofangLabel", "def_pen", "pofang")]


def attribute_row(row, name, attribute, icon):
    top = 6 + 23 * row
    return [decor(f"common_{icon}.png", scale=0.7, left=6, top=top - 4),
            caption(NAMES[attribute], pt=18, color=MUTED, left=36, top=top, w=60, align="left"),
            label(name, pt=18, color=IVORY, left=104, top=top, w=86, align="left")]


layout(FOLDER + "HeroesMainUI.ExportJson",
    backdrop("hall", 3, dim=0.4),
    box("mainPanel",
        # The game puts the chart, the name, the skills and the career around the middle of "topBack".
        image("monsterImage", anchor=(0.5, 0), at=(320, 362), scale=0.8),
        image("topBack", art.blank(), left=0, right=0, bottom=330, h=420),
        well("", [attribute_row(row, *entry) for row, entry in enumerate(ATTRIBUTES)], left=10, w=196, bottom=356, h=212),
        label("sellPriceLabel", pt=18, color=GOLD, visible=False, left=20, bottom=300),
        picture_button("linkSkillBtn", art.plate((220, 92)),
            image("linkSkillNameImage", y=20),
            label("heroName1", pt=18, x=-52, y=-18, w=104),
            label("heroName2", pt=18, x=52, y=-18, w=104),
            right=8, bottom=358),
        box("cardsBlock", left=40, right=40, bottom=80, h=276),
        picture_button("leftPage", "common_UpPageN.png", pressed="common_UpPageS.png", disabled="common_UpPageD.png",
                       left=4, bottom=180, scale=0.9),
        picture_button("rightPage", "common_UpPageN.png", pressed="common_UpPageS.png", disabled="common_UpPageD.png",
                       right=4, bottom=180, scale=0.9, flipX=True),
        label("pageNumLabel", "1/1", pt=20, color=MUTED, bottom=70),
        row(button("onStageButton", "Line-up", icon="crossed-swords", size=(190, 64)),
            button("feedButton", "Feed", icon="roast-chicken", size=(190, 64)),
            button("analyzeButton", "Jade", icon="emerald", size=(190, 64)),
            gap=14, bottom=8)),
    close_button("closeButton", right=10, top=10))
