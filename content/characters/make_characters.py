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


# What the window draws of a figure: regions in the skeleton's units from its origin (the stage
# anchor), [x, y, width, height], with a colour; the other attachments are names only. Each of the
# cast has its own hair shape and colour, outfit colours and brows (its expression at rest), so the
# figures are told apart on stage.
OUTFIT_REGION = [-0.9, -2.5, 1.8, 3.0]
SKIN_COLOURS = ["#F1C9A5", "#D9A27A", "#A86B45"]
REGIONS = {"BODY": [-0.55, 0.4, 1.1, 1.4], "hair": [-0.65, 1.5, 1.3, 0.5], "L_eye": [-0.35, 1.05, 0.2, 0.14],
           "R_eye": [0.15, 1.05, 0.2, 0.14], "mouth_up": [-0.18, 0.7, 0.36, 0.07],
           "left_eyebrow": [-0.38, 1.25, 0.26, 0.05], "right_eyebrow": [0.12, 1.25, 0.26, 0.05]}
EYE_COLOUR, MOUTH_COLOUR = "#2A2A35", "#9E3B3B"
HAIR_SLOTS = {"hair", "hair_back", "hair_first_mid", "hair_second_mid", "L_hair_first_mid", "R_hair_mid",
              "VornEar", "left_eyebrow", "right_eyebrow"}


def drawn(slot, name, n, hair, regions):
    region = regions.get(slot)
    if not region:
        return name
    colour = {"BODY": SKIN_COLOURS[(n - 1) % len(SKIN_COLOURS)], "mouth_up": MOUTH_COLOUR}.get(slot, EYE_COLOUR)
    if slot in HAIR_SLOTS:
        colour = hair[(n - 1) % len(hair)]
    return {"name": name, "region": region, "color": colour}


def skeleton(outfits, chest_outfits, tones, ears=False, without=(), chest_null=True, hair=("#3B2A20",),
             looks=None, outfit_colours=("#5B6C8F", "#8F5B5B", "#5B8F6A", "#8F7F5B", "#6F5B8F", "#3F4F5F", "#9F6F3F")):
    regions = {**REGIONS, **(looks or {})}
    parts = {**FACE, **HAIR, **ACCESSORIES}
    for slot in without:
        parts.pop(slot, None)
    # The back hair is drawn first, behind the outfit and the face.
    slots = [{"name": "hair_back", "bone": "root", "attachment": "hair_back1"}] if "hair_back" in parts else []
    slots += [{"name": "Outfit", "bone": "root", "attachment": "outfit"},
              {"name": "Chest", "bone": "root", "attachment": "Chest1_1"}]
    slots += [{"name": s, "bone": "root", "attachment": f.format(n=1)} for s, f in parts.items() if s != "hair_back"]
    default = {s: [drawn(s, f.format(n=n), n, hair, regions) for n in NUMBERS] for s, f in parts.items()}
    default["Chest"] = [f"Chest{o}_{t}" for o in chest_outfits for t in tones] + (["null"] if chest_null else [])
    if ears:
        slots += [{"name": "VornEar", "bone": "root"}, {"name": "VornTail", "bone": "root"}]
        default["VornEar"] = [drawn("VornEar", "VornEar", 1, hair, regions)]
        default["VornTail"] = ["VornTail"]
    skins = {"default": default}
    for i, o in enumerate(outfits):
        colour = outfit_colours[i % len(outfit_colours)]
        skins[f"clothes{o}"] = {"Outfit": [{"name": "outfit", "region": OUTFIT_REGION, "color": colour}]}
    return {"bones": [{"name": "root"}], "slots": slots, "skins": skins, "animations": ANIMATIONS}


CAST = {
    # Short hair, level brows, blue and slate outfits.
    "Player": skeleton([1, 2, 3, 4, 5, 60, 61], range(0, 6), range(0, 4), hair=("#4A3222", "#C9A15A", "#1E1E28"),
                       looks={"hair_back": [-0.7, 0.9, 1.4, 1.0]},
                       outfit_colours=("#4F6FA8", "#3F4F6F", "#6F8FC8", "#2F5F8F", "#5F6F9F", "#3F4F5F", "#7F8FAF")),
    # Long silver hair to the shoulders, fox ears, raised brows, orange outfits.
    "Jun": skeleton([1, 2], range(0, 3), range(0, 4), ears=True, hair=("#D8D8E0",),
                    looks={"hair_back": [-0.8, -0.3, 1.6, 2.2], "hair": [-0.62, 1.55, 1.24, 0.4],
                           "VornEar": [-0.55, 1.9, 1.1, 0.35], "left_eyebrow": [-0.38, 1.32, 0.26, 0.05],
                           "right_eyebrow": [0.12, 1.32, 0.26, 0.05]},
                    outfit_colours=("#D0782C", "#B85A2A")),
    # Tall spiky black hair, heavy low brows, dark purple outfits.
    # Without "hair1B" and without the chest's "null": the failure paths.
    "Ronin": skeleton([1, 2, 3], range(0, 4), range(0, 4), without=["hair1B"], chest_null=False, hair=("#1A1A1A",),
                      looks={"hair": [-0.6, 1.45, 1.2, 0.75], "hair_first_mid": [-0.5, 2.15, 0.25, 0.25],
                             "hair_second_mid": [0.25, 2.15, 0.25, 0.25], "left_eyebrow": [-0.4, 1.19, 0.3, 0.1],
                             "right_eyebrow": [0.1, 1.19, 0.3, 0.1]},
                      outfit_colours=("#463C5A", "#2E2838", "#5A3C4A")),
    # Dark red hair swept to one side over the brow, green outfits.
    "Aizen": skeleton([1, 2], range(0, 3), range(0, 4), hair=("#7A2E2E",),
                      looks={"hair": [-0.65, 1.5, 1.3, 0.45], "R_hair_mid": [0.05, 1.0, 0.6, 0.55],
                             "hair_back": [-0.7, 0.6, 1.4, 1.3]},
                      outfit_colours=("#3C5A46", "#2E4A3A")),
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
