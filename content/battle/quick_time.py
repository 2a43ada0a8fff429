"""Scripted and epic battles: the call for help, the steps that wait for the player's finger, and the onlookers."""

from content.kit import *

FOLDER = "res/Scenes/BattleScene/customization/"

# The game puts its middle 11 points below the top of the classic screen.
picture(FOLDER + "BattleScene_Customjingdi.png", art.blank((170, 90)).over(art.tag("Mighty foe!", "red", (160, 40)), y=-22))

sheet(FOLDER + "BattleScene_callReinforcements0.plist")
layout(FOLDER + "BattleScene_callReinforcements_1.ExportJson",
    veil("",
        window("bgImage", "All is not lost",
            decor(art.blank(200).over(art.glow(200, "gold")).over(art.glyph("hunting-horn", 130, "gold")), top=40),
            paragraph("", "A champion is riding by. Sound the horn, and they will finish this fight for you!", pt=24, align="center",
                      left=36, right=36, top=236),
            row(caption("Rescue", pt=22, color=MUTED), label("nulLabel", "1/8", pt=24, color=GOLD), bottom=112),
            button("callBtn", "Sound the horn", colour="amber", w=280, bottom=30),
            size=(520, 490))))

animation(FOLDER + "TheReinforcementsAnimation_Texiao.ExportJson",
    movement("arrive", 2,
        part(art.solid(8, OUTLINE, 0.8), key(0, s=160, a=0), key(0.1, a=1), key(0.9, a=1), key(1, a=0)),
        fx.rays("gold", 900).at(0, 90),
        part(None, key(0, x=-560, y=90, r=-18, e="out"), key(0.18, x=0, r=0), key(0.88, s=1.06, e="in"), key(1, x=-560, s=1), name="hero"),
        fx.burst("gold", 640).at(0, 90).during(0.16, 0.6),
        part(None, key(0, x=700, y=-200), key(0.15, x=700, e="out"), key(0.3, x=0), key(0.88, x=0, e="in"), key(1, x=700), name="text")))


def tap_button(name, glyph, tone):
    face = art.medal(glyph, size=170, tone=tone, colour="ivory")
    animation(f"{FOLDER}{name}.ExportJson",
        movement("wait", 0.8, fx.glow(tone, 360), fx.ring(tone, 360), fx.pulse(face), part(art.title("Tap to strike!", 44), key(0, y=-140)), loop=True),
        movement("tapped", 0.5, fx.burst(tone, 520), part(face, key(0, e="out"), key(1, s=2, a=0))))


tap_button("TheQTE_ButtonEffects", "sword-wound", "purple")
tap_button("TheQTE_CutBreezeTexiao", "wind-slap", "teal")

# The game stands it on the enemy's card, at (480, 750).
animation(FOLDER + "SniperShot_Texiao.ExportJson",
    movement("aim", 0.6, fx.pulse(art.glyph("crosshair", 200, "red")).at(10, -80),
             fx.pulse(art.band((560, 80)).over(art.title("Tap as fast as you can!", 42)), 0.05).at(-160, -330), loop=True))
animation(FOLDER + "SkillAni_AHailOfBulletsShot.ExportJson",
    movement("shot", 0.3, fx.flash("orange", 240).at(-90, 180).during(0, 0.5),
             part(art.streak((260, 24), "gold"), key(0, x=-70, y=185), key(0.4, x=110, a=1), key(0.5, a=0)),
             fx.burst("orange", 300).at(170, 190).during(0.3)))

sheet(FOLDER + "BattleOneHit0.plist")
power = art.medal("fist", size=180, tone="red", colour="ivory")
layout(FOLDER + "BattleOneHit_1.ExportJson",
    panel("",
        heading("Hold to gather power!", pt=34, top=22),
        bar("powerBar", colour="amber", size=(440, 30), top=86, percent=0),
        picture_button("powerBtn", power, zoom=True, bottom=26),
        size=(540, 350), bottom=110))
animation(FOLDER + "SkillAni_TheFuneralProcessionPunch.ExportJson",
    movement("punch", 0.4, part(art.blank(320).over(art.glow(320, "red")).over(art.glyph("punch-blast", 240, "gold")),
                                key(0, x=-260, y=180, s=0.5, e="in"), key(0.6, x=150, s=1.4), key(1, x=170, s=1.6)),
             fx.burst("orange", 700).at(170, 190).during(0.5)))

animation(FOLDER + "BattleEpicOneLittleExplodeAni.ExportJson", movement("explode", 0.5, fx.burst("orange", 130, 10)))

CHATTER = [
    ["Here comes the champion!", "I have ten gold on this one", "What a swing!", "Mind your left!"],
    ["Fresh legs!", "Now it gets serious", "I knew that one as a squire"],
    ["The last one standing...", "Everything rides on this!", "I cannot watch!"],
    ["Look at the size of it!", "Is it supposed to glow?", "Somebody hold my hat"],
    ["There are more of them?", "Boo! Hiss!", "That one bites"],
    ["That is their leader!", "Finish it!", "They will sing of this day"],
]
table("BattleWordBarrageConfig.json", [{"heroPlace": place, "talkText": line} for place, lines in enumerate(CHATTER) for line in lines])

# A drama, for whoever first stages one.
HEADS = "res/CardImage/headImage/"
picture(HEADS + "dramaBubble.png", art.plate((560, 120)))
picture(HEADS + "dramaKnight.png", art.icon("visored-helm", "purple", 92))
picture(HEADS + "dramaDragon.png", art.icon("dragon-head", "red", 92))
table("DialogueConfig.json", [{"ID": 1, "dialogue": [
    {"dialogueBG": "dramaBubble.png", "headImageIcon": "dramaKnight.png", "headImagePlace": 0, "dialogueText": "Give back the crown, and we can all go home."},
    {"dialogueBG": "dramaBubble.png", "headImageIcon": "dramaDragon.png", "headImagePlace": 1, "dialogueText": "I am home. You are dinner."},
]}])
