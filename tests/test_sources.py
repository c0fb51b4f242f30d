"""Rules that the sources keep and the compiler cannot see. The built assets are in the folder $JOLLY_ASSETS."""

import os
import re
import unittest
from pathlib import Path, PurePath

PROJECT = Path(__file__).resolve().parents[1]
ASSETS = Path(os.environ.get("JOLLY_ASSETS", PROJECT / "build/assets"))
LAYERS = ["engine", "services", "kit", "shell", "dishes", "app", "desktop"]


def found(pattern):
    """Each match of the pattern's group in src/, with the file that it is in."""
    return [
        (file.relative_to(PROJECT / "src"), match)
        for file in sorted((PROJECT / "src").rglob("*"))
        if file.suffix in (".h", ".cpp")
        for match in re.findall(pattern, file.read_text())
    ]


def objection(file, header):
    """Why the file may not include the header, or None."""
    if re.match(r"SDL|E?GL|engine/platform/", str(header)):
        may = file.is_relative_to("engine/platform") or (file.parts[0] == "desktop" and header.parts[0] != "engine")
        return None if may else "SDL and OpenGL belong to the platform"
    if header.parts[0] not in LAYERS:
        return "a header is named from the top of src/" if (PROJECT / "src" / file.parent / header).exists() else None
    if LAYERS.index(header.parts[0]) > LAYERS.index(file.parts[0]):
        return "that layer stands on this one"
    if file.parts[0] == header.parts[0] == "dishes" and header.parts[1] not in (file.parts[1], "stations"):
        return "dishes share only the stations"
    return None


class Sources(unittest.TestCase):
    def test_each_folder_includes_only_what_it_stands_on(self):
        includes = found(r'#\s*include\s*["<](.+?)[">]')
        self.assertEqual({file.parts[0] for file, _ in includes}, set(LAYERS))
        faults = [f"{file}: {header}: {why}" for file, header in includes if (why := objection(file, PurePath(header)))]
        self.assertEqual(faults, [])

    def test_every_asset_that_is_named_in_full_is_built(self):
        # A literal after a plus sign is only the end of a name.
        names = found(r'(?<!\+ )"([^"/\n]+\.(?:png|mp3|plist|json|atlas|TTF))"')
        self.assertIn("MainSound.mp3", [name for _, name in names])
        absent = [f"{file}: {name}" for file, name in names if not (ASSETS / name).is_file()]
        self.assertEqual(absent, [])
