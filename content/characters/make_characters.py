#!/usr/bin/env python3
"""Writes the placeholder skeletons of the story cast: the built-in resources of the book
"Offline1" and the addressable copies of the bundle "story_characters". Run from anywhere."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
NUMBERS = [1, 2, 3]

# slot -> attachment name for number n
FACE = {
    "BODY": "BODY{n}", "face_hadow": "face_hadow_{n}", "L_eye": "L_eye_{n}", "R_eye": "R_eye_{n}",
    "L_Lower_eyelid": "L_Lower_eyelid_{n}", "L_upper_eyelid": "L_upper_eyelid_{n}",
    "R_Lower_eyelid": "R_Lower_eyelid_{n}", "R_upper_eyelid": "R_upper_eyelid_{n}",
    "left_eyebrow": "left_eyebrow_{n}", "right_eyebrow": "right_eyebrow_{n}",
    "mouth_dw": "mouth_dw_{n}", "mouth_up": "mouth_up_{n}",
    "closed_eye_lids": "closed_eye_lids{n}", "closed_eye_L": "closed_eye_L{n}", "Blush": "Blush{n}",
    "white_eye": "white_eye{n}",
}
HAIR = {
    "hair": "hair{n}", "hair_back": "hair_back{n}",
    **{s: s + "_{n}" for s in ["hair_first_mid", "hair_second_mid", "L_hair_first_mid", "L_hair_second_mid",
                               "L_hair_first_mid2", "R_hair_mid", "R_hair_mid_A", "hair1A", "hair1B"]},
}
ACCESSORIES = {"Necklace": "necklace_{n}", "Earrings": "earrings_{n}", "Bracelet": "bracelet_{n}",
               "WaistTattoo": "waistTattoo_{n}", "ArmTattoo": "armTattoo_{n}", "LegTattoo": "legTattoo_{n}"}
ANIMATIONS = {"idle": {"duration": 1.5}, "natural": {"duration": 1.5},
              "smile": {"duration": 1.2, "events": [{"name": "blink", "time": 0.6}]}}


def skeleton(outfits, chest_outfits, tones, ears=False, without=(), chest_null=True):
    parts = {**FACE, **HAIR, **ACCESSORIES}
    for slot in without:
        parts.pop(slot, None)
    slots = [{"name": "Outfit", "bone": "root", "attachment": "outfit"},
             {"name": "Chest", "bone": "root", "attachment": "Chest1_1"}]
    slots += [{"name": s, "bone": "root", "attachment": f.format(n=1)} for s, f in parts.items()]
    default = {s: [f.format(n=n) for n in NUMBERS] for s, f in parts.items()}
    default["Chest"] = [f"Chest{o}_{t}" for o in chest_outfits for t in tones] + (["null"] if chest_null else [])
    if ears:
        slots += [{"name": "VornEar", "bone": "root"}, {"name": "VornTail", "bone": "root"}]
        default["VornEar"], default["VornTail"] = ["VornEar"], ["VornTail"]
    skins = {"default": default}
    for o in outfits:
        skins[f"clothes{o}"] = {"Outfit": ["outfit"]}
    return {"bones": [{"name": "root"}], "slots": slots, "skins": skins, "animations": ANIMATIONS}


CAST = {
    "Player": skeleton([1, 2, 3, 4, 5, 60, 61], range(0, 6), range(0, 4)),
    "Jun": skeleton([1, 2], range(0, 3), range(0, 4), ears=True),
    # Without "hair1B" and without the chest's "null": the failure paths.
    "Ronin": skeleton([1, 2, 3], range(0, 4), range(0, 4), without=["hair1B"], chest_null=False),
    "Aizen": skeleton([1, 2], range(0, 3), range(0, 4)),
}
STAND_BY = skeleton([1], [1], [1])


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")


for name, doc in CAST.items():
    write(os.path.join(CONTENT, "resources", "Offline1", name, f"CharacterSpineData_{name}.json"), doc)
    write(os.path.join(CONTENT, "addressables", "story_characters", f"{name}.json"), doc)
write(os.path.join(CONTENT, "resources", "Characters", "StandBy.json"), STAND_BY)
