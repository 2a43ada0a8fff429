"""The recharge screen, the VIP privileges, the first-charge offer and the cheer."""

from content.kit import *

from .packs import MONTH_CARD_DAYS, MONTH_CARD_DIAMONDS, PACKS

FOLDER = "res/Module/ShopCharge/"
NUMBERS, VIP_TITLE = FOLDER + "ShopCharge_numbers.fnt", FOLDER + "ShopCharge_vip.fnt"
bitmap_font(NUMBERS, 30, "gold", "0123456789")
bitmap_font(VIP_TITLE, 34, "gold", "0123456789VIP ")

sheet(FOLDER + "ShopCharge0.plist", {"chargeCell_icon1.png": art.icon("calendar", "gold", 92)})
for _id, _pack in PACKS.items():
    sheet(FOLDER + "ShopCharge0.plist", {
        f"chargeCell_icon{_id}.png": art.icon(_pack.glyph, _pack.tone, 92),
        f"chargeCell_diamond{_id}.png": art.stars((_id + 1) // 2, 15),
        f"chargeCell_gift{_id}.png": art.tag(f"+{_pack.bonus} bonus", "green", (104, 24)),
    })

animation(FOLDER + "effect/loadingyuanquanquan.ExportJson",
    movement("Animation1", 1.2, fx.orbit("ice", 96, 8), fx.pulse(art.currency("diamond", 48)), loop=True))
animation(FOLDER + "effect/Shop_AniIconSpecialeffects.ExportJson",
    movement("Animation1", 2.4, fx.blink(art.highlight(98)), fx.sparkle("gold", 96, 2), loop=True))

# The game puts the five gifts 108 points below the board's centre, and has rows of 125 points, or 160 on a tall screen.
layout(FOLDER + "ShopCharge.ExportJson",
    box("", backdrop("cave", seed=3, dim=0.3), touchable=True),
    window("boardVIP", "Diamonds",
        decor(art.medal("crown", size=92, tone="purple"), left=20, top=44),
        caption("VIP", pt=30, font="heavy", color=GOLD, left=124, top=46),
        bitmap_label("VIPNum", VIP_TITLE, left=182, top=48),
        bar("vipProgressBar", left=126, top=94, size=(290, 20)),
        button("vipInfoBtn", "Privileges", size=(164, 56), right=20, top=60),
        label("vipInfoLabel", pt=20, left=124, top=124, w=460),
        well("", left=14, right=14, top=160, bottom=12),
        image("fristRechargeImage", art.title("Gifts for your first top-up", 28), y=-28),
        node("chongzhiPanel",
            caption("Gifts at", pt=28, font="title", right=152),
            bitmap_label("vipAwardTitleLabel", VIP_TITLE, "VIP 0", left=158),
            y=-28, size=(300, 40)),
        close="closeBtn", left=14, right=14, top=66, h=348, tall=dict(top=86)),
    scroll("chargeListScrollView", size=(630, 500), bottom=30, tall=dict(size=(630, 640), bottom=40)))


def price_tag(**place):
    return decor(art.button("", (112, 40), "amber"), label("costLabel", pt=20, w=96, y=1), **place)


def gain(left, **place):
    return [image("gainImageView", "common_diamondIcon.png", left=left, **place), bitmap_label("gainLabel", NUMBERS, left=left + 38, **place)]


layout(FOLDER + "ChargeCell.ExportJson",
    plate_button("backButton",
        image("iconImageView", "chargeCell_icon2.png", left=10),
        image("titleImage", "chargeCell_diamond2.png", right=12, top=14, anchor=(1, 0.5)),
        label("titleLabel", pt=22, font="title", left=110, top=6, tall=dict(top=16)),
        gain(106, y=6),
        image("tag3x", art.tag("First buy x3", size=(104, 24)), left=4, bottom=5),
        image("giftImage", "chargeCell_gift2.png", left=4, bottom=5),
        price_tag(right=6, bottom=4, tall=dict(bottom=10)),
        left=4, right=4),
    size=(305, 119), tall=dict(size=(305, 150)))

layout(FOLDER + "ChargeMonthCell.ExportJson",
    plate_button("backButton",
        decor("chargeCell_icon1.png", left=10),
        heading("Month Card", left=114, y=34),
        gain(110, y=-2),
        caption("now, and then", pt=22, left=214, y=-2),
        caption(f"{MONTH_CARD_DIAMONDS} diamonds a day for {MONTH_CARD_DAYS} days", pt=22, left=114, y=-34),
        price_tag(right=16),
        tone="purple", left=9, right=9),
    size=(630, 119), tall=dict(size=(630, 150)))

layout("res/Module/VipModule/VipModule_1.ExportJson",
    veil("vipBgTouch"),
    window("vipWindow", "VIP Privileges",
        scroll("infoScrollView", left=18, right=18, top=48, bottom=52),
        caption("Top up to raise your level. Gifts come once.", pt=20, color=MUTED, bottom=16),
        close="closeButton", w=596, top=90, bottom=60))

sheet("res/Module/FirstChargeUI/FirstChargeUI0.plist")
layout("res/Module/FirstChargeUI/FirstChargeUI.ExportJson",
    veil(top=-176, bottom=0),
    window("backImage", "First Top-up",
        decor(art.rays(330, "gold").over(art.glyph("open-treasure-chest", 170, "gold")), top=10),
        decor(art.ribbon("Triple diamonds!", (440, 78)), top=250),
        caption("Buy any pack, and these are yours too:", pt=23, top=338),
        well("", size=(520, 116), bottom=112),
        box("itemsBlock", size=(520, 116), bottom=112),
        button("chargeBtn", "Top up", colour="amber", size=(240, 68), bottom=26),
        close="closeBtn", size=(570, 606)))

animation("res/Animation/ShowReward/Powerupjinengshengji.ExportJson",
    movement("Animation1", 1.1, fx.burst("gold", 460, bit="cut-diamond"), fx.ring("ice", 420)))

layout("res/Module/ShowRewardCheer/ShowRewardCheer_1.ExportJson",
    veil(),
    decor(art.rays(560, "gold"), y=150),
    decor(art.glyph("present", 170, "gold"), y=180),
    image("AnimationNode", y=170),
    panel("background",
        decor(art.ribbon("Hooray!", (320, 70)), top=-38),
        paragraph("text", pt=28, w=410, h=116, y=-12, align="center", valign="center"),
        size=(460, 180), y=-40),
    button("confirm", "Great!", colour="amber", size=(220, 68), y=-210))

texts({
    "shop_vipLevelUp": "Buy %d more diamonds to reach VIP %d",
    "shop_vipLevelMax": "You have reached the highest VIP level!",
    "shop_monthCardMoreThan3": "You can renew in the card's last three days.",
    "shop_chargeLoading": "One moment...",
    "shop_payQuit": "The payment was not finished. If you did pay, shall we look for your order?",
    "shop_payNoTradeId": "The store has no record of that order.",
    "shop_payTradeDone": "That order has already been delivered.",
    "shop_payNetError": "We could not confirm your order. It is saved. Try again now?",
    "shop_paySuccessButChargeError": "Your payment has not reached us yet. It is saved. Try again now?",
    "showReward_descript": "%s +%d",
    "showReward_firstCharge3x": "First purchase bonus!\n%s +%d",
    "showReward_firstCharge": "A gift: %s\nYou now have %d.",
    "showReward_firstCharge1": "A gift: %s",
    "showReward_monthCard": "Your month card is ready. Collect its diamonds every day!",
})
