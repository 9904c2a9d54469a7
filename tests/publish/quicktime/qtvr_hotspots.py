#!/usr/bin/env python3
"""Reads the hotspot track of a QuickTime VR object movie with the standard
library: finds the track through the object track's 'hott' reference,
decodes each sample's 8-bit indexed PNG and prints, one line per sample,
the palette indices at the given points.

Usage: qtvr_hotspots.py MOVIE X,Y [X,Y ...]
"""
import struct
import sys
import zlib

from qtvr_atoms import atoms, find, sample


def png_indices(png):
    assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 3, 0), header
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(width)
    for y in range(height):
        line = raw[y * (width + 1):(y + 1) * (width + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(width):
            left = row[x - 1] if x else 0
            up = previous[x]
            corner = previous[x - 1] if x else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[x] = (row[x] + predictor) & 255
        rows.append(row)
        previous = row
    return rows


def main():
    data = open(sys.argv[1], "rb").read()
    points = [tuple(int(v) for v in p.split(",")) for p in sys.argv[2:]]
    moov_pos, moov_size = find(data, 0, len(data), [b"moov"])
    tracks = {}
    hott_target = None
    for kind, pos, header, size in atoms(data, moov_pos + 8, moov_pos + moov_size):
        if kind != b"trak":
            continue
        tkhd = find(data, pos + 8, pos + size, [b"tkhd"])
        tracks[struct.unpack(">I", data[tkhd[0] + 20:tkhd[0] + 24])[0]] = (pos, size)
        hott = find(data, pos + 8, pos + size, [b"tref", b"hott"])
        if hott:
            hott_target = struct.unpack(">I", data[hott[0] + 8:hott[0] + 12])[0]
    trak = tracks[hott_target]
    stsz = find(data, trak[0] + 8, trak[0] + trak[1], [b"mdia", b"minf", b"stbl", b"stsz"])
    count = struct.unpack(">I", data[stsz[0] + 16:stsz[0] + 20])[0]
    for index in range(count):
        rows = png_indices(sample(data, trak, index))
        print(" ".join(str(rows[y][x]) for x, y in points))


if __name__ == "__main__":
    main()
