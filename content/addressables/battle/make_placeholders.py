#!/usr/bin/env python3
"""Writes the battle's placeholder pictures (tiny PNGs: the maps, each monster's field picture
"_Image" and its card picture "_Card") and music (tiny silent WAVs; their lengths are the
catalogue's), and prints the catalogue block for them.

Run from this folder: python3 make_placeholders.py > entries.json
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from drawing import flat_png, wav  # noqa: E402
BUNDLE = "battle"

MAPS = {"map_harbour": (70, 110, 150), "map_forest": (50, 110, 60), "map_caverns": (80, 70, 90)}
MONSTERS = {
    "monster_001": (220, 90, 40), "monster_002": (60, 120, 220), "monster_003": (140, 110, 60),
    "monster_004": (240, 230, 150), "monster_005": (90, 50, 120), "monster_006": (200, 40, 30),
    "monster_007": (50, 20, 70), "monster_008": (250, 250, 210),
}
AUDIO = {"bgm_battle_01": 80.0, "bgm_battle_02": 90.0}


def main():
    sprites = dict(MAPS)
    for monster, rgb in MONSTERS.items():
        sprites[monster + "_Image"] = rgb
        sprites[monster + "_Card"] = tuple(c // 2 for c in rgb)
    entries = []
    for name, rgb in sprites.items():
        with open(os.path.join(HERE, name + ".png"), "wb") as f:
            f.write(flat_png(rgb))
        entries.append({"key": name, "kind": "sprite", "bundle": BUNDLE, "file": BUNDLE + "/" + name + ".png"})
    for name, length in AUDIO.items():
        with open(os.path.join(HERE, name + ".wav"), "wb") as f:
            f.write(wav())
        entries.append({"key": name, "kind": "audio", "bundle": BUNDLE, "file": BUNDLE + "/" + name + ".wav",
                        "length": length})
    size = sum(os.path.getsize(os.path.join(HERE, os.path.basename(e["file"]))) for e in entries)
    print(json.dumps({"bundle": {BUNDLE: {"hash": "ba771e01", "size": size}}, "entries": entries}))


if __name__ == "__main__":
    main()
