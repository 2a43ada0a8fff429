"""The settings pop-up, with its gift code panel, and the account binding pop-up."""

from content.kit import *

FOLDER = "res/Module/Option/"
ACTION = (228, 72)


def switch(on):
    ground = art.rounded((132, 56), "#2f8f46" if on else "#15122a", 27, edge="#9df08a" if on else "#5d5794")
    side = 38 if on else -38
    return (ground.over(art.words("On" if on else "Off", 24, "ivory" if on else MUTED), -side * 0.55)
            .over(art.disc(52, "gold" if on else "grey", "gold" if on else "silver"), side))


def switch_row(name, glyph, text, top):
    return plate("", decor(art.glyph(glyph, 50, "gold"), left=20), caption(text, pt=27, left=86),
                 picture_button(name, switch(True), right=18), left=26, right=26, top=top, h=88)


def field(name, title, top):
    return [caption(title, pt=22, color=GOLD, left=40, top=top),
            well("", box(name, left=14, right=14), left=34, right=34, top=top + 34, h=58)]


LOG_OUT = art.button("Log out", ACTION, "red", "exit-door")
sheet(FOLDER + "Option0.plist", {
    "option_soundOn.png": switch(True), "option_soundOff.png": switch(False),
    "option_musicOn.png": switch(True), "option_musicOff.png": switch(False),
    "option_logout.png": LOG_OUT, "option_logoutPress.png": LOG_OUT.pressed(),
})

layout(FOLDER + "Option.ExportJson",
    veil(),
    window("mainBack", "Settings",
        switch_row("musicButton", "musical-notes", "Music", 58),
        switch_row("soundButton", "speaker", "Sound effects", 154),
        grid(2,
            button("CDkeyBtn", "Gift code", colour="amber", icon="present", size=ACTION),
            button("annouceBtn", "News", icon="scroll-unfurled", size=ACTION),
            button("bindingBtn", "Link account", icon="linked-rings", size=ACTION),
            button("userCenterBtn", "Account", icon="person", size=ACTION),
            gap=18, top=268),
        divider(left=30, right=30, bottom=70),
        caption("Realm", pt=21, color=MUTED, left=34, bottom=30),
        label("serverName", pt=21, color=GOLD, left=102, bottom=30),
        label("VersionNo", pt=21, color=MUTED, right=34, bottom=30),
        label("qqNumber", pt=18, color=MUTED, bottom=6),
        close="closeButton", size=(540, 536)),
    veil("CDkeyPanel",
        window("", "Gift code",
            paragraph("", "Tap the box and enter your code.\nNew here? Try WELCOME.", color=MUTED, align="center", left=30, right=30, top=58),
            well("cdkeyInputBack",
                image("editingMark", art.highlight((432, 76)), visible=False),
                label("cdkeyLabel", pt=28, w=390),
                size=(420, 64), top=134),
            row(button("cdkeyCancelBtn", "Cancel"), button("cdkeyOkBtn", "Redeem", colour="amber"), gap=40, bottom=30),
            # No code needs a password, so these stay out of sight.
            box("", input_box("cdkeyInputView"),
                well("pswInputBack", input_box("pswInputView", password=True), label("pswLabel"), size=(420, 64)),
                visible=False),
            size=(500, 328)),
        box("inputCover")))

layout(FOLDER + "Option_BindingAccount.ExportJson",
    window("mainBack", "Link account",
        paragraph("", "Choose a name and a password to keep your progress safe.", color=MUTED, align="center", left=40, right=40, top=54),
        field("accountBlock", "Account name", 126),
        field("passwordBlock", "Password", 232),
        row(button("cancelBtn", "Cancel"), button("okBtn", "Link", colour="amber"), gap=40, bottom=30),
        size=(500, 456)),
    background="#080614c0")

texts({
    "officeqq": "Support: %s",
    "option_cdkey_empty": "Enter a gift code first.",
    "showReward_vipAward": "Your VIP level has risen! A gift is waiting in your mailbox.",
    "bindAccoundEmpty": "Enter both a name and a password.",
    "bindAccoundSuccess": "Your account is linked. The game will now close; start it again to sign in.",
})
