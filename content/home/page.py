"""The home page, with its reward row."""

from content.kit import *

PAGE = "res/Module/HomePage/HomeScene_1.ExportJson"
STAGE_Y = 430  # where the game stands the cards
LEAD_X, SIDE_X = 320, (122, 518)

# The reward row. The game slides it out of the right edge, and sets out the buttons.
ROW_TOP, ROW_HEIGHT, CLOSED_WIDTH, VIEW_INSET = 114, 122, 108, 23
REWARDS = {
    "gift98": ("gift-of-knowledge", "Gift"), "yueka": ("wax-seal", "Monthly"), "tili": ("meat", "Feast"),
    "chongzhi": ("podium-winner", "Ranking"), "dengjiBtn": ("upgrade", "Level"), "kaifuBtn": ("party-popper", "Welcome"),
    "qiandaoBtn": ("calendar", "Daily"), "zaixianBtn": ("hourglass", "Online"),
}


def terrace():
    """The ground that the heroes stand on. It is opaque, because the introduction leaves its text box beneath."""
    edge = svg.linear((0, GOLD, 0.25), (0.5, "#fff2b8", 1), (1, GOLD, 0.25), across=True)
    ground = Picture(640, 435, svg.rect(-2, 0, 644, 437, fill=svg.linear("#3b3568", "#262248", "#15132a"))
                     + svg.rect(-2, 3, 644, 22, fill=svg.linear((0, BLACK, 0.35), (1, BLACK, 0)))
                     + svg.rect(-2, 0, 644, 3, fill=edge))
    return ground.over(art.glow((520, 250), "orange", 0.3), y=120).over(art.well((616, 128), 24).faded(0.55), y=-33)


def adventure_face():
    disc = art.round_button(art.blank(), 152, "amber").over(art.glyph("treasure-map", 92), y=12)
    return disc.padded(230, 196).over(art.title_plate("Adventure", 226), y=-68)


def hero(slot, x, height):
    """The game fills the card, which is that high once it is scaled, and the badge."""
    return [image(f"heroImage{slot}", at=(x, STAGE_Y), anchor=(0.5, 0)),
            image(f"heroLevel{slot}", art.rounded((86, 34), OUTLINE, 16, 1, GOLD), at=(x, STAGE_Y + height - 26))]


def speech(slot, x, y):
    bubble = art.bubble((76, 62)).over(art.glyph("musical-notes", 34, INK, outline=False), y=6)
    return image(f"saySomething{slot}", bubble, at=(x, y), anchor=(0.25, 0))


def main_panel():
    return image("mainPanel", terrace(),
        medal("jiuguanBtn", "beer-stein", "Tavern", diameter=116, x=-208, y=137),
        medal("guildBtn", "crossed-swords", "Arena", diameter=116, x=208, y=137),
        picture_button("maoxianBtn", adventure_face(), zoom=True, y=141),
        [medal(name, glyph, text, diameter=78, x=-250 + 100 * index, y=-20) for index, (name, glyph, text) in enumerate([
            ("yanjiuBtn", "round-bottom-flask", "Research"), ("duanzaoBtn", "anvil-impact", "Smithy"),
            ("yuchangBtn", "fishing-pole", "Fishing"), ("jingjiBtn", "vertical-banner", "Guild"),
            ("feedHeroBtn", "church", "Church"), ("shangdianBtn", "shop", "Shop")])],
        at=(320, 435), anchor=(0.5, 1), touchable=True)


def reward_row():
    backing = art.rounded((120, ROW_HEIGHT), "#1d1b36", 22, 1, "#b98a3c")
    open_to_the_right = Picture(96, ROW_HEIGHT, backing.body).nine_patch(26, 26, 4, 26)
    return box("",
        box("awardbg",
            image("awardBgddd", open_to_the_right, at=(8, 0), anchor=(0, 0), size=(CLOSED_WIDTH, ROW_HEIGHT)),
            image("arrowLeft", art.triangle(20, "left"), at=(19, 68)),
            scroll("btnsScrollView",
                [medal(name, glyph, text, diameter=58, tone="purple") for name, (glyph, text) in REWARDS.items()],
                at=(VIEW_INSET, 0), size=(CLOSED_WIDTH, ROW_HEIGHT), direction="horizontal"),
            image("arrowRight", art.triangle(20), at=(558, 68)),
            medal("awardsBox", "present", "Rewards", diameter=70, tone="purple", at=(64, 71)),
            at=(0, 0), size=(CLOSED_WIDTH, ROW_HEIGHT)),
        right=0, top=ROW_TOP, size=(CLOSED_WIDTH, ROW_HEIGHT))


sheet("res/Module/HomePage/HomeScene0.plist")

layout(PAGE,
    backdrop("dusk", name="bg", margin=50, y=150),
    decor(art.glow((520, 570), "gold", 0.3), at=(LEAD_X, STAGE_Y + 160)),
    hero(2, SIDE_X[0], 300), hero(3, SIDE_X[1], 300), hero(1, LEAD_X, 360),
    picture_button("playerBtn", art.blank(), left=8, right=8, bottom=STAGE_Y + 10, h=290),
    speech(0, 400, 700), speech(1, 40, 640), speech(2, 560, 640),
    parchment("onstageHint", caption("Tap to add a hero", pt=22, color=INK), size=(220, 50), at=(SIDE_X[0], 560), visible=False),
    box("storyPanel"),
    main_panel(),
    medal("emalBtn", "envelope", "Mail", diameter=94, at=(52, 806), tall=dict(at=(52, 982))),
    medal("chargeBtn", "cut-diamond", "Top up", diameter=70, colour="#8fe0ff", at=(136, 801), tall=dict(at=(136, 977))),
    medal("firstChargeBtn", "open-treasure-chest", "First gift", diameter=64, tone="red", right=112, top=108),
    medal("soulBoxBtn", "crystal-ball", "Soul Box", diameter=64, tone="teal", right=112, top=108),
    box("rewardsPanel"),
    reward_row())

# The second movement shows while a first purchase is still tripled. Two lists of resources name the animation.
for folder in ("res/Module/HomePage/Effect", "res/Module/UserInfoHead"):
    animation(f"{folder}/Shop_Ani_Recharge.ExportJson",
        movement("plain", 2.4, fx.sparkle("ice", 60, 3), loop=True),
        movement("triple", 2.4, fx.sparkle("ice", 60, 3), fx.pulse(art.tag("×3")).at(24, 26), loop=True),
        also=["Shop_Ani_Biankuangtexiao.plist"])

layout("res/Module/Revolution_HomePage/Revolution_HomePage_1.ExportJson",
    backdrop("dusk"),
    image("HeroImg", y=90),
    image("avatarAnchor", x=-170, y=-170),
    button("ChangeHero", "Change hero", colour="amber", w=240, right=40, bottom=150))

texts({
    "ActivitieReward_onlintTimeDone": "Ready!",
    "beginnerGuide_freeCard": "A free summons is waiting in the shop. Who will answer your call?",
})
