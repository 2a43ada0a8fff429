"""The friends screen and its rows."""

from content.kit import *

LEVEL_FONT = "res/Module/Friend/friend_levelNum.fnt"
bitmap_font(LEVEL_FONT, 22, "gold", spelled={":": "Lv"})

ROW = (620, 138)

sheet("res/Module/Friend/Friend0.plist", {
    "Friend_headRing.png": art.slot(104),
})


def row_button(name, text, colour):
    return button(name, text, colour=colour, w=124, h=56, visible=False, touchable=False)


layout("res/Module/Friend/FriendCell_1.ExportJson",
    plate("bg", size=ROW, left=10, bottom=4),
    image("", "Friend_headRing.png", left=22, y=2),
    box("avatarPanel", picture_button("HeadImagezhezhao", art.blank((96, 96)), fill=0), w=96, h=96, left=26, bottom=25),
    label("nameLabel", "", pt=26, align="left", anchor=(0, 0.5), left=140, top=22, w=230),
    bitmap_label("LV", LEVEL_FONT, "1", anchor=(0, 0.5), left=140, top=62),
    image("VIP", anchor=(0, 0.5), left=196, top=66, size=(72, 28)),
    label("signature", "", pt=19, color=MUTED, align="left", anchor=(0, 0.5), left=140, top=96, w=320),
    node("buttons",
        row_button("giftStaminaBtn", "Give", "amber"),
        row_button("receiveBtn", "Claim", "amber"),
        row_button("addNewFriendBtn", "Add", "blue"),
        check_box("CheckBox", visible=False, touchable=False),
        right=20, w=124, h=56),
    row(row_button("refuseBtn", "No", "red"), row_button("agreeBtn", "Yes", "amber"), gap=8, right=20),
    size=(640, 145))

layout("res/Module/Friend/Friend_1.ExportJson",
    backdrop("tavern", dim=0.45),
    back_button("goback", left=14, top=12),
    heading("Friends", pt=34, top=20),
    tabs({"friendBtn": "Friends", "addBtn": "Requests", "staminaBtn": "Stamina"}, each=(160, 56), left=16, top=74),
    label("totalNumLable", "", pt=24, color=GOLD, anchor=(1, 0.5), right=18, top=90),
    box("chat",
        well("", left=16, w=324, h=56, bottom=11),
        caption("Name or ID", pt=18, color=MUTED, left=24, top=-6),
        box("inputBlock",
            input_box("TextField", "", pt=22, maxLength=16, left=0, w=300, h=50, visible=False),
            label("showTextLabel", "", pt=24, anchor=(0, 0.5), at=(0, 25)),
            left=28, w=300, h=50, bottom=14, touchable=True, clip=True),
        button("searchBtn", "Search", w=130, h=56, left=348, bottom=10),
        caption("Your ID", pt=18, color=MUTED, right=18, top=6),
        label("searchID", "", pt=24, color=GOLD, anchor=(1, 0.5), right=18, bottom=22),
        left=0, right=0, top=138, h=80),
    box("scrollBg", left=0, right=0, bottom=0, h=770, tall=dict(h=935)),
    box("cover", touchable=False, fill=0),
    )

texts({
    "Friend_addSuccessCall": "Friend request sent.",
    "Friend_giftStamina": "Sent you %d stamina.",
    "Friend_receiveStaminaMax": "You have claimed all the stamina you can today.",
})
