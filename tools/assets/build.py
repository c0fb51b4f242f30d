#!/usr/bin/env python3
"""Builds every asset from its source, in parallel, redoing only what changed."""

import argparse
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import fonts
import pictures
import sounds
from recipe import AssetError, copy_of

COPIED_FOLDERS = ["particles", "skeleton"]
LEDGER = ".digests.json"


def all_recipes(sources):
    if not sources.is_dir():
        raise AssetError(f"{sources} is not a folder")
    found = [recipe for kind in (sounds, pictures, fonts) for recipe in kind.recipes(sources)]
    found += [copy_of(path) for folder in COPIED_FOLDERS for path in sorted((sources / folder).glob("*"))]
    by_name = {}
    for recipe in found:
        if recipe.name in ("", "..") or Path(recipe.name).name != recipe.name:
            raise AssetError(f"{recipe.source}: '{recipe.name}' is not a plain file name")
        if by_name.setdefault(recipe.name, recipe) is not recipe:
            raise AssetError(f"{recipe.name} is defined twice: in {by_name[recipe.name].source} and {recipe.source}")
    return by_name


def read_ledger(output):
    """The digest of each asset as it was last built."""
    try:
        return json.loads((output / LEDGER).read_text())
    except (OSError, ValueError):
        return {}


def attempt(recipe, output):
    """Returns what went wrong, or None."""
    try:
        recipe.make(output / recipe.name)
    except AssetError as error:
        (output / recipe.name).unlink(missing_ok=True)
        return f"{recipe.source}: {recipe.name}: {error}"
    return None


def build(sources, output):
    recipes = all_recipes(sources)
    output.mkdir(parents=True, exist_ok=True)
    built = read_ledger(output)
    for name in built.keys() - recipes.keys():
        (output / name).unlink(missing_ok=True)

    stale = [r for r in recipes.values() if built.get(r.name) != r.digest or not (output / r.name).exists()]
    # Should the build be cut short, none of these may pass for finished, whatever its source says by then.
    (output / LEDGER).write_text(json.dumps(built | {recipe.name: None for recipe in stale}))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        faults = [fault for fault in pool.map(lambda recipe: attempt(recipe, output), stale) if fault]
    (output / LEDGER).write_text(json.dumps({name: recipe.digest for name, recipe in recipes.items()}))
    if faults:
        raise AssetError("\n".join(faults))
    print(f"assets: {len(stale)} built, {len(recipes) - len(stale)} up to date")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the assets/ folder")
    parser.add_argument("output", type=Path, help="the folder that the game loads from")
    arguments = parser.parse_args()
    try:
        build(arguments.sources, arguments.output)
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
