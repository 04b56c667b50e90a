"""Reads a score (README.md has the notation) and plays it through FluidSynth."""

import random
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

import mido
import numpy

from synth import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
DRUM_CHANNEL = 9
TICKS_PER_BEAT = 480
RING_OUT_SECONDS = 4
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
VOLUME_CONTROL, PAN_CONTROL, REVERB_CONTROL = 7, 10, 91


@dataclass
class Track:
    """An instrument; on the drum channel, a single drum."""

    channel: int
    settings: dict

    def number(self, name, default=None):
        return int(self.settings.get(name, default))


class Note(NamedTuple):
    start: float
    end: float
    track: Track
    key: int
    velocity: int


def split_pitch(text):
    """Returns the semitone above C that the text starts with, and the rest of the text."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", text).groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental], rest


def key_of(name):
    semitone, octave = split_pitch(name)
    return semitone + 12 * (int(octave) + 1)


def keys_of(step, track, chord):
    if track.channel == DRUM_CHANNEL:
        return [track.number("drum")]
    if step[0] in SEMITONES:
        return [key_of(name) for name in step.split("+")]
    root, quality = split_pitch(chord)
    third = {"": 4, "m": 3}[quality]
    floor = key_of(track.settings["floor"])
    if step == "*":
        return [floor + (root + interval - floor) % 12 for interval in (0, third, 7)]
    degrees = {"1": 0, "3": third, "5": 7, "8": 12, "10": 12 + third, "12": 19}
    return [floor + (root - floor) % 12 + degrees[step]]


class Score:
    """A piece of music: its tracks, its sections, and the order that they are played in."""

    def __init__(self, path):
        self.tracks, self.sections = {}, {}
        for text in path.read_text().splitlines():
            if text.strip() and not text.startswith("#"):
                self._read(*text.split())

    def _read(self, keyword, *words):
        if keyword == "tempo":
            self.tempo = int(words[0])
        elif keyword == "beats":
            self.beats = int(words[0])
        elif keyword == "play":
            self.order = words
        elif keyword == "track":
            settings = dict(word.split("=") for word in words[1:])
            taken = {track.channel for track in self.tracks.values()} | {DRUM_CHANNEL}
            channel = DRUM_CHANNEL if "drum" in settings else min(set(range(16)) - taken)
            self.tracks[words[0]] = Track(channel, settings)
        elif keyword == "section":
            self._own_lines = {}
            self._section = self.sections[words[0]] = dict(self.sections[words[2]]) if "like" in words else {}
        else:
            bars = self._section[keyword] = self._own_lines.setdefault(keyword, [])
            bars += [bar.split() for bar in " ".join(words).split("|")]

    def _bars(self):
        """Every bar in playing order, as a map from line name to steps; short lines repeat."""
        for section in (self.sections[name] for name in self.order):
            for index in range(max(map(len, section.values()))):
                yield {name: bars[index % len(bars)] for name, bars in section.items()}

    @property
    def seconds(self):
        return len(list(self._bars())) * self.beats * 60 / self.tempo

    def _notes_of(self, name):
        track, touch = self.tracks[name], random.Random(name)
        notes, sounding = [], []
        for bar_index, bar in enumerate(self._bars()):
            steps, chords = bar.get(name, ["."]), bar.get("chords", [None])
            length = self.beats / len(steps)
            for index, step in enumerate(steps):
                start = bar_index * self.beats + index * length
                if step == "-":
                    sounding = [note._replace(end=start + length) for note in sounding]
                    continue
                notes += sounding
                if track.channel == DRUM_CHANNEL:
                    velocity = round(track.number("level") * (1.3 if step == "X" else 0.95))
                else:
                    velocity = 96 if index == 0 else 88 if (index * length).is_integer() else 80
                keys = [] if step == "." else keys_of(step, track, chords[index * len(chords) // len(steps)])
                sounding = [Note(start, start + length, track, key, velocity + touch.randint(-4, 4)) for key in keys]
        return notes + sounding

    def _midi(self):
        events = [(0, mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self.tempo)))]
        for name, track in self.tracks.items():
            channel = track.channel
            if channel != DRUM_CHANNEL:
                events.append((0, mido.Message("program_change", channel=channel, program=track.number("program"))))
                controls = {VOLUME_CONTROL: track.number("level"), PAN_CONTROL: track.number("pan", 64),
                            REVERB_CONTROL: 60}
                events += [(0, mido.Message("control_change", channel=channel, control=control, value=value))
                           for control, value in controls.items()]
            for note in self._notes_of(name):
                events.append((note.start, mido.Message("note_on", channel=channel, note=note.key,
                                                        velocity=note.velocity)))
                events.append((note.end - 0.03, mido.Message("note_off", channel=channel, note=note.key)))
        events.append(((self.seconds + RING_OUT_SECONDS) * self.tempo / 60, mido.MetaMessage("end_of_track")))

        messages, previous_tick = mido.MidiTrack(), 0
        for beat, message in sorted(events, key=lambda event: event[0]):
            tick = round(beat * TICKS_PER_BEAT)
            messages.append(message.copy(time=tick - previous_tick))
            previous_tick = tick
        return mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[messages])

    def perform(self):
        """Stereo samples of the piece and of its last notes ringing out."""
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            self._midi().save(midi)
            subprocess.run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw,
                            "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.6", SOUND_FONT, midi],
                           check=True)
            return numpy.fromfile(raw, numpy.float32).reshape(-1, 2).astype(float)

    def perform_as_loop(self):
        """What rings on past the last bar is folded into the first, so that the end runs into the start."""
        samples, length = self.perform(), round(self.seconds * RATE)
        loop, overhang = samples[:length], samples[length:]
        loop[:len(overhang)] += overhang
        return loop
