"""Cuts the cells of the sheets in assets/art/ into PNG files. docs/art.md describes a sheet."""

import copy
import re
import struct
import zlib
from pathlib import Path
from xml.etree import ElementTree

import fonts
from recipe import AssetError, Recipe, digest, run

PIXELS_PER_POINT = 2
# The game decodes a picture when it first shows. Rows stored as they are, with no filter, decode in half the time of
# the filtered rows that rsvg-convert writes, and flat drawings like ours take no more room that way.
QUICK_TO_DECODE = ("-quiet", "-force", "-f0", "-zc9", "-zm8", "-zs0")
SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"

ElementTree.register_namespace("", SVG.strip("{}"))


class Sheet:
    def __init__(self, path):
        self.path = path
        self.root = parse(path)
        self.cells = [element for element in self.root.iter(SVG + "svg") if "data-file" in element.attrib]
        self.styles = list(self.root.iter(SVG + "style"))
        self.by_id = {}
        for element in self.root.iter():
            name = element.get("id")
            if name and self.by_id.setdefault(name, element) is not element:
                raise AssetError(f"{path}: the id '{name}' is used twice")

    def document(self, cell):
        """The cell alone, with just the shapes it refers to, so that editing one cell redraws no other."""
        width, height = cell.get("width"), cell.get("height")
        if not width or not height:
            raise AssetError(f"{self.path}: {cell.get('data-file')} needs a width and a height")
        inherited = {key: value for key, value in self.root.items() if key.startswith("stroke")}
        page = ElementTree.Element(SVG + "svg", inherited, width=width, height=height)
        page.extend(self.styles)
        ElementTree.SubElement(page, SVG + "defs").extend(self.needed_by(cell))
        page.append(at_origin(cell))
        text = ElementTree.tostring(page, encoding="unicode")
        self.reject_silent_failures(cell, text)
        return text

    def needed_by(self, cell):
        needed, waiting = {}, [cell, *self.styles]
        while waiting:
            for name in references(waiting.pop()):
                if name not in self.by_id:
                    raise AssetError(f"{self.path}: {cell.get('data-file')} refers to '#{name}', which is not defined")
                if name not in needed:
                    needed[name] = self.by_id[name]
                    waiting.append(needed[name])
        return [needed[name] for name in sorted(needed)]

    def reject_silent_failures(self, cell, text):
        """rsvg-convert leaves these out of the picture without a word."""
        for pattern, what in [
            ("<feDropShadow", "<feDropShadow>"),
            (r"\bvar\(", "CSS var()"),
            (r'href="[^#]', "a reference to another file (include the file instead)"),
        ]:
            if re.search(pattern, text):
                raise AssetError(f"{self.path}: {cell.get('data-file')} uses {what}")
        if "<text" in text:
            fonts.font_file()


def parse(path, included_by=()):
    if path.resolve() in included_by:
        raise AssetError(f"{path} includes itself")
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise AssetError(f"{path}: {error}") from None
    for parent in list(root.iter()):
        for index, child in enumerate(parent):
            if child.tag == INCLUDE:
                parent[index] = parse(path.parent / child.get("href"), (*included_by, path.resolve()))
    return root


def references(element):
    for part in element.iter():
        for key, value in [*part.items(), ("", part.text or "")]:
            if key.endswith("href") and value.startswith("#"):
                yield value[1:]
            yield from re.findall(r"""url\(\s*['"]?#([^)'"\s]+)""", value)


def at_origin(cell):
    moved = copy.copy(cell)
    moved.attrib = {key: value for key, value in cell.items() if key not in ("x", "y")}
    moved.tail = None
    return moved


def is_blank(png):
    """Wholly clear rows compress from nothing but zeros, whichever filter byte leads them."""
    (height,) = struct.unpack_from(">I", png, 20)
    packed, offset = b"", 8
    while offset < len(png):
        length, kind = struct.unpack_from(">I4s", png, offset)
        if kind == b"IDAT":
            packed += png[offset + 8 : offset + 8 + length]
        offset += length + 12
    rows = bytearray(zlib.decompress(packed))
    del rows[:: len(rows) // height]
    has_alpha = png[25] == 6
    return has_alpha and rows.count(0) == len(rows)


def recipe_for(sheet, cell):
    document = sheet.document(cell)

    def make(target):
        png = run("rsvg-convert", f"--zoom={PIXELS_PER_POINT}", stdin=document.encode())
        if is_blank(png) and cell.get("data-blank") != "true":
            raise AssetError("the picture is blank")
        target.write_bytes(png)
        run("optipng", *QUICK_TO_DECODE, "--", target)

    return Recipe(cell.get("data-file"), sheet.path, digest(document, Path(__file__)), make)


def recipes(sources):
    sheets = [Sheet(path) for path in sorted((sources / "art").glob("*.svg"))]
    return [recipe_for(sheet, cell) for sheet in sheets for cell in sheet.cells]
