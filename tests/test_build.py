"""The build configured as a player's machine would have it, with none of the test packages."""

import subprocess
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[1]
WITHOUT_TEST_PACKAGES = ["-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_Java=ON"]


class Configuring(unittest.TestCase):
    def configure(self, *options):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        command = ["cmake", "-S", PROJECT, "-B", folder, "-G", "Ninja", *WITHOUT_TEST_PACKAGES, *options]
        return folder, subprocess.run(command, capture_output=True, text=True, timeout=120, check=False)

    def test_the_game_alone_needs_no_test_package(self):
        folder, done = self.configure()
        self.assertEqual(done.returncode, 0, done.stderr)
        targets = subprocess.run(["ninja", "-C", folder, "-t", "targets", "all"], capture_output=True, text=True,
                                 check=True).stdout
        names = {line.split(":")[0] for line in targets.splitlines()}
        self.assertLessEqual({"jolly-kitchen", "assets", "icons", "install"}, names)
        self.assertFalse(names & {"game-tests", "playtest", "bench", "test"})

    def test_asking_for_the_tests_without_their_packages_fails_at_once(self):
        for options, missing in [(["-DJOLLY_TESTS=ON"], "Java"),
                                 (["-DJOLLY_TESTS=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_Java=OFF"], "GTest")]:
            with self.subTest(missing):
                _, done = self.configure(*options)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(missing, done.stderr)
