#!/usr/bin/python3
"""Lays out the packaged data for the web page: the desktop's cooked data folder, with the
colour emoji font cut down to the emoji the game's texts use. The whole font is most of the
page's transfer, while the texts use a handful of its pictures; a page that downloads it all
would keep a phone waiting for nothing.

    tools/web/web_data.py DATA_FOLDER OUT_FOLDER
"""

import os
import shutil
import sys

from fontTools import subset

EMOJI_FONT = os.path.join("Fonts", "NotoColorEmoji.ttf")
# The folders whose files hold the texts the game shows.
TEXT_FOLDERS = ("Language", "Layouts")


def emoji_in_texts(data):
    """Every character past the alphabets that a text uses; the emoji font answers only for
    those the text font lacks."""
    found = set()
    for folder in TEXT_FOLDERS:
        for root, _, files in os.walk(os.path.join(data, folder)):
            for name in files:
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as text:
                    found.update(c for c in text.read() if ord(c) >= 0x2000)
    return sorted(ord(c) for c in found)


def copy_data(data, out):
    if os.path.isdir(out):
        shutil.rmtree(out)
    shutil.copytree(data, out, ignore=lambda folder, names: [
        n for n in names if os.path.relpath(os.path.join(folder, n), data) == EMOJI_FONT])


def cut_emoji_font(data, out):
    source = os.path.join(data, EMOJI_FONT)
    if not os.path.exists(source):
        return
    options = subset.Options()
    options.notdef_outline = True
    font = subset.load_font(source, options)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=emoji_in_texts(data))
    cutter.subset(font)
    subset.save_font(font, os.path.join(out, EMOJI_FONT), options)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    data, out = sys.argv[1], sys.argv[2]
    copy_data(data, out)
    cut_emoji_font(data, out)


if __name__ == "__main__":
    main()
