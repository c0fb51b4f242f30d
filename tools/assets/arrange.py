#!/usr/bin/env python3
"""Lays out the cells of a sheet in rows, so that nobody has to place them by hand."""

import argparse
import re
from pathlib import Path

from recipe import run

PAGE_WIDTH = 1200
GAP = 16
PREVIEW_BACKGROUND = "#efc48d"


def attribute(tag, name):
    return float(re.search(rf'\s{name}="([^"]+)"', tag).group(1))


def with_attributes(tag, **values):
    tag = re.sub(rf'\s(?:{"|".join(values)})="[^"]*"', "", tag)
    return tag[:-1].rstrip("/ ") + "".join(f' {k}="{v:g}"' for k, v in values.items()) + re.search("/?>$", tag).group()


def arranged(text):
    x, y, bottom = GAP, GAP, GAP

    def place(match):
        nonlocal x, y, bottom
        tag = match.group()
        width, height = attribute(tag, "width"), attribute(tag, "height")
        if x > GAP and x + width > PAGE_WIDTH:
            x, y = GAP, bottom
        tag = with_attributes(tag, x=x, y=y)
        x, bottom = x + width + GAP, max(bottom, y + height + GAP)
        return tag

    text = re.sub(r"<svg\s[^>]*data-(?:file|icon)=[^>]*>", place, text)
    return re.sub(r"<svg\s[^>]*>", lambda m: with_attributes(m.group(), width=PAGE_WIDTH, height=bottom), text, count=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("preview", type=Path, nargs="?", help="also draw the whole sheet into this PNG")
    arguments = parser.parse_args()
    arguments.sheet.write_text(arranged(arguments.sheet.read_text()))
    if arguments.preview:
        arguments.preview.write_bytes(run("rsvg-convert", "--background-color", PREVIEW_BACKGROUND, arguments.sheet))


if __name__ == "__main__":
    main()
