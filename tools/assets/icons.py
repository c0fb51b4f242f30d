#!/usr/bin/env python3
"""Draws the program's icon for the desktop's icon theme, from the cells of a sheet that have a data-icon.

Such a cell lists the sizes in pixels that it is drawn at, and "scalable" for the SVG, so that the small sizes can have
a bolder drawing of their own."""

import argparse
import shutil
import sys
from pathlib import Path
from xml.etree import ElementTree

import pictures
from recipe import AssetError, run


def drawings(sheet):
    """The document of each size."""
    found = {}
    for cell in sheet.root.iter(pictures.SVG + "svg"):
        for size in cell.get("data-icon", "").split():
            if cell.get("width") != cell.get("height"):
                raise AssetError(f"{sheet.path}: the icon of size {size} is not square")
            if size != "scalable" and not size.isdigit():
                raise AssetError(f"{sheet.path}: '{size}' is neither a size in pixels nor scalable")
            if found.setdefault(size, cell) is not cell:
                raise AssetError(f"{sheet.path}: two icons are drawn at size {size}")
    return {size: sheet.document(cell) for size, cell in found.items()}


def scalable(document):
    """Icon themes draw an SVG at any size, which takes a viewBox."""
    page = ElementTree.fromstring(document)
    page.set("viewBox", f"0 0 {page.get('width')} {page.get('height')}")
    return ElementTree.tostring(page, encoding="unicode")


def build(sheet_path, output, name):
    sizes = drawings(pictures.Sheet(sheet_path))
    if not sizes:
        raise AssetError(f"{sheet_path} has no cell with a data-icon")
    theme = output / "hicolor"
    shutil.rmtree(theme, ignore_errors=True)  # a size no longer drawn must not be installed
    for size, document in sizes.items():
        folder = theme / (size if size == "scalable" else f"{size}x{size}") / "apps"
        folder.mkdir(parents=True)
        if size == "scalable":
            (folder / f"{name}.svg").write_text(scalable(document))
        else:
            png = run("rsvg-convert", "--width", size, "--height", size, stdin=document.encode())
            (folder / f"{name}.png").write_bytes(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path, help="the sheet that draws the icon")
    parser.add_argument("output", type=Path, help="the folder to make hicolor/ in")
    parser.add_argument("name", help="the icon's name, as the desktop entry gives it")
    arguments = parser.parse_args()
    try:
        build(arguments.sheet, arguments.output, arguments.name)
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
