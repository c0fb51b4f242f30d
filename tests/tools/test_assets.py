"""The asset builder, tried on tiny sources, and the game's own sounds, measured in the folder $JOLLY_ASSETS."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOLS = ROOT / "tools" / "assets"
BUILT = Path(os.environ.get("JOLLY_ASSETS", ROOT / "build" / "assets"))
sys.path.insert(0, str(TOOLS))

import audio
import sounds
from recipe import run

SQUARE = '<rect width="4" height="4"/>'
BEEP = "synth 0.2 sine 440"


def cell(name, drawing=SQUARE, attributes=""):
    return f'<svg data-file="{name}" width="10" height="6" {attributes}>{drawing}</svg>'


def sheet(*parts):
    spaces = 'xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude"'
    return f"<svg {spaces}>{''.join(parts)}</svg>"


def decoded(path):
    """Lame drops the encoder's padding, as the game's decoder does."""
    pcm = array("h", run("lame", "--quiet", "--decode", "-t", path, "-"))
    return audio.scaled(pcm, 1 / 32768)


def seconds(clip):
    return len(clip) / audio.samples_in(1)


def decibels_apart(one, other):
    return abs(audio.loudness(one) - audio.loudness(other))


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="a kitchen (test) ")))
        self.output = self.folder / "out"

    def build(self, files):
        for name, text in files.items():
            path = self.folder / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        command = [sys.executable, TOOLS / "build.py", "assets", "out"]
        return subprocess.run(command, cwd=self.folder, capture_output=True, text=True, check=False)

    def redone_by(self, files):
        """Builds, and returns the names of the assets that were written."""
        for path in self.output.glob("*"):
            os.utime(path, (0, 0))
        done = self.build(files)
        self.assertEqual(done.returncode, 0, done.stderr)
        written = {path.name for path in self.output.iterdir() if path.stat().st_mtime > 0}
        return {name for name in written if name.endswith((".png", ".mp3", ".plist"))}

    def test_faulty_sources_are_refused_by_name(self):
        art, sound = "art/a.svg", "sounds/a.txt"
        shadow = '<filter id="f"><feDropShadow/></filter><rect width="4" height="4" filter="url(#f)"/>'
        short_bar = "X:1\nT:t\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n"
        cases = [
            ({art: sheet(cell("a.png", '<rect x="50" width="4" height="4"/>'))}, "a.png: the picture is blank"),
            ({art: sheet(cell("a.png")), "art/b.svg": sheet(cell("a.png"))}, "a.png is defined twice"),
            ({art: sheet(cell("a.png", SQUARE + '<use href="#lost"/>'))}, "'#lost', which is not defined"),
            ({art: sheet(cell("a.png", """<rect width="4" height="4" fill="url('#lost')"/>"""))}, "'#lost'"),
            ({art: sheet(cell("a.png", shadow))}, "a.png uses <feDropShadow>"),
            ({art: sheet(cell("a.png", '<rect width="4" height="4" fill="var(--red)"/>'))}, "a.png uses CSS var()"),
            ({art: sheet(cell("a.png", SQUARE + '<use href="../b.svg#x"/>'))}, "a reference to another file"),
            ({art: sheet('<g id="x"/><g id="x"/>')}, "'x' is used twice"),
            ({art: sheet(cell("../a.png"))}, "not a plain file name"),
            ({art: sheet(cell(""))}, "not a plain file name"),
            ({art: sheet('<xi:include href="a.svg"/>')}, "includes itself"),
            ({art: "<svg>"}, "a.svg"),
            ({}, "assets is not a folder"),
            ({sound: "[a.mp3]\nsing la"}, "a.txt:2: cannot read 'sing la'"),
            ({sound: "[a.mp3]\nplay kazoo c"}, "a.txt:2: 'kazoo'"),
            ({sound: "[a.mp3]\ntune lost.abc"}, "lost.abc"),
            ({sound: "[a.mp3]\ntune a.abc", "sounds/a.abc": short_bar}, "a.mp3: abc2midi"),
            ({sound: f"[a.mp3]\n{BEEP} wobble"}, "a.mp3: sox failed"),
            ({sound: f"[a.mp3]\n{BEEP} vol 0"}, "a.mp3: the sound is silent"),
            ({sound: f"[a.mp3]\n{BEEP}\nloudness 0"}, "peaks above"),
            ({sound: f"[a.mp3]\n{BEEP}\nloop 1"}, "shorter than its loop"),
        ]
        for files, message in cases:
            with self.subTest(message):
                self.setUp()
                done = self.build(files)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(message, done.stderr)
                self.assertNotIn("Traceback", done.stderr)

    def test_odd_names_and_a_picture_meant_to_be_blank(self):
        files = {
            "art/a.svg": sheet(cell("-BT_Eat Again (1).png"), cell("clear.png", "", 'data-blank="true"')),
            "sounds/a.txt": f'[10 - tools  $(x).mp3]\n{BEEP}\n[-said.mp3]\nsay "Hello", cook!',
            "particles/marchu (4).plist": "",
        }
        names = {"-BT_Eat Again (1).png", "clear.png", "10 - tools  $(x).mp3", "-said.mp3", "marchu (4).plist"}
        self.assertEqual(self.redone_by(files), names)
        self.assertEqual(struct.unpack_from(">II", (self.output / "clear.png").read_bytes(), 16), (20, 12))

    def test_pictures_are_stored_with_rows_unfiltered_which_decode_quickest(self):
        # Filters would pay here: each row is the last one a little further along.
        stops = '<stop offset="0" stop-color="#f80"/><stop offset="1" stop-color="#08f" stop-opacity="0.5"/>'
        fade = f'<linearGradient id="fade" x2="1" y2="1">{stops}</linearGradient>'
        drawing = '<rect width="10" height="6" fill="url(#fade)"/>'
        self.assertEqual(self.redone_by({"art/a.svg": sheet(fade, cell("fade.png", drawing))}), {"fade.png"})
        png = (self.output / "fade.png").read_bytes()
        width, height, depth, kind = struct.unpack_from(">IIBB", png, 16)
        packed, offset = b"", 8
        while offset < len(png):
            length, chunk = struct.unpack_from(">I4s", png, offset)
            packed += png[offset + 8 : offset + 8 + length] if chunk == b"IDAT" else b""
            offset += length + 12
        rows = zlib.decompress(packed)
        stride = len(rows) // height
        self.assertEqual((depth, stride), (8, 1 + width * {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[kind]))
        self.assertEqual({rows[row * stride] for row in range(height)}, {0})

    def test_only_what_changed_is_redone(self):
        user = cell("user.png", '<use href="#shape"/>')
        tune = "X:1\nT:t\nM:2/4\nL:1/4\nK:C\n{}|\n"

        def shape(size):
            return sheet(f'<g id="shape"><use href="#inner"/></g><circle id="inner" r="{size}"/>')

        def main(other):
            return sheet('<xi:include href="common/shape.svg"/>', user, other)

        def effects(beep):
            return f"[beep.mp3]\n{beep}\n[tune.mp3]\ntune a.abc"

        first = {"art/a.svg": main(cell("other.png")), "art/common/shape.svg": shape(3)}
        first |= {"sounds/a.txt": effects(BEEP), "sounds/a.abc": tune.format("CD")}
        steps = [
            (first, {"user.png", "other.png", "beep.mp3", "tune.mp3"}),
            ({}, set()),
            ({"art/a.svg": main(cell("other.png", attributes='x="40"'))}, set()),
            ({"art/a.svg": main(cell("other.png", '<circle r="5"/>'))}, {"other.png"}),
            ({"art/common/shape.svg": shape(4)}, {"user.png"}),
            ({"sounds/a.txt": effects("# A remark.\n" + BEEP)}, set()),
            ({"sounds/a.txt": effects(BEEP + " tremolo 20")}, {"beep.mp3"}),
            ({"sounds/a.abc": tune.format("CE")}, {"tune.mp3"}),
        ]
        for files, expected in steps:
            self.assertEqual(self.redone_by(files), expected, files)
        (self.output / "user.png").unlink()
        self.assertEqual(self.redone_by({}), {"user.png"})

    def test_an_asset_goes_with_its_source_and_a_failure_is_not_remembered_as_built(self):
        self.redone_by({"art/a.svg": sheet(cell("kept.png"), cell("gone.png"))})
        self.redone_by({"art/a.svg": sheet(cell("kept.png"))})
        self.assertEqual([path.name for path in self.output.glob("*.png")], ["kept.png"])
        for _ in range(2):
            self.assertNotEqual(self.build({"art/a.svg": sheet(cell("kept.png", ""))}).returncode, 0)
        self.assertEqual(list(self.output.glob("*.png")), [])

    def test_a_sound_comes_out_the_same_every_time(self):
        layers = "synth 0.3 pinknoise\nscatter 9 0-0.3 synth 0.01 whitenoise\nplay harp c\nsay Yum\nthen reverb"
        self.redone_by({"sounds/a.txt": f"[one.mp3]\n{layers}\n[two.mp3]\n{layers}"})
        self.assertEqual((self.output / "one.mp3").read_bytes(), (self.output / "two.mp3").read_bytes())

    def test_the_tail_of_a_loop_is_heard_over_its_start(self):
        self.redone_by({"sounds/a.txt": "[a.mp3]\nloop 1\nat 0.8 synth 0.4 sine 440"})
        clip = decoded(self.output / "a.mp3")
        fifths = [clip[audio.samples_in(n / 5 + 0.05) : audio.samples_in(n / 5 + 0.15)] for n in range(5)]
        self.assertEqual(seconds(clip), 1)
        self.assertEqual([audio.peak(fifth) > 0.01 for fifth in fifths], [True, False, False, False, True])


class IconTest(unittest.TestCase):
    """The desktop's icon, drawn from the cells of a sheet that list their sizes."""

    def draw(self, *cells):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "assets" / "art").mkdir(parents=True)
        (folder / "assets" / "art" / "a.svg").write_text(sheet(*cells))
        command = [sys.executable, TOOLS / "icons.py", "assets/art/a.svg", "icons", "kitchen"]
        return folder, subprocess.run(command, cwd=folder, capture_output=True, text=True, check=False)

    def test_each_size_takes_its_own_drawing(self):
        red, blue = '<rect width="10" height="10" fill="#f00"/>', '<rect width="10" height="10" fill="#00f"/>'
        small = f'<svg data-icon="16 24" width="10" height="10">{red}</svg>'
        big = f'<svg data-file="big.png" data-icon="48 scalable" width="10" height="10">{blue}</svg>'
        folder, done = self.draw(cell("game.png"), small, big)
        self.assertEqual(done.returncode, 0, done.stderr)
        theme = folder / "icons" / "hicolor"
        self.assertEqual({path.relative_to(theme).as_posix() for path in theme.glob("*/apps/*")},
                         {"16x16/apps/kitchen.png", "24x24/apps/kitchen.png", "48x48/apps/kitchen.png",
                          "scalable/apps/kitchen.svg"})
        for size, colour in [(16, "#FF0000"), (24, "#FF0000"), (48, "#0000FF")]:
            with self.subTest(size):
                png = theme / f"{size}x{size}" / "apps" / "kitchen.png"
                self.assertEqual(struct.unpack_from(">II", png.read_bytes(), 16), (size, size))
                self.assertEqual(run("convert", png, "-format", "%[hex:p{5,5}]", "info:").decode()[:6], colour[1:])
        self.assertIn('viewBox="0 0 10 10"', (theme / "scalable" / "apps" / "kitchen.svg").read_text())
        # A cell that is only an icon is no picture of the game's.
        built = subprocess.run([sys.executable, TOOLS / "build.py", "assets", "out"], cwd=folder, check=False,
                               capture_output=True, text=True)
        self.assertEqual(built.returncode, 0, built.stderr)
        self.assertEqual({path.name for path in (folder / "out").glob("*.png")}, {"game.png", "big.png"})

    def test_faulty_icons_are_refused(self):
        for cells, message in [
            ([cell("a.png", SQUARE, 'data-icon="16"')], "the icon of size 16 is not square"),
            ([f'<svg data-icon="16 big" width="6" height="6">{SQUARE}</svg>'], "'big' is neither"),
            ([f'<svg data-icon="{sizes}" width="6" height="6">{SQUARE}</svg>' for sizes in ["16 24", "24"]],
             "two icons are drawn at size 24"),
            ([cell("a.png")], "has no cell with a data-icon"),
        ]:
            with self.subTest(message):
                _, done = self.draw(*cells)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(message, done.stderr)
                self.assertNotIn("Traceback", done.stderr)


class MeterTest(unittest.TestCase):
    def test_it_agrees_with_the_standard(self):
        cases = [
            ("synth 3 sine 1000 gain -23", -23),
            ("synth 3 sine 10000 gain -23", -19.7),
            ("synth 3 sine 100 gain -23", -24.8),
            ("synth 8 sine 1000 gain -23 pad 0 8", -23),
            ("synth 0.04 sine 1000 gain -13", -23),
        ]
        for effects, expected in cases:
            with self.subTest(effects):
                self.assertAlmostEqual(audio.loudness(audio.synthesised(*effects.split())), expected, delta=0.25)


class GameSoundsTest(unittest.TestCase):
    LOOPS = {"MainSound.mp3", "OvenSound.mp3"}

    @classmethod
    def setUpClass(cls):
        recipes = sounds.recipes(ROOT / "assets")
        cls.clips = {recipe.name: decoded(BUILT / recipe.name) for recipe in recipes}
        cls.voices = {recipe.name for recipe in recipes if recipe.source.name == "voices.txt"}

    def test_voices_stand_above_effects_and_effects_above_music(self):
        for name, clip in self.clips.items():
            softest, loudest = (-20, -16) if name in self.voices else (-27, -25) if name in self.LOOPS else (-26, -18)
            with self.subTest(name):
                self.assertTrue(softest <= (level := audio.loudness(clip)) <= loudest, f"{level:.1f} LUFS")
                self.assertLessEqual(audio.peak(clip), audio.gain_of(-1))

    def test_lengths_suit_their_moments(self):
        limits = {"ClockSound.mp3": (0.05, 0.25), "Frying_Food.mp3": (15.5, 16.5), "MainSound.mp3": (45, 120)}
        limits["add_water.mp3"] = (1.6, 2.5)  # a long pour starts it again after 1.6 s
        for name, clip in self.clips.items():
            shortest, longest = limits.get(name, (0.1, 4.5))
            with self.subTest(name):
                self.assertTrue(shortest <= seconds(clip) < longest, f"{seconds(clip):.2f} s")

    def test_sounds_start_at_once_and_click_at_neither_end(self):
        edge = audio.samples_in(0.001)
        for name in self.clips.keys() - self.LOOPS:
            clip = self.clips[name]
            with self.subTest(name):
                self.assertLess(audio.peak(clip[:edge] + clip[-edge:]), audio.gain_of(-46))
                self.assertGreater(audio.peak(clip[: audio.samples_in(0.1)]), audio.gain_of(-50))

    def test_loops_have_no_gap_and_no_jump_at_the_seam(self):
        for name in self.LOOPS:
            clip = self.clips[name]
            side = audio.samples_in(0.05)
            left = (clip[-side:] + clip[:side])[:: audio.CHANNELS]
            steps = [abs(after - before) for before, after in zip(left, left[1:])]
            with self.subTest(name):
                self.assertLess(steps.pop(len(steps) // 2), max(steps))
                quietest = min(audio.peak(left[start : start + 220]) for start in range(0, len(left) - 220, 110))
                self.assertGreater(quietest, audio.peak(clip) * audio.gain_of(-30))
                self.assertLess(decibels_apart(clip[-audio.samples_in(1) :], clip[: audio.samples_in(1)]), 3)

    def test_no_two_sounds_are_the_same(self):
        self.assertEqual(len({clip.tobytes() for clip in self.clips.values()}), len(self.clips))


if __name__ == "__main__":
    unittest.main()
