#!/usr/bin/env python3
"""Synthesises the sound effects, the background tune and the heroes' voices as WAV files."""

import argparse
import math
import random
import sys
import wave
from array import array
from pathlib import Path

from table_files import DataError, read_declarations, read_module

RATE = 22050
FEMALE = 2  # in the `sex` column of static_npc

# Partials: (multiple of the pitch, strength, how many times faster than the note it dies away).
BELL = ((1, 1, 1), (2, 0.3, 1.6), (3.01, 0.12, 2.5), (4.2, 0.05, 4))
HARP = ((1, 1, 1), (2, 0.42, 1.5), (3, 0.16, 2.2), (4, 0.06, 3))
WOOD = ((1, 1, 1), (2.7, 0.3, 2.5))

# The first three formants of a man's vowels, in hertz.
VOWELS = {"a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (300, 2200, 2950), "o": (520, 860, 2410),
          "u": (320, 800, 2240)}

# A hero's two calls in each folder. A syllable is (vowels, seconds, first pitch, last pitch), the pitches
# in semitones above the hero's own.
CALLS = {
    "npc": ((("ei", 0.16, 0, 2), ("ia", 0.42, 7, 4)), (("aa", 0.14, 4, 4), ("ou", 0.46, 5, 0))),
    "npc_cn": ((("ai", 0.2, 5, 2), ("ia", 0.4, 4, 7)), (("ao", 0.26, 0, -2), ("aa", 0.36, 2, 7))),
}

BEAT = 0.68
# A bar of the tune: the harp's chord, and the melody as (note, beats). Notes are MIDI numbers.
BARS = (
    ((50, 57, 62, 65), ((74, 2), (77, 1), (76, 1))),
    ((46, 53, 58, 62), ((74, 3), (70, 1))),
    ((41, 53, 57, 60), ((72, 1.5), (69, 0.5), (72, 1), (77, 1))),
    ((48, 55, 60, 64), ((76, 4),)),
    ((50, 57, 62, 65), ((77, 2), (81, 1), (79, 1))),
    ((46, 53, 58, 62), ((77, 2), (74, 2))),
    ((43, 55, 58, 62), ((70, 1), (74, 1), (79, 1), (77, 1))),
    ((45, 52, 57, 61), ((76, 2), (73, 2))),
)
ARPEGGIO = (0, 1, 2, 3, 2, 3, 2, 1)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def times(seconds):
    return (index / RATE for index in range(round(seconds * RATE)))


def envelope(time, seconds, attack, release):
    return min(1, time / attack, (seconds - time) / release)


def struck(note, seconds, partials):
    """A note that dies away within `seconds`."""
    voices = [(math.tau * hertz(note) * multiple, strength, 5 * haste / seconds)
              for multiple, strength, haste in partials]
    return [envelope(time, seconds, 0.004, seconds / 5)
            * sum(strength * math.exp(-decay * time) * math.sin(speed * time) for speed, strength, decay in voices)
            for time in times(seconds)]


def blown(note, seconds):
    """A soft flute."""
    samples = []
    for time in times(seconds):
        phase = math.tau * hertz(note) * time + 0.5 * min(time, 1) * math.sin(math.tau * 5 * time)
        tone = math.sin(phase) + 0.18 * math.sin(2 * phase) + 0.05 * math.sin(3 * phase)
        samples.append(tone * envelope(time, seconds, 0.09, 0.3))
    return samples


def mix(parts):
    """Adds up (start in seconds, loudness, samples)."""
    track = []
    for start, loudness, samples in parts:
        first = round(start * RATE)
        track.extend([0.0] * (first + len(samples) - len(track)))
        for index, sample in enumerate(samples, first):
            track[index] += loudness * sample
    return track


def run(notes, gap, seconds, partials):
    return mix((index * gap, 1, struck(note, seconds, partials)) for index, note in enumerate(notes))


def echoed(samples, delay):
    return mix(((0, 1, samples), (delay, 0.22, samples), (1.7 * delay, 0.1, samples)))


def looped(samples, seconds):
    """Folds what rings on after the end back onto the start, so that the loop has no seam."""
    length = round(seconds * RATE)
    return mix(((0, 1, samples[:length]), (0, 1, samples[length:])))


def tune():
    harp = {note: struck(note, 2.2, HARP) for note in {note for chord, _ in BARS for note in chord}}
    parts = []
    for bar, (chord, melody) in enumerate(BARS):
        beat = bar * 4
        parts += [((beat + step / 2) * BEAT, 0.55 if step else 0.8, harp[chord[string]])
                  for step, string in enumerate(ARPEGGIO)]
        for note, beats in melody:
            parts.append((beat * BEAT, 0.4, blown(note, beats * BEAT + 0.12)))
            beat += beats
    return looped(echoed(mix(parts), BEAT * 0.75), len(BARS) * 4 * BEAT)


def horse_call():
    """A rider's whistle, then hooves coming near."""
    seconds = 0.34
    whistle = [math.sin(math.tau * (1050 + 900 * time) * time) * envelope(time, seconds, 0.05, 0.12)
               for time in times(seconds)]
    hooves = [(0.38 + 0.3 * stride + 0.075 * hoof, 0.5 + 0.25 * stride, struck(note, 0.07, WOOD))
              for stride in range(3) for hoof, note in enumerate((67, 71, 64))]
    return mix([(0, 0.35, whistle)] + hooves)


def resonate(samples, start, end, bandwidth):
    """A formant that glides from `start` to `end` hertz."""
    radius = math.exp(-math.pi * bandwidth / RATE)
    last = before = 0.0
    result = []
    for index, sample in enumerate(samples):
        pull = 2 * radius * math.cos(math.tau * (start + (end - start) * index / len(samples)) / RATE)
        last, before = (1 - pull + radius ** 2) * sample + pull * last - radius ** 2 * before, last
        result.append(last)
    return result


def syllable(vowels, seconds, first_note, last_note, throat, breath):
    """A sung syllable that starts on a breath. A smaller throat has higher formants."""
    samples = []
    phase = 0.0
    for time in times(seconds):
        note = first_note + (last_note - first_note) * time / seconds + time * math.sin(math.tau * 6 * time)
        phase += math.tau * hertz(note) / RATE
        folds = sum(math.sin(harmonic * phase) / harmonic ** 1.2 for harmonic in range(1, 15))
        voiced = min(1, time / 0.06)
        samples.append(folds * voiced + breath.uniform(-1, 1) * (0.5 - 0.45 * voiced))
    for start, end, bandwidth in zip(VOWELS[vowels[0]], VOWELS[vowels[1]], (110, 130, 220)):
        samples = resonate(samples, start / throat, end / throat, bandwidth)
    return [sample * envelope(index / RATE, seconds, 0.03, seconds / 2) for index, sample in enumerate(samples)]


def call(syllables, speak, female):
    """Each `speak` value has a pitch of its own, the same in every build."""
    chance = random.Random(speak)
    pitch = (59 if female else 46) + chance.uniform(-2.5, 2.5)
    throat = 0.85 if female else 1
    samples = []
    for vowels, seconds, first, last in syllables:
        samples += syllable(vowels, seconds, pitch + first, pitch + last, throat, chance)
    return echoed(samples, 0.08)


def speakers(data):
    """For each `speak` value, whether the voice is a woman's."""
    npc = read_declarations(data)["static_npc"]
    speak, sex = npc.position("speak"), npc.position("sex")
    rows = read_module(data / "Stc" / "Table" / "static_npc.tbl").values()
    return {row.cell(speak): row.cell(sex) == FEMALE for row in rows if row.cell(speak)}


def sounds(data):
    """Yields (name, peak level, samples)."""
    yield "button_click", 0.3, struck(81, 0.07, WOOD)
    yield "change_tab", 0.28, run((74, 81), 0.05, 0.16, HARP)
    yield "close_ui", 0.26, run((76, 69), 0.06, 0.2, HARP)
    yield "click_star", 0.28, run((86, 90, 93, 98), 0.055, 0.45, BELL)
    yield "call_horse", 0.35, horse_call()
    yield "bg", 0.25, tune()
    for speak, female in speakers(data).items():
        for folder, calls in CALLS.items():
            for number, syllables in enumerate(calls, 1):
                yield f"{folder}/{speak}_{number}", 0.38, call(syllables, speak, female)


def write_wav(path, peak, samples):
    gain = peak * 32767 / max(map(abs, samples))
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(array("h", (round(sample * gain) for sample in samples)).tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("data", type=Path, help="the folder that holds tables/ and Stc/")
    parser.add_argument("folder", type=Path, help="where the sounds are written")
    arguments = parser.parse_args()
    try:
        for name, peak, samples in sounds(arguments.data):
            write_wav(arguments.folder / f"{name}.wav", peak, samples)
    except DataError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
