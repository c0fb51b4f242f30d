"""Mixes the sounds that assets/sounds/*.txt describe into MP3 files. docs/sounds.md explains the notation."""

import random
import re
from array import array
from dataclasses import dataclass, replace
from functools import partial
from pathlib import Path

import audio
from recipe import AssetError, Recipe, digest

HEADROOM = -12  # sox clips at full scale, even between two effects
HIGHEST_PEAK = -2  # encoding adds a little
SILENCE = -54  # below the peak
LEAD_IN, LEAD_OUT = 0.008, 0.03  # seconds
BREATH = 0.25  # seconds
SCATTER_SPEEDS = [0.7, 0.79, 0.88, 1, 1.12, 1.27, 1.43]

# General MIDI programs, counted from 0.
INSTRUMENTS = {"celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13}
INSTRUMENTS |= {"pizzicato": 45, "harp": 46, "kalimba": 108, "woodblock": 115}
PHRASE = "X:1\nT:Phrase\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{} z16|\n"

NUMBER = r"\d+(?:\.\d+)?"
LAYER = re.compile(
    rf"(?:(?:at (?P<times>{NUMBER}(?:,{NUMBER})*)|scatter (?P<count>\d+) (?P<start>{NUMBER})-(?P<end>{NUMBER})) )?"
    rf"(?:(?P<level>-?{NUMBER})dB )?(?P<kind>say|synth|play|tune) (?P<text>.+)"
)


@dataclass(frozen=True)
class Layer:
    kind: str
    text: str  # words, sox effects or ABC, as the kind says
    level: float  # of its peak, in dB
    times: tuple
    scatter: tuple | None  # how many, from when, until when


@dataclass
class Sound:
    source: Path
    name: str = ""
    layers: tuple = ()
    effects: tuple = ()
    loudness: float = -22
    loop: float | None = None


def phrase(text):
    instrument, _, notes = text.partition(" ")
    if instrument not in INSTRUMENTS:
        raise ValueError(f"'{instrument}' is not one of {', '.join(INSTRUMENTS)}")
    return PHRASE.format(INSTRUMENTS[instrument], notes)


def parse_layer(line, folder):
    found = LAYER.fullmatch(line)
    if not found:
        raise ValueError(f"cannot read '{line}'")
    kind, text = found["kind"], found["text"]
    if kind == "play":
        text = phrase(text)
    elif kind == "tune":
        text = (folder / text).read_text()
    times = tuple(float(time) for time in (found["times"] or "0").split(","))
    scatter = (int(found["count"]), float(found["start"]), float(found["end"])) if found["count"] else None
    return Layer(kind, text, float(found["level"] or 0), times, scatter)


def parse(path):
    """What stands before the first [name] holds for every sound of the file."""
    sound = defaults = Sound(path)
    sounds = []
    for number, written in enumerate(path.read_text().splitlines(), 1):
        line = " ".join(written.split())
        word, _, rest = line.partition(" ")
        try:
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                sound = replace(defaults, name=written.strip()[1:-1])
                sounds.append(sound)
            elif word == "loudness":
                sound.loudness = float(rest)
            elif word == "loop":
                sound.loop = float(rest)
            elif word == "then":
                sound.effects += tuple(rest.split())
            else:
                sound.layers += (parse_layer(line, path.parent),)
        except (ValueError, OSError) as error:
            raise AssetError(f"{path}:{number}: {error}") from None
    return sounds


def speech(text):
    """Sentence by sentence, so that each has its own melody and a breath after it."""
    clip = array("f")
    for sentence in re.split(r"(?<=[.!?]) ", text):
        clip += audio.processed(trimmed(audio.spoken(sentence), below=-40), "pad", 0, BREATH)
    return clip


def rendered(layer):
    if layer.kind == "synth":
        return audio.synthesised("synth", *layer.text.split())
    if layer.kind == "say":
        return speech(layer.text)
    return audio.played(layer.text)


def scatter_into(mix, grain, count, start, end):
    """Bubbles, crumbs and spatters: one grain many times over, each at its own moment, pitch and strength."""
    chance = random.Random(count).random
    pitches = [audio.processed(grain, "speed", speed) for speed in SCATTER_SPEEDS]
    for _ in range(count):
        pitched = pitches[int(chance() * len(pitches))]
        audio.mix_into(mix, audio.scaled(pitched, audio.gain_of(-15 * chance())), start + (end - start) * chance())


def mixed(layers):
    mix = array("f")
    for layer in layers:
        clip = audio.with_peak(rendered(layer), HEADROOM + layer.level)
        if layer.scatter:
            scatter_into(mix, clip, *layer.scatter)
        else:
            for time in layer.times:
                audio.mix_into(mix, clip, time)
    return audio.with_peak(mix, HEADROOM)


def trimmed(clip, below=SILENCE):
    """Without the silence at either end, and faded there so that it cannot click."""
    floor = audio.peak(clip) * audio.gain_of(below)
    heard = [index / audio.CHANNELS / audio.RATE for index, sample in enumerate(clip) if abs(sample) >= floor]
    cut = ["pad", LEAD_IN, LEAD_OUT, "trim", f"{heard[0]:f}", f"{LEAD_IN + heard[-1] - heard[0] + LEAD_OUT:f}"]
    return audio.processed(clip, *cut, "fade", "h", LEAD_IN, "-0", LEAD_OUT)


def folded(clip, seconds):
    """What rings on past the end of a loop is heard over its start."""
    length = audio.samples_in(seconds)
    if len(clip) < length:
        raise AssetError(f"the sound is shorter than its loop of {seconds:g} s")
    loop = array("f")
    for start in range(0, len(clip), length):
        audio.mix_into(loop, clip[start : start + length])
    return loop


def make(sound, target):
    clip = audio.processed(mixed(sound.layers), *sound.effects)
    clip = folded(clip, sound.loop) if sound.loop else trimmed(clip)
    gain = audio.gain_of(sound.loudness - audio.loudness(clip))
    if audio.peak(clip) * gain > audio.gain_of(HIGHEST_PEAK):
        raise AssetError(f"at {sound.loudness:g} LUFS it peaks above {HIGHEST_PEAK} dBFS: soften its sharpest layer")
    audio.write_mp3(audio.scaled(clip, gain), target)


def recipe_for(sound):
    wherever_written = repr(replace(sound, source=None))
    inputs = digest(wherever_written, Path(__file__), Path(audio.__file__))
    return Recipe(sound.name, sound.source, inputs, partial(make, sound))


def recipes(sources):
    return [recipe_for(sound) for path in sorted((sources / "sounds").glob("*.txt")) for sound in parse(path)]
