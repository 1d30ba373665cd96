#!/usr/bin/env python3
"""Writes the story map's placeholder pictures and prints the catalogue block for them: each
zone's background (a path winding up across a landscape) and button, each story stage's node
picture (a landscape with a landmark; an "_off" look greyed), and the monsters' icons (a face each).

Run from this folder: python3 make_placeholders.py > entries.json
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from drawing import INK_DARK, INK_LIGHT, Canvas, mix, shade  # noqa: E402

BUNDLE = "stage_map"
# zone: (name on its button, ground, sky)
ZONES = {
    "zone_main_001": ("HARBOUR", (110, 160, 80), (150, 200, 235)),
    "zone_main_002": ("HIGHLANDS", (150, 140, 90), (190, 170, 210)),
    "zone_universalmaterial": ("MATERIALS", (90, 120, 150), (60, 60, 100)),
}
# stage number: node colour; stages 31-33 also have "_on" and "_off" looks
STAGES = {1: (70, 130, 200), 2: (200, 120, 60), 3: (230, 180, 60), 4: (90, 160, 90), 5: (170, 80, 160),
          6: (200, 70, 70), 7: (80, 160, 170), 25: (220, 140, 170), 30: (150, 150, 70), 31: (90, 110, 210),
          32: (210, 110, 90), 33: (120, 180, 120)}
MONSTERS = {1: (120, 190, 90), 2: (90, 150, 220), 3: (220, 110, 60), 4: (160, 100, 190), 5: (200, 190, 80),
            6: (110, 110, 120), 7: (220, 80, 120), 8: (70, 70, 90)}


def map_background(ground, sky, seed):
    # The page's shape between the home bars, so covering it spills little past them.
    c = Canvas(270, 400)
    c.gradient(sky, shade(sky, 1.3), 0, 90)
    c.polygon([(0, 90), (60, 40), (120, 80), (190, 30), (270, 85), (270, 100), (0, 100)], shade(ground, 0.7))
    c.gradient(shade(ground, 1.2), shade(ground, 0.85), 90, 400)
    rng = random.Random(seed)
    path = [(135 + 80 * math.sin(y / 70.0 + seed), y) for y in range(410, 80, -20)]
    c.line(path, 22, shade(ground, 0.6))
    c.line(path, 16, (225, 205, 160))
    for _ in range(26):
        x, y = rng.randrange(270), rng.randrange(110, 400)
        if abs(x - (135 + 80 * math.sin(y / 70.0 + seed))) < 30:
            continue
        if rng.random() < 0.6:
            c.rect(x - 2, y, 4, 8, (90, 60, 40))
            c.circle(x, y - 4, 9, shade(ground, 0.65))
        else:
            c.ellipse(x, y, 7, 4, shade(ground, 0.75))
    return c


def zone_button(name, ground, sky):
    """A zone's card (2.5:1): a dusky landscape, dark enough for the light name the card writes on it."""
    c = Canvas(250, 100)
    c.gradient(shade(sky, 0.45), shade(sky, 0.3), 0, 60)
    c.circle(200, 24, 10, shade(sky, 0.8))
    c.polygon([(0, 60), (50, 36), (110, 56), (170, 30), (250, 54), (250, 100), (0, 100)], shade(ground, 0.35))
    c.polygon([(0, 80), (80, 66), (160, 78), (250, 68), (250, 100), (0, 100)], shade(ground, 0.25))
    c.frame(0, 0, 250, 100, INK_DARK, 4)
    return c


def stage_node(number, colour, off=False):
    """A stage's picture (2:1, as the node shows it): a small landscape in the stage's colour with
    a landmark, framed; the node's bar names it over the bottom."""
    if off:
        grey = int(sum(colour) / 3)
        colour = mix(colour, (grey, grey, grey), 0.8)
    c = Canvas(256, 128)
    c.gradient(shade(colour, 1.6), shade(colour, 1.2), 0, 80)
    c.polygon([(0, 80), (60, 50), (120, 74), (190, 44), (256, 70), (256, 128), (0, 128)], shade(colour, 0.75))
    landmark = number % 4
    if landmark == 0:  # a lighthouse
        c.polygon([(120, 84), (126, 26), (138, 26), (144, 84)], (240, 235, 225))
        c.rect(124, 20, 16, 8, (255, 220, 120))
    elif landmark == 1:  # a sail on the water
        c.rect(0, 84, 256, 44, shade(colour, 0.55))
        c.polygon([(128, 30), (128, 80), (164, 80)], (245, 240, 230))
        c.rect(106, 80, 64, 8, (110, 70, 40))
    elif landmark == 2:  # a tree
        c.rect(124, 50, 10, 36, (100, 70, 45))
        c.circle(129, 44, 24, shade(colour, 0.5))
    else:  # a tower
        c.rect(112, 30, 34, 56, (150, 145, 140))
        for x in range(110, 150, 10):
            c.rect(x, 22, 6, 8, (150, 145, 140))
    c.circle(210, 24, 12, (255, 245, 200))
    c.frame(0, 0, 256, 128, INK_DARK, 5)
    return c


def monster(colour, seed):
    rng = random.Random(seed)
    c = Canvas(64, 64)
    if seed % 2:
        c.polygon([(14, 22), (20, 2), (28, 18)], INK_DARK)
        c.polygon([(50, 22), (44, 2), (36, 18)], INK_DARK)
    c.ellipse(32, 36, 27, 25, INK_DARK)
    c.ellipse(32, 36, 23, 21, colour)
    eye = 5 + rng.randrange(4)
    for x in (22, 42):
        c.circle(x, 32, eye, INK_LIGHT)
        c.circle(x, 33, eye // 2, INK_DARK)
    if seed % 3 == 0:
        c.rect(20, 46, 24, 4, INK_DARK)
    else:
        c.polygon([(20, 45), (44, 45), (32, 53)], INK_DARK)
    return c


def main():
    pictures = {}
    for i, (zone, (name, ground, sky)) in enumerate(ZONES.items()):
        pictures[zone + "_mapBG"] = map_background(ground, sky, i + 1)
        pictures[zone + "_btnImg"] = zone_button(name, ground, sky)
    for number, colour in STAGES.items():
        stage = f"stage_story_main_{number:03}_StageImg"
        if number in (31, 32, 33):
            pictures[stage + "_on"] = stage_node(number, colour)
            pictures[stage + "_off"] = stage_node(number, colour, off=True)
        else:
            pictures[stage] = stage_node(number, colour)
    for number, colour in MONSTERS.items():
        pictures[f"monster_{number:03}_Icon"] = monster(colour, number)
    entries = []
    for key, picture in pictures.items():
        picture.save(os.path.join(HERE, key + ".png"))
        entries.append({"key": key, "kind": "sprite", "bundle": BUNDLE, "file": f"{BUNDLE}/{key}.png"})
    size = sum(os.path.getsize(os.path.join(HERE, os.path.basename(e["file"]))) for e in entries)
    print(json.dumps({"bundle": {BUNDLE: {"hash": "5e1a9e01", "size": size}}, "entries": entries}))


if __name__ == "__main__":
    main()
