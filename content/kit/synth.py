"""Phrases for `sound`. Each returns a list of notes; `at` is when it starts, in seconds."""

import re

from tools.content.audio import VOICES, Note
from tools.content.errors import ContentError

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """Hertz of a name such as "A4", "F#5" or "Bb3"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ContentError(f'"{name}" is not a note such as A4, F#5 or Bb3')
    semitone = _SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3])
    return round(440 * 2 ** ((semitone - 57) / 12), 2)


def notes(voice, score, step=0.08, ring=0.4, at=0, volume=1):
    """One word of the score to a step: a note, a chord "C4+E4", "-" to hold the last one, "." to rest.

    Each note sounds for its steps and `ring` seconds more. The voices are those of audio.VOICES.
    """
    if voice not in VOICES:
        raise ContentError(f'there is no voice "{voice}" among {", ".join(VOICES)}')
    words, phrase = score.replace("|", " ").split(), []
    for i, word in enumerate(words):
        if word not in "-.":
            steps = 1 + next((n for n, later in enumerate(words[i + 1:]) if later != "-"), len(words) - i - 1)
            phrase += [Note(voice, at + i * step, steps * step + ring, pitch(name), volume) for name in word.split("+")]
    return phrase


def glide(voice, start, end, length, at=0, volume=1):
    """One note that slides between two pitches in hertz."""
    return [Note(voice, at, length, start, volume, end / start)]


def whoosh(start=500, end=2400, length=0.25, at=0, volume=0.6):
    return glide("wind", start, end, length, at, volume)


def thud(hertz=150, length=0.22, at=0, volume=1.4):
    return glide("drum", hertz, hertz * 0.35, length, at, volume)


def crash(hertz=2200, length=0.2, at=0, volume=0.7):
    return glide("hiss", hertz, hertz * 0.4, length, at, volume)


def shimmer(at=0, volume=0.3):
    return notes("bell", "G6 E6 A6 C7 G6 D7", 0.05, 0.3, at, volume)
