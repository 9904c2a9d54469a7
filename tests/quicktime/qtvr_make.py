#!/usr/bin/env python3
"""Builds a QuickTime VR object movie from JPEG pictures with the standard
library alone, laid out unlike the program's own writer: a file-type atom,
the media data first and the movie header last (unless --moov-first),
several pictures per chunk, and optionally a compressed movie header.

Time as other tools keep it: every picture lasts --frame-duration units of
the picture track's time scale (--media-time-scale, by default the movie's
--time-scale), and a view lasts --frames pictures, each view's animation
frames one after another.

Usage: qtvr_make.py OUT --picture A.jpg --picture B.jpg ... [options]
"""
import argparse
import struct
import zlib


def atom(kind, payload):
    return struct.pack(">I4s", 8 + len(payload), kind) + payload


def qt_atom(kind, payload, children=(), atom_id=1):
    body = payload + b"".join(children)
    return struct.pack(">I4sIHHI", 20 + len(body), kind, atom_id, 0, len(children), 0) + body


def container_sample(root):
    # A QT atom container: 12 header bytes, then the root atom.
    return b"\0" * 12 + root


def full(version_flags, payload):
    return struct.pack(">I", version_flags) + payload


class Track:
    def __init__(self, track_id, handler, samples, description, per_chunk=1, enabled=True, refs=None,
                 time_scale=600, sample_duration=60):
        self.track_id = track_id
        self.handler = handler
        self.samples = samples
        self.description = description
        self.per_chunk = max(1, per_chunk)
        self.enabled = enabled
        self.refs = refs or []
        self.time_scale = time_scale
        self.sample_duration = sample_duration
        self.chunk_offsets = []

    def duration(self):
        return self.sample_duration * max(1, len(self.samples))


def sample_table(track):
    count = len(track.samples)
    stsd = atom(b"stsd", full(0, struct.pack(">I", 1) + track.description))
    stts = atom(b"stts", full(0, struct.pack(">III", 1, count, track.sample_duration) if count else struct.pack(">I", 0)))
    chunks = (count + track.per_chunk - 1) // track.per_chunk
    entries = []
    if count:
        entries.append((1, min(track.per_chunk, count), 1))
        last = count - (chunks - 1) * track.per_chunk
        if chunks > 1 and last != track.per_chunk:
            entries.append((chunks, last, 1))
    stsc = atom(b"stsc", full(0, struct.pack(">I", len(entries))
                                + b"".join(struct.pack(">III", *e) for e in entries)))
    stsz = atom(b"stsz", full(0, struct.pack(">II", 0, count)
                                + b"".join(struct.pack(">I", len(s)) for s in track.samples)))
    stco = atom(b"stco", full(0, struct.pack(">I", len(track.chunk_offsets))
                                + b"".join(struct.pack(">I", o) for o in track.chunk_offsets)))
    return atom(b"stbl", stsd + stts + stsc + stsz + stco)


def description(fmt, payload):
    return struct.pack(">I4s6xH", 16 + len(payload), fmt, 1) + payload


def image_description(fmt, width, height, depth, name):
    body = struct.pack(">HHIII", 0, 0, 0, 0, 512) + struct.pack(">HH", width, height)
    body += struct.pack(">II", 72 << 16, 72 << 16) + struct.pack(">IH", 0, 1)
    body += bytes([len(name)]) + name + b"\0" * (31 - len(name))
    body += struct.pack(">Hh", depth, -1)
    return description(fmt, body)


def track_atom(track, width, height, time_scale):
    # Track header and edit list count in the movie's time scale, the media
    # header in the track's own.
    duration = track.duration() * time_scale // track.time_scale
    tkhd = full(1 if track.enabled else 0, struct.pack(">IIIIII", 0, 0, track.track_id, 0, duration, 0)
                + b"\0" * 8 + struct.pack(">HHHH", 0, 0, 0, 0)
                + struct.pack(">9I", 0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000)
                + struct.pack(">II", width << 16, height << 16))
    mdhd = full(0, struct.pack(">IIII", 0, 0, track.time_scale, track.duration()) + struct.pack(">HH", 0, 0))
    hdlr = full(0, b"mhlr" + track.handler + b"\0" * 12 + b"\x07Handler")
    header = atom(b"vmhd", full(1, struct.pack(">HHHH", 64, 0, 0, 0))) if track.handler == b"vide" else \
        atom(b"gmhd", atom(b"gmin", full(0, struct.pack(">HHHHhH", 64, 0, 0, 0, 0, 0))))
    dinf = atom(b"dinf", atom(b"dref", full(0, struct.pack(">I", 1) + atom(b"alis", full(1, b"")))))
    minf = atom(b"minf", header + dinf + sample_table(track))
    elst = atom(b"edts", atom(b"elst", full(0, struct.pack(">IIiI", 1, duration, 0, 0x10000))))
    refs = b"".join(atom(kind, struct.pack(">I", target)) for kind, target in track.refs)
    tref = atom(b"tref", refs) if refs else b""
    return atom(b"trak", atom(b"tkhd", tkhd) + elst + tref + atom(b"mdia", atom(b"mdhd", mdhd) + atom(b"hdlr", hdlr) + minf))


def object_info(args, view_duration):
    columns, rows, states = args.grid
    pan, tilt = args.pan, args.tilt
    record = struct.pack(">HHHHHHI", 2, 0, args.movie_type, states, args.default_state, args.default_state, view_duration)
    record += struct.pack(">II", columns, rows)
    record += struct.pack(">14f", 180.0, pan[0], pan[1], pan[2], tilt[0], tilt[1], tilt[2],
                          100.0, 100.0, 100.0, 0.0, 0.0, 1.0, 1.0)
    record += struct.pack(">II", 0, args.control)
    return qt_atom(b"obji", record)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--picture", action="append", default=[])
    parser.add_argument("--mask", action="append", default=[])
    parser.add_argument("--size", type=int, nargs=2, default=[64, 48])
    parser.add_argument("--grid", type=int, nargs=3, default=None, help="columns rows states")
    parser.add_argument("--frames", type=int, default=1, help="animation frames of a view")
    parser.add_argument("--time-scale", type=int, default=600, help="the movie's units per second")
    parser.add_argument("--media-time-scale", type=int, default=None, help="the picture track's (default: the movie's)")
    parser.add_argument("--frame-duration", type=int, default=60, help="of a picture, in the picture track's units")
    parser.add_argument("--pan", type=float, nargs=3, default=[0.0, 360.0, 0.0], help="min max default")
    parser.add_argument("--tilt", type=float, nargs=3, default=[90.0, -90.0, 0.0], help="min max default")
    parser.add_argument("--default-state", type=int, default=1)
    parser.add_argument("--movie-type", type=int, default=1)
    parser.add_argument("--control", type=int, default=1)
    parser.add_argument("--text", action="append", default=[], help="nam=Title")
    parser.add_argument("--no-udta", action="store_true")
    parser.add_argument("--compress", action="store_true")
    parser.add_argument("--per-chunk", type=int, default=4)
    parser.add_argument("--moov-first", action="store_true")
    parser.add_argument("--truncate", type=int, default=0, help="bytes cut off the end")
    args = parser.parse_args()

    pictures = [open(p, "rb").read() for p in args.picture]
    masks = [open(p, "rb").read() for p in args.mask]
    if args.grid is None:
        args.grid = [len(pictures), 1, 1]
    width, height = args.size

    node = container_sample(qt_atom(b"sean", b"", [qt_atom(b"ndhd", struct.pack(">HH4sI", 2, 0, b"obje", 1) + b"\0" * 16)]))
    world = container_sample(qt_atom(b"sean", b"", [
        qt_atom(b"vrsc", struct.pack(">HHII", 2, 0, 0, 1) + b"\0" * 12),
        qt_atom(b"vrnp", b"", [qt_atom(b"vrni", b"", [qt_atom(b"nloc", struct.pack(">HH4sII", 2, 0, b"obje", 0, 0) + b"\0" * 8)])]),
    ]))
    scale = args.time_scale
    media_scale = args.media_time_scale or scale
    # The view duration counts in the movie's time scale.
    view_duration = args.frames * args.frame_duration * scale // media_scale
    obj = container_sample(qt_atom(b"sean", b"", [object_info(args, view_duration)]))

    image_id, hotspot_id = 3, 4
    refs = [(b"imgt", image_id)] + ([(b"hott", hotspot_id)] if masks else [])
    # The node and object samples last the whole movie.
    movie_duration = args.frame_duration * max(1, len(pictures)) * scale // media_scale
    tracks = [
        Track(1, b"qtvr", [node], description(b"qtvr", world), refs=[(b"obje", 2)],
              time_scale=scale, sample_duration=movie_duration),
        Track(2, b"obje", [obj], description(b"obje", b""), refs=refs, time_scale=scale,
              sample_duration=movie_duration),
        Track(image_id, b"vide", pictures, image_description(b"jpeg", width, height, 24, b"Photo - JPEG"),
              per_chunk=args.per_chunk, time_scale=media_scale, sample_duration=args.frame_duration),
    ]
    if masks:
        tracks.append(Track(hotspot_id, b"vide", masks, image_description(b"png ", width, height, 8, b"PNG"),
                            per_chunk=1, enabled=False, time_scale=media_scale,
                            sample_duration=args.frame_duration))

    ftyp = atom(b"ftyp", b"qt  " + struct.pack(">I", 0x200) + b"qt  ")
    udta = b""
    if not args.no_udta:
        items = b""
        for text in args.text:
            kind, value = text.split("=", 1)
            data = value.encode("latin-1")
            items += atom(b"\xa9" + kind.encode("ascii"), struct.pack(">HH", len(data), 0) + data)
        udta = atom(b"udta", items + atom(b"ctyp", b"qtvr"))

    def movie_header():
        mvhd = full(0, struct.pack(">IIII", 0, 0, scale, movie_duration) + struct.pack(">IH", 0x10000, 0x100) + b"\0" * 10
                    + struct.pack(">9I", 0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000) + b"\0" * 24
                    + struct.pack(">I", len(tracks) + 1))
        moov = atom(b"moov", atom(b"mvhd", mvhd) + b"".join(track_atom(t, width, height, scale) for t in tracks)
                    + udta)
        if args.compress:
            moov = atom(b"moov", atom(b"cmov", atom(b"dcom", b"zlib")
                                      + atom(b"cmvd", struct.pack(">I", len(moov)) + zlib.compress(moov))))
        return moov

    def lay_out(start):
        payload = b""
        for track in tracks:
            track.chunk_offsets = []
            for first in range(0, len(track.samples), track.per_chunk):
                track.chunk_offsets.append(start + len(payload))
                payload += b"".join(track.samples[first:first + track.per_chunk])
        return atom(b"mdat", payload)

    if args.moov_first:
        # A compressed header's size follows the offsets' values: lay out
        # behind room for the header, grown until the header fits it, and
        # fill what it leaves with a 'free' atom.
        lay_out(0)
        room = len(movie_header())
        while True:
            mdat = lay_out(len(ftyp) + room + 8)
            header = movie_header()
            gap = room - len(header)
            if gap == 0 or gap >= 8:
                break
            room = max(room, len(header)) + 8
        if gap:
            header += atom(b"free", b"\0" * (gap - 8))
        data = ftyp + header + mdat
    else:
        mdat = lay_out(len(ftyp) + 8)
        data = ftyp + mdat + movie_header()
    if args.truncate:
        data = data[:len(data) - args.truncate]
    with open(args.out, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
