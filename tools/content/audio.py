"""A small synthesiser: notes of a few voices, mixed with an echo and encoded as MP3."""

import array
import functools
import math
import operator
import random
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

from .catalog import CATALOG
from .errors import origin
from .output import run_tool
from .picture import digest

RATE = 32000
_ECHOES = ((0.083, 0.5), (0.149, 0.36), (0.233, 0.24), (0.361, 0.14))  # seconds, share of the echo's strength
_RELEASE = 0.03  # seconds


class Voice(NamedTuple):
    partials: tuple  # (frequency ratio, strength, how much faster it dies); none makes it filtered noise
    attack: float  # share of the note spent swelling
    decay: float  # it falls to e^-decay by its end
    vibrato: float = 0


VOICES = {
    "bell": Voice(((1, 1, 0), (2, 0.3, 2), (3.01, 0.14, 5), (4.2, 0.07, 9)), 0.005, 5),
    "harp": Voice(((1, 1, 0), (2, 0.42, 3), (3, 0.2, 6), (4, 0.08, 10)), 0.006, 4.5),
    "wood": Voice(((1, 1, 0), (2.76, 0.25, 8)), 0.015, 7),
    "anvil": Voice(((1, 1, 0), (1.51, 0.6, 1), (2.32, 0.5, 3), (3.87, 0.3, 6)), 0.003, 7),
    "drum": Voice(((1, 1, 0), (1.6, 0.3, 6)), 0.01, 6),
    "flute": Voice(((1, 1, 0), (2, 0.16, 0), (3, 0.06, 0)), 0.12, 1, 0.004),
    "horn": Voice(((1, 1, 0), (2, 0.6, 0), (3, 0.38, 0.5), (4, 0.2, 1), (5, 0.1, 2)), 0.09, 1.1, 0.002),
    "pad": Voice(((1, 1, 0), (1.004, 0.6, 0), (2, 0.22, 0)), 0.35, 1.6),
    "hiss": Voice((), 0.01, 6),
    "wind": Voice((), 0.4, 3),
}


class Note(NamedTuple):
    voice: str
    start: float  # seconds
    length: float
    pitch: float  # hertz; for noise, the middle of its band
    volume: float = 1
    slide: float = 1  # the ratio of its last pitch to its first


def _noise(pitches):
    chance, low, band, samples = random.Random(1), 0, 0, []
    for pitch in pitches:
        tuning = min(1, math.tau * pitch / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 0.7 * band)
        samples.append(band * 0.6 / math.sqrt(tuning))
    return samples


def _tone(voice, pitches):
    phase, phases, count = 0, [], len(pitches)
    for i, pitch in enumerate(pitches):
        phase += math.tau * pitch / RATE * (1 + voice.vibrato * math.sin(i * math.tau * 5 / RATE))
        phases.append(phase)
    layers = [[strength * math.exp(-fade * i / count) * math.sin(ratio * phase) for i, phase in enumerate(phases)]
              for ratio, strength, fade in voice.partials if ratio * max(pitches[0], pitches[-1]) < RATE / 2]
    return list(map(sum, zip(*layers)))


@functools.lru_cache(maxsize=256)
def _play(name, length, pitch, volume, slide):
    voice, count = VOICES[name], max(2, round(length * RATE))
    pitches = [pitch * slide ** (i / count) for i in range(count)]
    attack, release = voice.attack * count, max(_RELEASE * RATE, voice.attack * count)
    return [volume * sample * min(1, i / attack, (count - i) / release) * math.exp(-voice.decay * max(0, i - attack) / count)
            for i, sample in enumerate(_tone(voice, pitches) if voice.partials else _noise(pitches))]


def _add(track, offset, samples):
    end = min(len(track), offset + len(samples))
    track[offset:end] = map(operator.add, track[offset:end], samples)


@dataclass(frozen=True)
class Sound:
    notes: tuple
    volume: float
    echo: float
    loop: float

    def digest(self):
        return digest(_synthesiser_digest() + repr(self))

    def samples(self):
        seconds = max(self.loop, *(note.start + note.length for note in self.notes)) + (_ECHOES[-1][0] if self.echo else 0)
        track = [0.0] * math.ceil(seconds * RATE)
        for note in self.notes:
            _add(track, round(note.start * RATE), _play(note.voice, *note[2:]))
        dry = list(track)
        for delay, share in _ECHOES if self.echo else ():
            _add(track, round(delay * RATE), [sample * share * self.echo for sample in dry])
        if self.loop:  # what rings on past the end is heard at the start
            track, tail = track[:round(self.loop * RATE)], track[round(self.loop * RATE):]
            _add(track, 0, tail)
        gain = 32767 * self.volume / max(map(abs, track))
        return array.array("h", [round(sample * gain) for sample in track])

    def encode(self):
        command = f"lame --quiet -r -s {RATE / 1000:g} --{sys.byteorder}-endian -m m -b 64 -t - -"
        return run_tool(command.split(), self.samples().tobytes(), "lame")


@functools.cache
def _synthesiser_digest():
    return digest(Path(__file__).read_bytes())


def sound(key, *phrases, volume=0.4, echo=0.3, loop=0):
    """Declares res/sound/<key>.mp3 from lists of notes. `volume` is its peak; `loop` the seconds after which it repeats."""
    notes = tuple(note for phrase in phrases for note in phrase)
    CATALOG.add_file(f"res/sound/{key}.mp3", Sound(notes, volume, echo, loop), origin())
