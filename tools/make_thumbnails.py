#!/usr/bin/env python3
"""Draws the game's stand-in pictures for cars, customization items and upgrade types into content/textures/.

Cars: a side view on a transparent ground, 240x136 like the garage's car snapshots, the body in the
colour of its race type (street blue, drift orange, drag red), the shape varied a little per model.
Items (Thumbs/): 128x108 pictures of wheels, spoilers and camber settings in the house colours.
Upgrade types (UpgradeIcon_<Type>): 160x160 amber icons of the engine, gearbox, turbo, nitro, weight, tires.

Plain Python (zlib and struct only), so it runs anywhere:  python3 tools/make_thumbnails.py
"""

import math
import os
import struct
import sys
import zlib
from zlib import crc32

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEXTURES = os.path.join(ROOT, "content", "textures")
OUT = os.path.join(TEXTURES, "Thumbs")


def rgba(hex_colour, alpha=255):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


PANEL_LINE = rgba("#2C3442")
PRIMARY = rgba("#FFB300")
TEXT = rgba("#FFFFFF")
MUTED = rgba("#AAB2C0")
TYRE = rgba("#15181E")
GLASS = rgba("#9FD3F5", 230)
RACE_COLOURS = {"STREET": rgba("#3FA9F5"), "DRIFT": rgba("#FF7043"), "DRAG": rgba("#E53935")}


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        a = colour[3] / 255.0 * coverage
        if a <= 0:
            return
        r0, g0, b0, a0 = self.px[y][x]
        a0 /= 255.0
        out_a = a + a0 * (1 - a)
        if out_a <= 0:
            return
        mix = lambda c, c0: int(round((c * a + c0 * a0 * (1 - a)) / out_a))
        self.px[y][x] = (mix(colour[0], r0), mix(colour[1], g0), mix(colour[2], b0), int(round(out_a * 255)))

    # Every shape is sampled 4x4 per pixel, so edges come out smooth.
    def shape(self, inside, box, colour):
        x0, y0, x1, y1 = (max(0, int(math.floor(box[0]))), max(0, int(math.floor(box[1]))),
                          min(self.w - 1, int(math.ceil(box[2]))), min(self.h - 1, int(math.ceil(box[3]))))
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                hits = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
                if hits:
                    self.blend(x, y, colour, hits / 16.0)

    def circle(self, cx, cy, r, colour):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), colour)

    def ring(self, cx, cy, r_out, r_in, colour):
        self.shape(lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out,
                   (cx - r_out, cy - r_out, cx + r_out, cy + r_out), colour)

    def polygon(self, points, colour):
        def inside(x, y):
            hit = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    hit = not hit
            return hit
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.shape(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def rounded_rect(self, x0, y0, x1, y1, radius, colour):
        def inside(x, y):
            cx, cy = min(max(x, x0 + radius), x1 - radius), min(max(y, y0 + radius), y1 - radius)
            return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
        self.shape(inside, (x0, y0, x1, y1), colour)

    def png(self):
        rows = b"".join(b"\0" + bytes(c for p in row for c in p) for row in self.px)
        chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                    struct.pack(">I", crc32(kind + data) & 0xFFFFFFFF))
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour[:3]) + (colour[3],)


def wheel(c, cx, cy, r, spokes=5, dish=0.0, rim=MUTED):
    c.circle(cx, cy, r, TYRE)
    c.circle(cx, cy, r * 0.68, shade(rim, 0.55))
    c.ring(cx, cy, r * 0.68, r * (0.68 - 0.08 - dish * 0.25), rim)
    for k in range(spokes):
        a = 2 * math.pi * k / spokes
        w = r * 0.09
        tip = r * (0.6 - dish * 0.25)
        dx, dy = math.cos(a), math.sin(a)
        c.polygon([(cx - dy * w, cy + dx * w), (cx + dx * tip - dy * w, cy + dy * tip + dx * w),
                   (cx + dx * tip + dy * w, cy + dy * tip - dx * w), (cx + dy * w, cy - dx * w)], rim)
    c.circle(cx, cy, r * 0.12, shade(rim, 0.8))


def car_side(c, body, seed, x0=14, width=212, ground=112, spoiler=None):
    """A coupe in profile between x0 and x0 + width, wheels standing on ground."""
    h = 0.9 + 0.2 * ((seed * 37) % 11) / 10.0            # body height varies per model
    roof = 0.42 + 0.12 * ((seed * 53) % 7) / 6.0          # where the roof starts along the car
    r = 19
    sx = lambda f: x0 + f * width
    sill, belt = ground - 14, ground - 14 - 30 * h
    top = belt - 26 * h
    c.polygon([(sx(0.0), sill), (sx(0.0), belt + 8), (sx(0.06), belt), (sx(0.30), belt - 3),
               (sx(roof - 0.12), belt - 4), (sx(roof), top), (sx(roof + 0.28), top + 1),
               (sx(0.86), belt - 2), (sx(0.99), belt + 2), (sx(1.0), sill)], body)
    c.polygon([(sx(roof - 0.07), belt - 4), (sx(roof + 0.01), top + 4), (sx(roof + 0.26), top + 5),
               (sx(0.80), belt - 3)], GLASS)
    c.polygon([(sx(roof + 0.13), top + 3), (sx(roof + 0.15), top + 3), (sx(roof + 0.15), belt - 3),
               (sx(roof + 0.13), belt - 3)], body)
    c.polygon([(sx(0.02), sill - 6), (sx(0.98), sill - 6), (sx(0.98), sill), (sx(0.02), sill)], shade(body, 0.7))
    if spoiler == "wing":
        c.polygon([(sx(0.06), belt - 2), (sx(0.08), belt - 22), (sx(0.10), belt - 22), (sx(0.10), belt - 2)],
                  shade(body, 0.6))
        c.rounded_rect(sx(-0.01), belt - 28, sx(0.17), belt - 20, 3, shade(body, 0.8))
    elif spoiler == "ducktail":
        c.polygon([(sx(0.0), belt + 2), (sx(-0.02), belt - 9), (sx(0.12), belt - 4), (sx(0.14), belt)],
                  shade(body, 0.8))
    wheel(c, sx(0.2), ground - r, r)
    wheel(c, sx(0.8), ground - r, r)


def car_picture(model, race_type):
    c = Canvas(240, 136)
    c.rounded_rect(24, 108, 216, 116, 4, (0, 0, 0, 90))  # the shadow under the car
    seed = sum(ord(ch) for ch in model)
    car_side(c, RACE_COLOURS[race_type], seed)
    if race_type == "DRIFT":
        for k in range(3):
            c.circle(8 + 10 * k, 104 - 4 * k, 6 + 2 * k, rgba("#E0E6EE", 90))
    if race_type == "DRAG":
        c.polygon([(226, 92), (238, 96), (226, 100)], PRIMARY)
    return c


def item_picture(kind):
    c = Canvas(128, 108)
    body = rgba("#3FA9F5")
    if kind.startswith("Rim_"):
        spokes = {"Rim_Stock": 5, "Rim_Sport": 10, "Rim_DeepDish": 6}[kind]
        wheel(c, 64, 54, 48, spokes=spokes, dish=0.7 if kind == "Rim_DeepDish" else 0.0)
    elif kind.startswith("Spoiler_"):
        car_side(c, body, 7, x0=4, width=150, ground=100, spoiler={"Spoiler_None": None, "Spoiler_Wing": "wing",
                                                                  "Spoiler_Ducktail": "ducktail"}[kind])
    elif kind.startswith("Camber_"):
        tilt = {"Camber_Stock": 0.0, "Camber_Street": 6.0, "Camber_Stance": 14.0}[kind]
        c.rounded_rect(14, 30, 114, 44, 5, shade(body, 0.8))
        for side in (-1, 1):
            a = math.radians(tilt) * side
            cx, cy, hw, hh = 64 + side * 38, 66, 11, 30
            pts = [(-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)]
            c.polygon([(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a))
                       for x, y in pts], TYRE)
        c.rounded_rect(10, 96, 118, 100, 2, PANEL_LINE)
    return c


def upgrade_icon(kind):
    c = Canvas(160, 160)
    dark = rgba("#1A1F29")
    if kind == "Engine":
        c.rounded_rect(28, 60, 132, 128, 10, PRIMARY)
        for k in range(3):
            c.rounded_rect(36 + 32 * k, 30, 60 + 32 * k, 62, 5, PRIMARY)
            c.circle(48 + 32 * k, 94, 9, dark)
        c.rounded_rect(10, 80, 30, 108, 4, PRIMARY)
    elif kind == "Gearbox":
        for k in range(10):
            a = 2 * math.pi * k / 10
            dx, dy = math.cos(a), math.sin(a)
            c.polygon([(80 + dx * 50 - dy * 9, 80 + dy * 50 + dx * 9), (80 + dx * 68 - dy * 7, 80 + dy * 68 + dx * 7),
                       (80 + dx * 68 + dy * 7, 80 + dy * 68 - dx * 7), (80 + dx * 50 + dy * 9, 80 + dy * 50 - dx * 9)],
                      PRIMARY)
        c.ring(80, 80, 56, 22, PRIMARY)
    elif kind == "Turbo":
        c.ring(72, 86, 56, 20, PRIMARY)
        c.rounded_rect(72, 22, 148, 50, 6, PRIMARY)
        for k in range(6):
            a = 2 * math.pi * k / 6
            c.polygon([(72, 86), (72 + math.cos(a) * 38, 86 + math.sin(a) * 38),
                       (72 + math.cos(a + 0.5) * 34, 86 + math.sin(a + 0.5) * 34)], PRIMARY)
    elif kind == "Nitro":
        c.rounded_rect(48, 46, 112, 148, 18, PRIMARY)
        c.rounded_rect(68, 24, 92, 50, 4, PRIMARY)
        c.rounded_rect(56, 12, 104, 24, 4, MUTED)
        c.rounded_rect(58, 86, 102, 104, 4, dark)
    elif kind == "Weight":
        c.ring(80, 50, 34, 20, PRIMARY)
        c.circle(80, 104, 46, PRIMARY)
        c.rounded_rect(60, 96, 100, 110, 4, dark)
    elif kind == "Tires":
        wheel(c, 80, 80, 70, spokes=6, rim=PRIMARY)
    return c


def addresses(folder, key):
    """The Thumbs/ names the content's data assets ask for under key."""
    import json
    names = set()
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name)) as f:
                value = json.load(f).get(key, "")
            if isinstance(value, str) and value.startswith("Thumbs/"):
                names.add(value[len("Thumbs/"):])
    return sorted(names)


def main():
    resources = os.path.join(ROOT, "content", "resources")
    os.makedirs(OUT, exist_ok=True)
    made = []
    for name in addresses(resources, "carDefaultThumbnail"):
        model, race_type = name.rsplit("_", 1)
        made.append((name, car_picture(model, race_type)))
    for name in addresses(resources, "thumbnailImage"):
        made.append((name, item_picture(name)))
    for name, picture in made:
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(picture.png())
    for kind in ("Engine", "Gearbox", "Turbo", "Nitro", "Weight", "Tires"):
        with open(os.path.join(TEXTURES, "UpgradeIcon_" + kind + ".png"), "wb") as f:
            f.write(upgrade_icon(kind).png())
        made.append(("UpgradeIcon_" + kind, None))
    print("wrote %d pictures to %s" % (len(made), os.path.relpath(TEXTURES, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
