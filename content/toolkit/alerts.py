"""The alert box, the guide's looks for it, the equipment tip and the toolkit's own texts."""

from content.kit import *

OK_BUTTON = "commonAlertView_OkBtn.png"

# The code puts the guide's title at (0, 75) and then lowers the message by 20.
layout("res/CommonUI/CommonAlertView/CommonAlertView.ExportJson",
       veil("",
            panel("boxBackground",
                  paragraph("infoTextArea", pt=26, align="center", valign="center", size=(470, 116), at=(0, 28)),
                  button("cancelButton", "Cancel", at=(-120, -84)),
                  picture_button("okButton", OK_BUTTON, at=(120, -84)),
                  size=(540, 280))))


def guide_button(name, caption):
    face = art.button(caption, (210, 64), "amber")
    return {f"BeginnerGuideAwardBtn_{name}.png": face, f"BeginnerGuideAwardBtn_{name}Press.png": face.pressed()}


def guide_title(text):
    """Drawn high in its picture, to leave the message room for three lines."""
    return art.blank((420, 120)).over(art.title(text, 36), 0, 22)


sheet("res/Module/BeginnerGuideAwardTitleAndBtns/BeginnerGuideAwardTitleAndBtns0.plist", {
    **guide_button("goExtract", "Summon"),
    **guide_button("goReceive", "Collect"),
    **guide_button("goEvo", "Evolve"),
    **guide_button("goUpgrade", "Upgrade"),
    "BeginnerGuideAwardTitle_freeCard.png": guide_title("A free summon"),
    "BeginnerGuideAwardTitle_award.png": guide_title("A reward awaits"),
})

# It hangs just below the tip that names the piece.
common({"worldmap_equipQuickTips.png":
        art.blank((420, 108)).over(art.rounded((420, 102), "#151228", 18, 0.94, edge="#d9a94a"), 0, -2)})

picture("res/Shaders/shader_backdrop.png", art.solid(4, BLACK))

texts({
    "worldmap_getEquip": "Found: %s%s",
    # Each goes straight before an item's name.
    **{f"Equip_level_{quality}": f"[{word}] "
       for quality, word in enumerate(("Common", "Fine", "Rare", "Epic", "Legendary", "Mythic"), 1)},
    "timer_day": " d",
    "timer_hour": " h",
    "timer_minute": " min",
    "timer_second": " s",
})
