#!/usr/bin/env python3
"""Writes the four sound files of 円環譚 into assets/sounds/.

    pinpon.wav     button press: a bright two-note door chime, A5 then F5 (0.85 s)
    endpinpon.wav  "do you want to quit?": a lower, longer chime, D5 then A4 (1.6 s)
    logoff.wav     calculation finished: a quick falling arpeggio C6 G5 E5 C5 (0.9 s)
    passport.mid   title and main-menu music: an original piece in F major for piano,
                   harp, strings, bass and celesta, 84 bpm, about 55 s, with a real ending

Everything here is our own: the tones are synthesised from a few decaying partials and the
music is composed below, note by note. Python 3 standard library only; the output is the
same byte for byte on every run.

    python3 tools/make_sounds.py
"""

import math
import random
import struct
import wave
from pathlib import Path

OUT_DIR = Path(__file__).resolve().parent.parent / "assets" / "sounds"

# --------------------------------------------------------------------------------------
# Chimes: 44100 Hz, 16-bit PCM, mono
# --------------------------------------------------------------------------------------

RATE = 44100


def note_hz(name):
    """Frequency of a note name such as "A5" or "Bb4" (equal temperament, A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((midi_number(name) - 69) / 12.0)


# A partial: (frequency ratio to the note, amplitude, decay time constant in s, detune in Hz).
# Harmonic partials with a slightly stretched fourth and a quick "strike" partial give a
# friendly metal-bar chime; the detuned twin of the fundamental makes it shimmer gently.
DOOR_CHIME = [
    (1.0, 1.00, 0.42, 0.0),
    (1.0, 0.30, 0.42, 0.9),
    (2.0, 0.28, 0.20, 0.0),
    (3.0, 0.07, 0.12, 0.0),
    (4.16, 0.06, 0.07, 0.0),
    (6.1, 0.02, 0.015, 0.0),
]

# Lower and longer, with a soft "hum" an octave below, as a larger bell has.
LOW_CHIME = [
    (0.5, 0.16, 0.90, 0.0),
    (1.0, 1.00, 0.75, 0.0),
    (1.0, 0.30, 0.75, 0.6),
    (2.0, 0.24, 0.35, 0.0),
    (3.0, 0.06, 0.20, 0.0),
    (4.2, 0.04, 0.10, 0.0),
    (5.4, 0.015, 0.02, 0.0),
]

# Short, round, mallet-like notes: fundamental, a soft octave and a quickly dying
# fourth harmonic, as a tuned wooden or metal bar has.
MALLET = [
    (1.0, 1.00, 0.30, 0.0),
    (2.0, 0.12, 0.12, 0.0),
    (4.0, 0.16, 0.04, 0.0),
    (9.2, 0.02, 0.008, 0.0),
]


def render(events, length, peak_dbfs, attack=0.004, fade_out=0.08, fade_in=0.002):
    """Mixes struck notes into a buffer of floats and returns it ready to write.

    events: (onset in s, note name, gain, partials, decay scale).
    Each note starts at phase 0 behind a raised-cosine attack, every partial decays
    exponentially; then the mean is removed, the ends are faded (the first and last
    samples are exactly 0) and the peak is set to peak_dbfs, well clear of full scale.
    """
    n = int(round(length * RATE))
    buf = [0.0] * n
    att = max(1, int(round(attack * RATE)))
    for onset, name, gain, partials, decay_scale in events:
        f0 = note_hz(name)
        start = int(round(onset * RATE))
        for ratio, amp, tau, detune in partials:
            f = f0 * ratio + detune
            if f > 0.45 * RATE:
                continue
            w = 2.0 * math.pi * f / RATE
            k = math.exp(-1.0 / (tau * decay_scale * RATE))
            a = gain * amp
            for i in range(n - start):
                if a < 1e-7:
                    break
                env = 0.5 - 0.5 * math.cos(math.pi * i / att) if i < att else 1.0
                buf[start + i] += a * env * math.sin(w * i)
                a *= k
    mean = sum(buf) / n
    buf = [x - mean for x in buf]
    fi = max(2, int(round(fade_in * RATE)))
    for i in range(fi):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / (fi - 1))
    fo = max(2, int(round(fade_out * RATE)))
    for i in range(fo):
        buf[n - fo + i] *= 0.5 + 0.5 * math.cos(math.pi * i / (fo - 1))
    buf[0] = 0.0
    buf[-1] = 0.0
    peak = max(abs(x) for x in buf)
    scale = 10.0 ** (peak_dbfs / 20.0) / peak
    return [x * scale for x in buf]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(x * 32767.0))) for x in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def pinpon():
    # "Pin" then "pon": high then a major third lower, like a door chime.
    return render(
        [
            (0.00, "A5", 1.00, DOOR_CHIME, 1.0),
            (0.24, "F5", 0.75, DOOR_CHIME, 1.1),
        ],
        length=0.85,
        peak_dbfs=-8.0,  # heard on every button press: the quietest of the three
        fade_out=0.12,
    )


def endpinpon():
    # Lower and slower: a falling fourth that stays open, as a question does.
    return render(
        [
            (0.00, "D5", 1.00, LOW_CHIME, 1.0),
            (0.42, "A4", 0.80, LOW_CHIME, 1.1),
        ],
        length=1.60,
        peak_dbfs=-6.5,
        attack=0.006,
        fade_out=0.25,
    )


def logoff():
    # Done: a quick falling C major arpeggio that comes to rest on the tonic.
    notes = [("C6", 0.00, 0.85), ("G5", 0.09, 0.85), ("E5", 0.18, 0.90), ("C5", 0.27, 0.90)]
    return render(
        [(t, name, g, MALLET, 1.0 if name != "C5" else 1.4) for name, t, g in notes],
        length=0.90,
        peak_dbfs=-7.5,
        attack=0.003,
        fade_out=0.15,
    )


# --------------------------------------------------------------------------------------
# Music: a Standard MIDI File, format 1, written byte by byte
# --------------------------------------------------------------------------------------

PPQ = 480  # ticks per quarter note
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_number(name):
    """MIDI note number of a name such as "C4" (= 60), "Bb3" or "F#5"."""
    pc = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "b#":
        pc += -1 if rest[0] == "b" else 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


CHORDS = {  # root pitch class and intervals above it
    "F": (5, (0, 4, 7)),
    "Dm": (2, (0, 3, 7)),
    "Bb": (10, (0, 4, 7)),
    "C": (0, (0, 4, 7)),
    "C7": (0, (0, 4, 7, 10)),
    "Am": (9, (0, 3, 7)),
    "Gm": (7, (0, 3, 7)),
    "Gm7": (7, (0, 3, 7, 10)),
}

# The piece: one entry a bar of 4/4, in F major. Chords with their length in beats, the
# melody as "note:beats" ("r" is a rest). Form: intro, A (1-4), A' (5-8), B (9-12),
# A'' (13-16) and the final held chord (17).
BARS = [
    # intro: harp, strings and bass alone
    ("F:4", "r:4"),
    # A
    ("F:4", "C5:1 F5:1 A5:1.5 G5:0.5"),
    ("Dm:4", "F5:1 D5:1 A5:2"),
    ("Bb:4", "Bb5:1.5 A5:0.5 G5:1 F5:1"),
    ("C:4", "E5:1.5 F5:0.5 G5:2"),
    # A'
    ("F:4", "C5:1 F5:1 A5:1.5 G5:0.5"),
    ("Am:4", "C6:1.5 A5:0.5 E5:1 A5:1"),
    ("Bb:2 C:2", "Bb5:1 F5:1 G5:1.5 E5:0.5"),
    ("F:4", "F5:3 A5:1"),
    # B (the celesta doubles the melody)
    ("Dm:4", "D6:1.5 C6:0.5 A5:2"),
    ("Bb:4", "Bb5:1.5 A5:0.5 F5:2"),
    ("Gm:4", "G5:1 A5:0.5 Bb5:0.5 D6:1 C6:1"),
    ("C7:4", "Bb5:1.5 A5:0.5 G5:2"),
    # A''
    ("F:4", "C5:1 F5:1 A5:1.5 G5:0.5"),
    ("Dm:4", "F5:1 A5:1 D6:1.5 C6:0.5"),
    ("Gm7:2 C7:2", "Bb5:1 G5:1 E5:1.5 G5:0.5"),
    ("F:4", "F5:3 C5:1"),
    # ending: the tonic chord, held
    ("F:4", "F5:4"),
]
CELESTA_BARS = range(9, 13)
MELODY_LEVEL = {9: 84, 10: 82, 11: 86, 12: 84, 13: 80, 14: 90, 15: 84, 16: 76}  # else 80
FINAL_BAR = len(BARS) - 1

# Tempo: calm, with a ritardando into the final chord. (bar, beat, beats per minute)
TEMPI = [(0, 0, 84), (15, 2, 78), (16, 0, 72), (17, 0, 63)]
TAIL_BEATS = 2  # silence after the last note-off, so that the release and reverb die away

# channel, GM program (0-based), volume, pan, reverb send
PIANO = (0, 0, 118, 64, 48)  # Acoustic Grand Piano: the melody
STRINGS = (1, 49, 60, 44, 64)  # String Ensemble 2: soft sustained chords
HARP = (2, 46, 72, 84, 56)  # Orchestral Harp: broken chords
BASS = (3, 32, 72, 64, 32)  # Acoustic Bass: roots and fifths
CELESTA = (4, 8, 96, 76, 64)  # Celesta: doubles the melody in B


def parse(text):
    """ "F5:1.5 G5:0.5" -> [("F5", 1.5), ("G5", 0.5)]; chords are written the same way."""
    return [(name, float(beats)) for name, beats in (item.split(":") for item in text.split())]


def chord_tones_in(chord, low, high):
    """The chord's notes in [low, high), lowest first."""
    root, ivs = CHORDS[chord]
    pcs = {(root + i) % 12 for i in ivs}
    return [p for p in range(low, high) if p % 12 in pcs]


def root_in(chord, low):
    root, _ = CHORDS[chord]
    return low + (root - low) % 12


def ticks(beats):
    return int(round(beats * PPQ))


class Track:
    def __init__(self, name):
        self.events = []  # (tick, order, bytes); order puts note-offs before note-ons
        self.meta(0, 0x03, name.encode("ascii"))

    def meta(self, tick, kind, data):
        self.events.append((tick, 0, bytes([0xFF, kind]) + vlq(len(data)) + data))

    def setup(self, spec):
        ch, program, volume, pan, reverb = spec
        for cc, value in ((0, 0), (32, 0), (7, volume), (10, pan), (91, reverb), (93, 0)):
            self.events.append((0, 1, bytes([0xB0 | ch, cc, value])))
        self.events.append((0, 2, bytes([0xC0 | ch, program])))

    def note(self, spec, tick, length, pitch, velocity):
        ch = spec[0]
        velocity = max(1, min(127, int(velocity)))
        self.events.append((tick, 3, bytes([0x90 | ch, pitch, velocity])))
        self.events.append((tick + length, 0, bytes([0x80 | ch, pitch, 64])))

    def chunk(self, end_tick):
        out = bytearray()
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            out += vlq(tick - now) + data
            now = tick
        out += vlq(max(0, end_tick - now)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(out)) + bytes(out)


def vlq(value):
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def passport():
    rng = random.Random(31415)  # gentle velocity variation, the same on every run

    def human(v, spread=3):
        return v + rng.randint(-spread, spread)

    bar_ticks = ticks(4)
    end_of_music = bar_ticks * len(BARS)

    conductor = Track("Passport (Enkantan title music)")
    conductor.meta(0, 0x02, b"(c) the Enkantan authors")
    conductor.meta(0, 0x58, bytes([4, 2, 24, 8]))  # 4/4
    conductor.meta(0, 0x59, bytes([0xFF, 0]))  # F major (one flat)
    for bar, beat, bpm in TEMPI:
        conductor.meta(bar * bar_ticks + ticks(beat), 0x51,
                       struct.pack(">I", int(round(60_000_000 / bpm)))[1:])

    piano, strings, harp = Track("Piano"), Track("Strings"), Track("Harp")
    bass, celesta = Track("Bass"), Track("Celesta")
    for track, spec in ((piano, PIANO), (strings, STRINGS), (harp, HARP), (bass, BASS),
                        (celesta, CELESTA)):
        track.setup(spec)

    for bar, (chord_text, melody_text) in enumerate(BARS):
        bar_start = bar * bar_ticks
        final = bar == FINAL_BAR

        # Melody: slightly detached, louder towards the climax of bar 14.
        t = bar_start
        for i, (name, beats) in enumerate(parse(melody_text)):
            length = ticks(beats)
            if name != "r":
                accent = 4 if i == 0 else 0
                vel = human(MELODY_LEVEL.get(bar, 80) + accent) if not final else 68
                hold = length - 15 if not final else length
                piano.note(PIANO, t, hold, midi_number(name), vel)
                if bar in CELESTA_BARS:
                    celesta.note(CELESTA, t, hold, midi_number(name), human(64))
            t += length

        t = bar_start
        for chord, beats in parse(chord_text):
            length = ticks(beats)
            # Strings: the chord held, in one register so the voices move little.
            voicing = chord_tones_in(chord, 53, 65)
            svel = 58 if final else (44 if bar == 0 else 50)
            for p in voicing:
                strings.note(STRINGS, t, length - (0 if final else 10), p, svel)

            # Bass: the root, and the fifth on beat 3 of a one-chord bar.
            root = root_in(chord, 36)
            if final:
                bass.note(BASS, t, length, root, 72)
            elif beats >= 4:
                bass.note(BASS, t, ticks(2) - 20, root, human(76))
                bass.note(BASS, t + ticks(2), ticks(2) - 20, root + 7 if root + 7 < 48
                          else root - 5, human(68))
            else:
                bass.note(BASS, t, length - 20, root, human(74))

            # Harp: broken chords in eighth notes; a slow roll on the final chord.
            hroot = root_in(chord, 48)
            _, ivs = CHORDS[chord]
            third, fifth = ivs[1], ivs[2]
            top = ivs[3] + 12 if len(ivs) > 3 else fifth + 12
            if final:
                roll = [hroot, hroot + fifth, hroot + 12, hroot + 12 + third, hroot + 24,
                        hroot + 24 + third, hroot + 24 + fifth]
                for k, p in enumerate(roll):
                    harp.note(HARP, t + k * 60, length - k * 60, p, 62 - 2 * k)
            else:
                pattern = [0, fifth, 12, 12 + third, top, 12 + third, 12, fifth]
                steps = int(round(beats * 2))
                for k in range(steps):
                    p = hroot + pattern[k % len(pattern)]
                    vel = human(60 if k % 4 == 0 else 50, 2)
                    harp.note(HARP, t + k * ticks(0.5), ticks(0.5) * 2, p, vel)
            t += length

    end_tick = end_of_music + ticks(TAIL_BEATS)
    tracks = [conductor, piano, strings, harp, bass, celesta]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    return header + b"".join(tr.chunk(end_tick) for tr in tracks)


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    write_wav(OUT_DIR / "pinpon.wav", pinpon())
    write_wav(OUT_DIR / "endpinpon.wav", endpinpon())
    write_wav(OUT_DIR / "logoff.wav", logoff())
    (OUT_DIR / "passport.mid").write_bytes(passport())
    for name in ("pinpon.wav", "endpinpon.wav", "logoff.wav", "passport.mid"):
        print(OUT_DIR / name)


if __name__ == "__main__":
    main()
