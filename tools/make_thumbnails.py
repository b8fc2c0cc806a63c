#!/usr/bin/env python3
"""Draws the game's stand-in pictures into content/textures/ (pictures loaded by address) and
content/sprites/ (the screens' sprites by name).

Cars: a side view on a transparent ground, 240x136 like the garage's car snapshots, the body in the
colour of its race type (street blue, drift orange, drag red), the shape varied a little per model.
Items (Thumbs/): 128x108 pictures of wheels, spoilers and camber settings in the house colours.
Upgrade types (UpgradeIcon_<Type>, PartIcon_<Type>): 160x160 amber icons of the engine, gearbox, turbo,
nitro, weight, tires.
Every other picture the content names (see picture_names): maker badges (Icons/Maker/), category and
race-type badges, driver portraits (Bosses/, Portraits/), decal cards (Thumbs/Decal_), currency piles,
rarity frames, class badges, cart icons, and the screens' own marks and shapes in content/sprites/
(Card, Frame, Lock, Cash, ...), drawn white where the screens tint them.

Plain Python (zlib and struct only), so it runs anywhere:  python3 tools/make_thumbnails.py
"""

import math
import os
import re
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
    elif kind.startswith("Decal_"):
        return decal_picture(kind[len("Decal_"):])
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


# Letters for badges: strokes on a 4 x 6 grid (x right, y down), drawn as round-ended bars.
GLYPHS = {
    "A": ["0,6 0,2 2,0 4,2 4,6", "0,4 4,4"], "B": ["0,0 0,6 3,6 4,5 4,4 3,3 0,3", "0,0 3,0 4,1 4,2 3,3"],
    "C": ["4,0 1,0 0,1 0,5 1,6 4,6"], "D": ["0,0 0,6 2,6 4,4 4,2 2,0 0,0"], "E": ["4,0 0,0 0,6 4,6", "0,3 3,3"],
    "F": ["4,0 0,0 0,6", "0,3 3,3"], "G": ["4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"], "H": ["0,0 0,6", "4,0 4,6", "0,3 4,3"],
    "I": ["2,0 2,6", "1,0 3,0", "1,6 3,6"], "J": ["4,0 4,5 3,6 1,6 0,5"], "K": ["0,0 0,6", "4,0 0,4", "1,3 4,6"],
    "L": ["0,0 0,6 4,6"], "M": ["0,6 0,0 2,3 4,0 4,6"], "N": ["0,6 0,0 4,6 4,0"], "O": ["1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"],
    "P": ["0,6 0,0 3,0 4,1 4,2 3,3 0,3"], "Q": ["1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0", "2,4 4,6"],
    "R": ["0,6 0,0 3,0 4,1 4,2 3,3 0,3", "2,3 4,6"], "S": ["4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"],
    "T": ["0,0 4,0", "2,0 2,6"], "U": ["0,0 0,5 1,6 3,6 4,5 4,0"], "V": ["0,0 2,6 4,0"], "W": ["0,0 1,6 2,3 3,6 4,0"],
    "X": ["0,0 4,6", "4,0 0,6"], "Y": ["0,0 2,3 4,0", "2,3 2,6"], "Z": ["0,0 4,0 0,6 4,6"],
    "0": ["1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"], "1": ["1,1 2,0 2,6", "1,6 3,6"], "2": ["0,1 1,0 3,0 4,1 4,2 0,6 4,6"],
    "3": ["0,0 4,0 2,2 3,2 4,3 4,5 3,6 1,6 0,5"], "4": ["3,6 3,0 0,4 4,4"], "5": ["4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6"],
    "6": ["3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"], "7": ["0,0 4,0 1,6"], "8": ["1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3", "1,3 0,2 0,1 1,0"],
    "9": ["4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6"],
}


def bar(c, ax, ay, bx, by, w, colour):
    """A straight stroke of width w with round ends."""
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1.0)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (w / 2) ** 2
    c.shape(inside, (min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w), colour)


def text(c, word, cx, cy, height, colour, weight=0.16):
    """word in the stroke letters, centred on (cx, cy), letters height tall."""
    cell = height / 6.0
    advance = cell * 5.4
    x0 = cx - (advance * len(word) - cell * 1.4) / 2
    for k, ch in enumerate(word.upper()):
        for stroke in GLYPHS.get(ch, []):
            pts = [tuple(float(v) for v in p.split(",")) for p in stroke.split()]
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                bar(c, x0 + k * advance + ax * cell, cy - height / 2 + ay * cell,
                    x0 + k * advance + bx * cell, cy - height / 2 + by * cell, height * weight, colour)


def fits(word, size, share=0.62):
    """The letter height that keeps word within share of a size-wide picture."""
    return min(size * 0.42, size * share / max(1.0, len(word) * 0.9 - 0.23))


PANEL = rgba("#1A1F29")
WHITE = rgba("#FFFFFF")
GOLD, CASH, FUEL, TICKET = rgba("#FFC107"), rgba("#3DDC84"), rgba("#FF7043"), rgba("#AB47BC")
BADGE_COLOURS = [rgba(h) for h in ("#3FA9F5", "#E53935", "#4CAF50", "#FFB300", "#9C27B0", "#FF7043", "#26A69A",
                                    "#5C6BC0", "#AAB2C0", "#EC407A")]
CLASS_COLOURS = {"E": rgba("#9E9E9E"), "D": rgba("#4CAF50"), "C": rgba("#2196F3"), "B": rgba("#9C27B0"),
                 "A": rgba("#FF9800")}
RARITY_COLOURS = {"Common": rgba("#AAB2C0"), "Rare": rgba("#3FA9F5"), "Epic": rgba("#9C27B0"),
                  "Legendary": rgba("#FFB300")}
RACE_TYPE_COLOURS = {"Street": RACE_COLOURS["STREET"], "Drift": RACE_COLOURS["DRIFT"], "Drag": RACE_COLOURS["DRAG"]}
RACE_TYPE_MARKS = {"Street": "ST", "Drift": "DR", "Drag": "DG"}


def pick(name, colours=BADGE_COLOURS):
    return colours[sum(ord(ch) * (k + 1) for k, ch in enumerate(name)) % len(colours)]


def initials(name, most=2):
    if len(name) <= 3:
        return name.upper()
    words = [w for w in name.replace("-", "_").split("_") if w]
    if len(words) >= 2:
        return "".join(w[0] for w in words[:most]).upper()
    return name[:most].upper()


def shield(c, x0, y0, x1, y1, colour):
    mid = (x0 + x1) / 2
    c.polygon([(x0, y0), (x1, y0), (x1, y0 + (y1 - y0) * 0.55), (mid, y1), (x0, y0 + (y1 - y0) * 0.55)], colour)


def maker_logo(maker):
    """A maker's badge: its initials on a shield in a colour of its own."""
    c = Canvas(128, 128)
    colour = MUTED if maker == "GENERIC" else pick(maker)
    shield(c, 14, 10, 114, 120, shade(colour, 0.55))
    shield(c, 20, 16, 108, 112, colour)
    word = "?" if maker == "GENERIC" else initials(maker)
    if maker == "GENERIC":
        c.ring(64, 56, 22, 13, WHITE)
        c.circle(64, 56, 6, WHITE)
    else:
        text(c, word, 64, 56, fits(word, 128, 0.5), WHITE)
    return c


def round_badge(word, colour, size=128, glyph=None):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size * 0.47, shade(colour, 0.55))
    c.circle(size / 2, size / 2, size * 0.42, colour)
    if glyph:
        glyph(c, size)
    else:
        text(c, word, size / 2, size / 2, fits(word, size, 0.52), WHITE)
    return c


def portrait(name, width, height, letter):
    """A driver: helmet and shoulders on a panel in a colour of the driver's own, the initial on the helmet."""
    c = Canvas(width, height)
    colour = pick(name)
    c.rounded_rect(0, 0, width - 1, height - 1, min(width, height) * 0.12, PANEL)
    s = min(width, height)
    cx, top = width / 2, height * 0.5 - s * 0.1
    c.rounded_rect(cx - s * 0.38, top + s * 0.34, cx + s * 0.38, height + s * 0.2, s * 0.16, shade(colour, 0.7))
    c.circle(cx, top, s * 0.3, colour)
    c.rounded_rect(cx - s * 0.2, top - s * 0.06, cx + s * 0.3, top + s * 0.1, s * 0.06, GLASS)
    if letter:
        text(c, letter, cx, top - s * 0.16, s * 0.15, WHITE, weight=0.2)
    return c


def decal_picture(kind):
    """A decal card: the car in profile carrying the decal (or bare for none)."""
    c = Canvas(128, 108)
    body = rgba("#3FA9F5")
    car_side(c, body, 7, x0=4, width=120, ground=100)
    if kind == "Flames":
        for k in range(3):
            x = 22 + k * 16
            c.polygon([(x, 80), (x + 26, 76 - k * 2), (x + 8, 72), (x + 22, 64 - k * 2), (x - 2, 72)], rgba("#FF7043"))
            c.polygon([(x + 2, 79), (x + 16, 76), (x + 6, 74), (x + 12, 70), (x, 75)], PRIMARY)
    elif kind == "Stripes":
        for dy in (-5, 5):
            c.polygon([(6, 76 + dy), (122, 76 + dy), (122, 79 + dy), (6, 79 + dy)], TEXT)
    else:
        c.ring(104, 22, 16, 11, MUTED)
        bar(c, 93, 33, 115, 11, 5, MUTED)
    return c


def currency_icon(kind, c, cx, cy, r, colour):
    if kind == "Cash":
        c.rounded_rect(cx - r, cy - r * 0.6, cx + r, cy + r * 0.6, r * 0.15, colour)
        c.circle(cx, cy, r * 0.34, shade(colour, 0.55))
        c.circle(cx, cy, r * 0.2, colour)
    elif kind == "Gold":
        c.circle(cx, cy, r, colour)
        c.ring(cx, cy, r * 0.78, r * 0.64, shade(colour, 0.7))
        text(c, "G", cx, cy, r * 0.8, shade(colour, 0.7), weight=0.22)
    elif kind == "Fuel":
        c.polygon([(cx, cy - r), (cx + r * 0.7, cy + r * 0.1), (cx - r * 0.7, cy + r * 0.1)], colour)
        c.circle(cx, cy + r * 0.28, r * 0.7, colour)
        c.circle(cx - r * 0.22, cy + r * 0.32, r * 0.18, shade(colour, 1.4))
    elif kind == "Ticket":
        c.rounded_rect(cx - r, cy - r * 0.55, cx + r, cy + r * 0.55, r * 0.12, colour)
        for k in range(4):
            c.rounded_rect(cx + r * 0.35, cy - r * 0.45 + k * r * 0.26, cx + r * 0.45,
                           cy - r * 0.32 + k * r * 0.26, 1, shade(colour, 0.6))


def currency_pile(kind, amount):
    """Store pictures of a currency: the bigger the offer, the bigger the pile."""
    c = Canvas(160, 160)
    colour = {"Cash": CASH, "Gold": GOLD, "Fuel": FUEL, "Ticket": TICKET}[kind]
    spots = [[(80, 80)], [(62, 92), (98, 70)], [(52, 100), (108, 100), (80, 62)],
             [(50, 108), (110, 108), (62, 64), (100, 56)]][amount]
    for cx, cy in spots:
        currency_icon(kind, c, cx, cy, 42 - 4 * amount, colour)
    return c


def check_box(c, size, ticked):
    c.rounded_rect(4, 4, size - 4, size - 4, size * 0.16, WHITE)
    c.rounded_rect(size * 0.18, size * 0.18, size * 0.82, size * 0.82, size * 0.08, (255, 255, 255, 60))
    if ticked:
        w = size * 0.12
        bar(c, size * 0.28, size * 0.52, size * 0.44, size * 0.68, w, PANEL)
        bar(c, size * 0.44, size * 0.68, size * 0.74, size * 0.32, w, PANEL)


def lock(c, s):
    c.ring(s / 2, s * 0.4, s * 0.24, s * 0.14, WHITE)
    c.rounded_rect(s * 0.2, s * 0.42, s * 0.8, s * 0.88, s * 0.08, WHITE)
    c.rounded_rect(s * 0.46, s * 0.56, s * 0.54, s * 0.74, s * 0.03, rgba("#FFFFFF", 90))


def star(c, cx, cy, r, colour):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    c.polygon(pts, colour)


def car_mark(c, w, h, colour):
    """A car in profile in one colour, for tinted marks."""
    car_side(c, colour, 7, x0=w * 0.06, width=w * 0.88, ground=h * 0.86)


# The UI's own marks and shapes, drawn white so each image tints them in its colour.
def ui_sprite(name):
    s = 128
    c = Canvas(s, s)
    if name in ("Card", "CarPhoto"):
        c.rounded_rect(0, 0, s - 1, s - 1, 16, WHITE)
    elif name == "Frame":
        c.rounded_rect(0, 0, s - 1, s - 1, 16, WHITE)
        c.px = [[(255, 255, 255, 0) if 8 <= x < s - 8 and 8 <= y < s - 8 else p for x, p in enumerate(row)]
                for y, row in enumerate(c.px)]
    elif name in ("NitroCircle", "Dial"):
        c.circle(s / 2, s / 2, s / 2 - 1, WHITE)
    elif name == "Ripple":
        c.ring(s / 2, s / 2, s / 2 - 1, s / 2 - 12, WHITE)
        c.circle(s / 2, s / 2, s * 0.18, WHITE)
    elif name == "Pause":
        c.rounded_rect(0, 0, s - 1, s - 1, 24, WHITE)
    elif name == "Cash":
        currency_icon("Cash", c, s / 2, s / 2, s * 0.46, WHITE)
    elif name == "Gold":
        currency_icon("Gold", c, s / 2, s / 2, s * 0.46, WHITE)
    elif name == "Fuel":
        currency_icon("Fuel", c, s / 2, s / 2 - 6, s * 0.42, WHITE)
    elif name == "Xp":
        star(c, s / 2, s / 2 + 4, s * 0.48, WHITE)
    elif name == "Reward":
        c.rounded_rect(s * 0.12, s * 0.4, s * 0.88, s * 0.9, 8, WHITE)
        c.rounded_rect(s * 0.06, s * 0.26, s * 0.94, s * 0.42, 6, WHITE)
        c.ring(s * 0.38, s * 0.18, s * 0.12, s * 0.06, WHITE)
        c.ring(s * 0.62, s * 0.18, s * 0.12, s * 0.06, WHITE)
        c.rounded_rect(s * 0.45, s * 0.26, s * 0.55, s * 0.9, 2, rgba("#FFFFFF", 120))
    elif name in ("PlayerIcon", "Boss"):
        c.circle(s / 2, s * 0.36, s * 0.24, WHITE)
        c.rounded_rect(s * 0.14, s * 0.64, s * 0.86, s * 1.2, s * 0.2, WHITE)
        c.rounded_rect(s * 0.34, s * 0.3, s * 0.74, s * 0.42, 6, rgba("#FFFFFF", 110))
    elif name == "Rival":
        c.polygon([(s / 2, s * 0.96), (s * 0.16, s * 0.5), (s * 0.16, s * 0.34), (s / 2, s * 0.04),
                   (s * 0.84, s * 0.34), (s * 0.84, s * 0.5)], WHITE)
        c.circle(s / 2, s * 0.4, s * 0.14, rgba("#FFFFFF", 110))
    elif name == "Lock":
        lock(c, s)
    elif name in ("CheckOff", "CheckOn"):
        check_box(c, s, name == "CheckOn")
    elif name == "Pack":
        for k, a in enumerate((-10, 0, 10)):
            t = math.radians(a)
            pts = [(-30, -46), (30, -46), (30, 46), (-30, 46)]
            c.polygon([(s / 2 + x * math.cos(t) - y * math.sin(t) + (k - 1) * 10, s / 2 + 4 + x * math.sin(t) +
                        y * math.cos(t)) for x, y in pts], rgba("#FFFFFF", 140 + 50 * k))
        star(c, s / 2 + 10, s / 2 + 4, s * 0.14, rgba("#FFFFFF", 120))
    elif name == "Elite":
        c.polygon([(s * 0.1, s * 0.3), (s * 0.32, s * 0.52), (s / 2, s * 0.18), (s * 0.68, s * 0.52),
                   (s * 0.9, s * 0.3), (s * 0.8, s * 0.78), (s * 0.2, s * 0.78)], WHITE)
        c.rounded_rect(s * 0.2, s * 0.82, s * 0.8, s * 0.92, 4, WHITE)
    elif name == "Object":
        c.polygon([(s / 2, s * 0.08), (s * 0.9, s * 0.28), (s * 0.9, s * 0.74), (s / 2, s * 0.94),
                   (s * 0.1, s * 0.74), (s * 0.1, s * 0.28)], WHITE)
        c.polygon([(s / 2, s * 0.48), (s * 0.9, s * 0.28), (s / 2, s * 0.08), (s * 0.1, s * 0.28)],
                  rgba("#FFFFFF", 120))
    elif name == "Car":
        c = Canvas(240, 136)
        car_mark(c, 240, 136, WHITE)
    elif name == "BossActive":
        c.ring(s / 2, s / 2, s * 0.46, s * 0.36, WHITE)
        c.circle(s / 2, s / 2, s * 0.24, WHITE)
    elif name == "BossBeaten":
        c.circle(s / 2, s / 2, s * 0.46, WHITE)
        bar(c, s * 0.3, s * 0.52, s * 0.45, s * 0.67, s * 0.11, PANEL)
        bar(c, s * 0.45, s * 0.67, s * 0.72, s * 0.34, s * 0.11, PANEL)
    elif name == "BossNext":
        c.ring(s / 2, s / 2, s * 0.46, s * 0.38, WHITE)
        c.polygon([(s * 0.4, s * 0.3), (s * 0.68, s / 2), (s * 0.4, s * 0.7)], WHITE)
    else:
        return None
    return c


def named_picture(name):
    """The picture of a name the content gives, in full colour, or None when the name is not one of ours."""
    parts = name.split("/")
    if name.startswith("Icons/Maker/"):
        return maker_logo(parts[-1])
    if name.startswith("Icons/Category/"):
        words = {"Money_Grinder": "$", "Career": "C", "Drift_Series": "DR", "Drag_Series": "DG",
                 "Street_Series": "ST", "Daily_Car_Delivery": "D", "Sponsored_Race": "SP"}
        colour = {"Drift_Series": RACE_TYPE_COLOURS["Drift"], "Drag_Series": RACE_TYPE_COLOURS["Drag"],
                  "Street_Series": RACE_TYPE_COLOURS["Street"], "Money_Grinder": CASH, "Career": PRIMARY,
                  "Daily_Car_Delivery": TICKET, "Sponsored_Race": GOLD}.get(parts[-1], MUTED)
        if parts[-1] == "Money_Grinder":
            return round_badge("", colour, glyph=lambda c, s: currency_icon("Cash", c, s / 2, s / 2, s * 0.3, WHITE))
        if parts[-1] == "Career":
            return round_badge("", colour, glyph=lambda c, s: star(c, s / 2, s / 2 + 3, s * 0.3, WHITE))
        return round_badge(words.get(parts[-1], initials(parts[-1])), colour)
    if name.startswith("Icons/Brand/"):
        return round_badge(RACE_TYPE_MARKS.get(parts[-1], parts[-1][:2]), RACE_TYPE_COLOURS.get(parts[-1], MUTED))
    if parts[0] in ("Bosses", "Portraits"):
        # A boss looks the same in each of its pictures; the other drivers differ by their number.
        who = parts[-1] if parts[-2] in ("Bosses", "Small", "Large") else "/".join(parts[-2:])
        letter = parts[-1][0] if parts[-1].isalpha() else ""
        if parts[1:2] == ["Small"] or parts[-2] == "Small":
            return portrait(who, 96, 96, letter)
        if parts[-2] == "Large":
            return portrait(who, 360, 440, letter)
        return portrait(who, 160, 160, letter)
    if name.startswith("Thumbs/Decal_"):
        return decal_picture(name[len("Thumbs/Decal_"):])
    if parts[0].startswith("PartIcon_"):
        return upgrade_icon(name[len("PartIcon_"):])
    if name.startswith("Currency_"):
        _, kind, amount = name.split("_")
        return currency_pile(kind, int(amount))
    if name.startswith("RarityFrame_"):
        c = Canvas(160, 160)
        colour = RARITY_COLOURS[name[len("RarityFrame_"):]]
        c.rounded_rect(0, 0, 159, 159, 16, colour)
        c.px = [[(0, 0, 0, 0) if 8 <= x < 152 and 8 <= y < 152 else p for x, p in enumerate(row)]
                for y, row in enumerate(c.px)]
        return c
    if name.startswith("ClassHeader_"):
        letter = name[-1]
        return round_badge(letter, CLASS_COLOURS[letter], size=96)
    if name.startswith("RaceTypeIcon_") or name.startswith("RaceTypeBadge_"):
        kind = name.split("_", 1)[1]
        if name.startswith("RaceTypeBadge_"):
            c = Canvas(192, 64)
            c.rounded_rect(0, 0, 191, 63, 14, RACE_TYPE_COLOURS[kind])
            text(c, kind, 96, 32, 26, WHITE, weight=0.18)
            return c
        return round_badge(RACE_TYPE_MARKS[kind], RACE_TYPE_COLOURS[kind], size=96)
    if name.startswith("CartIcon_"):
        return cart_icon(name[len("CartIcon_"):])
    return ui_sprite(name)


def cart_icon(kind):
    """The cart's line icons per kind of customization, white for the list's tint."""
    s = 96
    c = Canvas(s, s)
    if kind in ("BodyColor", "Caliper", "RimColor"):
        c.circle(s / 2, s / 2, s * 0.42, WHITE)
        for k, colour in enumerate(("#E53935", "#FFB300", "#3FA9F5", "#4CAF50")):
            a = -math.pi / 2 + k * math.pi / 2
            c.circle(s / 2 + math.cos(a) * s * 0.22, s / 2 + math.sin(a) * s * 0.22, s * 0.1, rgba(colour))
    elif kind in ("Rim", "Camber"):
        wheel(c, s / 2, s / 2, s * 0.45, spokes=5, rim=WHITE)
    elif kind == "Spoiler":
        c.rounded_rect(s * 0.08, s * 0.28, s * 0.92, s * 0.42, 4, WHITE)
        c.rounded_rect(s * 0.26, s * 0.4, s * 0.34, s * 0.8, 2, WHITE)
        c.rounded_rect(s * 0.66, s * 0.4, s * 0.74, s * 0.8, 2, WHITE)
    elif kind == "Window":
        c.polygon([(s * 0.12, s * 0.78), (s * 0.3, s * 0.22), (s * 0.88, s * 0.22), (s * 0.88, s * 0.78)], WHITE)
        c.polygon([(s * 0.3, s * 0.7), (s * 0.42, s * 0.3), (s * 0.8, s * 0.3), (s * 0.8, s * 0.7)], GLASS)
    elif kind == "Decal":
        star(c, s / 2, s / 2 + 3, s * 0.44, WHITE)
    elif kind == "Neon":
        c.rounded_rect(s * 0.08, s * 0.62, s * 0.92, s * 0.78, 6, WHITE)
        for k in range(5):
            c.rounded_rect(s * (0.14 + k * 0.16), s * 0.82, s * (0.22 + k * 0.16), s * 0.94, 3, rgba("#3FA9F5"))
        c.rounded_rect(s * 0.2, s * 0.3, s * 0.8, s * 0.58, 10, WHITE)
    else:
        text(c, kind[:1], s / 2, s / 2, s * 0.5, WHITE)
    return c


# Names the game's code gives images itself (career cards, requirement checks, game over, race HUD).
CODE_NAMES = ["BossActive", "BossBeaten", "BossNext", "CheckOn", "CheckOff", "PlayerIcon", "Rival", "Cash"]
PICTURE_KEY = re.compile(r"sprite|icon|image|thumbnail|logo|badge|portrait", re.IGNORECASE)


def picture_names(folders):
    """Every picture name the content gives: a string under a key that names a picture, in the data
    assets and the screens' layouts. An entry of a table of pictures ("categoryIcons": {"Career": ...},
    a numbered or capitalised key) counts under the table's key; a field beside a picture ("color" of
    an image) does not."""
    import json
    found = {}

    def walk(value, key):
        if isinstance(value, dict):
            for k, v in value.items():
                entry = re.match(r"[0-9A-Z-]", k) is not None and not PICTURE_KEY.search(k)
                walk(v, key if entry and key and PICTURE_KEY.search(key) else k)
        elif isinstance(value, list):
            for v in value:
                walk(v, key)
        elif isinstance(value, str) and value and key and PICTURE_KEY.search(key):
            found.setdefault(value, key)

    for folder in folders:
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json"):
                with open(os.path.join(folder, name)) as f:
                    walk(json.load(f), None)
    for name in CODE_NAMES:
        found.setdefault(name, "sprite")
    return found


def picture_file(name, key):
    """Where a picture name is read: an address (a name with folders, or a picture the screens load by
    address) from content/textures/, a bare sprite name from content/sprites/."""
    if "/" in name or key == "Sprite":
        return os.path.join(TEXTURES, name + ".png")
    return os.path.join(ROOT, "content", "sprites", name + ".png")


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
    ui = os.path.join(ROOT, "content", "ui")
    for name, key in sorted(picture_names([resources, ui]).items()):
        path = picture_file(name, key)
        if name.startswith("Thumbs/") or name.startswith("UpgradeIcon_"):
            continue  # drawn above
        picture = named_picture(name)
        if picture is None:
            continue  # a shape of its own (Button, Panel, Knob)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(picture.png())
        made.append((name, None))
    print("wrote %d pictures to content/textures and content/sprites" % len(made))
    return 0


if __name__ == "__main__":
    sys.exit(main())
