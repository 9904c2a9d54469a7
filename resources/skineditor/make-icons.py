#!/usr/bin/env python3
"""Draws the skin editor's icons as SVG and renders them to PNG.

Run from this folder: ./make-icons.py (needs ImageMagick's convert).
The SVG sources go to svg/, the PNGs next to this script (actions/ for the
undo and redo icons).
"""
import os
import subprocess

BLUE, DARK, GREY, RED, GREEN, ORANGE = "#3b82c4", "#1f3f66", "#6b7280", "#d64545", "#4c9a4c", "#e08a2c"


def svg(size, body, view=32):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {view} {view}">{body}</svg>')


def arrow_cursor():
    return f'<path d="M9 4 L9 26 L14 21 L18 29 L21 27.5 L17 19.5 L24 19.5 Z" fill="#fff" stroke="{DARK}" stroke-width="2" stroke-linejoin="round"/>'


def align(edge, distribute=False):
    """Bars lined up against an edge line (align) or evenly spaced (distribute).

    The left, center and right icons are the top, middle and bottom ones
    mirrored across the diagonal."""
    across = {"left": "top", "center": "middle", "right": "bottom"}
    if edge in across:
        return f'<g transform="matrix(0,1,1,0,0,0)">{align(across[edge], distribute)}</g>'
    line_y = {"top": 5, "middle": 16, "bottom": 27}[edge]
    parts = []
    xs = (4, 13, 22) if distribute else (7, 18)
    for i, x in enumerate(xs):
        if distribute:
            h = 8
            y = {"top": 5 + i * 3, "middle": 12 + (i - 1) * 3, "bottom": 19 - i * 3}[edge]
        else:
            h = (10, 18)[i]
            y = {"top": 5, "middle": 16 - h / 2, "bottom": 27 - h}[edge]
        parts.append(f'<rect x="{x}" y="{y}" width="7" height="{h}" fill="{BLUE}" stroke="{DARK}"/>')
    parts.append(f'<line x1="2" y1="{line_y}" x2="30" y2="{line_y}" stroke="{RED}" stroke-width="2"/>')
    return "".join(parts)


def magnifier(plus):
    bar = '<line x1="9" y1="13" x2="17" y2="13" stroke="#fff" stroke-width="2.5"/>'
    if plus:
        bar += '<line x1="13" y1="9" x2="13" y2="17" stroke="#fff" stroke-width="2.5"/>'
    return (f'<line x1="19" y1="19" x2="28" y2="28" stroke="{DARK}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="13" cy="13" r="9" fill="{BLUE}" stroke="{DARK}" stroke-width="2"/>' + bar)


def state_button(fill):
    return (f'<rect x="3" y="9" width="26" height="14" rx="7" fill="{fill}" stroke="{DARK}" stroke-width="2"/>'
            '<rect x="8" y="14" width="16" height="3" rx="1.5" fill="#fff"/>')


def curved_arrow(colour, mirror=False):
    transform = ' transform="translate(32,0) scale(-1,1)"' if mirror else ""
    return (f'<g{transform}><path d="M26 24 C26 12 16 9 9 13" fill="none" stroke="{colour}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M3 14 L12 7 L13 18 Z" fill="{colour}"/></g>')


def padlock(colour):
    return (f'<path d="M10 14 V10 A6 6 0 0 1 22 10 V14" fill="none" stroke="{colour}" stroke-width="3"/>'
            f'<rect x="7" y="14" width="18" height="14" rx="2" fill="{colour}"/>'
            '<rect x="15" y="18" width="2" height="6" fill="#fff"/>')


def eye(open_):
    if open_:
        return (f'<path d="M2 16 Q16 4 30 16 Q16 28 2 16 Z" fill="#fff" stroke="{DARK}" stroke-width="2.5"/>'
                f'<circle cx="16" cy="16" r="5" fill="{DARK}"/>')
    return (f'<path d="M2 15 Q16 26 30 15" fill="none" stroke="{GREY}" stroke-width="2.5"/>'
            f'<line x1="8" y1="20" x2="6" y2="24" stroke="{GREY}" stroke-width="2"/>'
            f'<line x1="16" y1="22" x2="16" y2="26" stroke="{GREY}" stroke-width="2"/>'
            f'<line x1="24" y1="20" x2="26" y2="24" stroke="{GREY}" stroke-width="2"/>')


def tile(accent):
    cells = "".join(f'<rect x="{x}" y="{y}" width="16" height="16" fill="#dcdcdc"/>'
                    for x in range(0, 64, 16) for y in range(0, 64, 16) if (x + y) // 16 % 2 == 0)
    return f'<rect width="64" height="64" fill="#f4f4f4"/>{cells}<circle cx="32" cy="32" r="9" fill="none" stroke="{accent}" stroke-width="3"/>'


ICONS = {
    "element_select": (32, arrow_cursor()),
    "element_rectangle": (32, f'<rect x="4" y="8" width="24" height="16" fill="#fff" stroke="{DARK}" stroke-width="2.5"/>'),
    "element_text": (32, f'<rect x="6" y="5" width="20" height="4" fill="{DARK}"/><rect x="14" y="5" width="4" height="22" fill="{DARK}"/>'),
    "element_container": (32, f'<rect x="3" y="5" width="26" height="22" fill="none" stroke="{DARK}" stroke-width="2" stroke-dasharray="4 2"/>'
                              f'<rect x="8" y="10" width="8" height="6" fill="{BLUE}"/><rect x="14" y="17" width="10" height="6" fill="{ORANGE}"/>'),
    "element_image": (32, f'<rect x="3" y="6" width="26" height="20" fill="#e8f1fb" stroke="{DARK}" stroke-width="2"/>'
                          f'<path d="M5 24 L13 14 L19 20 L22 17 L27 24 Z" fill="{GREEN}"/><circle cx="22" cy="11" r="2.5" fill="{ORANGE}"/>'),
    "element_button": (32, state_button(BLUE)),
    "element_svg": (32, f'<path d="M5 25 C9 5 23 27 27 7" fill="none" stroke="{DARK}" stroke-width="2.5"/>'
                        f'<rect x="3" y="23" width="5" height="5" fill="{ORANGE}"/><rect x="24" y="4" width="5" height="5" fill="{ORANGE}"/>'),
    "element_swf": (32, f'<rect x="4" y="4" width="24" height="24" rx="4" fill="{RED}"/>'
                        '<path d="M21 9 C15 8 14 12 14 16 V24 M11 16 H19" fill="none" stroke="#fff" stroke-width="3"/>'),
    "element_external": (32, f'<circle cx="16" cy="16" r="12" fill="#e8f1fb" stroke="{DARK}" stroke-width="2"/>'
                             f'<ellipse cx="16" cy="16" rx="5" ry="12" fill="none" stroke="{DARK}" stroke-width="1.5"/>'
                             f'<line x1="4" y1="16" x2="28" y2="16" stroke="{DARK}" stroke-width="1.5"/>'),
    "element_hotspot": (32, f'<circle cx="16" cy="16" r="11" fill="#fff" stroke="{DARK}" stroke-width="2"/>'
                            f'<circle cx="16" cy="16" r="5" fill="{RED}"/><line x1="16" y1="1" x2="16" y2="31" stroke="{DARK}" stroke-width="1.5"/>'
                            f'<line x1="1" y1="16" x2="31" y2="16" stroke="{DARK}" stroke-width="1.5"/>'),
    "element_marker": (32, f'<path d="M16 29 C10 20 7 16 7 12 A9 9 0 0 1 25 12 C25 16 22 20 16 29 Z" fill="{ORANGE}" stroke="{DARK}" stroke-width="2"/>'
                           '<circle cx="16" cy="12" r="3.5" fill="#fff"/>'),
    "skin_svg": (32, f'<rect x="3" y="3" width="26" height="26" rx="3" fill="#fff7ea" stroke="{ORANGE}" stroke-width="2"/>'
                     f'<path d="M7 23 C11 7 21 25 25 9" fill="none" stroke="{DARK}" stroke-width="2.5"/>'),
    "skin_sound": (32, f'<path d="M4 12 H10 L18 5 V27 L10 20 H4 Z" fill="{BLUE}" stroke="{DARK}" stroke-width="1.5"/>'
                       f'<path d="M22 11 Q26 16 22 21 M25 7 Q32 16 25 25" fill="none" stroke="{DARK}" stroke-width="2"/>'),
    "copy": (32, f'<rect x="4" y="4" width="16" height="19" fill="#fff" stroke="{DARK}" stroke-width="2"/>'
                 f'<rect x="12" y="10" width="16" height="19" fill="#e8f1fb" stroke="{DARK}" stroke-width="2"/>'),
    "cut": (32, f'<line x1="9" y1="3" x2="21" y2="21" stroke="{GREY}" stroke-width="2.5"/><line x1="23" y1="3" x2="11" y2="21" stroke="{GREY}" stroke-width="2.5"/>'
                f'<circle cx="9" cy="25" r="4.5" fill="none" stroke="{RED}" stroke-width="2.5"/><circle cx="23" cy="25" r="4.5" fill="none" stroke="{RED}" stroke-width="2.5"/>'),
    "paste": (32, f'<rect x="5" y="6" width="22" height="23" rx="2" fill="#c8935a" stroke="{DARK}" stroke-width="2"/>'
                  f'<rect x="11" y="3" width="10" height="6" rx="1" fill="{GREY}"/><rect x="9" y="12" width="14" height="14" fill="#fff"/>'),
    "lock": (32, padlock(ORANGE)),
    "fileopen": (32, f'<path d="M3 8 H12 L15 11 H28 V26 H3 Z" fill="#f1c55b" stroke="{DARK}" stroke-width="2" stroke-linejoin="round"/>'),
    "zoomin": (32, magnifier(True)),
    "zoomout": (32, magnifier(False)),
    "skinstate_normal": (32, state_button("#bfc5cc")),
    "skinstate_mouseover": (32, state_button(BLUE)),
    "skinstate_selected": (32, state_button(GREEN)),
    "preview": (32, f'<rect x="3" y="5" width="26" height="20" rx="2" fill="{DARK}"/><path d="M13 10 L21 15 L13 20 Z" fill="#fff"/>'
                    f'<rect x="11" y="26" width="10" height="3" fill="{GREY}"/>'),
    "actions/undo": (32, curved_arrow(BLUE)),
    "actions/redo": (32, curved_arrow(BLUE, mirror=True)),
    "actions/undo_mono": (32, curved_arrow("#404040")),
    "visible": (16, eye(True)),
    "invisible": (16, eye(False)),
    "locked": (16, padlock(ORANGE)),
    "triangle": (12, f'<path d="M8 4 L26 16 L8 28 Z" fill="{GREY}"/>'),
    "skin_swf_bg": (64, tile(RED)),
    "skin_external_bg": (64, tile(BLUE)),
}
for edge in ("top", "middle", "bottom", "left", "center", "right"):
    ICONS[f"align_{edge}"] = (32, align(edge))
    ICONS[f"distribute_{edge}"] = (32, align(edge, distribute=True))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (size, body) in sorted(ICONS.items()):
        view = 64 if size == 64 else 32
        svg_path = os.path.join(here, "svg", name + ".svg")
        png_path = os.path.join(here, name + ".png")
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        os.makedirs(os.path.dirname(png_path), exist_ok=True)
        with open(svg_path, "w") as f:
            f.write(svg(size, body, view) + "\n")
        subprocess.run(["convert", "-background", "none", svg_path, "-depth", "8", "PNG32:" + png_path],
                       check=True)


if __name__ == "__main__":
    main()
