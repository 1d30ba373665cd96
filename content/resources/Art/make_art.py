#!/usr/bin/env python3
"""Writes the built-in placeholder art of the screens (resources "Art/<name>"): the title and studio
logos, currency and reward icons, map marks and zone name plates, the endings' pictures and the reader's small icons.
The scenes load them by name (game::kit::Art). Run from anywhere: python3 make_art.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from drawing import INK_DARK, INK_LIGHT, Canvas, emblem, shade  # noqa: E402

ICON = 64
ELEMENTS = {"fire": (220, 80, 50), "water": (60, 130, 220), "earth": (120, 160, 60), "light": (240, 210, 90),
            "dark": (120, 70, 170), "universal": (180, 180, 200)}


def save(c, name):
    c.save(os.path.join(HERE, name + ".png"))


def title_logo():
    c = Canvas(480, 240)
    emblem(c, 240, 78, 70)
    c.rounded(40, 158, 400, 70, 16, INK_DARK)
    c.rounded(46, 164, 388, 58, 12, (120, 50, 90))
    c.centred_text(193, "TAVREK", 7, (255, 226, 150), shadow=INK_DARK)
    save(c, "title_logo")


def company_logo():
    c = Canvas(320, 120)
    c.rounded(0, 0, 320, 120, 18, INK_DARK)
    c.rounded(6, 6, 308, 108, 14, (58, 40, 78))
    emblem(c, 60, 60, 40)
    c.text(112, 34, "TAVREK", 4, (255, 226, 150))
    c.text(112, 74, "STUDIO", 3, INK_LIGHT)
    save(c, "company_logo")


def zone_names():
    """The name plates of the story map's zones."""
    for zone, name in (("zone_main_001", "HARBOUR"), ("zone_main_002", "HIGHLANDS")):
        c = Canvas(240, 48)
        c.rounded(0, 0, 240, 48, 10, INK_DARK)
        c.rounded(4, 4, 232, 40, 8, (240, 196, 90))
        c.centred_text(24, name, 3, INK_DARK)
        save(c, zone + "_name")


def diamond(c, colour=(90, 200, 240)):
    c.polygon([(32, 6), (58, 26), (32, 60), (6, 26)], INK_DARK)
    c.polygon([(32, 11), (52, 26), (32, 53), (12, 26)], colour)
    c.polygon([(32, 11), (52, 26), (12, 26)], shade(colour, 1.5))
    c.polygon([(22, 26), (32, 11), (42, 26), (32, 53)], shade(colour, 1.2))


def energy(c):
    bolt = [(38, 4), (12, 36), (30, 36), (22, 60), (52, 26), (34, 26), (44, 4)]
    c.polygon([(x + (2 if x > 32 else -2), y) for x, y in bolt], INK_DARK)
    c.polygon(bolt, (255, 205, 60))


def coin(c):
    c.circle(32, 32, 28, INK_DARK)
    c.circle(32, 32, 24, (235, 180, 50))
    c.circle(32, 32, 17, (250, 215, 100))
    c.rect(28, 20, 8, 24, (200, 140, 30))


def shards(c):
    for (x, y, h), col in zip([(14, 10, 44), (32, 4, 54), (48, 16, 38)], [(200, 120, 240), (170, 90, 220), (220, 150, 250)]):
        c.polygon([(x, y - 2), (x + 10, y + h * 0.3), (x, y + h + 2), (x - 10, y + h * 0.3)], INK_DARK)
        c.polygon([(x, y + 2), (x + 7, y + h * 0.3), (x, y + h - 2), (x - 7, y + h * 0.3)], col)


def moonstone(c):
    c.circle(32, 32, 27, INK_DARK)
    c.circle(32, 32, 23, (200, 220, 245))
    c.circle(42, 26, 18, (60, 80, 140))


def book(c, colour, label):
    c.rounded(8, 6, 48, 54, 6, INK_DARK)
    c.rounded(12, 10, 40, 46, 4, colour)
    c.rect(12, 48, 40, 6, (245, 240, 225))
    c.centred_text(30, label, 3, INK_LIGHT, shadow=INK_DARK)


def crystal(c, colour):
    c.polygon([(32, 2), (54, 22), (46, 60), (18, 60), (10, 22)], INK_DARK)
    c.polygon([(32, 7), (49, 23), (43, 55), (21, 55), (15, 23)], colour)
    c.polygon([(32, 7), (49, 23), (32, 30), (15, 23)], shade(colour, 1.4))


def potion(c):
    c.rect(26, 4, 12, 14, INK_DARK)
    c.circle(32, 40, 22, INK_DARK)
    c.rect(28, 6, 8, 12, (230, 230, 240))
    c.circle(32, 40, 18, (240, 240, 250))
    c.rect(14, 40, 36, 18, (255, 205, 60))
    c.circle(32, 40, 18, (255, 205, 60, 120))
    energy_small = [(35, 28), (25, 42), (31, 42), (28, 54), (40, 38), (34, 38), (38, 28)]
    c.polygon(energy_small, INK_DARK)


def star(c, on):
    c.star(32, 34, 30, INK_DARK)
    c.star(32, 34, 24, (255, 205, 60) if on else (120, 115, 130))


def chest(c, opened):
    c.rounded(6, 24, 52, 34, 4, INK_DARK)
    c.rect(10, 30, 44, 24, (170, 100, 50))
    if opened:
        c.polygon([(8, 26), (14, 6), (50, 6), (56, 26)], INK_DARK)
        c.polygon([(12, 24), (17, 10), (47, 10), (52, 24)], (120, 70, 40))
        c.rect(14, 24, 36, 8, (255, 220, 90))
    else:
        c.rounded(6, 12, 52, 18, 6, INK_DARK)
        c.rect(10, 16, 44, 12, (200, 125, 60))
    c.rect(28, 30, 8, 10, (255, 205, 60))


def heart(c, filled):
    def shape(s, colour):
        c.circle(22, 24, 14 * s, colour)
        c.circle(42, 24, 14 * s, colour)
        c.polygon([(32 - 27 * s, 28), (32 + 27 * s, 28), (32, 28 + 30 * s)], colour)
    shape(1.1, INK_DARK)
    shape(0.9, (230, 80, 120) if filled else (150, 140, 150))
    if not filled:
        shape(0.5, (90, 80, 95))


def check(c):
    c.circle(32, 32, 28, INK_DARK)
    c.circle(32, 32, 24, (80, 180, 100))
    c.line([(20, 33), (29, 42), (45, 23)], 7, INK_LIGHT)


def lock(c):
    c.rounded(14, 28, 36, 30, 4, INK_DARK)
    c.rect(18, 32, 28, 22, (160, 155, 170))
    c.line([(22, 28), (22, 18), (32, 10), (42, 18), (42, 28)], 6, INK_DARK)
    c.rect(30, 38, 4, 10, INK_DARK)


def icons():
    draw = {
        "icon_diamond": diamond, "currency_diamonds": diamond, "icon_energy": energy, "currency_energy": energy,
        "icon_coin": coin, "currency_coins": coin, "currency_shards": shards, "currency_moonstones": moonstone,
        "item_exps": lambda c: book(c, (80, 150, 90), "S"), "item_expm": lambda c: book(c, (70, 110, 190), "M"),
        "item_expl": lambda c: book(c, (170, 80, 160), "L"), "item_energypotion": potion,
        "StarOn": lambda c: star(c, True), "StarOff": lambda c: star(c, False),
        "StoryMapRewardNotClaimed": lambda c: chest(c, False), "StoryMapRewardClaimed": lambda c: chest(c, True),
        "StoryMapAffectionNotClaimed": lambda c: heart(c, True), "StoryMapAffectionClaimed": lambda c: heart(c, False),
        "milestone_reached": check, "milestone_locked": lock,
    }
    for element, colour in ELEMENTS.items():
        draw[f"item_{element}material"] = lambda c, colour=colour: crystal(c, colour)
    for name, fn in draw.items():
        c = Canvas(ICON, ICON)
        fn(c)
        save(c, name)


# The endings: a small scene per ending, its name on a dark band.
ENDINGS = {
    "normal": ("COMMON", (90, 130, 190)), "jun": ("JUN", (220, 150, 70)), "aizen": ("AIZEN", (170, 60, 60)),
    "ronin": ("RONIN", (80, 70, 110)), "all": ("EVERYONE", (230, 120, 160)), "alone": ("ALONE", (90, 110, 120)),
}


def endings():
    for key, (name, colour) in ENDINGS.items():
        c = Canvas(192, 120)
        c.gradient(shade(colour, 1.5), colour, 0, 84)
        c.circle(150, 26, 14, (255, 240, 200))
        c.rect(0, 60, 192, 24, shade(colour, 0.7))
        c.rect(0, 84, 192, 36, INK_DARK)
        c.centred_text(102, name, 3, INK_LIGHT)
        c.frame(0, 0, 192, 120, INK_DARK, 3)
        save(c, "ending_" + key)
    c = Canvas(192, 120, (70, 66, 80, 255))
    lock_c = Canvas(ICON, ICON)
    lock(lock_c)
    c.paste(lock_c, 64, 12)
    c.rect(0, 84, 192, 36, INK_DARK)
    c.centred_text(102, "LOCKED", 3, INK_LIGHT)
    c.frame(0, 0, 192, 120, INK_DARK, 3)
    save(c, "ending_locked")


def reader_icons():
    # Tips: a scroll, a lantern and a key.
    c = Canvas(ICON, ICON)
    c.rounded(10, 10, 44, 44, 6, INK_DARK)
    c.rect(14, 14, 36, 36, (240, 225, 180))
    for y in (22, 30, 38):
        c.rect(20, y, 24, 3, (120, 90, 60))
    save(c, "tip_icon_0")
    c = Canvas(ICON, ICON)
    c.rounded(18, 14, 28, 40, 8, INK_DARK)
    c.rect(22, 18, 20, 32, (255, 200, 80))
    c.rect(26, 6, 12, 8, INK_DARK)
    save(c, "tip_icon_1")
    c = Canvas(ICON, ICON)
    c.circle(22, 22, 14, INK_DARK)
    c.circle(22, 22, 7, (0, 0, 0, 0))
    c.line([(30, 30), (54, 54)], 7, INK_DARK)
    c.rect(44, 46, 10, 5, INK_DARK)
    save(c, "tip_icon_2")
    for name, on in (("auto_on", True), ("auto_off", False)):
        c = Canvas(ICON, ICON)
        c.circle(32, 32, 28, INK_DARK)
        c.circle(32, 32, 24, (80, 180, 100) if on else (120, 115, 130))
        c.polygon([(24, 18), (46, 32), (24, 46)], INK_LIGHT)
        save(c, name)


if __name__ == "__main__":
    title_logo()
    company_logo()
    zone_names()
    icons()
    endings()
    reader_icons()
