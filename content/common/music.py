"""Quiet music loops. A bar is eight steps; each tune is written over its chords."""

from content.kit import *
from content.kit.synth import crash, notes, thud

CHORDS = {
    "Am": "A2 E3 A3 C4 E4", "C": "C3 G3 C4 E4 G4", "Dm": "D3 A3 D4 F4 A4", "Em": "E2 B2 G3 B3 E4", "E": "E2 B2 G#3 B3 E4",
    "F": "F2 C3 A3 C4 F4", "G": "G2 D3 G3 B3 D4", "Bb": "Bb2 F3 Bb3 D4 F4", "Gm": "G2 D3 G3 Bb3 D4", "A": "A2 E3 A3 C#4 E4",
}


def music(key, step, chords, picking, lead, tune, drums=""):
    """`picking` says which note of the chord the harp plays on each step; `drums` is "x" low, "t" high or "."."""
    bars = [CHORDS[name].split() for name in chords.split()]
    harp = " ".join(chord[int(index)] for chord in bars for index in picking)
    pad = " ".join(f"{chord[0]}+{chord[2]}+{chord[3]}" for chord in bars)
    beats = [(thud(110, 0.3, i * step, 0.9) if beat == "x" else crash(2400, 0.09, i * step, 0.2))
             for i, beat in enumerate(drums * len(bars)) if beat != "."]
    sound(key, notes("harp", harp, step, step * 3, volume=0.4), notes("pad", pad, step * 8, step * 3, volume=0.16),
          notes(lead, tune, step, 0.12, volume=0.42), *beats, volume=0.26, echo=0.55, loop=len(bars) * 8 * step)


music("sound_homeMusic", 0.36, "Am F C G Am F G C F C Dm Am F G Am Am", "01234323", "flute", """
    E5 - - - A4 - C5 D5 | C5 - - - A4 - - . | G4 - C5 - E5 - G5 - | D5 - - - - - . . |
    E5 - - - A5 - G5 E5 | F5 - - E5 C5 - A4 - | B4 - D5 - G5 - - D5 | E5 - - - - - . . |
    A5 - - - G5 - F5 - | G5 - - - E5 - C5 - | D5 - F5 - A5 - F5 - | E5 - - - C5 - . . |
    C5 - - D5 F5 - E5 - | D5 - - - B4 - G4 - | A4 - - - - - - - | . . . . . . . .""")

music("sound_battleMusic1", 0.2, "Am Am F G Am Am F E Dm Am F C Dm Am E E", "02120312", "horn", """
    A4 - - E4 A4 - B4 - | C5 - - B4 A4 - - . | A4 - - F4 A4 - C5 - | B4 - - - G4 - - . |
    A4 - - E4 A4 - C5 - | E5 - - D5 C5 - - . | C5 - - A4 F4 - A4 - | G#4 - - - - - . . |
    D5 - - - F5 - D5 - | E5 - - - C5 - A4 - | C5 - - - A4 - C5 - | E5 - - - G4 - - . |
    F4 - A4 - D5 - - - | C5 - B4 - A4 - - - | B4 - - - G#4 - E4 - | . . . . . . . .""", "x.txx.t.")

music("Battle_epicMusic", 0.23, "Dm Dm Bb C Dm Dm Gm A Bb F Gm A", "00201020", "horn", """
    D4 - - - A4 - - - | F4 - G4 - A4 - - . | Bb4 - - - F4 - D4 - | G4 - - - - - . . |
    D4 - - - A4 - - - | D5 - C5 - A4 - - . | Bb4 - - A4 G4 - Bb4 - | A4 - - - - - . . |
    D5 - - - F5 - - - | C5 - - - A4 - - . | Bb4 - D5 - G4 - Bb4 - | A4 - - - C#5 - E5 -""", "x..xx.tt")
