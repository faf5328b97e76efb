#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Make Zephyr's shipped skins from resources/skins/skins.json.

Run from anywhere, no arguments:

    python3 resources/skins/make-skins.py

It writes resources/skin/<folder>/ for every skin in the description
(backgrounds, button faces, chooser tiles, skin.ini) and the shared overlays
resources/skin/other/title.png and LrcShow.png. Every picture also gets a
double-size twin, "name@2x.bmp" / "name@2x.png", drawn at twice the size (not
enlarged) for screens scaled by two.

Python 3 standard library only. The word on the logo is rendered by
ImageMagick's `convert` (DejaVu Sans Bold), read back as a raw RGBA dump.
Running it twice gives identical bytes.
"""

import json
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "skin"))

SUB = 4  # supersampling per axis for anti-aliased shapes
SCALES = (1, 2)  # every picture, and its double-size twin
SUBS = [(i + 0.5) / SUB for i in range(SUB)]


# ---------------------------------------------------------------- colours

def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# ---------------------------------------------------------------- canvas

class Image:
    """Straight (not premultiplied) RGBA floats, 0..1.

    w and h are the picture's size in pixels; drawing speaks in logical pixels,
    of which one is scale x scale pixels (scale 2 for the double-size twins).
    """

    def __init__(self, w, h, colour=(0.0, 0.0, 0.0), alpha=0.0, scale=1):
        self.w, self.h, self.s = w, h, scale
        self.px = [[colour[0], colour[1], colour[2], alpha] for _ in range(w * h)]

    @staticmethod
    def logical(lw, lh, scale=1, colour=(0.0, 0.0, 0.0), alpha=0.0):
        return Image(lw * scale, lh * scale, colour, alpha, scale)

    def get(self, x, y):
        return self.px[y * self.w + x]

    def dot(self, x, y, colour, alpha):
        """One logical pixel."""
        for yy in range(y * self.s, (y + 1) * self.s):
            for xx in range(x * self.s, (x + 1) * self.s):
                self.blend(xx, yy, colour, alpha)

    def row(self, y):
        """The logical row a pixel row lies in, as a fraction (pixel centres agree at scale 1)."""
        return (y + 0.5) / self.s - 0.5

    def blend(self, x, y, colour, alpha):
        if alpha <= 0.0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y * self.w + x]
        out_a = alpha + p[3] * (1.0 - alpha)
        if out_a <= 0.0:
            return
        keep = p[3] * (1.0 - alpha)
        for i in range(3):
            p[i] = (colour[i] * alpha + p[i] * keep) / out_a
        p[3] = out_a

    def crop(self, x0, y0, w, h):
        """A logical rectangle."""
        s = self.s
        out = Image.logical(w, h, s)
        for y in range(h * s):
            for x in range(w * s):
                out.px[y * out.w + x] = list(self.get(x0 * s + x, y0 * s + y))
        return out

    def paste(self, other, x0, y0):
        """Draw `other` (of the same scale) over this image at a logical place, honouring its alpha."""
        for y in range(other.h):
            for x in range(other.w):
                p = other.px[y * other.w + x]
                self.blend(x0 * self.s + x, y0 * self.s + y, p, p[3])

    def copy(self):
        return self.crop(0, 0, self.w // self.s, self.h // self.s)


def fill_shape(img, inside, box, colour, alpha=1.0):
    """Anti-aliased fill of the region where inside(x, y) holds.

    colour and alpha may be constants or functions of the (logical) row y.
    box is (x0, y0, x1, y1) in logical pixels, x1/y1 exclusive; the shape is
    sampled at the image's own pixels, so a twin is drawn, not enlarged.
    """
    s = img.s
    x0, y0, x1, y1 = (int(v) * s for v in box)
    x0, y0 = max(0, x0), max(0, y0)
    x1, y1 = min(img.w, x1), min(img.h, y1)
    n = float(SUB * SUB)
    for y in range(y0, y1):
        ly = img.row(y)
        c = colour(ly) if callable(colour) else colour
        a = alpha(ly) if callable(alpha) else alpha
        for x in range(x0, x1):
            hits = 0
            for sy in SUBS:
                for sx in SUBS:
                    if inside((x + sx) / s, (y + sy) / s):
                        hits += 1
            if hits:
                img.blend(x, y, c, a * hits / n)


def rrect(x0, y0, x1, y1, r):
    def inside(px, py):
        if px < x0 or px > x1 or py < y0 or py > y1:
            return False
        if r <= 0:
            return True
        cx = min(max(px, x0 + r), x1 - r)
        cy = min(max(py, y0 + r), y1 - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r
    return inside


def ring(outer, inner):
    return lambda px, py: outer(px, py) and not inner(px, py)


def segment(ax, ay, bx, by, width):
    """A stroke with round caps."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    r2 = (width / 2.0) ** 2

    def inside(px, py):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
        qx, qy = ax + t * dx - px, ay + t * dy - py
        return qx * qx + qy * qy <= r2
    return inside


def union(*shapes):
    return lambda px, py: any(s(px, py) for s in shapes)


def resample(img, nw, nh, scale=1):
    """Box (area-average) downscale to nw x nh pixels, alpha-weighted."""
    def weights(src, dst):
        scale = src / dst
        table = []
        for o in range(dst):
            a, b = o * scale, (o + 1) * scale
            row = []
            for i in range(int(a), min(src, int(b) + 1)):
                overlap = min(b, i + 1) - max(a, i)
                if overlap > 1e-9:
                    row.append((i, overlap / scale))
            table.append(row)
        return table

    wx, wy = weights(img.w, nw), weights(img.h, nh)
    out = Image(nw, nh, scale=scale)
    for oy in range(nh):
        for ox in range(nw):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy, fy in wy[oy]:
                for sx, fx in wx[ox]:
                    p = img.px[sy * img.w + sx]
                    f = fx * fy
                    acc[0] += p[0] * p[3] * f
                    acc[1] += p[1] * p[3] * f
                    acc[2] += p[2] * p[3] * f
                    acc[3] += p[3] * f
            if acc[3] > 0:
                out.px[oy * nw + ox] = [acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], min(1.0, acc[3])]
    return out


# ---------------------------------------------------------------- files

def to8(v):
    return max(0, min(255, int(round(v * 255.0))))


def write_bmp(path, img):
    """24-bit bottom-up BI_RGB with a BITMAPINFOHEADER; alpha is dropped."""
    stride = (img.w * 3 + 3) & ~3
    rows = []
    for y in range(img.h - 1, -1, -1):
        row = bytearray()
        for x in range(img.w):
            p = img.get(x, y)
            row += bytes((to8(p[2]), to8(p[1]), to8(p[0])))
        row += b"\0" * (stride - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, img.w, img.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + pixels)


def write_png(path, img):
    """8-bit RGBA, no filtering, fixed compression level."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = bytearray()
    for y in range(img.h):
        raw.append(0)
        for x in range(img.w):
            p = img.get(x, y)
            a = to8(p[3])
            raw += bytes((to8(p[0]), to8(p[1]), to8(p[2]), a) if a else (0, 0, 0, 0))
    ihdr = struct.pack(">IIBBBBB", img.w, img.h, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def write_ini(path, skin, site):
    lines = [
        "[Option]",
        "AppTitle=" + skin["title"],
        "AppTip=" + skin["tip"],
        "AppExe=" + skin["folder"],
        "AppUrl=" + site,
        "TextColor=" + skin["text_color"].upper(),
    ]
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("utf-8"))


# ---------------------------------------------------------------- overlays

def render_word(word, scale=1):
    """Coverage of the logo word, as rows of 0..1 values, from ImageMagick."""
    w, h = (v * scale for v in word["size"])
    cmd = ["convert", "-size", "%dx%d" % (w, h), "xc:none", "-font", word["font_file"],
           "-pointsize", str(word["pixels"] * scale), "-fill", "white", "-gravity", "West",
           "-annotate", "+0+0", word["text"], "-depth", "8", "RGBA:-"]
    raw = subprocess.run(cmd, check=True, capture_output=True).stdout
    if len(raw) != w * h * 4:
        raise SystemExit("convert returned %d bytes for the logo word, expected %d" % (len(raw), w * h * 4))
    return [[raw[(y * w + x) * 4 + 3] / 255.0 for x in range(w)] for y in range(h)]


def make_title(look, scale=1):
    w, h = look["size"]
    img = Image.logical(w, h, scale)

    # The word first gets a soft halo so it reads on dark and light skins alike.
    word = look["word"]
    cover = render_word(word, scale)
    ww, wh = (v * scale for v in word["size"])
    ox, oy = (v * scale for v in word["at"])
    r = word["halo_radius"] * scale

    def around(grid, x, y, radius, pick):
        vals = [grid[yy][xx] for yy in range(max(0, y - radius), min(wh, y + radius + 1))
                for xx in range(max(0, x - radius), min(ww, x + radius + 1))]
        return pick(vals)

    grown = [[around(cover, x, y, r, max) for x in range(ww)] for y in range(wh)]
    k = (2 * scale + 1) ** 2
    soft = [[around(grown, x, y, scale, lambda v: sum(v) / float(k)) for x in range(ww)] for y in range(wh)]
    halo, halo_a, ink = rgb(word["halo"]), word["halo_alpha"], rgb(word["color"])
    for y in range(wh):
        for x in range(ww):
            img.blend(ox + x, oy + y, halo, min(1.0, soft[y][x] * 1.3) * halo_a)
    for y in range(wh):
        for x in range(ww):
            img.blend(ox + x, oy + y, ink, cover[y][x])

    # The mark: a rounded square with its own fill, so it needs no backdrop.
    m = look["mark"]
    x0, y0, x1, y1 = m["rect"]
    top, bottom = rgb(m["top"]), rgb(m["bottom"])
    span = float(y1 - y0)
    body = rrect(x0, y0, x1, y1, m["radius"])
    fill_shape(img, body, (x0, y0, x1 + 1, y1 + 1), lambda y: mix(top, bottom, (y + 0.5 - y0) / span))
    inner = rrect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, m["radius"] - 1)
    fill_shape(img, ring(body, inner), (x0, y0, x1 + 1, y1 + 1), rgb(m["rim"]), m["rim_alpha"])
    shine = rrect(x0 + 1, y0 + 1, x1 - 1, y0 + span / 2, m["radius"] - 1)
    fill_shape(img, shine, (x0, y0, x1 + 1, y1 + 1), (1, 1, 1), m["shine_alpha"])
    gw = m["glyph_width"]
    a, b = x0 + 5.5, x1 - 5.5
    t, u = y0 + 5.5, y1 - 5.5
    z = union(segment(a, t, b, t, gw), segment(b, t, a, u, gw), segment(a, u, b, u, gw))
    fill_shape(img, z, (x0, y0, x1 + 1, y1 + 1), rgb(m["glyph"]))
    return img


def make_lyrics_overlay(look, scale=1):
    w, h = look["size"]
    img = Image.logical(w, h, scale)
    band = look["band"]
    x0, y0, x1, y1 = band["rect"]
    fade = band["fade"]
    colour, alpha = rgb(band["color"]), band["alpha"]
    shape = rrect(x0, y0, x1, y1, band["radius"])
    # Fades out towards both ends so it never looks like a box.
    n = float(SUB * SUB)
    for y in range(int(y0) * scale, (int(y1) + 1) * scale):
        for x in range(int(x0) * scale, (int(x1) + 1) * scale):
            hits = sum(1 for sy in SUBS for sx in SUBS if shape((x + sx) / scale, (y + sy) / scale))
            if not hits:
                continue
            lx = img.row(x)
            edge = min(lx + 0.5 - x0, x1 - lx - 0.5)
            f = max(0.0, min(1.0, edge / fade))
            f = f * f * (3 - 2 * f)
            img.blend(x, y, colour, alpha * f * hits / n)
            if y // scale in (int(y0), int(y1) - 1):
                img.blend(x, y, rgb(band["line_color"]), band["line_alpha"] * f * hits / n)
    return img


# ---------------------------------------------------------------- skins

def make_background(skin, size, scale=1):
    w, h = size
    bg = skin["background"]
    top, bottom = rgb(bg["top"]), rgb(bg["bottom"])
    img = Image.logical(w, h, scale, alpha=1.0)
    for y in range(img.h):
        c = mix(top, bottom, min(1.0, max(0.0, img.row(y) / float(h - 1))))
        for x in range(img.w):
            img.px[y * img.w + x] = [c[0], c[1], c[2], 1.0]
    band = bg["band"]
    bh = band["height"]
    for y in range(bh * scale):
        ly = min(float(bh - 1), max(0.0, img.row(y)))
        a = band["alpha_top"] + (band["alpha_bottom"] - band["alpha_top"]) * (ly / float(max(1, bh - 1)))
        for x in range(img.w):
            img.blend(x, y, rgb(band["color"]), a)
    for line in bg["separator"]:
        for x in range(w):
            img.dot(x, line["y"], rgb(line["color"]), line["alpha"])
    draw_edge(img, skin, 0, 0, w, h)
    return img


def draw_edge(img, skin, ox, oy, win_w, win_h):
    """The window's 1 px rim, where img lies at (ox, oy) in the window."""
    edge = skin["background"]["edge"]
    colour = rgb(edge["color"])
    for y in range(img.h // img.s):
        for x in range(img.w // img.s):
            wx, wy = ox + x, oy + y
            if wx in (0, win_w - 1) or wy in (0, win_h - 1):
                img.dot(x, y, colour, edge["alpha"])


def glyph_shape(kind, w, h, gw, pressed):
    cx = w / 2.0
    cy = h / 2.0 + (1 if pressed else 0)
    if kind == "mini":
        return segment(cx - 4.5, cy + 4.5, cx + 4.5, cy + 4.5, gw)
    if kind == "close":
        return union(segment(cx - 4, cy - 4, cx + 4, cy + 4, gw), segment(cx + 4, cy - 4, cx - 4, cy + 4, gw))
    # Full screen: a small window outline with a thicker top edge.
    x0, y0, x1, y1 = cx - 4.5, cy - 3.5, cx + 4.5, cy + 3.5
    return union(segment(x0, y0, x1, y0, gw), segment(x0, y0 + 1, x1, y0 + 1, gw),
                 segment(x0, y0, x0, y1, gw), segment(x1, y0, x1, y1, gw), segment(x0, y1, x1, y1, gw))


def make_button(skin, kind, state, bg, where, win_size):
    look = skin["buttons"]
    w, h = look["size"][kind]
    x0, y0 = where
    img = bg.crop(x0, y0, w, h)  # opaque: the corners must be the background they sit on
    style = look.get("close_" + state) if kind == "close" and "close_" + state in look else look[state]
    pressed = state == "pressed"
    radius = look["radius"]
    whole = (0, 0, w, h)
    if radius > 0:
        body = rrect(0.5, 0.5, w - 0.5, h - 0.5, radius)
        fill_shape(img, body, whole, rgb(style["fill"]), style.get("fill_alpha", 1.0))
        sheen = look.get("sheen_alpha", 0.0)
        if sheen and not pressed:
            fill_shape(img, rrect(1.5, 1.5, w - 1.5, h / 2.0, radius - 1), whole, (1, 1, 1),
                       lambda y: sheen * (1.0 - y / (h / 2.0)))
        inner = rrect(1.5, 1.5, w - 1.5, h - 1.5, radius - 1)
        fill_shape(img, ring(body, inner), whole, rgb(style["border"]), style.get("border_alpha", 1.0))
    else:
        fill_shape(img, rrect(0, 0, w, h, 0), whole, rgb(style["fill"]), style.get("fill_alpha", 1.0))
        if "divider" in style:
            for y in range(3, h - 3):
                img.dot(0, y, rgb(style["divider"]), style["divider_alpha"])
        draw_edge(img, skin, x0, y0, *win_size)
    fill_shape(img, glyph_shape(kind, w, h, look["glyph_width"], pressed), whole, rgb(style["glyph"]))
    return img


BUTTON_FILES = {
    "mini": {"normal": "_.bmp", "pressed": "_down.bmp", "hover": "_move.bmp"},
    "close": {"normal": "x.bmp", "pressed": "xdown.bmp", "hover": "xmove.bmp"},
    "max": {"normal": "=.bmp", "pressed": "=down.bmp", "hover": "=move.bmp"},
}


def button_places(desc, skin):
    """Where each button kind is first drawn (its image must match the background there)."""
    places = desc["places"][skin["layout"]]
    found = {}
    for window in ("box", "player", "lyrics"):
        for kind in ("mini", "max", "close"):
            if kind in places[window] and kind not in found:
                found[kind] = places[window][kind]
    return found


def check_uniform_under(bg, desc, skin, buttons):
    """Every place a button is drawn must have the same background under it."""
    places = desc["places"][skin["layout"]]
    for window, spots in places.items():
        for kind, (x, y) in spots.items():
            if kind not in buttons:
                continue
            w, h = skin["buttons"]["size"][kind]
            first = button_places(desc, skin)[kind]
            for yy in range(h):
                for xx in range(w):
                    a = [to8(v) for v in bg.get(x + xx, y + yy)[:3]]
                    b = [to8(v) for v in bg.get(first[0] + xx, first[1] + yy)[:3]]
                    if a != b:
                        raise SystemExit("skin %s: background under %s differs between places" % (skin["folder"], kind))


# ---------------------------------------------------------------- chooser tile

def rect_fill(img, x, y, w, h, colour, alpha=1.0):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            img.dot(xx, yy, colour, alpha)


def rect_frame(img, x, y, w, h, colour, alpha=1.0):
    for xx in range(x, x + w):
        img.dot(xx, y, colour, alpha)
        img.dot(xx, y + h - 1, colour, alpha)
    for yy in range(y + 1, y + h - 1):
        img.dot(x, yy, colour, alpha)
        img.dot(x + w - 1, yy, colour, alpha)


def mock_window(desc, skin, window, bg, buttons, overlays):
    """A window as the program shows it, with bars standing in for text (for the tile)."""
    img = bg.copy()
    places = desc["places"][skin["layout"]][window]
    framed = skin["layout"] == "framed"
    text = rgb(skin["text_color"])
    ta = desc["tile"]["sample_text_alpha"]
    for kind in ("mini", "max", "close"):
        if kind in places and kind in buttons:
            img.paste(buttons[kind]["normal"], *places[kind])
    light = (0.93, 0.93, 0.93)
    if window == "box":
        img.paste(overlays["title"], *places["title"])
        rect_fill(img, 77, 12 if framed else 7, 60, 9, text, ta)
        rect_fill(img, 98, 35, 150, 8, text, ta)
        rect_fill(img, 20, 56, 230, 21, (1, 1, 1))
        rect_frame(img, 20, 56, 230, 21, (0.55, 0.58, 0.62))
        rect_fill(img, 256, 56, 65, 22, light)
        rect_frame(img, 256, 56, 65, 22, (0.55, 0.58, 0.62))
    elif window == "player":
        ix, iy = (7, 6) if framed else (1, 1)
        img.paste(overlays["mark"], ix - 1, iy - 1)
        rect_fill(img, 27 + 4 if framed else 24, 13 if framed else 8, 110, 8, text, ta)
        rect_fill(img, 12, 48, 317, 4, light, 0.8)
        rect_fill(img, 12, 48, 120, 4, rgb(skin["tile"]["accent"]))
        for i in range(4):
            rect_fill(img, 14 + i * 30, 62, 24, 22, light)
        rect_fill(img, 240, 76, 80, 8, text, ta)
    else:
        img.paste(overlays["lyrics"], *places["overlay"])
        rect_fill(img, 10 if framed else 8, 13 if framed else 7, 120, 8, text, ta)
        rect_fill(img, 78, 45, 180, 7, text, ta * 0.7)
        rect_fill(img, 58, 60, 220, 10, text, ta)
        rect_fill(img, 88, 79, 160, 7, text, ta * 0.7)
    return img


def make_tile(desc, skin, minis, hover, scale=1):
    t = desc["tile"]
    w, h = t["size"]
    img = Image.logical(w, h, scale, rgb(t["card_hover"] if hover else t["card"]), 1.0)
    m = t["minis"]
    mw, mh = m["size"]
    for mini, y in zip(minis, m["ys"]):
        rect_fill(img, m["x"] + 1, y + 1, mw, mh, (0, 0, 0), m["shadow_alpha"])
        img.paste(mini, m["x"], y)
        # Light skins would melt into the card without an outline.
        rect_frame(img, m["x"], y, mw, mh, rgb(m["frame"]), m["frame_alpha"])
    s = t["strip"]
    x0, y0, x1, y1 = s["rect"]
    rect_fill(img, x0, y0, x1 - x0, y1 - y0, rgb(s["hover_color"] if hover else s["color"]))
    rect_frame(img, x0, y0, x1 - x0, y1 - y0, rgb(s["line"]))
    if hover:
        accent = rgb(skin["tile"]["accent"])
        for i in range(t["hover_border_width"]):
            rect_frame(img, i, i, w - 2 * i, h - 2 * i, accent)
    else:
        rect_frame(img, 0, 0, w, h, rgb(t["border"]))
    return img


# ---------------------------------------------------------------- main

def twin(name, scale):
    """The file name of a picture at a scale: "bkg.bmp" or "bkg@2x.bmp"."""
    if scale == 1:
        return name
    stem, ext = os.path.splitext(name)
    return "%s@%dx%s" % (stem, scale, ext)


def build_overlays(desc, scale):
    overlays_dir = os.path.join(OUT, "other")
    os.makedirs(overlays_dir, exist_ok=True)
    title = make_title(desc["overlays"]["title"], scale)
    lyrics = make_lyrics_overlay(desc["overlays"]["lyrics"], scale)
    write_png(os.path.join(overlays_dir, twin(desc["overlays"]["title"]["file"], scale)), title)
    write_png(os.path.join(overlays_dir, twin(desc["overlays"]["lyrics"]["file"], scale)), lyrics)
    mx0, my0, mx1, my1 = desc["overlays"]["title"]["mark"]["rect"]
    return {"title": title, "lyrics": lyrics, "mark": title.crop(0, 0, mx1 + 1, my1 + 1)}


def build_skin(desc, skin, folder, overlays, scale):
    ww, wh = desc["window"]["width"], desc["window"]["height"]
    bg = make_background(skin, (ww, wh), scale)
    name = "bkg.bmp" if skin["layout"] == "framed" else "Zephyr.bmp"
    write_bmp(os.path.join(folder, twin(name, scale)), bg)

    buttons = {}
    for kind, where in button_places(desc, skin).items():
        if kind not in skin["buttons"]["size"]:
            continue
        buttons[kind] = {}
        for state, name in BUTTON_FILES[kind].items():
            face = make_button(skin, kind, state, bg, where, (ww, wh))
            buttons[kind][state] = face
            write_bmp(os.path.join(folder, twin(name, scale)), face)
    if scale == 1:
        check_uniform_under(bg, desc, skin, buttons)

    mw, mh = desc["tile"]["minis"]["size"]
    windows = {win: mock_window(desc, skin, win, bg, buttons, overlays) for win in ("box", "player", "lyrics")}
    minis = [resample(windows[win], mw * scale, mh * scale, scale) for win in ("box", "player", "lyrics")]
    write_bmp(os.path.join(folder, twin("Nor.bmp", scale)), make_tile(desc, skin, minis, False, scale))
    write_bmp(os.path.join(folder, twin("Move.bmp", scale)), make_tile(desc, skin, minis, True, scale))
    return {"background": bg, "buttons": buttons, "windows": windows}


def build(desc):
    overlays = {scale: build_overlays(desc, scale) for scale in SCALES}
    made = {}
    for skin in desc["skins"]:
        folder = os.path.join(OUT, skin["folder"])
        os.makedirs(folder, exist_ok=True)
        # A compact skin is told apart by its missing bkg.bmp: nothing stale may stay.
        for name in os.listdir(folder):
            if name.lower().endswith((".bmp", ".ini")):
                os.remove(os.path.join(folder, name))
        for scale in SCALES:
            built = build_skin(desc, skin, folder, overlays[scale], scale)
            if scale == 1:
                made[skin["folder"]] = built
        write_ini(os.path.join(folder, "skin.ini"), skin, desc["site"])
    return made, overlays[1]


def main():
    with open(os.path.join(HERE, "skins.json"), encoding="utf-8") as f:
        desc = json.load(f)
    build(desc)


if __name__ == "__main__":
    main()
