"""The tavern brawl: its settings, its prizes, and what its screens say."""

from content.game import heroes, items
from content.game.items import drop, drop_list
from content.kit import *

table("PvpTavern.json", {
    "normal_cost": 5000,        # gold, to take part
    "sheng_cost": 50,           # diamonds, to take part with a head start
    "quick_cost": 2,            # energy, for a challenge from the list
    "jifen_get": 100,           # credits for a win
    "start_time": 12,           # the fighting starts at this hour, UTC
    "continue_time": 8,         # and lasts this many hours
    "time_gap": 60,
    "weak_limit": 50,
    "weak_collect": 20,
    "first_award": drop_list(1100001, [drop(items.GOLD_HOARD), drop(items.DIAMOND_PURSE), drop(heroes.UNIVERSAL)]),
    "second_award": drop_list(1100002, [drop(items.GOLD_HOARD), drop(items.POWER_STONE, 10)]),
    "third_award": drop_list(1100003, [drop(items.GOLD_POUCH, 3), drop(items.POWER_STONE, 5)]),
    "takein_desp_1": "Pay 5000 gold to join today's brawl. Win challenges to rob credits from the other competitors; "
                     "the top three take home a prize box.",
    "takein_desp_2": "Pay 50 diamonds to join with a head start of 300 credits.",
})

texts({
    "tavernpvp_takeinsuccess": "You are in the brawl. Good luck!",
    "tavernpvp_winget": "You won! Against a rival %.2f times your strength you robbed %.2f%% of their credits: +%d.",
    "tavernpvp_nottakpartinnoaward": "You did not take part in this brawl.",
    "tavernpvp_noendnoaward": "The brawl has not ended yet.",
    "tavernpvp_inlistchallengecost": "Challenge this rival? It costs %d energy.",
    "tavernpvp_nottakpartin": "Join the brawl first.",
    "tavernpvp_notinfighting": "The brawl is not fighting right now.",
    "tavernpvp_extraaward": "Prize box",
    "tavernpvp_dangqian": "Credits",
    "tavernpvp_lveduoni": "Robbed",
    "tavernpvp_normaltakein": "Join the brawl for %d gold?",
    "tavernpvp_shengtakein": "Join the brawl with a head start for %d diamonds?",
})

PLACE_FONT, LEVEL_FONT = "res/CommonUI/common_rankPlaceNum.fnt", "res/CommonUI/common_rankLevelNum.fnt"
ROW = (490, 112)


def prize_box(place, tone):
    return art.glyph("locked-chest", 64, tone).over(art.words(str(place), 20, "ivory"), y=-20)


common({
    "tavern_pvpbox1.png": prize_box(1, "gold"),
    "tavern_pvpbox2.png": prize_box(2, "silver"),
    "tavern_pvpbox3.png": prize_box(3, "bronze"),
    "tavernpvp_notodayrecord.png": art.words("Nobody has robbed you today.", 24, MUTED),
    "tavernpvp_nohistoryrecord.png": art.words("Nobody robbed you yesterday.", 24, MUTED),
})


def competitor_row(path, *extra):
    layout(path,
        image("background", "common_no4.png",
            bitmap_label("rank", PLACE_FONT, at=(-200, 0)),
            label("name", pt=24, w=190, align="left", anchor=(0, 0.5), at=(-150, 20)),
            caption("Power", pt=18, color=MUTED, anchor=(0, 0.5), at=(-150, -18)),
            label("zdlvalue", pt=20, color=GOLD, w=90, align="left", anchor=(0, 0.5), at=(-88, -18)),
            caption("Credits", pt=18, color=MUTED, anchor=(0, 0.5), at=(10, -18)),
            label("creditvalue", pt=20, color=GOLD, w=80, align="left", anchor=(0, 0.5), at=(80, -18)),
            picture_button("boxes", "tavern_pvpbox1.png", zoom=True, at=(118, 16)),
            *extra, size=ROW),
        size=ROW)


competitor_row("res/Module/Tavern/Tavern_pvpCell.ExportJson",
    button("challengeBtn", "Fight", colour="red", size=(84, 52), at=(196, 0)))
competitor_row("res/Module/Tavern/Tavern_pvpHistoryCell.ExportJson",
    decor("common_heroInfoLV.png", anchor=(0, 0.5), at=(150, 20)),
    bitmap_label("level", LEVEL_FONT, anchor=(0, 0.5), at=(182, 20)))

layout("res/Module/Tavern/Tavern_8.ExportJson",
    veil(),
    window("brawlWindow", "Tavern Brawl",
        node("title",
            paragraph("anounceText", pt=20, color=MUTED, w=480, align="center"),
            close_button("closeBtn", at=(262, 52)),
            size=(500, 60), top=54),
        node("mulBtns",
            row(tab("TodayCompete", "Today", size=(200, 58), tag=1), tab("YesterdayHonor", "Yesterday", size=(200, 58), tag=3)),
            size=(420, 58), top=120),
        well("", left=14, right=14, top=186, bottom=170),
        scroll("ScrollView_730", size=(500, 500), left=15, top=190, tall=dict(h=676)),
        scroll("ScrollView_730_0", size=(500, 500), left=15, top=190, tall=dict(h=676)),
        node("bottom",
            caption("My place", pt=20, color=MUTED, at=(-180, 52)),
            label("Ranking", pt=24, color=GOLD, w=140, align="left", anchor=(0, 0.5), at=(-120, 52)),
            caption("Credits", pt=20, color=MUTED, at=(60, 52)),
            label("count", "0", pt=24, color=GOLD, w=120, align="left", anchor=(0, 0.5), at=(112, 52)),
            button("takein", "Join", colour="amber", size=(150, 60), at=(-160, -20)),
            button("rob", "Robbed by", colour="blue", size=(150, 60), at=(0, -20)),
            button("changeReward", "Prize", colour="amber", size=(150, 60), at=(160, -20)),
            size=(500, 150), bottom=14),
        size=(540, 900), at=(320, 480), tall=dict(size=(540, 1076), at=(320, 568))))

layout("res/Module/Tavern/Tavern_3.ExportJson",
    window("recordWindow", "Robbed by",
        node("", row(tab("todayBtn", "Today", size=(200, 58), tag=1), tab("historyBtn", "Yesterday", size=(200, 58), tag=2)),
             size=(420, 58), top=56),
        well("", left=14, right=14, top=126, bottom=20),
        scroll("ranklist", size=(510, 600), left=10, top=130, tall=dict(h=776)),
        image("norecord", "tavernpvp_notodayrecord.png", visible=False),
        size=(540, 760), at=(320, 480), tall=dict(size=(540, 936), at=(320, 568))),
    background="#080614c0", touchable=True)

layout("res/Module/Tavern/Tavern_recordcell.ExportJson",
    image("", "common_no4.png",
        label("name", pt=24, w=200, align="left", anchor=(0, 0.5), at=(-230, 32)),
        decor("common_heroInfoLV.png", anchor=(0, 0.5), at=(-20, 32)),
        bitmap_label("lvnum", LEVEL_FONT, anchor=(0, 0.5), at=(12, 32)),
        caption("Power", pt=18, color=MUTED, anchor=(0, 0.5), at=(-230, -4)),
        bitmap_label("zhandouli", LEVEL_FONT, anchor=(0, 0.5), at=(-160, -4)),
        label("creditHead", pt=18, color=MUTED, anchor=(0, 0.5), at=(-230, -38)),
        label("credit", pt=20, color=GOLD, w=80, align="left", anchor=(0, 0.5), at=(-150, -38)),
        label("grabHead", pt=18, color=MUTED, anchor=(0, 0.5), at=(-60, -38)),
        label("begrabbed", pt=20, color=RED, w=80, align="left", anchor=(0, 0.5), at=(16, -38)),
        button("revengeBtn", "Revenge", colour="red", size=(120, 56), at=(170, 0)),
        size=(500, 130), at=(250, 65)),
    size=(500, 130))

layout("res/Module/Tavern/Tavern_10.ExportJson",
    node("container",
        window("", "Join the Brawl",
            paragraph("textDescrib", pt=22, color=IVORY, w=420, align="center", top=70),
            button("takeinBtn", "Join with gold", colour="amber", size=(210, 64), left=24, bottom=24),
            button("diatakeinBtn", "Head start", colour="blue", size=(190, 64), right=24, bottom=24),
            button("ShengtakeinBtn", "Join with diamonds", colour="amber", size=(260, 64), bottom=24),
            button("GuitakeinBtn", "Guild", colour="purple", size=(160, 64), bottom=100, visible=False),
            close="closeBtn", size=(480, 360)),
        size=(480, 360)),
    background="#080614c0", touchable=True, size=(640, 1136))
