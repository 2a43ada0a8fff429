"""The tavern's two top lists: bounties completed, and wins in a row."""

from content.kit import *

STREAK_DIGITS = "res/Module/Tavern/Tarvern_ConKillNum.fnt"

# The root itself is the veil: a touch on it closes the lists.
layout("res/Module/Tavern/Tavern_2.ExportJson",
    window("rankWindow", "Tavern Rankings",
        # The chosen tab is raised and the other lowered, within this node and so still over the window.
        node("tabs", tabs({"missionBtn": "Bounties", "killBtn": "Win streaks"}, each=(210, 58)), size=(440, 58), top=56),
        panel("",
            caption("Your place", color=MUTED, left=22),
            label("myValue", pt=28, color=GOLD, w=150, align="left", left=140),
            label("renwuLabel", "Bounties done:", pt=20, color=MUTED, w=150, align="right", right=80,
                  *[label("value", "0", pt=24, color=GOLD, w=50, align="left", anchor=(0, 0.5), at=(34, 0))]),
            bitmap_label("conkill", STREAK_DIGITS, "0", right=80),
            size=(500, 64), top=126),
        scroll("ranklist", size=(500, 622), top=200, clip=True, tall=dict(h=798)),
        size=(560, 860), at=(320, 470), tall=dict(size=(560, 1036), at=(320, 558))),
    background="#080614c0", touchable=True)

texts({
    "tavern_notinrank": "Not ranked",
    "tavern_renwudacheng": "Done ",
})
