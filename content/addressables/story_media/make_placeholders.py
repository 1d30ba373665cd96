#!/usr/bin/env python3
"""Writes the story's placeholder backgrounds, props, icons (tiny PNGs) and music and sound effects
(tiny silent WAVs; their lengths are the catalogue's), and prints the catalogue block for them.

Run from this folder: python3 make_placeholders.py > entries.json
"""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLE = "story_media"

SPRITES = {
    # name: (r, g, b)
    "bg_harbour_dusk": (200, 120, 80), "bg_inn": (150, 100, 60), "bg_lighthouse": (220, 220, 200),
    "bg_market": (210, 170, 90), "bg_watchtower": (110, 110, 130), "bg_festival": (230, 80, 120),
    "bg_forest_road": (60, 120, 60), "bg_grove": (40, 100, 50), "bg_throne_hall": (150, 40, 40),
    "bg_cliff": (120, 120, 100), "bg_gate": (90, 80, 70), "bg_letter_room": (180, 150, 120),
    "bg_dawn_shore": (240, 200, 160),
    "req_old_letter": (235, 225, 190),
    "icon_ronin": (70, 60, 90), "icon_player": (90, 140, 200), "icon_jun": (200, 120, 60),
    "icon_aizen": (60, 90, 70),
}
AUDIO = {
    # name: length in seconds
    "bgm_harbour": 96.0, "bgm_night": 84.0, "bgm_market": 72.0, "bgm_tension": 64.0,
    "bgm_festival": 90.0, "bgm_forest": 80.0, "bgm_ending": 120.0,
    "sfx_waves": 6.0, "sfx_door_knock": 1.5,
}


def png(rgb, size=4):
    raw = b"".join(b"\x00" + bytes(rgb) * size for _ in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def wav(samples=8, rate=8000):
    data = b"\x80" * samples  # 8-bit mono silence
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    entries = []
    for name, rgb in SPRITES.items():
        with open(os.path.join(HERE, name + ".png"), "wb") as f:
            f.write(png(rgb))
        entries.append({"key": name, "kind": "sprite", "bundle": BUNDLE, "file": BUNDLE + "/" + name + ".png"})
    for name, length in AUDIO.items():
        with open(os.path.join(HERE, name + ".wav"), "wb") as f:
            f.write(wav())
        entries.append({"key": name, "kind": "audio", "bundle": BUNDLE, "file": BUNDLE + "/" + name + ".wav",
                        "length": length})
    size = sum(os.path.getsize(os.path.join(HERE, os.path.basename(e["file"]))) for e in entries)
    print(json.dumps({"bundle": {BUNDLE: {"hash": "5703a1ed", "size": size}}, "entries": entries}))


if __name__ == "__main__":
    main()
