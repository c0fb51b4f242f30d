"""The desktop program in the folder $JOLLY_BUILD, tried from outside: bad starts, and its real window under Xvfb."""

import json
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("JOLLY_BUILD", Path(__file__).resolve().parents[2] / "build"))
PROGRAM = BUILD / "jolly-kitchen"
PATIENCE = 120  # seconds; only a failing test waits so long
TAIL = 20  # lines kept of what Xvfb said, if it fails


class Sandbox(unittest.TestCase):
    """A user with an empty home, no display and no sound device."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "SDL_AUDIODRIVER": "none"}

    def run_program(self, *command, check=True, **options):
        done = subprocess.run(command, env=self.environment, cwd=self.home, capture_output=True, timeout=PATIENCE,
                              check=False, **options)
        self.assertFalse(check and done.returncode, f"{command} failed: {done.stderr}")
        return done

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, cwd=self.home, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        """Starts Xvfb on a free display. One that can listen on none tries all 59,536, with lines about each."""
        said = self.enterContext(tempfile.TemporaryFile())
        xvfb = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "568x568x24", "-noreset",
                          stdout=subprocess.PIPE, stderr=said)
        number = xvfb.stdout.readline().strip()
        if not number.isdigit():
            said.seek(max(0, said.seek(0, os.SEEK_END) - 100 * TAIL))
            tail = said.read().decode(errors="replace").splitlines()[-TAIL:]
            self.fail("Xvfb gave no display. The end of what it said:\n" + "\n".join(tail))
        self.environment["DISPLAY"] = f":{int(number)}"


class Starting(Sandbox):
    def test_help_needs_no_display(self):
        self.assertIn(b"--fullscreen", self.run_program(PROGRAM, "--help").stdout)

    def test_a_bad_start_says_why(self):
        if Path("/dev/dri").exists():  # SDL might take over the console
            self.environment["SDL_VIDEODRIVER"] = "x11"
        stray = shutil.copy(PROGRAM, self.home)
        (self.home / "bare" / "assets").mkdir(parents=True)
        bare = shutil.copy(PROGRAM, self.home / "bare")
        # A folder's name, like a word typed, may hold escape sequences and bytes that are no text.
        odd = self.home / os.fsdecode(b"\x1b[2J\xff" + b"x" * 250)
        odd.mkdir()
        hidden = shutil.copy(PROGRAM, odd)
        shown = f"{self.home}/\ufffd[2J\ufffd{'x' * 250}/assets"
        for command, status, message in [
            ([PROGRAM, "--fast"], 2, "unknown option '--fast'"),
            ([PROGRAM, "--\x1b[31mred"], 2, "unknown option '--\ufffd[31mred'\n"),
            ([PROGRAM, "--" + "x" * 100_000], 2, "unknown option '--" + "x" * 27 + "\u2026" + "x" * 30 + "'\n"),
            ([PROGRAM, "--size"], 2, "--size needs"),
            ([PROGRAM, "--size", "0x640"], 2, "--size needs"),
            ([PROGRAM, "--size", "800x600x2"], 2, "--size needs"),
            ([PROGRAM], 1, "Cannot open a display"),
            ([stray], 1, f"Cannot find the pictures and sounds in {self.home / 'assets'}"),
            ([bare], 1, f"Cannot find the pictures and sounds in {self.home / 'bare' / 'assets'}"),
            ([hidden], 1, f"Cannot find the pictures and sounds in {shown[:99]}\u2026{shown[-100:]} or "),
        ]:
            with self.subTest(command):
                done = self.run_program(*command, check=False, text=True)
                self.assertEqual(done.returncode, status)
                self.assertIn(f"jolly-kitchen: {message}", done.stderr)


class Display(Sandbox):
    def test_a_display_that_cannot_start_shows_only_the_end_of_what_it_said(self):
        fake = self.home / "fake" / "Xvfb"
        fake.parent.mkdir()
        fake.write_text("#!/bin/sh\nseq 100000 >&2\necho 'Cannot establish any listening sockets' >&2\nexit 1\n")
        fake.chmod(0o755)
        self.environment["PATH"] = f"{fake.parent}:{self.environment['PATH']}"
        with tempfile.TemporaryFile() as passed_through:
            kept = os.dup(2)
            os.dup2(passed_through.fileno(), 2)
            try:
                with self.assertRaises(AssertionError) as failure:
                    self.start_display()
            finally:
                os.dup2(kept, 2)
                os.close(kept)
            self.assertEqual(passed_through.seek(0, os.SEEK_END), 0)
        message = str(failure.exception).splitlines()
        self.assertEqual(message[-2:], ["100000", "Cannot establish any listening sockets"])
        self.assertLessEqual(len(message), TAIL + 1)


class Installed(Sandbox):
    """What the desktop finds of an installed game: its menu entry and its icon in every size of the theme."""

    SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]

    def setUp(self):
        super().setUp()
        self.run_program("cmake", "--install", BUILD, "--prefix", self.home / "installed")
        self.share = self.home / "installed" / "share"

    def test_the_menu_entry_is_valid_and_names_what_is_installed(self):
        entry = self.share / "applications" / "jolly-kitchen.desktop"
        checked = self.run_program("desktop-file-validate", entry, check=False, text=True)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
        keys = dict(line.split("=", 1) for line in entry.read_text().splitlines() if "=" in line)
        self.assertTrue((self.home / "installed" / "bin" / keys["Exec"]).is_file())
        self.assertTrue((self.share / "icons" / "hicolor" / "scalable" / "apps" / f"{keys['Icon']}.svg").is_file())

    def test_the_icon_comes_in_every_size_and_scales(self):
        theme = self.share / "icons" / "hicolor"
        for size in self.SIZES:
            with self.subTest(size):
                png = (theme / f"{size}x{size}" / "apps" / "jolly-kitchen.png").read_bytes()
                self.assertEqual(struct.unpack_from(">II", png, 16), (size, size))
        # The theme draws the SVG at whatever size it needs, which takes a viewBox.
        for size in [16, 1024]:
            with self.subTest(scalable=size):
                drawn = self.run_program("rsvg-convert", "--width", str(size), theme / "scalable/apps/jolly-kitchen.svg")
                self.assertEqual(struct.unpack_from(">II", drawn.stdout, 16), (size, size))
        self.assertEqual(sorted(folder.name for folder in theme.iterdir()),
                         sorted([f"{size}x{size}" for size in self.SIZES] + ["scalable"]))


class RealWindow(Sandbox):
    """The window is resized to a square of 568 pixels, so the game shows at half size between two bars."""

    BAR = 124
    THUMBNAIL = ["-resize", "32x18!", "-depth", "8", "rgb:-"]

    def rehearse(self):
        """Learns from playtest what each screen looks like. Returns where the Play button is on the real screen."""
        self.looks = {}
        for screen in ["LoadingScreen", "ChooseBunch", "MainMenu"]:
            commands = b"wait 2\nshot shot.png\nstate\n"
            answers = self.run_program(BUILD / "playtest", "--screen", screen, input=commands).stdout.splitlines()
            self.looks[screen] = self.run_program("convert", "shot.png", *self.THUMBNAIL).stdout
        x, y, width, height = next(s["box"] for s in json.loads(answers[-1])["sprites"] if s["picture"] == "Play_BT.png")
        return round((x + width / 2) / 2), round(self.BAR + 320 - (y + height / 2) / 2)

    def shows(self, screen):
        seen = self.run_program("import", "-window", "root", "-crop", f"568x320+0+{self.BAR}", *self.THUMBNAIL).stdout
        unlikeness = {name: sum(abs(a - b) for a, b in zip(seen, look)) / len(look) for name, look in self.looks.items()}
        return min(unlikeness, key=unlikeness.get) == screen and unlikeness[screen] < 10

    def wait_for(self, screen, clicking=None):
        """The game is held still from each look to its click, so that the click cannot land on a later screen."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            time.sleep(0.3)
            self.assertIsNone(self.game.poll(), f"the game ended before {screen}")
            self.game.send_signal(signal.SIGSTOP)
            try:
                if self.shows(screen):
                    return
                if clicking:
                    self.xdotool("mousemove", *clicking, "click", 1)
            finally:
                self.game.send_signal(signal.SIGCONT)
        self.fail(f"{screen} never showed")

    def xdotool(self, *words):
        self.run_program("xdotool", *map(str, words))

    def square_the_window(self):
        """Windows come and go while the graphics start, and xdotool gives up if one vanishes under it."""
        command = ["xdotool", "search", "--onlyvisible", "--name", "Jolly Little Kitchen",
                   "windowsize", "568", "568", "windowmove", "0", "0", "windowfocus"]
        deadline = time.monotonic() + PATIENCE
        # The game saves its settings as it starts, by when its window is there to stay.
        while not self.settings.is_file() or self.run_program(*command, check=False).returncode:
            self.assertLess(time.monotonic(), deadline, "the window never showed")
            time.sleep(0.2)

    def test_an_installed_game_is_played_with_mouse_and_escape(self):
        self.settings = self.home / ".config" / "jolly-kitchen" / "settings.json"
        play_button = self.rehearse()
        self.run_program("cmake", "--install", BUILD, "--prefix", self.home / "installed")
        tree = (self.home / "installed").rename(self.home / "moved elsewhere")
        self.start_display()

        self.game = self.start(tree / "bin" / "jolly-kitchen")
        self.addCleanup(self.game.kill)
        self.square_the_window()
        self.wait_for("MainMenu")
        self.wait_for("ChooseBunch", clicking=play_button)
        self.xdotool("key", "Escape")
        self.wait_for("MainMenu")
        self.xdotool("key", "Escape")

        self.assertEqual(self.game.wait(PATIENCE), 0)
        self.assertEqual(json.loads(self.settings.read_text()), {"SoundOn": True})
