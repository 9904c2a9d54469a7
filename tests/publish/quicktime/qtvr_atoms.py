#!/usr/bin/env python3
"""Walks the atoms of a QuickTime VR object movie with the standard library
and checks its VR structure: qtvr, object and picture tracks, their track
references, the VR world and the object sample's grid.

Usage: qtvr_atoms.py MOVIE COLUMNS ROWS
"""
import struct
import sys

CONTAINERS = {b"moov", b"trak", b"mdia", b"minf", b"stbl", b"tref", b"edts", b"gmhd", b"dinf", b"udta"}


def atoms(data, start, end):
    pos = start
    while pos + 8 <= end:
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        header = 8
        if size == 1:
            size = struct.unpack(">Q", data[pos + 8:pos + 16])[0]
            header = 16
        elif size == 0:
            size = end - pos
        if size < header or pos + size > end:
            raise ValueError("bad atom %r at %d" % (kind, pos))
        yield kind, pos, header, size
        pos += size


def find(data, start, end, path):
    for kind, pos, header, size in atoms(data, start, end):
        if kind == path[0]:
            if len(path) == 1:
                return pos, size
            return find(data, pos + header, pos + size, path[1:])
    return None


def qt_children(data, start, end):
    pos = start
    while pos + 20 <= end:
        size, kind, atom_id, _, count, _ = struct.unpack(">I4sIHHI", data[pos:pos + 20])
        if size < 20 or pos + size > end:
            raise ValueError("bad QT atom %r" % kind)
        yield kind, pos, size, atom_id, count
        pos += size


def sample(data, trak, index):
    pos, size = trak
    stsz = find(data, pos + 8, pos + size, [b"mdia", b"minf", b"stbl", b"stsz"])
    stco = find(data, pos + 8, pos + size, [b"mdia", b"minf", b"stbl", b"stco"])
    wide = False
    if stco is None:
        stco = find(data, pos + 8, pos + size, [b"mdia", b"minf", b"stbl", b"co64"])
        wide = True
    length = struct.unpack(">I", data[stsz[0] + 20 + 4 * index:stsz[0] + 24 + 4 * index])[0]
    if wide:
        offset = struct.unpack(">Q", data[stco[0] + 16 + 8 * index:stco[0] + 24 + 8 * index])[0]
    else:
        offset = struct.unpack(">I", data[stco[0] + 16 + 4 * index:stco[0] + 20 + 4 * index])[0]
    return data[offset:offset + length]


def main():
    path, columns, rows = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    data = open(path, "rb").read()
    kinds = [kind for kind, _, _, _ in atoms(data, 0, len(data)) if kind != b"free"]
    assert kinds[:2] == [b"moov", b"mdat"], kinds
    moov_pos, moov_size = find(data, 0, len(data), [b"moov"])
    tracks = {}
    for kind, pos, header, size in atoms(data, moov_pos + 8, moov_pos + moov_size):
        if kind != b"trak":
            continue
        tkhd = find(data, pos + 8, pos + size, [b"tkhd"])
        track_id = struct.unpack(">I", data[tkhd[0] + 20:tkhd[0] + 24])[0]
        hdlr = find(data, pos + 8, pos + size, [b"mdia", b"hdlr"])
        subtype = data[hdlr[0] + 16:hdlr[0] + 20]
        tracks[subtype] = tracks.get(subtype, []) + [(track_id, (pos, size))]
    assert set(tracks) >= {b"qtvr", b"obje", b"vide"}, tracks.keys()
    qtvr_id, qtvr = tracks[b"qtvr"][0]
    obje_id, obje = tracks[b"obje"][0]
    video_ids = {track_id for track_id, _ in tracks[b"vide"]}

    ref = find(data, qtvr[0] + 8, qtvr[0] + qtvr[1], [b"tref", b"obje"])
    assert struct.unpack(">I", data[ref[0] + 8:ref[0] + 12])[0] == obje_id
    imgt = find(data, obje[0] + 8, obje[0] + obje[1], [b"tref", b"imgt"])
    assert struct.unpack(">I", data[imgt[0] + 8:imgt[0] + 12])[0] in video_ids
    hott = find(data, obje[0] + 8, obje[0] + obje[1], [b"tref", b"hott"])
    if hott:
        assert struct.unpack(">I", data[hott[0] + 8:hott[0] + 12])[0] in video_ids

    # The VR world in the qtvr track's sample description.
    stsd = find(data, qtvr[0] + 8, qtvr[0] + qtvr[1], [b"mdia", b"minf", b"stbl", b"stsd"])
    assert data[stsd[0] + 20:stsd[0] + 24] == b"qtvr"
    world = [kind for kind, *_ in qt_children(data, stsd[0] + 32 + 12 + 20, stsd[0] + stsd[1])]
    assert world[:2] == [b"vrsc", b"vrnp"], world

    # Node sample and object sample.
    node = sample(data, qtvr, 0)
    assert [kind for kind, *_ in qt_children(node, 12, len(node))] == [b"sean"]
    node_atoms = [kind for kind, *_ in qt_children(node, 32, len(node))]
    assert node_atoms[0] == b"ndhd", node_atoms
    assert (b"hspa" in node_atoms) == (hott is not None)
    obj = sample(data, obje, 0)
    children = list(qt_children(obj, 32, len(obj)))
    assert children[0][0] == b"obji", children
    obji = obj[children[0][1]:children[0][1] + children[0][2]]
    assert struct.unpack(">H", obji[20:22])[0] == 2
    assert struct.unpack(">II", obji[36:44]) == (columns, rows)
    assert struct.unpack(">f", obji[52:56])[0] == 360.0
    print("ok")


if __name__ == "__main__":
    main()
