"""The chat board: its strip, its tabs, the input bar and the channel menu."""

from content.kit import *

INPUT = 72
STRIP = 135



def channel_button(glyph, tone):
    face = art.round_button(art.glyph(glyph, 34, "ivory"), 60, tone)
    return face, face.pressed()


# Dark where the newest lines are, and clear above them, where the screen's own buttons may lie.
STRIP_SHADE = Picture(640, STRIP, svg.rect(0, 0, 640, STRIP, fill=svg.linear((0, "#0a0818", 0), (0.55, "#0a0818", 0.1),
                                                                             (1, "#0a0818", 0.8))))

sheet("res/Module/ChatModule/ChatModule0.plist", {
    **{f"chatPopBtn_{name}{state}.png": face
       for name, glyph, tone in (("world", "world", "blue"), ("guild", "vertical-banner", "green"),
                                 ("private", "conversation", "purple"))
       for state, face in zip(("", "Press"), channel_button(glyph, tone))},
    "chatFrind_friendCellBtn.png": art.plate((280, 50)),
    "chatFrind_friendCellBtnPress.png": art.plate((280, 50), "gold"),
    "chat_closeN.png": art.close(),
    "chat_closeS.png": art.close().pressed(),
    "chat_cursor.png": art.solid((3, 30), IVORY),
})

layout("res/Module/ChatModule/ChatModule_Bottom.ExportJson",
    box("background",
        image("blackBack", STRIP_SHADE, anchor=(0, 0), at=(0, INPUT), w=640, h=STRIP),
        image("chatBackImage", art.panel((640, STRIP)).nine_patch(24), anchor=(0, 0), at=(0, INPUT), w=640, h=STRIP),
        box("chatBlock", scroll("msgScrollView", anchor=(0, 0), at=(0, 0), w=640, h=STRIP - 10),
            anchor=(0, 0), at=(0, INPUT), w=640, h=STRIP - 10, clip=True),
        tab("tabWorld", "World", size=(150, 52), anchor=(0.5, 0), at=(100, INPUT + STRIP - 9)),
        tab("tabGuild", "Guild", size=(150, 52), anchor=(0.5, 0), at=(260, INPUT + STRIP - 9)),
        tab("tabPrivate", "Private", size=(150, 52), anchor=(0.5, 0), at=(420, INPUT + STRIP - 9)),
        box("inputBlock",
            image("inputBlockBackgroundImage", art.well((640, INPUT)), anchor=(0, 0), at=(0, 0), w=640, h=INPUT),
            picture_button("popButton", "chatPopBtn_world.png", pressed="chatPopBtn_worldPress.png", at=(44, INPUT / 2)),
            box("inputContainer",
                label("sendChanelLabel", "", pt=30, anchor=(0, 0.5), at=(0, 26)),
                label("sendTextLabel", "", pt=30, anchor=(0, 0.5), at=(0, 26)),
                image("cursor", "chat_cursor.png", anchor=(0, 0.5), at=(0, 26)),
                anchor=(0, 0), at=(86, 8), w=390, h=52, clip=True, touchable=True),
            button("sendButton", "Send", colour="amber", w=130, h=56, at=(566, INPUT / 2)),
            anchor=(0, 0), at=(0, 0), w=640, h=INPUT),
        image("guideTextImage", art.tag("Tap here to chat", "gold", (230, 34)), at=(280, INPUT / 2), visible=False),
        box("friendShieldCover",
            box("friendBlock",
                panel("", fill=0),
                button("chatPop_worldBtn", "World", w=136, h=52, anchor=(0, 0), at=(14, 14)),
                button("chatPop_guilBtn", "Guild", colour="green", w=136, h=52, anchor=(0, 0), at=(158, 14)),
                button("chatPop_friendBtn", "Friends", colour="amber", w=280, h=52, anchor=(0, 0), at=(14, 74)),
                caption("Whisper to a friend", pt=20, color=GOLD, anchor=(0, 0.5), at=(20, 150)),
                box("friendListBlock", anchor=(0, 0), at=(14, 170), w=280, h=240),
                anchor=(0, 0), at=(0, INPUT), w=308, h=426, touchable=True),
            fill=0, touchable=True),
        box("Panel_bottom", fill=0),
        fill=0))

texts({
    # The tags are drawn over "[" + blank + "]", so the blank is as wide as a tag's word.
    "chat_blank": "          ",
    "chat_world": "[World]",
    "chat_system": "[News]",
    "chat_noti": "[Note]",
    "chat_private": "[Quiet]",
    "chat_alliance": "[Ally]",
    "chat_tavern": "[Inn]",
    "chat_ass": "[Guild]",
    "chat_helper": "[Tip]",
    "chat_helperName": "Guide",
    "chat_timeAlert": "Not so fast! Wait a moment before the next line.",
    "chat_levelAlert": "The world channel opens at level %d.",
})
