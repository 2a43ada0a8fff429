"""The screen between scenes."""

from content.kit import *

FOLDER = "res/Scenes/LoadingScene/"

picture(FOLDER + "Loading_bg.png", scenery.scene("night", 3, (640, 1136), 0.35))

# The code sets three dots 100 points below this picture's centre, from 45 points to its right.
picture(FOLDER + "Loading_lianjie.png",
        art.blank((360, 360))
        .over(art.glow(300, "purple"), 0, 30)
        .over(art.medal("compass", size=150), 0, 30)
        .over(art.title("Loading", 32), -28, -92))
picture(FOLDER + "Loading_point.png", art.rounded((10, 10), "#f0b840", 5))
