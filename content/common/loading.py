"""The loading animation: lights that chase round a seal."""

from content.kit import *


def seal(glyph):
    return fx.glow("purple", 260) + fx.pulse(art.medal(glyph, size=92), 0.06)


def chase():
    return [part(art.spark(56 - 5 * i), key(0, r=-17 * i), key(1, r=360 - 17 * i), anchor=(0.5, 0.5 - 66 / (56 - 5 * i)), additive=True)
            for i in range(8)]


animation("res/Scenes/LoadingScene/LoadingAndHangUpTheAnimation_Texiao.ExportJson",
          movement("waiting", 1.1, seal("sands-of-time"), chase(), loop=True),
          movement("fighting", 1.6, seal("crossed-swords"), chase(), part(art.title("Fighting on...", 30)).at(0, -112), loop=True),
          size=(180, 180))
