"""The bounty's effects: a condition met, and a whole task done. The arena plays the second for a new grade."""

from content.kit import *

EFFECTS = "res/Animation/TavernReward"

# The arena dresses the two named bones in the pictures of the new grade.
animation(f"{EFFECTS}/ThePubSpecificTask_Texiao.ExportJson",
    movement("Animation1_Copy1", 1.6,
        fx.rays("gold", 420).during(0.1).fading(),
        part(art.medal("laurels-trophy", "", 150, "night"), key(0, s=0.3, a=0, e="out"), key(0.25, s=1.12, a=1),
             key(0.35, s=1), name="pingjiguge"),
        part(art.glow(120, "gold"), key(0, a=0), key(0.3, a=1), key(1, a=0.6), name="Layer30", z=1, additive=True),
        fx.sparkle("gold", 320).during(0.2)),
    also=["ThePubSpecificTask_Xingxinglizi.plist", "ThePubSpecificTask_Yumaolizi.plist"])

animation(f"{EFFECTS}/ASingleTask_Texiao.ExportJson",
    movement("Animation1", 1.25,
        fx.flash("gold", 360).during(0, 0.5),
        fx.burst("gold", 160, bit="round-star").during(0.3),
        fx.pop(art.tick(48)).during(0.4)))
