#!/usr/bin/env python3
"""Draws the camera setting icons (white balance, exposure programs, battery,
focal length, exposure compensation, arrows) into images/ as PNG files.
Only the standard library is used; shapes are rendered at 4x and averaged."""
import math
import os
import struct
import zlib

SS = 4  # supersampling factor

FONT = {  # 3x5 glyphs, rows top to bottom
    'A': ['111', '101', '111', '101', '101'], 'M': ['101', '111', '111', '101', '101'],
    'P': ['110', '101', '110', '100', '100'], 'D': ['110', '101', '101', '101', '110'], 'S': ['011', '100', '010', '001', '110'],
    'K': ['101', '110', '100', '110', '101'], 'C': ['011', '100', '100', '100', '011'],
    'E': ['111', '100', '110', '100', '111'], 'F': ['111', '100', '110', '100', '100'],
    '+': ['000', '010', '111', '010', '000'], '-': ['000', '000', '111', '000', '000'],
    '/': ['001', '001', '010', '100', '100'],
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * (w * SS) for _ in range(h * SS)]

    def put(self, x, y, c):
        if 0 <= x < self.w * SS and 0 <= y < self.h * SS:
            self.px[y][x] = c

    def shape(self, inside, c):
        for y in range(self.h * SS):
            for x in range(self.w * SS):
                if inside((x + 0.5) / SS, (y + 0.5) / SS):
                    self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, c)

    def circle(self, cx, cy, r, c, ring=None):
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            return d <= r and (ring is None or d >= r - ring)
        self.shape(inside, c)

    def line(self, x0, y0, x1, y1, width, c):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1

        def inside(x, y):
            t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / length2))
            return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2
        self.shape(inside, c)

    def polygon(self, points, c):
        def inside(x, y):
            hit = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    hit = not hit
            return hit
        self.shape(inside, c)

    def text(self, s, x0, y0, scale, c):
        for i, ch in enumerate(s):
            for r, row in enumerate(FONT[ch]):
                for k, bit in enumerate(row):
                    if bit == '1':
                        x = x0 + (i * 4 + k) * scale
                        y = y0 + r * scale
                        self.rect(x, y, x + scale, y + scale, c)


    def save(self, path):
        raw = b''
        for y in range(self.h):
            raw += b'\0'
            for x in range(self.w):
                acc = [0, 0, 0, 0]
                for sy in range(SS):
                    for sx in range(SS):
                        r, g, b, a = self.px[y * SS + sy][x * SS + sx]
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
                alpha = acc[3] // (SS * SS)
                rgb = [v // acc[3] if acc[3] else 0 for v in acc[:3]]
                raw += bytes(rgb + [alpha])

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
        png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(png)


INK = (40, 40, 48, 255)
SUN = (245, 180, 30, 255)
BLUE = (70, 120, 200, 255)
RED = (210, 50, 40, 255)
GREEN = (60, 160, 70, 255)
GREY = (150, 150, 150, 255)
WHITE = (255, 255, 255, 255)


def badge(letters, colour=INK):
    c = Canvas(24, 24)
    c.circle(12, 12, 11, colour, ring=2)
    scale = 3 if len(letters) == 1 else 2
    width = (len(letters) * 4 - 1) * scale
    c.text(letters, 12 - width / 2, 12 - 2.5 * scale, scale, colour)
    return c


def sun(c, cx, cy, r):
    c.circle(cx, cy, r, SUN)
    for k in range(8):
        a = k * math.pi / 4
        c.line(cx + math.cos(a) * (r + 2), cy + math.sin(a) * (r + 2),
               cx + math.cos(a) * (r + 4), cy + math.sin(a) * (r + 4), 1.5, SUN)


def cloud(c, colour):
    c.circle(9, 14, 5, colour)
    c.circle(15, 12, 6, colour)
    c.rect(5, 14, 20, 19, colour)


def person(c, colour, x=12, scale=1.0):
    c.circle(x, 7 * scale + (1 - scale) * 20, 3.5 * scale, colour)
    c.polygon([(x - 6 * scale, 22), (x - 4 * scale, 13 * scale + (1 - scale) * 22),
               (x + 4 * scale, 13 * scale + (1 - scale) * 22), (x + 6 * scale, 22)], colour)


def white_balance():
    icons = {}
    icons['wb_auto'] = badge('A')
    icons['wb_manual'] = badge('M')
    c = Canvas(24, 24); sun(c, 12, 12, 5); icons['wb_daylight'] = c
    c = Canvas(24, 24)
    c.rect(3, 9, 21, 15, INK); c.rect(4, 10, 20, 14, WHITE)
    for x in (6, 12, 18):
        c.line(x, 4, x, 8, 1.5, SUN); c.line(x, 16, x, 20, 1.5, SUN)
    icons['wb_flourescent'] = c
    c = Canvas(24, 24)
    c.circle(12, 10, 7, SUN); c.rect(9, 16, 15, 21, INK)
    icons['wb_tungsten'] = c
    c = Canvas(24, 24)
    c.polygon([(14, 2), (6, 13), (11, 13), (9, 22), (18, 10), (13, 10)], SUN)
    icons['wb_flash'] = c
    c = Canvas(24, 24); cloud(c, GREY); icons['wb_cloudy'] = c
    c = Canvas(24, 24)
    c.polygon([(2, 11), (12, 3), (22, 11)], INK); c.rect(11, 11, 13, 21, INK)
    c.rect(4, 19, 20, 21, GREY)
    icons['wb_shade'] = c
    c = Canvas(24, 24)
    c.text('K', 12, 7, 2, INK); c.rect(5, 4, 8, 17, RED); c.circle(6.5, 18.5, 3, RED)
    icons['wb_temp'] = c
    c = Canvas(24, 24)
    c.rect(4, 4, 20, 20, INK); c.rect(6, 6, 18, 18, WHITE); c.text('M', 8, 9, 2, INK)
    icons['wb_custom'] = c
    return icons


def programs():
    icons = {
        'pm_nikon_manual': badge('M'), 'pm_nikon_auto': badge('A', GREEN),
        'pm_nikon_aperture': badge('A'), 'pm_nikon_shutter': badge('S'),
        'pm_nikon_program': badge('P'), 'pm_nikon_scene': badge('SC'),
        'pm_nikon_effect': badge('EF'),
    }
    c = Canvas(24, 24); person(c, INK); icons['pm_nikon_portrait'] = c
    c = Canvas(24, 24)
    c.polygon([(1, 20), (8, 8), (13, 15), (17, 10), (23, 20)], INK); c.circle(18, 5, 2.5, INK)
    icons['pm_nikon_landscape'] = c
    c = Canvas(24, 24)
    for k in range(5):
        a = k * 2 * math.pi / 5 - math.pi / 2
        c.circle(12 + math.cos(a) * 5, 10 + math.sin(a) * 5, 3.5, INK)
    c.circle(12, 10, 2.5, WHITE); c.line(12, 15, 12, 22, 1.5, INK)
    icons['pm_nikon_closeup'] = c
    c = Canvas(24, 24)
    c.circle(15, 4, 2.5, INK); c.line(14, 7, 10, 14, 2.5, INK); c.line(10, 14, 5, 21, 2, INK)
    c.line(10, 14, 15, 21, 2, INK); c.line(13, 9, 19, 12, 2, INK); c.line(12, 9, 6, 10, 2, INK)
    icons['pm_nikon_sports'] = c
    c = Canvas(24, 24)
    c.circle(17, 6, 4.5, INK); c.circle(19, 4.5, 4, (0, 0, 0, 0)); person(c, INK, 9, 0.8)
    icons['pm_nikon_nightportrait'] = c
    c = Canvas(24, 24)
    c.polygon([(14, 2), (6, 13), (11, 13), (9, 22), (18, 10), (13, 10)], INK)
    c.circle(12, 12, 11, RED, ring=2); c.line(4, 4, 20, 20, 2, RED)
    icons['pm_nikon_flashoff'] = c
    c = Canvas(24, 24); person(c, INK, 12, 0.7); icons['pm_nikon_child'] = c
    return icons


def canon_programs():
    nikon = programs()
    icons = {
        'pm_canon_program': badge('P'), 'pm_canon_shutter': badge('S'),
        'pm_canon_aperture': badge('A'), 'pm_canon_manual': badge('M'),
        'pm_canon_adep': badge('AD'), 'pm_canon_auto': badge('A', GREEN),
        'pm_canon_creativeauto': badge('CA', GREEN), 'pm_canon_movie': Canvas(24, 24),
    }
    c = icons['pm_canon_movie']
    c.rect(2, 7, 16, 18, INK); c.polygon([(16, 12), (22, 7), (22, 18)], INK)
    for name in ('nightportrait', 'sports', 'portrait', 'landscape', 'closeup', 'flashoff'):
        icons['pm_canon_' + name] = nikon['pm_nikon_' + name]
    return icons


def batteries():
    icons = {}
    for level in range(5):
        c = Canvas(32, 16)
        c.rect(1, 2, 28, 14, INK); c.rect(2.5, 3.5, 26.5, 12.5, WHITE); c.rect(28, 5, 31, 11, INK)
        colour = RED if level <= 1 else GREEN
        for k in range(level):
            c.rect(4 + k * 5.5, 5, 8.5 + k * 5.5, 11, colour)
        icons['battery_%d' % level] = c
    return icons


def others():
    icons = {}
    c = Canvas(32, 16)
    c.polygon([(2, 8), (8, 2), (8, 14)], INK); c.polygon([(30, 8), (24, 2), (24, 14)], INK)
    c.rect(8, 7, 24, 9, INK); c.rect(12, 3, 20, 13, GREY)
    icons['focal_length'] = c
    c = Canvas(32, 16)
    c.rect(2, 2, 14, 14, INK); c.polygon([(2, 14), (14, 2), (14, 14)], WHITE)
    c.text('+', 3, 3, 1.4, WHITE); c.text('-', 8, 9, 1.4, INK)
    c.text('E', 18, 4, 1.6, INK)
    icons['exposure_compensation'] = c
    c = Canvas(16, 16); c.polygon([(4, 2), (13, 8), (4, 14)], INK); icons['arrow_right'] = c
    c = Canvas(16, 16); c.polygon([(4, 2), (13, 8), (4, 14)], (190, 190, 190, 255))
    icons['arrow_right_disabled'] = c
    return icons


if __name__ == '__main__':
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')
    os.makedirs(out, exist_ok=True)
    for group in (white_balance(), programs(), canon_programs(), batteries(), others()):
        for name, canvas in group.items():
            canvas.save(os.path.join(out, name + '.png'))
