"""The one typeface, for labels in the game and for lettering in pictures."""

from functools import cache
from pathlib import Path

from recipe import AssetError, copy_of, run

FAMILY = "Quicksand"
NAME_IN_GAME = "ARLRDBD_0.TTF"


@cache
def font_file():
    # fc-match would offer a substitute for a missing font; fc-list offers nothing.
    found = run("fc-list", "--format=%{file}\n", f"{FAMILY}:style=Bold").decode().splitlines()
    if not found:
        raise AssetError(f"the font {FAMILY} Bold is not installed (see packages.txt)")
    return Path(min(found))


def recipes(_sources):
    return [copy_of(font_file(), NAME_IN_GAME)]
