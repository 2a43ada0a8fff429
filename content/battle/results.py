"""The panels at the end of a battle: a defeat, a stage won, and a win over another player."""

from content.game.player import MISSION_STAMINA
from content.kit import *

FOLDER = "res/Scenes/BattleScene/"
PVP = FOLDER + "BattlePVPWin/"
SHADE = "#080614e0"
GAINS_LIFT = 166  # the game raises the experience number by as much on a tall screen

continue_hint = art.words("Tap to continue", 24, MUTED)

# A defeat

ADVICE = [(3, "anvil", "Smithy"), (1, "book-cover", "Research"), (5, "spell-book", "Skills"), (2, "meat", "Feed"), (4, "cut-diamond", "Gems")]

layout(FOLDER + "BattleOverLose_1.ExportJson",
    veil("Panelbg",
        image("lose", art.blank((520, 330)).over(art.glow(330, "blue", 0.45)).over(art.glyph("shattered-sword", 190, "silver"), y=50)
              .over(art.ribbon("Defeat", (460, 96), "night"), y=-84), y=250),
        label("isTimeOutLabel", "Time ran out", pt=26, color=RED, y=92, visible=False),
        panel("", heading("A word of advice", top=18), paragraph("tpsLabel", pt=24, align="center", valign="center", left=28, right=28, top=60, bottom=18),
              size=(560, 180), y=-26),
        row(*(medal(f"yanjiuBtn{number}", glyph, text) for number, glyph, text in ADVICE), w=590, y=-196),
        image("addFrindBack", art.band((640, 84)), y=-330),
        button("addFriendBtn", "Add as friend", w=240, y=-330, zoom=True),
        image("promptImage", continue_hint, bottom=50),
        background=SHADE))

# A stage won

banner = art.blank((520, 290)).over(art.glyph("laurels-trophy", 170, "gold"), y=56).over(art.ribbon("Victory!", (480, 100)), y=-60)
animation(PVP + "BattleOverWinAni.ExportJson",
    movement("win", 0.9, (fx.burst("gold", 620, 20, bit="round-star").during(0.2) + fx.sparkle("gold", (520, 240), 10).during(0.3, 0.95)
                          + fx.slam(banner, name="Layer3")).at(0, 290)))

layout(FOLDER + "BattleOverWin_1.ExportJson",
    veil("Panelbg",
        decor(art.rays(620, "gold").faded(0.5), y=300),
        box("gainsPanel",
            panel("", size=(540, 170), at=(320, 510)),
            label("lv", "LV 1", pt=28, color=GOLD, font="heavy", anchor=(0, 0.5), at=(80, 548)),
            bar("LoadingBar", colour="green", size=(350, 24), at=(384, 548)),
            decor(art.currency("exp"), at=(98, 476)),
            caption("EXP +", pt=26, anchor=(1, 0.5), at=(198, 476)),
            node("expLable", at=(202, 476)),
            decor(art.currency("stamina"), at=(362, 476)),
            caption("Stamina used", pt=22, color=MUTED, anchor=(0, 0.5), at=(386, 476)),
            label("tiliLabel", str(MISSION_STAMINA), pt=26, anchor=(0, 0.5), at=(534, 476)),
            size=(640, 960), at=(0, 0), tall=dict(at=(0, GAINS_LIFT)), visible=False),
        node("showPanel", at=(128, 330)),
        panel("customPanel",
            heading("Heroes like that can be yours", top=24),
            paragraph("", "Your rescuer rides on. Summon mighty allies of your own!", pt=24, align="center", left=30, right=30, top=76),
            button("shopBtn", "Summon", colour="amber", w=240, bottom=24, zoom=True, touchable=False),
            size=(540, 260), y=-50, visible=False),
        decor(continue_hint, bottom=50),
        background=SHADE))

chest, open_chest = art.glyph("locked-chest", 150, "gold"), art.glyph("open-treasure-chest", 170, "gold")
animation(FOLDER + "Fight_SettleAccounts.ExportJson",
    movement("wait", 1.2, fx.glow("purple", 300), fx.bob(chest, 8), fx.sparkle("gold", 220), loop=True),
    movement("open", 0.75, fx.burst("gold", 420), fx.pop(open_chest)))

# The game shows it at half size.
animation("res/Animation/LevelUpAnimation/HeroLvUp.ExportJson",
    movement("levelUp", 0.9, fx.burst("green", 700, bit="round-star"),
             fx.pop(art.beside(art.arrow(110, "up", "green"), art.title("Level up!", 120, "green"), gap=10))))

# A win over another player

CARD = 150, 190
card_face = art.card("star-swirl", "purple", size=CARD)

sheet(PVP + "BattlePvPWin0.plist", {
    "BattlePvPWin_tonggao.png": art.button("Announce it", (240, 64)),
    "Battle_quzhu.png": art.blank((130, 130)).over(art.icon("fishing-pole", "teal", 76)).over(art.words("Seat taken", 20, "gold"), y=-54),
    "BattleScene_lueduo.png": art.blank((130, 130)).over(art.icon("swap-bag", "gold", 76)).over(art.words("Plunder!", 20, "gold"), y=-54),
})
texts({"noranking": "Unranked", "pvp_gold": "Gold", "pvp_diamon": "Diamonds", "pvp_canjian": "Broken sword",
       "battle_PVPAddFirend": "Friend request sent"})


def raised(y, lift, x=320):
    return dict(at=(x, y), tall=dict(at=(x, y + lift)))


def gain(text, name, y, colour=IVORY):
    return [caption(text, pt=22, color=MUTED, anchor=(0, 0.5), at=(-100, y)), label(name, "0", pt=24, color=colour, anchor=(0, 0.5), at=(0, y))]


def prize_card(number):
    place = raised(270, 110, 140 + 180 * (number - 1))
    return [image(f"card{number}bg", art.plate(CARD, "blue").over(art.frame(CARD, "gold", 16)), visible=False, **place),
            image(f"card{number}", card_face, **place)]


layout(PVP + "BattlePvPWin_1.ExportJson",
    veil("touchPanel", background=SHADE),
    decor(art.rays(620, "gold").faded(0.5), **raised(780, 188)),
    panel("",
        image("heroImage", size=(126, 168), x=-192),
        gain("Rank", "nowRankingLabel", 62, GOLD),
        label("riseNumLabel", "0", decor(art.arrow(28, "up", "green"), at=(-16, 0)), pt=24, color=GREEN, anchor=(0, 0.5), at=(170, 62)),
        gain("EXP", "getExpLabel", 20),
        gain("Prestige", "getPrest", -22),
        image("costImage", art.beside(art.words("Cost", 22, MUTED), art.currency("energy", 30)), anchor=(0, 0.5), at=(-104, -64)),
        label("costLabel", pt=24, anchor=(0, 0.5), at=(0, -64)),
        image("zhanshaImage", art.glyph("crossed-swords", 40, "gold"), at=(160, -16)),
        label("lianzhanLBMFont", "0", pt=36, color=GOLD, font="heavy", anchor=(0, 0.5), at=(186, -16)),
        image("lianzhanImage", art.words("Win streak", 20, MUTED), at=(186, -56)),
        size=(560, 204), **raised(540, 170)),
    label("pickHint", "Pick a card", pt=28, color=GOLD, font="title", **raised(402, 124)),
    image("touchlight", art.highlight((CARD[0] + 26, CARD[1] + 26)), opacity=0, **raised(270, 110)),
    [prize_card(number) for number in (1, 2, 3)],
    image("reportBtn_back", art.band((640, 84)), **raised(112, 70)),
    button("reportBtn", "Add as friend", w=240, **raised(112, 70)),
    image("reportCost", art.beside(art.currency("diamond"), art.words("10", 24)), visible=False, **raised(112, 70, 490)),
    image("closeHint", continue_hint, visible=False, **raised(40, 30)),
    box("plunderPanel",
        panel("",
            heading("Spoils", pt=34, top=20),
            box("plunderBg",
                image("lueduoGoldImage", art.currency("gold", 56), at=(140, 52)),
                label("getGoldLabel", "0", pt=36, color=GOLD, anchor=(0, 0.5), at=(180, 52)),
                size=(400, 96), bottom=24),
            size=(564, 208), **raised(520, 170)),
        at=(0, 10000), visible=False, z=110),
    veil("showGetPropBg", visible=False, touchable=False),
    window("showGetProp", "Spoils", button("getPropOKBtn", "OK", colour="amber", bottom=24), size=(460, 300), visible=False, touchable=False))

animation(PVP + "PVPLootedGold_SpecialEffects.ExportJson",
    movement("loot", 1.6, fx.rain("gold", 560, 26, bit="two-coins", height=700).at(0, 200)))
