#!/usr/bin/env python3
"""Writes the built-in bookshelf (OfflineBookshelf.json) and the placeholder covers of its books."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drawing import INK_DARK, INK_LIGHT, Canvas, emblem, shade  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# Language columns of the translation table: 0-4 and 14 are in use.
LANGUAGES = 15
EN, PT, ES, FR, DE, AR = 0, 1, 2, 3, 4, 14

TITLE = {EN: "Tides of Tavrek", PT: "Marés de Tavrek", ES: "Mareas de Tavrek", FR: "Les marées de Tavrek",
         DE: "Gezeiten von Tavrek", AR: "مد تافريك"}

# (title, description) of chapters 1 to 12 per language.
CHAPTERS = {
    EN: [("Arrival", "The ferry reaches the harbour at dusk."),
         ("The Oath", "Words spoken under the old fig tree."),
         ("Lanterns", "The festival lights hide more than they show."),
         ("Tides Turn", "A letter arrives with no name on it."),
         ("Into the Forest", "The road north leaves the sea behind."),
         ("Whispers", "Someone in the grove knows your name."),
         ("Letters Home", "A quiet evening of writing to the ones left behind."),
         ("The Cliff Road", "The path narrows where the wind is loudest."),
         ("The Gate", "Night falls before the city gate."),
         ("The Letter Room", "Old letters keep old promises."),
         ("Before Dawn", "One last night to choose."),
         ("The Dawn Shore", "The tide comes back to the harbour.")],
    PT: [("Chegada", "A balsa chega ao porto ao entardecer."),
         ("O Juramento", "Palavras ditas sob a velha figueira."),
         ("Lanternas", "As luzes do festival escondem mais do que mostram."),
         ("A Maré Vira", "Chega uma carta sem nome."),
         ("Rumo à Floresta", "A estrada para o norte deixa o mar para trás."),
         ("Sussurros", "Alguém no bosque sabe o seu nome."),
         ("Cartas para Casa", "Uma noite tranquila escrevendo a quem ficou."),
         ("A Estrada do Penhasco", "O caminho se estreita onde o vento é mais forte."),
         ("O Portão", "A noite cai diante do portão da cidade."),
         ("A Sala das Cartas", "Cartas antigas guardam antigas promessas."),
         ("Antes do Amanhecer", "Uma última noite para escolher."),
         ("A Praia da Aurora", "A maré volta ao porto.")],
    ES: [("Llegada", "El ferry llega al puerto al anochecer."),
         ("El Juramento", "Palabras dichas bajo la vieja higuera."),
         ("Farolillos", "Las luces del festival esconden más de lo que muestran."),
         ("Cambia la Marea", "Llega una carta sin nombre."),
         ("Hacia el Bosque", "El camino al norte deja el mar atrás."),
         ("Susurros", "Alguien en la arboleda sabe tu nombre."),
         ("Cartas a Casa", "Una tarde tranquila escribiendo a quienes se quedaron."),
         ("El Camino del Acantilado", "El sendero se estrecha donde el viento es más fuerte."),
         ("La Puerta", "Cae la noche ante la puerta de la ciudad."),
         ("La Sala de las Cartas", "Las cartas viejas guardan viejas promesas."),
         ("Antes del Alba", "Una última noche para elegir."),
         ("La Orilla del Alba", "La marea vuelve al puerto.")],
    FR: [("Arrivée", "Le ferry atteint le port au crépuscule."),
         ("Le Serment", "Des mots prononcés sous le vieux figuier."),
         ("Lanternes", "Les lumières de la fête cachent plus qu'elles ne montrent."),
         ("La Marée Tourne", "Une lettre arrive, sans nom."),
         ("Vers la Forêt", "La route du nord laisse la mer derrière elle."),
         ("Murmures", "Quelqu'un dans le bosquet connaît votre nom."),
         ("Lettres à la Maison", "Une soirée calme à écrire à ceux qui sont restés."),
         ("La Route de la Falaise", "Le chemin se resserre là où le vent est le plus fort."),
         ("La Porte", "La nuit tombe devant la porte de la ville."),
         ("La Salle des Lettres", "Les vieilles lettres gardent les vieilles promesses."),
         ("Avant l'Aube", "Une dernière nuit pour choisir."),
         ("Le Rivage de l'Aube", "La marée revient au port.")],
    DE: [("Ankunft", "Die Fähre erreicht den Hafen in der Dämmerung."),
         ("Der Schwur", "Worte unter dem alten Feigenbaum."),
         ("Laternen", "Die Festlichter verbergen mehr, als sie zeigen."),
         ("Die Flut kehrt", "Ein Brief ohne Namen kommt an."),
         ("In den Wald", "Die Straße nach Norden lässt das Meer zurück."),
         ("Flüstern", "Jemand im Hain kennt deinen Namen."),
         ("Briefe nach Hause", "Ein stiller Abend voller Briefe an die Zurückgebliebenen."),
         ("Die Klippenstraße", "Der Weg wird schmal, wo der Wind am lautesten ist."),
         ("Das Tor", "Die Nacht fällt vor dem Stadttor."),
         ("Das Briefzimmer", "Alte Briefe halten alte Versprechen."),
         ("Vor dem Morgengrauen", "Eine letzte Nacht, um zu wählen."),
         ("Das Ufer der Morgenröte", "Die Flut kehrt in den Hafen zurück.")],
    AR: [("الوصول", "تصل العبّارة إلى الميناء عند الغسق."),
         ("القَسَم", "كلمات قيلت تحت شجرة التين القديمة."),
         ("الفوانيس", "أضواء المهرجان تخفي أكثر مما تُظهر."),
         ("انقلاب المد", "تصل رسالة بلا اسم."),
         ("إلى الغابة", "الطريق شمالًا يترك البحر خلفه."),
         ("همسات", "أحدهم في البستان يعرف اسمك."),
         ("رسائل إلى الوطن", "أمسية هادئة في الكتابة لمن بقوا هناك."),
         ("طريق الجرف", "يضيق الطريق حيث تشتد الريح."),
         ("البوابة", "يحل الليل أمام بوابة المدينة."),
         ("غرفة الرسائل", "الرسائل القديمة تحفظ الوعود القديمة."),
         ("قبل الفجر", "ليلة أخيرة للاختيار."),
         ("شاطئ الفجر", "يعود المد إلى الميناء.")],
}


def cover(width, height, title, author, field, subtitle="", grey=False):
    """A book cover: a colour field with the emblem, the title on a dark band, the author under it."""
    if grey:
        g = sum(field) // 3
        field = (g, g, g)
    c = Canvas(width, height)
    c.gradient(shade(field, 1.3), shade(field, 0.7))
    scale = max(1, width // 80)
    emblem(c, width / 2, height * 0.3, min(width, height) * 0.2)
    band = 9 * scale * (2 if Canvas.text_width(title, scale) > width - 8 else 1) + 6 * scale
    c.rect(0, height * 0.56, width, band, INK_DARK + (230,))
    c.wrapped_text(height * 0.56 + band / 2, title, scale, INK_LIGHT)
    if subtitle:
        c.centred_text(height * 0.56 - 6 * scale, subtitle, scale, INK_LIGHT, shadow=INK_DARK)
    c.centred_text(height * 0.9, author, max(1, scale - 1) if width > 100 else 1, INK_LIGHT, shadow=INK_DARK)
    c.frame(0, 0, width, height, INK_DARK, max(2, scale))
    return c


def banner(width, height, title, author, field):
    """A wide cover: the emblem at the left, the title and the author at the right."""
    c = Canvas(width, height)
    c.gradient(shade(field, 1.3), shade(field, 0.7))
    emblem(c, height / 2, height / 2, height * 0.36)
    words = Canvas(width - height, height)
    words.rect(0, height * 0.25, words.width, height * 0.32, INK_DARK + (230,))
    words.wrapped_text(height * 0.41, title, 2, INK_LIGHT)
    words.centred_text(height * 0.75, author, 1, INK_LIGHT, shadow=INK_DARK)
    c.paste(words, height, 0)
    c.frame(0, 0, width, height, INK_DARK, 3)
    return c


def write(path, picture):
    picture.save(os.path.join(HERE, path))


def main():
    count = len(CHAPTERS[EN])
    write("Covers/placeholder.png", cover(120, 180, "A NEW STORY", "TAVREK STUDIO", (120, 110, 140)))
    title, author, field = TITLE[EN], "TAVREK STUDIO", (40, 80, 140)
    for name, size, grey in [("cover", (160, 240), False), ("scover", (160, 240), False), ("scover_off", (160, 240), True),
                             ("lcover", (240, 360), False)]:
        write(f"Offline1/covers/{name}.png", cover(*size, title, author, field, grey=grey))
    write("Offline1/covers/bcover.png", banner(320, 160, title, author, field))
    for n, (chapter, _) in enumerate(CHAPTERS[EN], start=1):
        tone = (30 + 12 * n, 70 + 4 * n, 150 - 7 * n)
        write(f"Offline1/covers/chapter{n:02}.png", cover(160, 240, chapter, title, tone, subtitle=f"CHAPTER {n}"))
    chapters = []
    for lang in range(LANGUAGES):
        rows = CHAPTERS.get(lang, CHAPTERS[EN])
        chapters.append([{"title": t, "description": d} for t, d in rows])
    book = {
        "_id": "Offline1",
        "title": [TITLE.get(lang, TITLE[EN]) for lang in range(LANGUAGES)],
        "chapters": chapters,
        "category": "Romance",
        "desc": "A ferry, a harbour town and three hearts to win.",
        "authors": ["Tavrek Studio"],
        "hashtags": ["Offline1"],
        "status": "New",
        "cover": "Offline1/covers/cover.png",
        "coverArr": [f"Offline1/covers/chapter{n:02}.png" for n in range(1, count + 1)],
        "scover": "Offline1/covers/scover.png",
        "scoverOff": "Offline1/covers/scover_off.png",
        "bcover": "Offline1/covers/bcover.png",
        "lcover": "Offline1/covers/lcover.png",
    }
    shelf = {"m_name": "Built-in books", "index": 0, "category": "Romance", "isShowing": True, "books": [book]}
    with open(os.path.join(HERE, "OfflineBookshelf.json"), "w", encoding="utf-8") as f:
        json.dump(shelf, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
