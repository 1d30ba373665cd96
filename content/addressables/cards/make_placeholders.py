#!/usr/bin/env python3
"""Writes the cards' placeholder pictures (small PNGs) and prints the catalogue block for them.

Each card of title data "CardInfoData" (first row per id) gets its grid tile ("_1080x1920"), its
team-slot and detail picture ("_480x920"), its info-popup art ("_BG") and its wallpaper ("_CG"):
the element's colour, one light square per rarity star along the top and the card's name in block
letters, so the cards can be told apart at a glance.

Run from this folder: python3 make_placeholders.py > entries.json
"""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLE = "cards"
CARDS = os.path.join(HERE, "..", "..", "title-data", "CardInfoData.json")

ELEMENTS = {
    "Fire": (200, 60, 40), "Water": (40, 100, 200), "Earth": (110, 140, 50),
    "Light": (230, 200, 90), "Dark": (90, 50, 130),
}
# key suffix: (width, height, letter scale)
PICTURES = {"_1080x1920": (90, 160, 2), "_480x920": (48, 92, 1), "_BG": (90, 160, 2), "_CG": (90, 160, 2)}

# 3 x 5 block letters, rows top to bottom.
FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", " ": "000000000000000",
}


def png(pixels, width, height):
    raw = b"".join(b"\x00" + bytes(c for px in pixels[y * width:(y + 1) * width] for c in px) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def picture(name, colour, rarity, width, height, scale):
    pixels = [colour] * (width * height)
    def fill(x0, y0, w, h, rgb):
        for y in range(max(0, y0), min(height, y0 + h)):
            for x in range(max(0, x0), min(width, x0 + w)):
                pixels[y * width + x] = rgb
    star = 3 * scale
    for i in range(rarity):
        fill(2 * scale + i * (star + scale), 2 * scale, star, star, (250, 245, 220))
    # The name, wrapped at spaces, in dark letters on a light band.
    per_line = max(1, (width - 2 * scale) // (4 * scale))
    lines, line = [], ""
    for word in name.upper().split():
        candidate = (line + " " + word).strip()
        if len(candidate) <= per_line or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
    lines.append(line)
    top = height // 2 - len(lines) * 3 * scale
    fill(0, top - scale, width, len(lines) * 6 * scale + scale, (245, 240, 230))
    for row, text in enumerate(lines):
        for col, ch in enumerate(text[:per_line]):
            glyph = FONT.get(ch, FONT[" "])
            for gy in range(5):
                for gx in range(3):
                    if glyph[gy * 3 + gx] == "1":
                        fill(scale + (col * 4 + gx) * scale, top + (row * 6 + gy) * scale, scale, scale, (30, 25, 35))
    return png(pixels, width, height)


def main():
    with open(CARDS, encoding="utf-8") as f:
        rows = json.load(f)
    seen, entries = set(), []
    for row in rows:
        card = row["CardID"]
        if card in seen:
            continue
        seen.add(card)
        colour = ELEMENTS.get(row["ElementType"], (128, 128, 128))
        for suffix, (width, height, scale) in PICTURES.items():
            name = card + suffix
            with open(os.path.join(HERE, name + ".png"), "wb") as out:
                out.write(picture(row["CardName"], colour, int(row["Rarity"]), width, height, scale))
            entries.append({"key": name, "kind": "sprite", "bundle": BUNDLE, "file": BUNDLE + "/" + name + ".png"})
    size = sum(os.path.getsize(os.path.join(HERE, os.path.basename(e["file"]))) for e in entries)
    print(json.dumps({"bundle": {BUNDLE: {"hash": "ca4d5e01", "size": size}}, "entries": entries}))


if __name__ == "__main__":
    main()
