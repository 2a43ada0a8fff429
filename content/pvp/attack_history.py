"""The list of the last attacks on the player, with a replay, a revenge and a private word for each."""

from content.kit import *

FOLDER = "res/Module/BeBattledUI"

texts({"beBattle_beSkill": " attacked you"})

layout(f"{FOLDER}/BeBattledUI_1.ExportJson",
    veil(),
    window("", "Attack history",
        caption("The last three who fought your line-up", pt=20, color=MUTED, top=34),
        scroll("ScrollViewbg", size=(390, 330), bottom=40),
        close="closeBtn", size=(440, 470)),
    touchable=True)

layout(f"{FOLDER}/BeBattleCell_1.ExportJson",
    image("bg", art.plate((390, 100)), x=0),
    node("headBg", size=(80, 90), x=-150, y=6),
    label("name", "", pt=20, left=96, y=26, w=270),
    button("seeBackBtn", "Replay", colour="blue", size=(84, 44), zoom=True, x=-48, y=-22),
    button("fuchouBtn", "Revenge", colour="amber", size=(100, 44), zoom=True, x=50, y=-22),
    button("siliaoBtn", "Chat", colour="blue", size=(84, 44), zoom=True, x=148, y=-22),
    image("haveRevenge", art.stamp("Avenged", "green", (120, 68)), x=140, y=22, visible=False),
    size=(390, 100))
