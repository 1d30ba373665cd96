"""The drawing kit of the placeholder art: an RGBA canvas with flat shapes, gradients, a 5 x 7
bitmap face scaled to any size, and a PNG writer (zlib only). Every picture script beside the
content imports it, so the art keeps one style: flat colour fields, a dark outline, light text
on a dark band or dark text on a light one.

    import sys, os; sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", ...))
    from drawing import Canvas
"""
import math
import os
import struct
import zlib

# 5 x 7 glyphs, rows top to bottom; lower case is drawn as upper case.
FONT = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 11001 10101 10011 10001 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    " ": "00000 00000 00000 00000 00000 00000 00000", ".": "00000 00000 00000 00000 00000 01100 01100",
    ",": "00000 00000 00000 00000 01100 00100 01000", "'": "00100 00100 01000 00000 00000 00000 00000",
    "!": "00100 00100 00100 00100 00100 00000 00100", "?": "01110 10001 00001 00010 00100 00000 00100",
    "-": "00000 00000 00000 11111 00000 00000 00000", "+": "00000 00100 00100 11111 00100 00100 00000",
    ":": "00000 01100 01100 00000 01100 01100 00000", "/": "00001 00010 00010 00100 01000 01000 10000",
    "&": "01100 10010 10100 01000 10101 10010 01101", "#": "01010 11111 01010 01010 01010 11111 01010",
}

INK_DARK = (34, 26, 42)
INK_LIGHT = (250, 246, 238)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def shade(rgb, factor):
    """A colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    if factor <= 1:
        return tuple(int(c * factor) for c in rgb[:3])
    return mix(rgb[:3], (255, 255, 255), min(1.0, factor - 1))


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.rows = [bytearray(bytes(_rgba(fill)) * width) for _ in range(height)]

    # Shapes. Coordinates are pixels from the top left; colours (r, g, b) or (r, g, b, a).
    def span(self, y, x0, x1, colour):
        if not 0 <= y < self.height:
            return
        x0, x1 = max(0, int(round(x0))), min(self.width, int(round(x1)))
        if x1 <= x0:
            return
        rgba = _rgba(colour)
        row = self.rows[y]
        if rgba[3] in (0, 255):  # opaque, or a clear colour that erases
            row[x0 * 4:x1 * 4] = bytes(rgba) * (x1 - x0)
            return
        a = rgba[3] / 255.0
        for x in range(x0, x1):
            i = x * 4
            for c in range(3):
                row[i + c] = int(row[i + c] * (1 - a) + rgba[c] * a)
            row[i + 3] = max(row[i + 3], rgba[3])

    def rect(self, x, y, w, h, colour):
        for yy in range(max(0, int(y)), min(self.height, int(y + h))):
            self.span(yy, x, x + w, colour)

    def paste(self, other, x, y):
        """Another canvas drawn over this one with its top left at (x, y)."""
        for yy in range(other.height):
            for xx in range(other.width):
                px = other.rows[yy][xx * 4:xx * 4 + 4]
                if px[3]:
                    self.span(y + yy, x + xx, x + xx + 1, tuple(px))

    def frame(self, x, y, w, h, colour, thickness=2):
        self.rect(x, y, w, thickness, colour)
        self.rect(x, y + h - thickness, w, thickness, colour)
        self.rect(x, y, thickness, h, colour)
        self.rect(x + w - thickness, y, thickness, h, colour)

    def rounded(self, x, y, w, h, radius, colour):
        for yy in range(int(y), int(y + h)):
            dy = max(y + radius - yy - 0.5, yy + 0.5 - (y + h - radius), 0)
            inset = radius - math.sqrt(max(0, radius * radius - dy * dy)) if dy > 0 else 0
            self.span(yy, x + inset, x + w - inset, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        for yy in range(int(cy - ry), int(cy + ry) + 1):
            t = (yy + 0.5 - cy) / ry
            if abs(t) <= 1:
                half = rx * math.sqrt(1 - t * t)
                self.span(yy, cx - half, cx + half, colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def polygon(self, points, colour):
        """A filled polygon (even-odd rule) through points [(x, y), ...]."""
        ys = [p[1] for p in points]
        for yy in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            sy = yy + 0.5
            xs = []
            for i, (x0, y0) in enumerate(points):
                x1, y1 = points[(i + 1) % len(points)]
                if (y0 <= sy < y1) or (y1 <= sy < y0):
                    xs.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self.span(yy, a, b, colour)

    def line(self, points, width, colour):
        """A thick polyline: a quad per segment and a disc at each joint."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            length = math.hypot(x1 - x0, y1 - y0) or 1
            nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
            self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)
        for x, y in points:
            self.circle(x, y, width / 2, colour)

    def star(self, cx, cy, r, colour, points=5, inner=0.45):
        pts = []
        for i in range(points * 2):
            radius = r if i % 2 == 0 else r * inner
            angle = -math.pi / 2 + i * math.pi / points
            pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
        self.polygon(pts, colour)

    def gradient(self, top, bottom, y0=0, y1=None):
        """Rows from y0 to y1 shaded from the top colour to the bottom one."""
        y1 = self.height if y1 is None else y1
        for yy in range(int(y0), int(y1)):
            self.span(yy, 0, self.width, mix(top, bottom, (yy - y0) / max(1, y1 - y0 - 1)))

    # Text in the bitmap face: scale pixels per dot, one dot between letters.
    @staticmethod
    def text_width(text, scale):
        return max(0, len(text) * 6 - 1) * scale

    def text(self, x, y, text, scale, colour, shadow=None):
        if shadow:
            self.text(x + max(1, scale // 2), y + max(1, scale // 2), text, scale, shadow)
        for i, ch in enumerate(text.upper()):
            rows = FONT.get(ch, FONT["?"]).split()
            for gy, bits in enumerate(rows):
                for gx, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + (i * 6 + gx) * scale, y + gy * scale, scale, scale, colour)

    def centred_text(self, cy, text, scale, colour, shadow=None, cx=None):
        cx = self.width / 2 if cx is None else cx
        self.text(int(cx - self.text_width(text, scale) / 2), int(cy - 3.5 * scale), text, scale, colour, shadow)

    def wrapped_text(self, cy, text, scale, colour, shadow=None, margin=4):
        """Words wrapped to the width, the block centred on cy; returns the lines' count."""
        per_line = max(1, (self.width - 2 * margin) // (6 * scale))
        lines, line = [], ""
        for word in text.split():
            candidate = (line + " " + word).strip()
            if len(candidate) <= per_line or not line:
                line = candidate
            else:
                lines.append(line)
                line = word
        lines.append(line)
        top = cy - (len(lines) * 9 - 2) * scale / 2
        for i, text_line in enumerate(lines):
            self.centred_text(top + i * 9 * scale + 3.5 * scale, text_line[:per_line], scale, colour, shadow)
        return len(lines)

    def png(self):
        raw = b"".join(b"\x00" + bytes(row) for row in self.rows)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")

    def save(self, path):
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as f:
            f.write(self.png())


def flat_png(rgb, size=4):
    """A tiny one-colour RGB PNG (size x size): the stand-in picture of bundles not drawn yet."""
    raw = b"".join(b"\x00" + bytes(rgb) * size for _ in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw)) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def wav(samples=8, rate=8000):
    """A tiny silent WAV (8-bit mono); the catalogue gives the length the game believes."""
    data = b"\x80" * samples
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def _rgba(colour):
    return tuple(colour) if len(colour) == 4 else (colour[0], colour[1], colour[2], 255)


# Shared motifs, so every script draws them the same way.
def emblem(c, cx, cy, r, colour=(240, 196, 90), ink=INK_DARK):
    """The game's emblem: a lighthouse over a wave inside a ring."""
    c.circle(cx, cy, r, ink)
    c.circle(cx, cy, r * 0.88, colour)
    c.circle(cx, cy, r * 0.76, (40, 70, 120))
    c.polygon([(cx - r * 0.16, cy + r * 0.35), (cx - r * 0.1, cy - r * 0.4), (cx + r * 0.1, cy - r * 0.4),
               (cx + r * 0.16, cy + r * 0.35)], (245, 240, 230))
    c.rect(cx - r * 0.13, cy - r * 0.12, r * 0.26, r * 0.1, (200, 60, 50))
    c.polygon([(cx - r * 0.18, cy - r * 0.4), (cx, cy - r * 0.58), (cx + r * 0.18, cy - r * 0.4)], (200, 60, 50))
    c.polygon([(cx, cy - r * 0.48), (cx - r * 0.6, cy - r * 0.7), (cx - r * 0.6, cy - r * 0.3)], (255, 230, 140, 160))
    c.polygon([(cx, cy - r * 0.48), (cx + r * 0.6, cy - r * 0.7), (cx + r * 0.6, cy - r * 0.3)], (255, 230, 140, 160))
    wave = [(cx - r * 0.76 + i * r * 0.19, cy + r * (0.38 if i % 2 == 0 else 0.28)) for i in range(9)]
    c.line(wave, max(2, r * 0.08), (120, 190, 230))
