#!/usr/bin/env python3
"""Writes the story's placeholder backgrounds, props, icons (tiny PNGs) and music and sound effects
(tiny silent WAVs; their lengths are the catalogue's), and prints the catalogue block for them.

Run from this folder: python3 make_placeholders.py > entries.json
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from drawing import INK_DARK, Canvas, mix, shade, wav  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
BUNDLE = "story_media"

# Places drawn as simple scenes (270 x 480, stretched to the screen); props and portraits.
BACKGROUND = (270, 480)
CAST_LOOKS = {  # portrait: hair, skin, outfit (as the figures in content/characters)
    "icon_player": ((74, 50, 34), (241, 201, 165), (91, 108, 143)), "icon_jun": ((216, 216, 224), (217, 162, 122), (200, 120, 60)),
    "icon_ronin": ((26, 26, 26), (241, 201, 165), (70, 60, 90)), "icon_aizen": ((122, 46, 46), (217, 162, 122), (60, 90, 70)),
}
AUDIO = {
    # name: length in seconds
    "bgm_harbour": 96.0, "bgm_night": 84.0, "bgm_market": 72.0, "bgm_tension": 64.0,
    "bgm_festival": 90.0, "bgm_forest": 80.0, "bgm_ending": 120.0,
    "sfx_waves": 6.0, "sfx_door_knock": 1.5,
}


def scene(top, bottom, horizon=0.62):
    c = Canvas(*BACKGROUND)
    c.gradient(top, bottom, 0, int(c.height * horizon))
    return c


def sea(c, y, colour, waves=(200, 220, 240)):
    c.gradient(colour, shade(colour, 0.6), y, c.height)
    rng = random.Random(y)
    for _ in range(18):
        x, yy = rng.randrange(c.width), rng.randrange(y + 6, c.height)
        c.rect(x, yy, 14 + rng.randrange(16), 2, waves + (150,))


def stars(c, count, bottom, seed=1):
    rng = random.Random(seed)
    for _ in range(count):
        c.rect(rng.randrange(c.width), rng.randrange(bottom), 2, 2, (255, 250, 220))


def tree(c, x, base, height, leaves=(50, 110, 60)):
    c.rect(x - 4, base - height * 0.4, 8, height * 0.4, (90, 60, 40))
    c.polygon([(x - height * 0.3, base - height * 0.3), (x, base - height), (x + height * 0.3, base - height * 0.3)], leaves)
    c.polygon([(x - height * 0.25, base - height * 0.55), (x, base - height * 1.15), (x + height * 0.25, base - height * 0.55)],
              shade(leaves, 1.2))


def harbour_dusk():
    c = scene((70, 50, 110), (240, 150, 90))
    c.circle(190, 270, 30, (255, 210, 120))
    sea(c, 298, (60, 70, 120), (250, 180, 120))
    c.rect(0, 330, 120, 14, (80, 50, 40))
    for x in range(6, 120, 24):
        c.rect(x, 344, 6, 60, (60, 40, 30))
    c.polygon([(150, 360), (230, 360), (215, 380), (165, 380)], (110, 60, 40))
    c.rect(188, 300, 3, 60, (60, 40, 30))
    c.polygon([(191, 304), (225, 350), (191, 350)], (240, 230, 210))
    return c


def inn():
    c = Canvas(*BACKGROUND)
    c.gradient((120, 80, 50), (90, 60, 40), 0, 330)
    for x in range(0, 270, 30):
        c.rect(x, 0, 2, 330, (80, 50, 30))
    c.rect(0, 330, 270, 150, (70, 45, 30))
    c.rect(150, 80, 90, 90, (40, 50, 90))
    c.frame(150, 80, 90, 90, (60, 40, 25), 6)
    c.rect(193, 80, 4, 90, (60, 40, 25))
    c.circle(215, 105, 10, (240, 240, 220))
    c.rect(30, 300, 120, 12, (110, 70, 40))
    c.rect(40, 312, 10, 60, (90, 55, 35))
    c.rect(130, 312, 10, 60, (90, 55, 35))
    c.rect(60, 60, 4, 40, INK_DARK)
    c.rounded(50, 100, 24, 30, 6, (255, 200, 90))
    return c


def lighthouse():
    c = scene((15, 20, 50), (50, 60, 110))
    stars(c, 40, 280, 2)
    sea(c, 298, (30, 40, 80))
    c.polygon([(0, 300), (150, 300), (120, 480), (0, 480)], (70, 70, 60))
    c.polygon([(55, 300), (65, 120), (95, 120), (105, 300)], (235, 235, 225))
    for y in (160, 220, 270):
        c.polygon([(58, y), (98, y), (99, y + 18), (57, y + 18)], (200, 60, 50))
    c.rect(58, 96, 44, 24, (255, 230, 140))
    c.polygon([(54, 96), (80, 76), (106, 96)], (200, 60, 50))
    c.polygon([(100, 100), (270, 50), (270, 150)], (255, 240, 160, 90))
    return c


def market():
    c = scene((140, 200, 240), (220, 235, 245), 0.55)
    c.rect(0, 264, 270, 216, (200, 170, 120))
    for i, colour in enumerate([(200, 70, 60), (60, 120, 190), (230, 170, 50)]):
        x = 10 + i * 88
        c.rect(x + 4, 230, 70, 90, (150, 100, 60))
        for s in range(5):
            c.rect(x + s * 16, 210, 16, 26, colour if s % 2 == 0 else (245, 240, 230))
        for f in range(4):
            c.circle(x + 14 + f * 15, 300, 6, [(230, 60, 50), (250, 180, 40), (110, 170, 60), (180, 80, 160)][f])
    c.circle(40, 60, 22, (255, 240, 170))
    return c


def watchtower():
    c = scene((110, 115, 135), (170, 170, 180))
    c.rect(0, 300, 270, 180, (80, 90, 70))
    c.rect(90, 90, 90, 220, (130, 125, 120))
    for y in range(100, 300, 24):
        c.rect(90, y, 90, 2, (100, 95, 90))
    c.rect(80, 70, 110, 24, (110, 105, 100))
    for x in range(80, 190, 22):
        c.rect(x, 56, 12, 14, (110, 105, 100))
    c.rect(124, 240, 22, 70, (60, 45, 35))
    c.rect(128, 130, 14, 20, (250, 210, 120))
    return c


def festival():
    c = scene((30, 20, 60), (90, 40, 90))
    stars(c, 30, 200, 3)
    c.rect(0, 300, 270, 180, (60, 40, 50))
    for row, y in enumerate((80, 150)):
        points = [(x, y + 20 * math.sin(x / 270 * math.pi)) for x in range(0, 271, 30)]
        c.line(points, 2, (40, 30, 30))
        for i, (x, yy) in enumerate(points[1:-1]):
            colour = [(240, 80, 90), (250, 200, 70), (120, 200, 240), (200, 110, 240)][(i + row) % 4]
            c.rounded(x - 8, yy + 2, 16, 20, 5, colour)
    for x in (40, 135, 230):
        c.polygon([(x - 30, 300), (x, 250), (x + 30, 300)], (150, 50, 60))
    return c


def forest_road():
    c = scene((150, 200, 220), (200, 225, 210), 0.5)
    c.rect(0, 240, 270, 240, (70, 130, 60))
    c.polygon([(120, 240), (150, 240), (240, 480), (30, 480)], (170, 140, 100))
    for x, h in ((20, 120), (70, 90), (210, 130), (255, 100), (180, 80)):
        tree(c, x, 260 + h * 0.5, h)
    return c


def grove():
    c = scene((90, 140, 90), (140, 180, 120), 0.5)
    c.rect(0, 240, 270, 240, (50, 100, 50))
    for x, h in ((15, 150), (60, 110), (230, 160), (190, 120)):
        tree(c, x, 280 + h * 0.3, h, (40, 90, 50))
    c.rect(125, 200, 22, 150, (100, 70, 45))
    c.ellipse(136, 180, 80, 60, (70, 130, 60))
    for fx, fy in ((110, 170), (150, 190), (170, 160), (120, 200)):
        c.circle(fx, fy, 5, (130, 70, 120))
    return c


def throne_hall():
    c = Canvas(*BACKGROUND, (60, 30, 35, 255))
    c.gradient((90, 40, 45), (50, 25, 30), 0, 320)
    c.rect(0, 320, 270, 160, (120, 100, 90))
    c.polygon([(110, 320), (160, 320), (230, 480), (40, 480)], (170, 30, 40))
    for x in (20, 70, 190, 240):
        c.rect(x - 10, 60, 20, 260, (190, 170, 150))
        c.rect(x - 14, 50, 28, 12, (160, 140, 120))
    c.rect(115, 220, 40, 100, (220, 180, 60))
    c.rect(122, 240, 26, 60, (150, 30, 40))
    return c


def cliff():
    c = scene((150, 190, 230), (210, 225, 240), 0.5)
    sea(c, 240, (60, 110, 170))
    c.polygon([(0, 200), (150, 210), (190, 480), (0, 480)], (120, 120, 100))
    c.polygon([(0, 200), (150, 210), (140, 230), (0, 225)], (90, 140, 70))
    return c


def gate():
    c = scene((170, 160, 150), (210, 200, 190), 0.6)
    c.rect(0, 288, 270, 192, (130, 120, 110))
    c.rect(30, 100, 210, 210, (110, 100, 90))
    c.rect(85, 170, 100, 140, (40, 30, 30))
    c.ellipse(135, 170, 50, 40, (40, 30, 30))
    for x in range(30, 240, 30):
        c.rect(x, 84, 18, 16, (110, 100, 90))
    c.rect(180, 120, 40, 30, (160, 40, 40))
    return c


def letter_room():
    c = Canvas(*BACKGROUND, (160, 130, 100, 255))
    c.gradient((180, 150, 115), (140, 110, 85), 0, 300)
    c.rect(0, 300, 270, 180, (100, 70, 50))
    c.rect(20, 280, 230, 20, (120, 80, 50))
    c.polygon([(80, 290), (170, 282), (178, 298), (84, 304)], (240, 230, 200))
    c.rect(200, 240, 10, 44, (245, 240, 225))
    c.ellipse(205, 232, 5, 9, (255, 200, 80))
    c.rect(40, 80, 80, 110, (100, 140, 180))
    c.frame(40, 80, 80, 110, (90, 60, 40), 6)
    return c


def dawn_shore():
    c = scene((250, 200, 170), (255, 230, 190), 0.55)
    c.circle(135, 268, 40, (255, 245, 200))
    sea(c, 264, (110, 150, 190), (255, 230, 200))
    c.polygon([(0, 380), (270, 340), (270, 480), (0, 480)], (235, 210, 160))
    return c


def old_letter():
    c = Canvas(96, 72)
    c.rect(0, 0, 96, 72, INK_DARK)
    c.rect(3, 3, 90, 66, (235, 225, 190))
    c.polygon([(3, 3), (48, 40), (93, 3)], (215, 200, 160))
    c.circle(48, 40, 8, (170, 40, 40))
    return c


def portrait(hair, skin, outfit):
    def draw():
        c = Canvas(64, 64, (235, 230, 220, 255))
        c.ellipse(32, 66, 26, 20, outfit)
        c.ellipse(32, 30, 18, 20, hair)
        c.ellipse(32, 34, 14, 16, skin)
        c.rect(18, 14, 28, 10, hair)
        c.rect(25, 32, 4, 4, INK_DARK)
        c.rect(36, 32, 4, 4, INK_DARK)
        c.rect(28, 42, 9, 2, (158, 59, 59))
        c.frame(0, 0, 64, 64, INK_DARK, 3)
        return c
    return draw


SPRITES = {
    "bg_harbour_dusk": harbour_dusk, "bg_inn": inn, "bg_lighthouse": lighthouse, "bg_market": market,
    "bg_watchtower": watchtower, "bg_festival": festival, "bg_forest_road": forest_road, "bg_grove": grove,
    "bg_throne_hall": throne_hall, "bg_cliff": cliff, "bg_gate": gate, "bg_letter_room": letter_room,
    "bg_dawn_shore": dawn_shore, "req_old_letter": old_letter,
    **{name: portrait(*look) for name, look in CAST_LOOKS.items()},
}

def main():
    entries = []
    for name, draw in SPRITES.items():
        draw().save(os.path.join(HERE, name + ".png"))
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
