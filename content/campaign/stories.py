"""What Pip and the player's champion say on entering a dungeon, and after beating the great bosses."""

from content.game.dungeons import DUNGEONS, MISSIONS_EACH, mission_id
from content.home.stories import ALARMED, CALM, HAPPY, LEAD_HERO, line, story

OPENING_BASE, VICTORY_BASE = 1000, 1000000  # plus the dungeon's number; plus the mission's id

# For each dungeon: Pip's mood, Pip's words, and the champion's answer.
OPENINGS = [
    (ALARMED, "*Goblins!* They have dragged every turnip in the valley down this hole.",
     "Then our road begins here. Every win earns a *star*, and opens the way ahead."),
    (CALM, "Snagtooth sold the crown's trail to a tree. I did not know that trees kept money.", "Then we shall have a word with *Old Gnarl*."),
    (ALARMED, "Those lanterns are smiling at me.", "Smile back. *Jack Hollow* saw the thief pass, and he is going to tell us."),
    (CALM, "The thief crossed the bay here. The ferryman is a *troll*, and he does not take fish.", "He will take what I give him."),
    (ALARMED, "Such fine silk in every window! And in every doorway. And on my tail.", "Hold still. The *Silk Widow* feels each thread that moves."),
    (ALARMED, "Dogs. Why did it have to be dogs?", "*Moonhowl* guards the way out of the valley. Stay behind my shield."),
    (HAPPY, "Something smells delicious!", "That is *Mudgut's* pot, and we are what is missing from it."),
    (HAPPY, "An inn at last! Shall I order the mushroom soup?", "Not while the *mushrooms* are running the kitchen."),
    (CALM, "The thief hired a ship from *Captain Marrow*. It sank eighty years ago.", "That would explain the price."),
    (ALARMED, "It rains indoors here. I want that written down.", "*Nerus* has called up the flood to hide the trail. We wade."),
    (CALM, "The *count* has invited us to dinner. He asked for our blood types.", "How thoughtful. Bring the garlic."),
    (ALARMED, "The mayor says there is one *hydra* in the well. The baker says five.", "They may both be right."),
    (CALM, "The last water before the desert. Why does nobody camp here?", "Put your ear to the ground. No, on second thoughts, *run*."),
    (HAPPY, "I shall sneak past the landlord on his blind side.", "*Brom's* eye is in the middle, Pip."),
    (HAPPY, "I have brought a ball of wool, so that we can find the way out.", "Good. Please stop playing with it. The *Warden* is near."),
    (CALM, "What a gifted sculptor. They all look so surprised.", "Eyes down. *Stonegaze* is at home."),
    (HAPPY, "A riddle contest against a big cat? Leave this to me.", "And if the *Sphinx* cheats, leave it to me."),
    (CALM, "They worshipped cats here, you know. A very advanced people.", "Their *king* is awake, and he wants our crown for himself."),
    (ALARMED, "My whiskers have frozen.", "The thief fled north. *Whitepaw* keeps the gate of winter."),
    (CALM, "Let us rest behind that warm, hairy hill.", "That hill has *tusks*."),
    (ALARMED, "The lake goes thump. Lakes should not go thump.", "*Rimeheart* sleeps below. Tread lightly, or strike first."),
    (CALM, "A fjord without water. Who drank it?", "The *serpent* that is looking at us."),
    (ALARMED, "All my fur is standing on end!", "The *wyvern* is gathering the storm. Do not stand next to my sword."),
    (CALM, "This is the largest doorstep that I have ever seen.", "*Jarl Hrimnir* let the thief through. He will answer for it."),
    (ALARMED, "The footprints are still smoking.", "We are in the Usurper's land now, and that is his *colossus*."),
    (HAPPY, "A hot bath! At last, a civilised dungeon.", "The *Emberlord* likes his guests well done."),
    (CALM, "The sign says \"Keep out\". It is written on the inside.", "The *Red Oni* has held this gate too long."),
    (ALARMED, "The barman has counted my lives. He says that I am down to two.", "The *Reaper* can put it on my bill."),
    (HAPPY, "There it is, the *crown*! On quite the wrong head.", "*Usurper!* You have something of ours."),
    (CALM, "So a *dragon* was behind it all. Shall we come back tomorrow?", "One last fight, Pip. For Tarvel!"),
]

# After the boss of these dungeons.
VICTORIES = {
    1: ("Snagtooth says that a *hooded rider* paid him to block the road. The rider had something shiny.", "The crown. After him!"),
    6: ("The valley is safe, and I was hardly scared at all.", "The trail leads on into the *fens*. Come down from that curtain."),
    12: ("Nine heads, and not one good idea among them.", "The rider has made for the *desert*. Fill the flasks."),
    18: ("The king says that the rider serves a *Usurper*, far in the north.", "Now our enemy has a name."),
    24: ("Winter is beaten! Is it me, or is the snow getting warm?", "Those are *ashes*. We are close."),
    29: ("We have the crown! We had the crown. A *dragon* has the crown.", "Then there is one more door to knock on."),
    30: ("The *crown of Tarvel* is coming home, and I get to carry it.", "You have earned it. But the old road still has *stars* to win."),
}


def exchange(mood, pip, champion, title=""):
    return line("Pip", mood, pip, title), line("Your champion", LEAD_HERO, champion, title)


for _dungeon, _opening in zip(DUNGEONS, OPENINGS, strict=True):
    story(OPENING_BASE + _dungeon.number, *exchange(*_opening, _dungeon.name))

for _number, _words in VICTORIES.items():
    story(VICTORY_BASE + mission_id(_number, MISSIONS_EACH), *exchange(HAPPY, *_words))
