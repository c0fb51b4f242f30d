"""Sound in memory, and the tools that make and measure it. A clip is an array of left and right samples in turn."""

import json
import math
import tempfile
from array import array
from operator import add, mul
from pathlib import Path

from recipe import AssetError, run

RATE = 44100
CHANNELS = 2
RAW = ["-t", "f32", "-r", RATE, "-c", CHANNELS, "-"]
SOX = ["sox", "-R", "-D", "-V1"]  # the same noise every time, no dither, errors only
SOUNDFONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
PACE = 0.85  # of the voice's own, which is too quick for a small child
VOICE = ["(voice_cmu_us_slt_arctic_hts)", f"(set! hts_engine_params (cons '(\"-r\" {PACE}) hts_engine_params))"]

# The two filters of ITU-R BS.1770, which are given for 48 kHz.
K_WEIGHTING = """rate 48000
    biquad 1.53512485958697 -2.69169618940638 1.19839281085285 1 -1.69065929318241 0.73248077421585
    biquad 1 -2 1 1 -1.99004745483398 0.99007225036621""".split()


def samples_in(seconds):
    return round(seconds * RATE) * CHANNELS


def gain_of(decibels):
    return 10 ** (decibels / 20)


def peak(clip):
    return max(max(clip, default=0), -min(clip, default=0))


def scaled(clip, gain):
    return array("f", [sample * gain for sample in clip])


def with_peak(clip, decibels):
    highest = peak(clip)
    if highest < gain_of(-80):
        raise AssetError("the sound is silent")
    return scaled(clip, gain_of(decibels) / highest)


def mix_into(mix, clip, seconds=0):
    start = samples_in(seconds)
    end = start + len(clip)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", map(add, mix[start:end], clip))


def processed(clip, *effects):
    return array("f", run(*SOX, *RAW, *RAW, *effects, stdin=clip.tobytes()))


def read(path):
    return array("f", run(*SOX, path, *RAW))


def synthesised(*effects):
    return array("f", run(*SOX, "-r", RATE, "-c", 1, "-n", *RAW, *effects))


def quoted(text):
    return json.dumps(text, ensure_ascii=False)


def spoken(text):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "speech.wav")
        say = f"(utt.save.wave (SynthText {quoted(text)}) {quoted(str(wave))} 'riff)"
        # The heap that festival would choose takes longer to clear than a line takes to say.
        run("festival", "--heap", 1_000_000, "--batch", *VOICE, say)
        return read(wave)


def played(abc):
    if not SOUNDFONT.exists():
        raise AssetError(f"{SOUNDFONT.name} is not installed (see packages.txt)")
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.wav"))
        score.write_text(abc)
        # A wrong note or a short bar only draws a remark from abc2midi, and would put the voices out of step.
        remarks = run("abc2midi", score, "-o", midi).decode(errors="replace").splitlines()
        if faults := [remark for remark in remarks if remark.startswith(("Error", "Warning"))]:
            raise AssetError(f"abc2midi: {faults[0]}")
        options = ["-niq", "-o", "synth.dynamic-sample-loading=1", "--chorus=0", "--reverb=0", "--gain=0.4"]
        run("fluidsynth", *options, "-r", RATE, "-O", "float", "-F", wave, SOUNDFONT, midi)
        return read(wave)


def write_mp3(clip, target):
    """Lame notes its padding in the header of the file, by which a decoder gives back exactly the clip's length."""
    wave = run(*SOX, *RAW, "-t", "s16", "-L", "-", stdin=clip.tobytes())
    run("lame", "--quiet", "-r", "-s", RATE / 1000, "--little-endian", "-V", 2, "-", target.absolute(), stdin=wave)


def loudness(clip):
    """Integrated loudness in LUFS. Silence is added so that a click, too, fills one block of 0.4 s."""
    headroom = 12
    weighted = processed(clip, "gain", -headroom, "pad", 0, 0.4, *K_WEIGHTING)
    step = samples_in(0.1)
    tenths = (weighted[start : start + step] for start in range(0, len(weighted) - step + 1, step))
    powers = [sum(map(mul, tenth, tenth)) / (step / CHANNELS) for tenth in tenths]
    blocks = [sum(powers[start : start + 4]) / 4 for start in range(len(powers) - 3)]

    def level(chosen):
        return 10 * math.log10(sum(chosen) / len(chosen)) - 0.691 + headroom

    audible = [block for block in blocks if block > 0 and level([block]) > -70]
    if not audible:
        raise AssetError("the sound is silent")
    gate = level(audible) - 10
    return level([block for block in audible if level([block]) > gate])
