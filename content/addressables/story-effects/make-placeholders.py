#!/usr/bin/env python3
"""Writes the story effects' placeholder assets next to this script: 4x4 effect pictures and the
camera's CG override for book Offline1."""
import json
import pathlib
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent


def png(path, rgba):
    w = h = 4
    raw = b"".join(b"\x00" + bytes(rgba) * w for _ in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    path.write_bytes(data)


png(HERE / "vfx_rain.png", (90, 110, 160, 140))
png(HERE / "vfx_flashback.png", (230, 210, 170, 255))
(HERE / "cg_ferry.json").write_text(json.dumps({"clips": {"CG": {"length": 3.0, "loop": False}}}) + "\n")
