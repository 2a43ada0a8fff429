"""The pop-up in which the three heroes who fight are chosen."""

from content.kit import *

FOLDER = "res/Module/HeroOnStageUI/"
FRAME = (188, 336)

texts({
    "hero_2empty": "Fill the second place first.",
    "beginnerGuide_selectHero": "Choose the hero who has just joined you.",
    "hero_clearLinkedHeroes": "The heroes linked to this place have stepped back.",
})


def slot_button(caption, colour):
    return art.button(caption, (156, 58), colour)


lock = art.glyph("padlock", 74, "silver")
sheet(FOLDER + "HeroOnStageUI0.plist", {
    "OnStageUI_heroBackFrame.png": art.plate(FRAME, "night").over(art.frame(FRAME, "gold", 16, 3)),
    "OnStageUI_heroBackFrameLocked.png": art.plate(FRAME, "night").dimmed().over(art.frame(FRAME, "bronze", 16, 3)),
    "OnStageUI_unlock1.png": lock.over(art.words("Opens soon", 20, "silver", fit=170), y=-60),
    "OnStageUI_unlock2.png": lock.over(art.words("Opens later", 20, "silver", fit=170), y=-60),
    "OnStageUI_frameTop.png": art.ribbon("", (204, 40), "purple"),
    "OnStageUI_addBtn.png": art.round_button(art.plus(56), 96, "amber"),
    **{f"OnStageUI_{number}.png": art.disc(50, "red").over(art.words(str(number), 28, "ivory")) for number in (1, 2, 3)},
    # Solid, for the card picture of the hero runs on beneath it.
    "OnStageUI_attriBack.png": art.rounded((176, 120), "#110f20", 14, edge="#4a4670"),
    "OnStageUI_onStageBtn.png": slot_button("Choose", "amber"),
    "OnStageUI_onStageBtnPress.png": slot_button("Choose", "amber").pressed(),
    "OnStageUI_changeBtn.png": slot_button("Change", "blue"),
    "OnStageUI_changeBtnPress.png": slot_button("Change", "blue").pressed(),
    "OnStageUI_selectBtn.png": art.button("Send to fight", (240, 64), "amber"),
    "OnStageUI_selectBtnPress.png": art.button("Send to fight", (240, 64), "amber").pressed(),
})

# The sign hangs from above the screen: the game drops its top to (480, 1030), and lifts it to 1180 out of sight. Its
# ropes are long enough that the sign itself comes to rest below the header on the shorter screen too.
rope = art.solid((4, 200), "#a8681c")
sign = (art.plate((132, 104), "purple").over(art.frame((132, 104), "gold", 14, 3))
        .over(art.glyph("linked-rings", 50, "gold"), y=14).over(art.words("Links", 22, "ivory"), y=-30))
link_sign = art.blank((136, 300)).over(rope, x=-40, y=50).over(rope, x=40, y=50).over(sign, y=-98)


def place(slot):
    x = (slot - 1) * 200
    return [
        image(f"heroFrameImage{slot}", "OnStageUI_heroBackFrame.png",
              box("heroBlock", size=(176, 280), y=-14, clip=True),
              x=x, y=-4),
        button(f"changeBtn{slot}", "", at=(x, -214)),
    ]


layout(FOLDER + "HeroOnStageUI.ExportJson",
    veil("blackBack", background="#080614"),
    panel("mainBackImage",
        heading("Line-up", pt=30, top=16),
        *[part for slot in range(3) for part in place(slot)],
        size=(624, 560), at=(320, 420)),
    picture_button("linkBtn", link_sign, anchor=(0.5, 1), at=(480, 1030)))

# The hero who has just stepped into the line-up, on "Layer6".
animation("res/Module/HeroesMainUI/effect/SkillAniriyaoshifajineng.ExportJson",
    movement("Animation1", 1.08,
        fx.gather("gold", 520, 18).during(0, 0.35),
        part(None, key(0, s=0.2, a=0), key(0.25, s=1.15, a=1, e="out"), key(0.45, s=1), key(0.85), key(1, a=0, s=1.1),
             name="Layer6", z=1),
        fx.burst("gold", 640, 20, bit="round-star").during(0.25, 0.8),
        fx.ring("orange", 560).during(0.3, 0.7)))
