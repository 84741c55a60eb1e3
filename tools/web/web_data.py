#!/usr/bin/python3
"""Lays out the packaged data for the web page: the desktop's cooked data folder, with its fonts
cut down to the characters the game's texts use. The whole fonts (the CJK text font and the
colour emoji) would be most of the page's transfer while the texts use a few hundred of their
glyphs; a page that downloads them all keeps a phone waiting for nothing.

    tools/web/web_data.py DATA_FOLDER OUT_FOLDER
"""

import logging
import os
import shutil
import sys

from fontTools import subset

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The fonts, each with its face in a collection.
FONTS = {os.path.join("Fonts", "wqy-microhei.ttc"): 0, os.path.join("Fonts", "NotoColorEmoji.ttf"): 0}
# Where the texts the game shows come from: the data's languages and layouts, and the code that
# puts texts together.
DATA_TEXTS = ("Language", "Layouts")
SOURCE_TEXTS = ("Games", "SSTools", "Platform")


def characters_in(folder, suffixes):
    found = set()
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(suffixes):
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as text:
                    found.update(text.read())
    return found


def text_characters(data):
    """Every printable ASCII character (numbers, ids, versions) and every character a text or
    the code has."""
    found = {chr(c) for c in range(0x20, 0x7F)}
    for folder in DATA_TEXTS:
        found |= characters_in(os.path.join(data, folder), (".json", ".txt"))
    for folder in SOURCE_TEXTS:
        found |= characters_in(os.path.join(SOURCE_ROOT, folder), (".cpp", ".h"))
    return sorted(ord(c) for c in found if ord(c) >= 0x20)


def cut_font(source, target, face, characters):
    options = subset.Options()
    options.font_number = face
    options.notdef_outline = True
    font = subset.load_font(source, options)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=characters)
    cutter.subset(font)
    subset.save_font(font, target, options)


def main():
    # The cutter names every table it drops for want of a way to cut it; none matters here.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    data, out = sys.argv[1], sys.argv[2]
    if os.path.isdir(out):
        shutil.rmtree(out)
    shutil.copytree(data, out, ignore=lambda folder, names: [
        n for n in names if os.path.relpath(os.path.join(folder, n), data) in FONTS])
    characters = text_characters(data)
    for font, face in FONTS.items():
        if os.path.exists(os.path.join(data, font)):
            cut_font(os.path.join(data, font), os.path.join(out, font), face, characters)


if __name__ == "__main__":
    main()
