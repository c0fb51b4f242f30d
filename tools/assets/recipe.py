"""What every kind of asset has in common: a name, the inputs it depends on and a way to make it."""

import hashlib
import shutil
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class AssetError(Exception):
    """A fault in a source, worded for the person who edits it."""


@dataclass(frozen=True)
class Recipe:
    name: str  # the file name that the game loads
    source: Path  # where to look when it goes wrong
    digest: str  # changes whenever the result would
    make: Callable[[Path], None]  # writes the asset to the given path


def digest(*inputs):
    """A fingerprint of texts, bytes and the contents of files."""
    total = hashlib.sha256()
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item
        total.update(hashlib.sha256(data.encode() if isinstance(data, str) else data).digest())
    return total.hexdigest()


def run(*command, stdin=b""):
    """Runs a tool and returns its output. No shell is involved, so any file name is safe."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed (see packages.txt)") from None
    if done.returncode != 0:
        raise AssetError(f"{command[0]} failed: {(done.stderr or done.stdout).decode(errors='replace').strip()}")
    return done.stdout


def copy_of(source, name=None):
    return Recipe(name or source.name, source, digest(source), lambda target: shutil.copyfile(source, target))
