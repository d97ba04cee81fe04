#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
"""Writes the small seed corpora of the fuzz targets into fuzz/seeds/<target>/.

The pictures are drawn by ImageMagick (`convert`) from a few colour blocks;
the metafiles and store containers are put together byte by byte here, so
every seed is ours and tiny. Run again after changing a seed; the output is
deterministic.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SEEDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def write(target, name, data):
    folder = os.path.join(SEEDS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# Store: the compressed form is zlib over (plain length, u32 LE) + plain bytes.
def compressed(plain, level):
    return zlib.compress(struct.pack("<I", len(plain)) + plain, level)


def text(s):
    b = s.encode("utf-8")
    return struct.pack("<H", len(b)) + b


def container(items):
    out = b"TDNE" + struct.pack("<HH", 1, len(items))
    for compression, tag, name, file_name, plain in items:
        stored = plain if compression == 0 else compressed(plain, {1: 1, 2: 6, 3: 9}[compression])
        out += struct.pack("<Bi", compression, tag) + text(name) + text(file_name)
        out += struct.pack("<ii", len(plain), len(stored)) + stored
    return out


def store_seeds():
    write("store_container", "empty.store", container([]))
    write("store_container", "plain.store", container([(0, 7, "Tlo", "tlo.bmp", b"BM plain bytes")]))
    write("store_container", "mixed.store", container([
        (1, 0, "Jeden", "a.png", b"abc" * 20),
        (2, -1, "Zażółć", "gęślą.bmp", bytes(range(64))),
        (3, 5, "Trzy", "", b""),
    ]))
    for level in range(4):
        plain = b"puzzle piece " * 8
        stored = plain if level == 0 else compressed(plain, {1: 1, 2: 6, 3: 9}[level])
        write("stored_item", "level%d.bin" % level, bytes([level]) + stored)
    write("stored_item", "raw-payload.bin", bytes([0x82]) + struct.pack("<I", 3) + b"xyz")


# Metafiles: a solid brush and one filled rectangle.
def emf(width, height):
    records = struct.pack("<6I", 39, 24, 1, 0, 0x0000FF, 0)  # create solid brush
    records += struct.pack("<3I", 37, 12, 1)  # select it
    records += struct.pack("<2I4i", 43, 24, 1, 1, width - 1, height - 1)  # rectangle
    records += struct.pack("<5I", 14, 20, 0, 16, 20)  # end of file
    header = struct.pack("<2I4i4i", 1, 88, 0, 0, width - 1, height - 1,
                         0, 0, width * 2540 // 96, height * 2540 // 96)
    header += struct.pack("<4I2H3I4I", 0x464D4520, 0x10000, 88 + len(records), 5, 2, 0, 0, 0, 0,
                          1920, 1080, 508, 286)
    return header + records


def wmf(width, height):
    def record(function, *params):
        return struct.pack("<IH", 3 + len(params), function) + struct.pack("<%dH" % len(params), *params)
    records = record(0x020B, 0, 0) + record(0x020C, height, width)
    records += record(0x02FC, 0, 0x00FF, 0x0000, 0) + record(0x012D, 0)
    records += record(0x041B, height - 1, width - 1, 1, 1) + record(0x0000)
    meta = struct.pack("<3HIHIH", 1, 9, 0x300, (18 + len(records)) // 2, 1, 7, 0)
    placeable = struct.pack("<I5HHI", 0x9AC6CDD7, 0, 0, 0, width, height, 96, 0)
    checksum = 0
    for i in range(0, 20, 2):
        checksum ^= struct.unpack_from("<H", placeable, i)[0]
    return placeable + struct.pack("<H", checksum) + meta + records


def magick(target, name, *args):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, name)
        subprocess.run(["convert", *args, path], check=True)
        with open(path, "rb") as f:
            write(target, name, f.read())


BLOCKS = ["-size", "6x4", "xc:red", "-fill", "blue", "-draw", "rectangle 3,0 5,3"]
PORTRAIT = ["-size", "3x5", "xc:green", "-fill", "yellow", "-draw", "point 1,1"]
ALPHA = ["-size", "4x4", "xc:none", "-fill", "#ff000080", "-draw", "rectangle 0,0 1,3"]


def picture_seeds():
    magick("picture_bmp", "blocks24.bmp", *BLOCKS, "-type", "TrueColor", "-define", "bmp:format=bmp3")
    magick("picture_bmp", "palette.bmp", *PORTRAIT, "-type", "Palette", "-define", "bmp:format=bmp3")
    magick("picture_bmp", "alpha.bmp", *ALPHA, "-define", "bmp:format=bmp4")
    magick("picture_png", "blocks.png", *BLOCKS)
    magick("picture_png", "alpha.png", *ALPHA)
    magick("picture_png", "interlaced.png", *PORTRAIT, "-interlace", "PNG")
    magick("picture_gif", "blocks.gif", *BLOCKS)
    magick("picture_gif", "alpha.gif", *ALPHA)
    magick("picture_ico", "two-sizes.ico", *BLOCKS, "(", "-clone", "0", "-resize", "8x8!", ")",
           "(", "-clone", "0", "-resize", "4x4!", ")", "-delete", "0")
    magick("picture_ico", "alpha.ico", *ALPHA)
    magick("picture_jpg", "blocks.jpg", *BLOCKS, "-quality", "80")
    magick("picture_jpg", "progressive.jpg", *PORTRAIT, "-interlace", "JPEG")
    magick("picture_jpg", "grey.jpg", *BLOCKS, "-colorspace", "Gray")
    magick("picture_jpg", "cmyk.jpg", *BLOCKS, "-colorspace", "CMYK")
    write("picture_emf", "rectangle.emf", emf(6, 4))
    write("picture_emf", "portrait.emf", emf(3, 5))
    write("picture_wmf", "rectangle.wmf", wmf(6, 4))
    write("picture_wmf", "portrait.wmf", wmf(3, 5))


if __name__ == "__main__":
    store_seeds()
    picture_seeds()
    sys.exit(0)
