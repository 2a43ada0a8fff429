"""The guild: its home, the list of guilds, founding one, the officers' hall, members, donations and activities."""

from content.kit import *

HOME = "res/Module/GuildHome/"
EXAMINE = "res/Module/GuildExamineUI/"
CREATE = "res/Module/GuildCreateUI/"
MANAGE = "res/Module/GuildManage/"

# Frames that the code names. The member badges are in the home's sheet, which is loaded while the guild is open.
sheet(HOME + "GuildHome0.plist", {
    "guild_memberMaster.png": art.tag("President", "gold"),
    "guild_memberViceMaster.png": art.tag("Vice President", "blue"),
})
sheet(EXAMINE + "GuildExamineUI0.plist")
sheet(EXAMINE + "GuildExamineCell0.plist", {
    f"GuildExamineCell_head{place}.png": art.medal("laurel-crown", size=56, tone=tone, colour="ivory")
    for place, tone in ((1, "gold"), (2, "ice"), (3, "brown"))
})
sheet(CREATE + "GuildCreateUI0.plist")

VICE = (200, 60)
set_vice, remove_vice = art.button("Appoint vice", VICE, "blue"), art.button("Remove vice", VICE, "red")
sheet(MANAGE + "GuildManage0.plist", {
    "GuildManage_setVice.png": set_vice,
    "GuildManage_setVicePress.png": set_vice.pressed(),
    "GuildManage_setViceDis.png": set_vice.dimmed(),
    "GuildManage_removeVice.png": remove_vice,
    "GuildManage_removeVicePress.png": remove_vice.pressed(),
    "GuildManageCell_tagLevel.png": art.tag("Level", "teal"),
    "GuildManageCell_president.png": art.tag("President", "gold"),
    "GuildManageCell_vicePresident.png": art.tag("Vice", "blue"),
})


def figure_row(name, caption_text, **place):
    """A caption on the left, and the label "value" that the game fills on the right."""
    return node(name, caption(caption_text, pt=20, color=MUTED, left=0, anchor=(0, 0.5)),
                label("value", "0", pt=24, color=GOLD, right=0, anchor=(1, 0.5)), **dict(size=(240, 30)) | place)


# The home. The game puts the player's figure on the floor and walks it to a tap; the scroll view lies at the root's
# origin, so that a point of the screen is a point of the floor once the floor's own place is taken off. It is tall
# enough for a figure that stands at the back of the floor.
FLOOR_BOTTOM, FLOOR_HEIGHT, FIGURE_HEIGHT, TALLER = 150, 250, 170, 170
HOME_BUTTONS = [("manageBtn", "castle", "Hall"), ("memberBtn", "backup", "Members"),
                ("contributeBtn", "two-coins", "Donate"), ("activityBtn", "flag-objective", "Events"),
                ("otherGuild", "spyglass", "Guilds"), ("desktopBtn", "meat", "Feast")]

layout(HOME + "GuildHome_1.ExportJson",
    backdrop("hall", dim=0.25),
    scroll("itemsPanel",
        box("floor", decor(art.glow((600, 220), "orange", 0.25), y=-40), left=0, bottom=FLOOR_BOTTOM,
            size=(640, FLOOR_HEIGHT), tall=dict(size=(640, FLOOR_HEIGHT + TALLER))),
        left=0, bottom=0, size=(640, FLOOR_BOTTOM + FLOOR_HEIGHT + FIGURE_HEIGHT),
        inner=(640, FLOOR_BOTTOM + FLOOR_HEIGHT + FIGURE_HEIGHT),
        tall=dict(size=(640, FLOOR_BOTTOM + FLOOR_HEIGHT + FIGURE_HEIGHT + TALLER),
                  inner=(640, FLOOR_BOTTOM + FLOOR_HEIGHT + FIGURE_HEIGHT + TALLER))),
    back_button("ToTavernBtn", left=14, top=14),
    panel("banner",
        label("name", "", pt=36, font="title", color=GOLD, top=22),
        label("lv", "Lv.1", pt=24, left=28, top=78, anchor=(0, 0.5)),
        figure_row("rank", "Rank", left=130, top=64, size=(160, 30)),
        figure_row("member", "Members", left=316, top=64, size=(190, 30)),
        left=90, right=16, top=16, h=120),
    parchment("noticeBoard",
        label("", "Notice", pt=24, font="title", color=INK, top=14),
        paragraph("textvalue", "", pt=22, color=INK, left=24, right=24, top=52, align="center"),
        left=40, right=40, top=150, h=140),
    # The home's menu button takes the lower right corner, and the chat board's input bar and newest line the bottom.
    box("", row(*(medal(name, glyph, text, diameter=70) for name, glyph, text in HOME_BUTTONS), gap=6),
        left=6, right=104, bottom=104, h=110))

# The list of guilds, ten to a page. Each row is 150 points high.
ROW = (560, 150)
layout(EXAMINE + "GuildExamineUI.ExportJson",
    veil(),
    window("examineWindow", "Guilds",
        box("inputBlock", well("", left=-10, right=-10, z=-1), left=34, top=66, size=(330, 52)),
        button("searcgBtn", "Search", size=(150, 58), right=34, top=63),
        well("", left=14, right=14, top=130, bottom=150),
        scroll("cellBg", left=20, right=20, top=136, bottom=156, inner=(560, 600)),
        button("upBtn", "Prev", size=(130, 56), left=34, bottom=84),
        label("nowPageLabel", "1", pt=28, color=GOLD, bottom=96),
        button("nextPageBtn", "Next", size=(130, 56), right=34, bottom=84),
        image("creatBack", art.band((560, 70), "night"), bottom=10),
        button("showCreateGuidBtn ", "Found a guild", colour="amber", size=(260, 60), bottom=16),
        close="closeBtn", left=10, right=10, top=60, bottom=40))

layout(EXAMINE + "GuildExamineUI_Cell.ExportJson",
    plate("", left=4, right=4, top=4, bottom=4),
    node("rankBlock",
        image("rankImage", "GuildExamineCell_head1.png"),
        label("rankAtlas", "1", pt=30, color=GOLD, font="title"),
        image("noImage", art.blank(4)),
        label("noRank", "No rank", pt=18, color=MUTED, visible=False),
        left=14, size=(70, 70)),
    label("guildLabel", "", pt=28, font="title", color=GOLD, left=100, top=20, anchor=(0, 0.5)),
    label("level", "LV1", pt=22, color=IVORY, left=290, top=22, anchor=(0, 0.5)),
    caption("President", pt=18, color=MUTED, left=100, top=56, anchor=(0, 0.5)),
    label("presidentLabel", "", pt=20, left=200, top=56, anchor=(0, 0.5)),
    caption("Members", pt=18, color=MUTED, left=100, top=86, anchor=(0, 0.5)),
    label("memberLabel", "0/0", pt=20, left=200, top=86, anchor=(0, 0.5)),
    label("declarationLabel", "", pt=19, color=MUTED, left=100, top=118, anchor=(0, 0.5), w=420),
    button("applyBtn", "Apply", colour="amber", size=(120, 54), right=16, top=40),
    image("haveApply", art.stamp("Applied"), right=18, top=34, visible=False),
    size=ROW)

# Founding a guild. The game lays a field over "infoTextView" and copies what is typed into it.
layout(CREATE + "GuildCreateUI.ExportJson",
    veil(),
    window("createWindow", "Found a Guild",
        caption("Name (up to 7 letters)", pt=20, color=MUTED, left=40, top=64, anchor=(0, 0.5)),
        box("inputNameBlock", well("", left=-10, right=-10, z=-1), left=40, right=40, top=86, h=52),
        caption("Declaration (up to 25 letters)", pt=20, color=MUTED, left=40, top=164, anchor=(0, 0.5)),
        parchment("infoBoard",
            paragraph("infoTextView", "", pt=22, color=INK, left=16, right=16, top=14, h=80),
            left=30, right=30, top=186, h=110),
        row(caption("Costs", pt=22, color=MUTED), image("", "common_diamondIcon.png", scale=0.6),
            label("costLabel", "0", pt=26, color=GOLD), gap=8, bottom=110),
        button("cancelBtn", "Cancel", size=(180, 62), left=40, bottom=28),
        button("createBtn", "Found", colour="amber", size=(180, 62), right=40, bottom=28),
        close="closeBt", size=(540, 500)))


# The officers' hall: three tabs over three blocks of the same place.
def stat(name, caption_text, **place):
    return node("", caption(caption_text, pt=20, color=MUTED, left=0, anchor=(0, 0.5)),
                label(name, "", pt=24, color=GOLD, left=170, anchor=(0, 0.5)), **dict(size=(250, 30)) | place)


def editable(board, text_view, field, edit_button, title, **place):
    return parchment(board,
        label("", title, pt=22, font="title", color=INK, left=18, top=18, anchor=(0, 0.5)),
        paragraph(text_view, "", pt=21, color=INK, left=18, right=18, top=40, h=60),
        input_box(field, visible=False, touchable=False, size=(10, 10), left=0, bottom=0),
        button(edit_button, "Edit", size=(100, 44), right=10, top=8, visible=False),
        **dict(left=20, right=20, h=112) | place)


layout(MANAGE + "GuildManage.ExportJson",
    veil(),
    window("manageWindow", "Guild Hall",
        tabs({"tab_state": "Guild", "tab_member": "Members", "tab_check": "Applicants"}, each=(170, 56), top=56),
        # The game moves the block to lift it over the keyboard, and back to (0, 0), so it fills a box of its own.
        box("", box("block_state",
            stat("guildCreditslLabel", "Credits", left=30, top=20),
            stat("guildLevelLabel", "Level", left=310, top=20),
            stat("upgradeCreditslLabel", "To upgrade", left=30, top=56),
            stat("rankLabel", "Rank", left=310, top=56),
            stat("nowMemberLabel", "Members", left=30, top=92),
            stat("nextMemberLabel", "Next level", left=310, top=92),
            button("upgradeBtn", "Upgrade", colour="amber", size=(200, 60), left=60, top=130),
            button("disbandBtn", "Disband", colour="red", size=(200, 60), right=60, top=130),
            editable("announcementBoard", "announcementTextView", "announcementInput", "editAnnouncementBtn",
                     "Notice (tap to edit)", top=206),
            editable("declarationBoard", "declarationTextView", "declarationInput", "editDeclarationBtn",
                     "Declaration (tap to edit)", top=330),
            fill=0), left=10, right=10, top=120, bottom=16),
        box("block_member",
            box("memberListBlock", left=4, right=4, top=0, bottom=84),
            label("memberNumLabel", "", pt=22, color=MUTED, left=30, bottom=40, anchor=(0, 0.5)),
            button("sortBtn", "Sort", size=(120, 56), left=150, bottom=12, visible=False),
            button("viceButton", "", size=VICE, right=230, bottom=12),
            button("fireBtn", "Expel", colour="red", size=(180, 60), right=30, bottom=12),
            left=10, right=10, top=120, bottom=16),
        box("block_check",
            box("applicantsListBlock", left=4, right=4, top=0, bottom=84),
            button("refuseAllBtn", "Refuse all", colour="red", size=(200, 60), bottom=12, visible=False),
            left=10, right=10, top=120, bottom=16),
        close="closeBtn", left=10, right=10, top=60, bottom=40))

layout(MANAGE + "GuildManageCell.ExportJson",
    plate("", left=4, right=4, top=4, bottom=4),
    image("selectedLight", art.highlight((574, 124), "gold"), visible=False),
    image("numberTag", art.tag("No.", "night"), left=20, top=24),
    label("numberLabel", "1", pt=26, color=GOLD, left=80, top=24, anchor=(0, 0.5)),
    image("nameTag", art.tag("Name", "night"), left=20, top=24, visible=False),
    label("nameLabel", "", pt=26, font="title", color=IVORY, left=130, top=24, anchor=(0, 0.5)),
    image("presidentImage", "GuildManageCell_president.png", left=300, top=24, visible=False),
    label("lvLabel", "Lv.1", pt=22, left=130, top=64, anchor=(0, 0.5)),
    image("infoTag", art.tag("Given", "teal"), left=220, top=64, anchor=(0, 0.5)),
    label("infoLabel", "0", pt=22, color=GOLD, left=320, top=64, anchor=(0, 0.5)),
    image("", "common_zhandouliImage.png", left=130, top=102, anchor=(0, 0.5)),
    label("zhandouliLabel", "0", pt=22, color=GOLD, left=230, top=102, anchor=(0, 0.5)),
    label("onlineTimeTag", "Seen", pt=18, color=MUTED, right=120, top=24, visible=False),
    label("onlineTimeLabel", "", pt=18, right=20, top=24, visible=False),
    label("lastContributeTag", "Gave", pt=18, color=MUTED, right=120, top=56, visible=False),
    label("lastContributeLabel", "", pt=18, right=20, top=56, visible=False),
    button("agreeBtn", "Accept", colour="green", size=(130, 52), right=16, top=14, visible=False),
    button("refuseBtn", "Refuse", colour="red", size=(130, 52), right=16, bottom=14, visible=False),
    size=(582, 132))

# Members, each with a portrait that the game bakes from the first hero's card and the figure.
layout("res/Module/GuildMembers/GuildMembers_1.ExportJson",
    veil(),
    window("title", "Members",
        well("", left=14, right=14, top=56, bottom=16),
        scroll("scrollLayer", left=20, right=20, top=62, bottom=22, inner=(560, 600)),
        close="closeBtn", left=10, right=10, top=60, bottom=40))

layout("res/Module/GuildMembers/GuildMembers_3.ExportJson",
    plate("", left=4, right=4, top=4, bottom=4),
    bitmap_label("LabelBMFont_204", "res/Module/GuildMembers/GuildMembers_numbers.fnt", "1", left=36, y=0),
    well("", left=70, bottom=20, size=(152, 110)),
    box("head", left=74, bottom=24, size=(144, 102)),
    label("name", "", pt=26, font="title", color=IVORY, left=240, top=30, anchor=(0, 0.5)),
    image("masterPic", "guild_memberMaster.png", right=24, top=30, visible=False),
    label("level", "LV.1", pt=22, left=240, top=72, anchor=(0, 0.5)),
    caption("Contribution", pt=19, color=MUTED, left=240, top=110, anchor=(0, 0.5)),
    label("totalContribute", "0", pt=22, color=GOLD, left=380, top=110, anchor=(0, 0.5)),
    size=(560, 150))
bitmap_font("res/Module/GuildMembers/GuildMembers_numbers.fnt", 34, "gold", "0123456789")


# Donations. The game places "background" itself, in the middle of either design size, so the shade covers both.
def option(name):
    return panel(name,
        label("first", "", pt=19, color=IVORY, top=18),
        label("second", "", pt=19, color=IVORY, top=46),
        button("btn", "", 
            image("type", "common_diamondIcon.png", x=-34, scale=0.55),
            label("value", "0", pt=22, color=IVORY, x=14),
            colour="amber", size=(150, 56), bottom=14, visible=False),
        size=(176, 150))


layout("res/Module/GuildHome/GuildContribute_1.ExportJson",
    veil(size=(640, 1136), left=0, bottom=0),
    window("background", "Donate",
        node("", figure_row("shengwang", "Credits", left=0, top=0),
             figure_row("rank", "Rank", right=0, top=0), top=62, left=40, right=40, h=30),
        node("", figure_row("level", "Level", left=0, top=0),
             figure_row("members", "Members", right=0, top=0), top=98, left=40, right=40, h=30),
        node("levelneeds", caption("To upgrade", pt=20, color=MUTED, left=0, anchor=(0, 0.5)),
             label("Label_214", "0", pt=24, color=GOLD, right=0, anchor=(1, 0.5)), left=40, top=134, size=(240, 30)),
        button("levelExtraBtn", "Perks", size=(130, 48), right=40, top=128),
        divider(top=172, left=30, right=30),
        node("", figure_row("mycontribute", "Yours to spend", left=0, top=0),
             figure_row("totalcontribute", "Given in all", right=0, top=0), top=192, left=40, right=40, h=30),
        row(option("left"), option("mid"), option("right"), gap=8, top=232),
        parchment("notice",
            label("", "Latest gifts", pt=22, font="title", color=INK, top=16),
            paragraph("value", "", pt=20, color=INK, left=18, right=18, top=40, h=120),
            left=30, right=30, top=396, h=176),
        close="closeBtn", size=(600, 600), visible=False),
    size=(640, 1136))

EVENTS = (("crossed-swords", "red", "Guild Battle", "Fight side by side against another guild."),
          ("dragon-head", "purple", "Guild Boss", "Bring down a great beast together."),
          ("treasure-map", "teal", "Expedition", "Send a party far afield for treasure."))


def event_card(glyph, tone, title, text):
    return plate("",
        image("", art.medal(glyph, size=80, tone=tone), left=20),
        label("", title, pt=26, font="title", color=GOLD, left=120, top=34, anchor=(0, 0.5)),
        # Clear of the title's letters and of the stamp, which leans out over the text's right.
        paragraph("", text, pt=19, color=MUTED, left=120, right=160, top=70),
        image("", art.stamp("Soon"), right=14),
        size=(540, 150))


layout("res/Module/GuildActivity/GuildActivity_1.ExportJson",
    veil(),
    window("activityWindow", "Guild Events",
        scroll("scroll", column(*(event_card(*event) for event in EVENTS), gap=10, top=0),
               left=20, right=20, top=60, bottom=20, inner=(540, 470), touchable=True),
        close="closeBtn", size=(600, 560)))

texts({
    "guild_contributeHistory": "%s gave %u",
    "guild_donatesuccess": "Thank you! You earned %d contribution, and the guild %d credits.",
    "guild_contributeFirst": "You get %u",
    "guild_contributeSecond": "Guild gets %u",
    "guild_willopensoon": "Guild events open soon. Watch this space!",
    "guild_nameStopwords": "That name contains a word we cannot allow.",
    "guild_nameIllegal": "A guild name cannot hold spaces or percent signs.",
    "guild_creationEmpty": "Give your guild a name and a declaration.",
    "guild_topLevel": "Top level",
    "guild_creditsNotEnough": "The guild needs more credits to upgrade.",
    "guild_confirmFire": "Expel this member from the guild?",
    "strength_setWillOpen": "The guild feast opens soon.",
})
