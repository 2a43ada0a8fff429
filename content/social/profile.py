"""A player's profile: the figure, the line-up with its equipment and attributes, the guild, the arena and the
signature."""

from content.kit import *

FOLDER = "res/Module/OtherHeroInfo/"

# The nine attributes: the profile's label of each, and its icon, which the battle's panels share.
ATTRIBUTES = [("shengming", "shengming"), ("gongji", "gongji"), ("fangyu", "fangyu"), ("shanbi", "shanbi"),
              ("baoji", "baoji"), ("sudu", "sudu"), ("renxing", "rengxing"), ("mingzhong", "mingzhong"),
              ("pofang", "pofang")]

sheet(FOLDER + "OtherHeroInfo0.plist")

# The game puts the career icon and the aura at fixed places from the bottom of the screen, so on a tall screen the
# card, its equipment and attributes keep their height above the bottom too, and the room grows above them.
TALL_ROOM = 1136 - 960


def kept_low(y):
    """The tall screen's place of an element that stands `y` above the middle of the window on the short one."""
    return {"y": y - TALL_ROOM / 2}


def info_line(caption_text, name, **place):
    return node("", caption(caption_text, pt=20, color=MUTED, left=0, anchor=(0, 0.5)),
                label(name, "", pt=22, color=IVORY, left=110, anchor=(0, 0.5)), **dict(size=(330, 30)) | place)


def attribute(name, icon):
    return node("", image("", f"common_{icon}.png", left=0, anchor=(0, 0.5)),
                label(f"info_{name}", "0", pt=22, color=IVORY, left=40, anchor=(0, 0.5)), size=(180, 34))


layout(FOLDER + "OtherHeroInfo_1.ExportJson",
    veil(),
    window("title", "Profile",
        panel("infoBg",
            label("name", "", pt=28, font="title", color=GOLD, left=20, top=18, anchor=(0, 0.5)),
            bitmap_label("level", "res/Module/UserInfoHead/userinfo_levelnumbers.fnt", "1", left=24, bottom=8,
                         anchor=(0, 0.5)),
            image("ImageView_520", art.tag("VIP", "gold"), left=130, bottom=15, anchor=(0, 0.5)),
            label("vip", "", pt=22, color=GOLD, left=184, bottom=15, anchor=(0, 0.5)),
            left=20, top=56, size=(330, 86), tall=dict(top=56 + TALL_ROOM / 2)),
        button("showOptionBtn", "Settings", size=(106, 50), left=12, top=154, tall=dict(top=154 + TALL_ROOM / 2)),
        button("delFriendBtn", "Unfriend", colour="red", size=(106, 50), left=12, top=154, visible=False,
               touchable=False, tall=dict(top=154 + TALL_ROOM / 2)),
        node("heroBG", x=-60, y=145, size=(0, 0), tall=kept_low(145)),
        node("", image("", "common_zhandouliImage.png", x=-60), label("zhandouliLabel", "0", pt=26, color=GOLD, x=40),
             y=-52, size=(200, 40), tall=kept_low(-52)),
        image("EquipBg", "common_equipbg0.png",
              button("clothesBtn", "", icon="shirt", size=(70, 70), x=250),
              x=-40, y=-110, tall=kept_low(-110)),
        well("", left=20, right=20, y=-232, h=132, tall=kept_low(-232)),
        grid(3, *(attribute(name, icon) for name, icon in ATTRIBUTES), gap=6, y=-232, tall=kept_low(-232)),
        node("mul", row(*(button(f"hero{slot}Btn", "", colour="night", size=(196, 72)) for slot in (1, 2, 3)), gap=6),
             bottom=22, size=(600, 80)),
        close="closeBtn", left=10, right=10, top=40, bottom=20),
    # It slides in from the left, over the mark and the aura; its button stays in view, above the figure's head.
    box("infoPanel",
        panel("",
            info_line("Guild", "sociatyTxt", left=24, top=30),
            info_line("Post", "postTxt", left=24, top=66),
            info_line("Win rate", "winningTxt", left=24, top=102),
            image("Rank", "arean_pvplevel0.png", image("InnerRank", "arean_pvpinnerlevel1.png", y=-36), right=40, top=24),
            parchment("signBoard",
                label("", "Signature", pt=22, font="title", color=INK, left=16, top=18, anchor=(0, 0.5)),
                paragraph("signTxt", "", pt=21, color=INK, left=16, right=16, top=46, h=70),
                input_box("signInput", size=(300, 60), left=16, top=46, visible=False, touchable=False),
                left=16, right=16, bottom=76, h=130),
            button("signBtn", "Write", size=(150, 54), left=30, bottom=14),
            button("setSignBtn", "Done", colour="amber", size=(150, 54), right=30, bottom=14, visible=False,
                   touchable=False),
            fill=0),
        button("showInfoButton", "", icon="info", colour="purple", size=(56, 80), right=-60, top=80),
        left=0, bottom=430, size=(420, 360), z=20))

texts({
    "notinsocity": "No guild",
    "nopost": "None",
    "guildDuty_0": "Member",
    "guildDuty_1": "President",
    "guildDuty_2": "Vice President",
    "otherinfo_delfriend": "Remove %s from your friends?",
    "sign_createUnLaw": "Your signature contains a word we cannot allow.",
})
