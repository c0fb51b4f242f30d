"""playtest's protocol, tried on the program in the folder $JOLLY_BUILD."""

import json
import os
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

PLAYTEST = Path(os.environ.get("JOLLY_BUILD", Path(__file__).resolve().parents[2] / "build")) / "playtest"


def run(options, commands=()):
    lines = "".join(f"{command}\n" for command in commands)
    return subprocess.run([PLAYTEST, *options], input=lines, capture_output=True, text=True, timeout=120, check=False)


class Playtest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def answers(self, options, commands):
        done = run(options, commands)
        self.assertEqual(done.returncode, 0, done.stderr)
        answers = [json.loads(line) for line in done.stdout.splitlines()]
        self.assertEqual(len(answers), len(commands))
        return answers

    def test_each_answer_comes_before_the_next_command_is_read(self):
        with subprocess.Popen(["timeout", "120", PLAYTEST], stdin=subprocess.PIPE, stdout=subprocess.PIPE) as game:

            def ask(command):
                game.stdin.write(f"{command}\n".encode())
                game.stdin.flush()
                return json.loads(game.stdout.readline())

            self.assertEqual(ask("wait 5"), {"screen": "MainMenu", "step": None, "time": 5, "touch": True})
            state = ask("state")
            self.assertIn("TitleGame.mp3", state["sounds"])
            self.assertIsNotNone(state["music"])
            x, y, width, height = next(s["box"] for s in state["sprites"] if s["picture"] == "Play_BT.png")
            self.assertFalse(ask(f"down {x + width / 2} {y + height / 2}")["touch"])
            ask("move 1 1")
            self.assertEqual(ask("up")["time"], 5.05)
            self.assertEqual(ask("state")["sounds"], ["test10.mp3"])
            self.assertEqual(ask("wait 2")["screen"], "ChooseBunch")
            self.assertEqual(ask("back")["screen"], "MainMenu")

    def test_a_bad_command_changes_nothing(self):
        bad = ["", "dance", "wait", "wait soon", "wait -1", "wait 1e99", "wait nan", "wait 1 2", "down 1", "move a b",
               "up 1", "back now", "state all", "shot", f"shot {self.folder}/no/such/folder.png"]
        options = ["--screen", "PizzaScreen"]
        *errors, state = self.answers(options, ["wait 3", *bad, "state"])[1:]
        for command, answer in zip(bad, errors):
            self.assertEqual(list(answer), ["error"], command)
        self.assertEqual(state, self.answers(options, ["wait 3", "state"])[1])
        self.assertIsInstance(state["step"], int)

    def test_a_bad_option_is_refused_with_why(self):
        for options, why in [
            (["--size", "big"], "--size needs a width and a height from 64 to 8192"),
            (["--size", "32x32"], "--size needs"),
            (["--size"], "usage: "),
            (["--seed", "x"], "--seed needs a whole number from 0 to 4294967295"),
            (["--seed", "-1"], "--seed needs"),
            (["--seed", "4294967296"], "--seed needs"),
            (["--screen", "Pantry"], "there is no screen called Pantry"),
            (["--fast", "1"], "usage: "),
        ]:
            with self.subTest(options):
                done = run(options)
                self.assertEqual((done.returncode, done.stdout), (2, ""))
                self.assertIn(f"playtest: {why}", done.stderr)

    def test_the_seed_decides_the_game(self):
        def burst_of_sparks(seed):
            shot = self.folder / "a shot.png"
            self.answers(["--size", "568x320", "--seed", seed], ["wait 5", "down 378 130", "wait 0.3", f"shot {shot}"])
            return shot.read_bytes()

        first = burst_of_sparks("7")
        self.assertEqual(struct.unpack(">II", first[16:24]), (568, 320))
        self.assertTrue(first == burst_of_sparks("7"))
        self.assertFalse(first == burst_of_sparks("8"))
