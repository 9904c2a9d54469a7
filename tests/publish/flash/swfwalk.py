#!/usr/bin/env python3
"""Reads SWF movies written by the Flash writers with the standard library
only: header, tags, exports, class names, bitmaps, metadata, action records,
and the bytecode blocks with their strings and method bodies.

    swfwalk.py <flash_output_fixture>   writes a Flash 9 and a Flash 8 output
                                        of a 36 x 3 project and walks both
    swfwalk.py --walk <movie.swf>       walks one movie and prints a summary
"""
import os
import struct
import subprocess
import sys
import tempfile
import xml.dom.minidom
import zlib


class Reader:
    def __init__(self, data, pos=0):
        self.data, self.pos = data, pos

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError('read past the end at %d' % self.pos)
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack('<H', self.take(2))[0]

    def u32(self):
        return struct.unpack('<I', self.take(4))[0]

    def u30(self):
        value = 0
        for i in range(5):
            byte = self.u8()
            value |= (byte & 0x7F) << (7 * i)
            if not byte & 0x80:
                break
        return value & 0xFFFFFFFF

    def cstring(self):
        end = self.data.index(b'\0', self.pos)
        text = self.data[self.pos:end]
        self.pos = end + 1
        return text


def read_traits(r):
    traits = []
    for _ in range(r.u30()):
        name = r.u30()
        kind_byte = r.u8()
        kind, attrs = kind_byte & 15, kind_byte >> 4
        if kind in (0, 6):
            r.u30(); r.u30()
            if r.u30():
                r.u8()
        elif kind in (1, 2, 3, 4, 5):
            r.u30(); r.u30()
        else:
            raise ValueError('trait kind %d' % kind)
        if attrs & 4:
            for _ in range(r.u30()):
                r.u30()
        traits.append((name, kind))
    return traits


def walk_abc(body):
    """Parses a DoABC body; returns its strings, QName names and bodies."""
    r = Reader(body)
    r.u32()
    r.cstring()
    minor, major = r.u16(), r.u16()
    assert (major, minor) == (46, 16), 'version %d.%d' % (major, minor)
    for _ in range(max(r.u30() - 1, 0)):
        r.u30()
    for _ in range(max(r.u30() - 1, 0)):
        r.u30()
    for _ in range(max(r.u30() - 1, 0)):
        r.take(8)
    strings = ['']
    for _ in range(max(r.u30() - 1, 0)):
        strings.append(r.take(r.u30()).decode('utf-8'))
    namespaces = [None]
    for _ in range(max(r.u30() - 1, 0)):
        namespaces.append((r.u8(), r.u30()))
    for _ in range(max(r.u30() - 1, 0)):
        for _ in range(r.u30()):
            r.u30()
    multinames = [None]
    for _ in range(max(r.u30() - 1, 0)):
        kind = r.u8()
        if kind in (0x07, 0x0D):
            ns, name = r.u30(), r.u30()
            multinames.append((kind, name))
        elif kind in (0x09, 0x0E):
            multinames.append((kind, r.u30()))
            r.u30()
        elif kind in (0x0F, 0x10):
            multinames.append((kind, r.u30()))
        elif kind in (0x1B, 0x1C):
            r.u30()
            multinames.append((kind, 0))
        elif kind == 0x1D:
            r.u30(); r.u30(); r.u30()
            multinames.append((kind, 0))
        else:
            multinames.append((kind, 0))
    method_count = r.u30()
    for _ in range(method_count):
        params = r.u30()
        r.u30()
        for _ in range(params):
            r.u30()
        r.u30()
        flags = r.u8()
        if flags & 0x08:
            for _ in range(r.u30()):
                r.u30(); r.u8()
        if flags & 0x80:
            for _ in range(params):
                r.u30()
    for _ in range(r.u30()):
        r.u30()
        items = r.u30()
        for _ in range(2 * items):
            r.u30()
    class_count = r.u30()
    classes = []
    for _ in range(class_count):
        name = r.u30()
        r.u30()
        flags = r.u8()
        if flags & 0x08:
            r.u30()
        for _ in range(r.u30()):
            r.u30()
        r.u30()
        classes.append((name, read_traits(r)))
    for _ in range(class_count):
        r.u30()
        read_traits(r)
    for _ in range(r.u30()):
        r.u30()
        read_traits(r)
    bodies = {}
    for _ in range(r.u30()):
        method = r.u30()
        for _ in range(4):
            r.u30()
        code = r.take(r.u30())
        for _ in range(r.u30()):
            for _ in range(5):
                r.u30()
        read_traits(r)
        assert method < method_count, 'body of method %d' % method
        bodies[method] = code
    assert r.pos == len(body), 'bytes after the bytecode block'
    qnames = {strings[m[1]] for m in multinames[1:] if m[0] == 0x07}
    class_names = {strings[multinames[c[0]][1]] for c in classes}
    return {'strings': strings, 'qnames': qnames, 'classes': class_names, 'bodies': bodies}


def walk_actions(body):
    """Walks action records up to the end-of-actions byte; returns the pushed strings."""
    r = Reader(body)
    pushed = []
    while True:
        code = r.u8()
        if code == 0:
            break
        if code >= 0x80:
            payload = Reader(r.take(r.u16()))
            if code == 0x96:
                kind = payload.u8()
                if kind == 0:
                    pushed.append(payload.cstring().decode('utf-8'))
                elif kind in (1, 7):
                    payload.take(4)
                elif kind == 5:
                    payload.u8()
            elif code == 0x9B:
                payload.cstring()
                for _ in range(payload.u16()):
                    payload.cstring()
                # The function body follows the record and is walked inline.
    assert r.pos == len(body), 'bytes after the end of the actions'
    return pushed


def walk(path):
    data = open(path, 'rb').read()
    signature, version, length = data[:3], data[3], struct.unpack('<I', data[4:8])[0]
    assert signature in (b'FWS', b'CWS'), signature
    body = zlib.decompress(data[8:]) if signature == b'CWS' else data[8:]
    assert len(body) + 8 == length, 'file length %d for %d bytes' % (length, len(body) + 8)
    r = Reader(body)
    bits = r.data[0] >> 3
    rect = r.take((5 + 4 * bits + 7) // 8)
    value = int.from_bytes(rect, 'big')
    total = len(rect) * 8
    fields = [(value >> (total - 5 - bits * (i + 1))) & ((1 << bits) - 1) for i in range(4)]
    movie = {'version': version, 'width': fields[1] // 20, 'height': fields[3] // 20}
    r.u16()
    movie['frames'] = r.u16()
    tags, exports, symbols, bitmaps, actions, abc, metadata = [], {}, {}, 0, [], None, None
    shown = 0
    while r.pos < len(body):
        word = r.u16()
        code, size = word >> 6, word & 63
        if size == 63:
            size = r.u32()
        tag = r.take(size)
        tags.append(code)
        t = Reader(tag)
        if code == 1:
            shown += 1
        elif code == 56:
            for _ in range(t.u16()):
                ident = t.u16()
                exports[t.cstring().decode('latin-1')] = ident
        elif code == 76:
            for _ in range(t.u16()):
                ident = t.u16()
                symbols[t.cstring().decode('latin-1')] = ident
        elif code == 21:
            t.u16()
            assert tag[2:4] == b'\xff\xd8', 'JPEG data'
            bitmaps += 1
        elif code == 35:
            t.u16()
            jpeg = t.take(t.u32())
            assert jpeg[:2] == b'\xff\xd8', 'JPEG data'
            zlib.decompress(tag[t.pos:])
            bitmaps += 1
        elif code == 36:
            t.u16()
            assert t.u8() == 5, 'lossless format'
            w, h = t.u16(), t.u16()
            assert len(zlib.decompress(tag[t.pos:])) == w * h * 4, 'lossless size'
            bitmaps += 1
        elif code == 77:
            metadata = xml.dom.minidom.parseString(tag.rstrip(b'\0').decode('utf-8'))
        elif code == 82:
            t.u32()
            t.cstring()
            block = walk_abc(tag)
            if abc is None or len(tag) > abc[0]:
                abc = (len(tag), block)
        elif code in (12, 59):
            if code == 59:
                t.u16()
            actions.append(walk_actions(tag[t.pos:]))
    assert tags and tags[-1] == 0, 'ends with End'
    assert shown == movie['frames'], '%d frames shown, %d in the header' % (shown, movie['frames'])
    movie.update(tags=tags, exports=exports, symbols=symbols, bitmaps=bitmaps, actions=actions,
                 abc=abc[1] if abc else None, metadata=metadata)
    return movie


def check_flash9(movie, columns, rows):
    abc = movie['abc']
    assert abc, 'a bytecode block'
    for name in ('<vrobject></vrobject>', '<skin></skin>', '<sounds></sounds>'):
        assert name not in abc['strings'], name + ' replaced'
    config = next(s for s in abc['strings'] if s.startswith('<?xml'))
    root = xml.dom.minidom.parseString(config.encode('utf-8')).documentElement
    assert root.tagName == 'vrobject'
    assert root.getElementsByTagName('input')[0].getAttribute('columns') == str(columns)
    skin = next(s for s in abc['strings'] if s.startswith('<skin '))
    xml.dom.minidom.parseString(skin.encode('utf-8'))
    for r in range(rows):
        for c in range(columns):
            for prefix in ('__img_', '__hsimg_'):
                name = '%s0_%d_%d' % (prefix, r, c)
                assert name in abc['strings'], name
                assert 'BWRPimg%sClass' % name in abc['classes'], name + ' class'
    for cls, ident in movie['symbols'].items():
        assert cls in abc['classes'] or ident < 100, cls
    assert movie['bitmaps'] >= 2 * columns * rows
    assert movie['metadata'].getElementsByTagName('dc:title')
    assert 'ImageRepository' in abc['classes']


def check_flash8(movie, columns, rows):
    for r in range(rows):
        for c in range(columns):
            assert 'img_%d_%d' % (r, c) in movie['exports'], 'view %d %d' % (r, c)
            assert 'hs_%d_%d' % (r, c) in movie['exports'], 'hotspot %d %d' % (r, c)
    assert 'dummy.png' not in movie['exports'] and 'pre_dummy.png' not in movie['exports']
    assert movie['frames'] == 3 + columns * rows
    pushed = [s for block in movie['actions'] for s in block]
    for name in ('obj.imgMaxX', 'obj.windowWidth', 'addQtHotspot', 'Main.userdata_title', 'loadBitmap'):
        assert name in pushed, name


def main():
    if len(sys.argv) == 3 and sys.argv[1] == '--walk':
        movie = walk(sys.argv[2])
        print('version %(version)d, %(width)dx%(height)d, %(frames)d frames, %(bitmaps)d bitmaps' % movie)
        print('%d tags, %d exports, %d classes' % (len(movie['tags']), len(movie['exports']), len(movie['symbols'])))
        return 0
    fixture = sys.argv[1]
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    for version, check in ((9, check_flash9), (8, check_flash8)):
        with tempfile.TemporaryDirectory() as folder:
            env.update(HOME=folder, XDG_CONFIG_HOME=folder + '/config', XDG_DATA_HOME=folder + '/data')
            subprocess.run([fixture, folder, str(version)], check=True, env=env)
            movie = walk(os.path.join(folder, 'out', 'movie.swf'))
            assert movie['version'] == (10 if version == 9 else 8), movie['version']
            # Flash 9 adds the default skin's bottom margin below the pictures.
            height = 240 + (56 if version == 9 else 0)
            assert (movie['width'], movie['height']) == (320, height), (movie['width'], movie['height'])
            check(movie, 36, 3)
            print('Flash %d: %d tags, %d frames, %d bitmaps' % (version, len(movie['tags']), movie['frames'], movie['bitmaps']))
    return 0


if __name__ == '__main__':
    sys.exit(main())
