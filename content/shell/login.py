"""The logo, the login screen with its server chooser, and the download screen."""

from content.kit import *

FOLDER = "res/Scenes/LoginScene/"
SCREEN = (640, 1136)


def wordmark(size):
    """The game's name in gold, with depth beneath its letters."""
    width, height = size * 4.9, size * 1.5

    def letters(drop, fill, **edge):
        return svg.text("TARVEL", width / 2, height / 2 + drop, size, fill, "title", **edge)

    face = svg.linear((0.2, "#fffbe0"), (0.45, "#ffd867"), (0.56, "#e8a02c"), (0.8, "#ffdf86"))
    return Picture(width, height, letters(size * 0.06, OUTLINE, outline=OUTLINE, thickness=size * 0.075)
                   + letters(size * 0.04, "#7c4a14", outline="#7c4a14", thickness=size * 0.025)
                   + letters(0, face, outline="#4a2a0c", thickness=size * 0.014))


def crest(size):
    """A dragon's medal between two blades."""
    blades = art.glyph("crossed-swords", size * 1.5, "silver")
    return blades.over(art.disc(size * 1.02, "gold")).over(art.medal("spiked-dragon-head", size=size * 0.92, tone="red"))


def masthead():
    return (art.blank((640, 400)).over(art.rays(400, "gold", 18).faded(0.55))
            .over(crest(130), y=84).over(wordmark(116), y=-34)
            .over(art.divider(470), y=-104).over(art.title("Heroes of the Ember Crown", 30, "ivory"), y=-134))


def hand_of_cards():
    def hero(glyph, tone, width):
        return art.card(glyph, tone, size=(width, width * 1.36))

    return (art.blank((640, 440)).over(art.glow((640, 440), "orange", 0.55))
            .over(art.shadow((540, 70)), y=-150)
            .over(hero("wolf-head", "green", 140), -214, -46, rotate=-22).over(hero("fairy", "pink", 140), 214, -46, rotate=22)
            .over(hero("wizard-face", "blue", 164), -128, -10, rotate=-11)
            .over(hero("woman-elf-face", "purple", 164), 128, -10, rotate=11)
            .over(hero("visored-helm", "orange", 196), 0, 8)
            .over(art.spark(54), -92, 136).over(art.spark(34), 226, 84).over(art.spark(28), -262, 62))


picture("res/CommonUI/Logo.png",
        scenery.scene("stars", 4, SCREEN, 0.25).over(art.rays(760, "gold", 18).faded(0.4), y=90)
        .over(crest(210), y=110).over(wordmark(104), y=-110).over(art.divider(420), y=-176))

sheet(FOLDER + "login0.plist", {
    "login_server_new.png": art.tag("NEW", "green", (48, 24)),
    "login_server_hot.png": art.tag("HOT", "red", (48, 24)),
})

layout(FOLDER + "login_1.ExportJson",
    backdrop("dusk", 2, y=-32, tall=dict(y=0)),  # the sun stays behind the name
    decor(masthead(), top=-6, tall=dict(top=50)),
    decor(hand_of_cards(), bottom=206, tall=dict(bottom=280)),
    box("donwPanel",
        decor(art.band((640, 50)), bottom=136),
        label("netCheck", pt=23, w=560, bottom=147),
        image("loadingBarBg", art.track((448, 26)), bottom=88),
        bar("downBar", track=False, percent=0, size=(440, 18), bottom=92),
        button("reconnectBtn", "Try again", colour="amber", size=(240, 70), bottom=50),
        h=220, bottom=0, tall=dict(bottom=40)),
    button("login", "Play", colour="amber", size=(320, 96), touchable=False, bottom=70, tall=dict(bottom=110)),
    label("VersionNo", pt=18, color=MUTED, right=18, bottom=14),
    well("ImageView_72", size=(364, 46), bottom=250, visible=False),
    label("AccountName", bottom=258, visible=False),
    button("registerUser", "Register", x=-110, bottom=310, visible=False),
    button("ChangeAccount", "Switch", x=110, bottom=310, visible=False))

# The code fills the list from its lower edge; the hint shows where a first visit leaves it empty.
layout(FOLDER + "login_2.ExportJson",
    node("selectedServer", size=(364, 56), bottom=186, tall=dict(bottom=226)),
    window("selectserver", "Choose a realm",
        paragraph("", "You begin a new adventure in each realm.", pt=20, color=MUTED, align="center", left=20, right=20, top=54),
        divider(left=30, right=30, top=86),
        scroll("list", size=(490, 310), bottom=24),
        size=(540, 440)))

animation("res/Animation/LoginAnimation/LoginPage_Texiao.ExportJson",
    movement("Animation1", 6, fx.rise("orange", 620, 24, height=700).at(0, -480), loop=True),
    also=["LoginPage_Huabanlizi.plist"])

sheet(FOLDER + "DownResourceUI/DownResourceUI0.plist")
layout(FOLDER + "DownResourceUI/DownResourceUI_1.ExportJson",
    backdrop("dusk", 2),
    decor(masthead(), y=170),
    decor(art.band((640, 50)), bottom=186),
    label("netCheck", "Fetching the latest content...", pt=23, w=560, bottom=197),
    bar("LoadingBar", percent=0, size=(440, 18), bottom=140))

UPDATE_TEXTS = {
    "loadConfigConnect": "Checking for updates...",
    "loadConfigConnecting": "Downloading the update (%d KB)...",
    "loadingConfig": "Installing the update...",
    "loadConfigSuccess": "The update is installed.",
    "loadConfigNoNewVersion": "Everything is up to date.",
    "loadConfigCreateError": "The update could not be saved. Is the disk full?",
    "loadConfigNetworkError": "The update server cannot be reached.",
    "loadConfigUncompressError": "The update arrived damaged.",
}
texts(UPDATE_TEXTS, file="StringDownRes.json")
texts(UPDATE_TEXTS)  # the download screen reads only the main file

texts({
    "urgent_notice": "/tarvel_notice/urgent.html",
    "service_notin": "This realm is closed for maintenance. Please choose another.",
    "login_allserver": "All realms",
    "login_recentserver": "Last played",
    "login_selectserver": "Change",
    "login_showserver": "%d. %s",
    "login_weiwuserver": "%d. %s (closed)",
})
