"""The mailbox: its list, one row, and an opened mail."""

from content.kit import *

sheet("res/Module/MailModule/MailModule0.plist", {
    "MailCell_icon_read.png": art.icon("envelope", "grey", 92),
    # White titles with a grey edge, and black ones once read: a ground dark enough for the first.
    "MailCell_unreadBack.png": art.parchment((600, 140)).tinted("#7a5a30", 0.55),
})

layout("res/Module/MailModule/MailModule.ExportJson",
    backdrop("night", dim=0.35),
    window("mailWindow", "Mailbox",
        tabs({"systemButton": "System", "battleButton": "Battle"}, left=22, top=54),
        box("mailListBlock", left=10, right=10, top=126, bottom=100),
        label("emptyLabel", "", color=MUTED, visible=False),
        label("unreadNumLabel", "", pt=22, left=30, bottom=62),
        label("totalNumLabel", "", pt=22, color=MUTED, left=30, bottom=28),
        button("clearButton", "Clear all", colour="red", w=190, right=24, bottom=22),
        close="closeButton", left=8, right=8, top=40, bottom=16))

layout("res/Module/MailCell/MailCell.ExportJson",
    plate_button("backgroundButton", picture="MailCell_unreadBack.png", pressed="MailCell_unreadBack.png",
                 left=6, right=6, top=4, bottom=4),
    image("icon", art.icon("envelope", "orange", 92), left=22),
    label("titleLabel", "", pt=26, left=132, top=22, w=300),
    label("timeLabel", "", pt=18, right=24, top=24),
    label("infoTextArea", "", pt=20, color=INK, left=132, right=24, top=70, h=48),
    size=(612, 140))

layout("res/Module/MailModule/MailOpen.ExportJson",
    veil(),
    window("openWindow", "Letter",
        label("open_senderLabel", "", pt=22, left=36, top=30),
        label("open_timeLabel", "", pt=20, color=MUTED, right=40, top=32),
        label("open_tLabel", "", pt=30, font="title", color=GOLD, top=70, w=480),
        parchment("contentGround",
            scroll("open_contentScrollView", label("open_contentLabel", "", pt=22, color=INK, left=0, top=0), fill=16),
            left=30, right=30, top=120, h=300),
        box("open_ItemsBlock", left=30, right=30, top=436, h=200),
        image("receivedImage", art.stamp("Received"), x=130, bottom=30, visible=False),
        row(button("open_clearButton", "Delete", colour="red", w=200),
            button("open_getItemsButton", "Receive", colour="amber", w=200), gap=40, bottom=26),
        close="open_closeButton", left=30, right=30, top=130, bottom=120))

texts({
    "mail_unread": " unread",
    "mail_total": " mails in all",
    "mail_noSystem": "No letters. Prizes and parcels arrive here.",
    "mail_noBattle": "No battle reports yet.",
    "mail_system": "From: the Tarvel Post",
    "mail_haveItems": "Receive the attachments first.",
    "mail_confirmClearAll": "Delete every mail in this box?",
    "common_skill_potion": "Skill Potions",
    "common_stamina": "Stamina",
})
