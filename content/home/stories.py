"""The opening stories, and the way to write one."""

import re

from content.kit import *
from tools.content.picture import rgb

from .dialogue import MOODS

DIALOGUE, WAITING = 0, 1  # a step's kind
NOBODY, LEAD_HERO = 0, 99999  # portraits; a hero's id is one too
CALM, HAPPY, ALARMED = (MOODS.index(mood) + 1 for mood in ("calm", "happy", "alarmed"))  # the mascot's

MASCOT_VANISHES, MASCOT_RETURNS = 17102, 17103
CAT = "Biscuit"  # the mascot
_TEXT_WIDTH, _TEXT_PT = 560, 24


def line(speaker, portrait, text, title="", kind=DIALOGUE, posts=0, sound=""):
    """One step. Words between asterisks are gold."""
    runs = [dict(zip("rgb", rgb(GOLD)), loc=found.start() - 2 * index, len=len(found[1]))
            for index, found in enumerate(re.finditer(r"\*(.*?)\*", text))]
    return {"showType": kind, "title": title, "heroName": speaker, "heroImageID": portrait, "colorJson": runs,
            "text": broken(text.replace("*", ""), _TEXT_WIDTH, _TEXT_PT), "notificationID": posts, "sound": sound}


def story(id, *lines):
    table("StoryConfig.json", [{"ID": id, "storySteps": lines}], key="ID")


# The home page plays these three one over the other, so the first two end with an empty stage, and the third with
# the hero who then stays.

texts({"beginnerGuide_home": "! Wake up!\nThis is no time to be napping by the roadside."})

story(1,
    line(CAT, ALARMED, "", kind=WAITING),
    line(CAT, CALM, "Someone has stolen the *crown of Tarvel*, and without it every monster on the old road does as it likes."),
    line(CAT, HAPPY, "Luckily you can call heroes out of cards. And you have me, a cat of many talents. Watch this!"),
    line(CAT, HAPPY, "Now you don't see me...", posts=MASCOT_VANISHES),
    line(CAT, HAPPY, "...and now you do! Hm. We may need a sword as well.", posts=MASCOT_RETURNS),
    line(CAT, CALM, "Wait here. I know just the one.", posts=MASCOT_VANISHES))

story(2,
    line("The old road", NOBODY, "Somewhere behind the hedge there is a crash, a yowl, and the clank of *armour* drawing near."))

story(3,
    line("Your champion", LEAD_HERO, "The cat says you mean to win the crown back. *My sword is yours.* Lead on!",
         sound="sound_voiceKnight"))

reference("StoryConfig.json", "sound", "sound")
