"""SVG building blocks and file output for table and menu. Sizes are pixels of a 1280x720 screen."""

import functools
import io
import math
import re
import subprocess
import zlib

import numpy as np
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont
from PIL import Image, ImageColor

from common import ASSETS, asset, mix, pipe

ART = ASSETS / "art"
DISPLAY = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf"
PLAIN = "/usr/share/fonts/truetype/lato/Lato-Black.ttf"

NIGHT, INDIGO, PLUM = "#0d0b26", "#1b1547", "#2c2170"
GOLD_LIGHT, GOLD_MID, GOLD_DARK, BRONZE = "#ffe9a3", "#f5c451", "#b9811f", "#5c3a08"
RUBY, EMERALD, SAPPHIRE, AMETHYST = "#d21f3c", "#12a56a", "#2472e0", "#7b3fd4"
WHITE, BLACK = "#ffffff", "#000000"

# Each fits a box of 100 round the origin.
SUITS = {
    "h": "M0 48C-12 28-48 6-48-20C-48-50-10-56 0-25C10-56 48-50 48-20C48 6 12 28 0 48Z",
    "d": "M0-52Q17-23 41 0Q17 23 0 52Q-17 23-41 0Q-17-23 0-52Z",
    "s": "M0-52C12-30 46-14 46 11C46 35 16 40 4 22Q6 42 18 50H-18Q-6 42-4 22C-16 40-46 35-46 11C-46-14-12-30 0-52Z",
    "c": "M-13-8A23 23 0 1 1 13-8A23 23 0 1 1 4 20Q6 42 18 50H-18Q-6 42-4 20A23 23 0 1 1-13-8Z",
}
CROWN = "M-40 30L-50-22L-23 0L0-38L23 0L50-22L40 30ZM-40 36H40V45H-40Z"
SPARKLE = "M0-50Q5-5 50 0Q5 5 0 50Q-5 5-50 0Q-5-5 0-50Z"
BOLT = "M12-50L-30 8H-4L-14 50L30-12H4Z"

_definitions = {}


def el(tag, *children, **attributes):
    """An element; `stroke_width=2` becomes `stroke-width="2"`."""
    pairs = "".join(
        f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{pairs}>{''.join(children)}</{tag}>" if children else f"<{tag}{pairs}/>"


def group(*children, **attributes):
    return el("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, **attributes):
    steps = f"translate({x:.5g} {y:.5g})" + (f" rotate({turn:.5g})" if turn else "")
    return group(*children, transform=steps + (f" scale({scale:.4g})" if scale != 1 else ""), **attributes)


def mirrored(*children):
    """The children and their mirror image about x = 0."""
    return "".join(children) + group(*children, transform="scale(-1 1)")


def around(count, *children, start=0):
    return "".join(at(0, 0, *children, turn=start + 360 * i / count) for i in range(count))


def path(d, fill, **attributes):
    return el("path", d=d, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    return path(
        d,
        "none",
        stroke=colour,
        stroke_width=width,
        stroke_linecap="round",
        stroke_linejoin="round",
        **attributes,
    )


def circle(x, y, r, fill, **attributes):
    return el("circle", cx=x, cy=y, r=r, fill=fill, **attributes)


def ring(r, colour, width, **attributes):
    return circle(0, 0, r, "none", stroke=colour, stroke_width=width, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def box(x, y, width, height, radius, fill, **attributes):
    """A rounded rectangle, given by its centre."""
    return el(
        "rect",
        x=x - width / 2,
        y=y - height / 2,
        width=width,
        height=height,
        rx=radius,
        fill=fill,
        **attributes,
    )


def icon(d, x, y, size, fill, turn=0, **attributes):
    return at(x, y, path(d, fill, **attributes), scale=size / 100, turn=turn)


def star(points=5, inner=0.48):
    corners = ((50 * (inner if i % 2 else 1), math.pi * i / points) for i in range(2 * points))
    return "M" + "L".join(f"{r * math.sin(a):.1f} {-r * math.cos(a):.1f}" for r, a in corners) + "Z"


def lighter(colour, share):
    return mix(colour, WHITE, share)


def darker(colour, share):
    return mix(colour, "#08030f", share)


def define(tag, *children, **attributes):
    """Registers a gradient, filter or clip and returns its reference; a document takes along those that it uses."""
    name = f"d{zlib.crc32(el(tag, *children, **attributes).encode()):08x}"
    _definitions[name] = el(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    full = [(i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return [el("stop", offset=s[0], stop_color=s[1], stop_opacity=s[2] if len(s) > 2 else None) for s in full]


def linear(*stops, to=(0, 1)):
    return define("linearGradient", *_stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, x=0.5, y=0.5, r=0.5):
    return define("radialGradient", *_stops(stops), cx=x, cy=y, r=r)


def shaded(colour):
    return linear(lighter(colour, 0.16), colour, darker(colour, 0.42))


GOLD = linear("#fff6cf", (0.3, GOLD_MID), (0.62, GOLD_DARK), (0.85, GOLD_MID), (1, "#9a6614"), to=(0.3, 1))
GOLD_FACE = linear("#fffbe6", (0.4, GOLD_LIGHT), (0.58, GOLD_MID), (1, "#dc9424"))
SILVER = linear(WHITE, (0.35, "#cfd5ea"), (0.65, "#7f87ab"), (0.85, "#cfd5ea"), (1, "#6a7194"), to=(0.3, 1))
GLOSS = linear((0, WHITE, 0.45), (1, WHITE, 0.03))


def _filtered(effect, children, **attributes):
    region = dict(filterUnits="userSpaceOnUse", x=-700, y=-500, width=1400, height=1000)
    return group(
        *children, filter=define("filter", effect, color_interpolation_filters="sRGB", **region), **attributes
    )


def blurred(radius, *children, **attributes):
    """Like `shadowed` and `clipped`, for PNG output only: Qt SVG has no filters or clips."""
    return _filtered(el("feGaussianBlur", stdDeviation=radius), children, **attributes)


def shadowed(*children, blur=3, drop=3, colour=BLACK, strength=0.55):
    steps = (
        el("feGaussianBlur", stdDeviation=blur),
        el("feOffset", dy=drop, result="shape"),
        el("feFlood", flood_color=colour, flood_opacity=strength),
        el("feComposite", in2="shape", operator="in"),
        el("feMerge", el("feMergeNode"), el("feMergeNode", **{"in": "SourceGraphic"})),
    )
    return _filtered("".join(steps), children)


def clipped(shape, *children):
    return group(*children, clip_path=define("clipPath", shape))


def gem(x, y, r, colour):
    """A cut stone in a gold setting."""
    facets = around(6, path("M0-8L3.6-2.1L0-4.2L-3.6-2.1Z", WHITE, opacity=0.22))
    return at(
        x,
        y,
        circle(0, 0, 10, GOLD, stroke=BRONZE, stroke_width=0.7),
        circle(0, 0, 7.8, radial(lighter(colour, 0.35), colour, darker(colour, 0.6), x=0.42, y=0.38, r=0.65)),
        facets,
        circle(-2.6, -3, 1.5, WHITE, opacity=0.9),
        scale=r / 10,
    )


@functools.lru_cache
def _font(file):
    return TTFont(file)


def text(words, x, y, height, fill, font=DISPLAY, spacing=0.0, fit=math.inf, outline=None):
    """Capitals of `height` as outlines centred on (x, y), narrowed to `fit`. `outline` is (colour, width)."""
    face = _font(font)
    glyphs = face.getGlyphSet()
    capital = _capital_height(font)
    scale, advance, letters = height / capital, 0, []
    for character in words:
        glyph, pen = glyphs[face.getBestCmap()[ord(character)]], SVGPathPen(glyphs, lambda v: str(round(v)))
        glyph.draw(pen)
        letters.append((round(advance), pen.getCommands()))
        advance += glyph.width + spacing / scale
    width = advance * scale - spacing
    narrow = min(1, fit / width)

    def layer(**paint):
        return group(*(el("path", d=d, transform=f"translate({dx})") for dx, d in letters if d), **paint)

    # The glyphs are drawn y up, so a gradient given top to bottom is turned over for them.
    if fill.startswith("url"):
        source = _definitions[fill[5:-1]]
        fill = define(
            "linearGradient",
            *re.findall(r"<stop[^>]*>", source),
            gradientUnits="userSpaceOnUse",
            x1=0,
            y1=capital,
            x2=0,
            y2=0,
        )
    edge = outline and layer(
        fill=outline[0], stroke=outline[0], stroke_width=2 * outline[1] / scale, stroke_linejoin="round"
    )
    place = f"translate({x - width * narrow / 2:.2f} {y + height / 2:.2f}) scale({scale * narrow:.5f} {-scale:.5f})"
    return group(edge or "", layer(fill=fill), transform=place)


@functools.lru_cache
def _capital_height(file):
    glyphs = _font(file).getGlyphSet()
    pen = BoundsPen(glyphs)
    glyphs["H"].draw(pen)
    return pen.bounds[3]


def document(width, height, *children):
    """A picture whose origin is its centre."""
    body = "".join(children)
    used = (_definitions[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    return el(
        "svg",
        el("defs", *used),
        body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"{-width / 2:g} {-height / 2:g} {width} {height}",
    )


def render(width, height, *children, density=2):
    png = pipe(document(width, height, *children).encode(), "rsvg-convert", "-z", str(density))
    return Image.open(io.BytesIO(png)).convert("RGBA")


def grid(width, height, density):
    """The x and y of every pixel, from the picture's centre."""
    return np.meshgrid(
        *((np.arange(round(side * density)) + 0.5) / density - side / 2 for side in (width, height))
    )


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def to_image(colour, alpha):
    """A picture from an alpha plane and a colour, as a name or as planes; all from 0 to 1."""
    if isinstance(colour, str):
        colour = rgb(colour)
    planes = np.dstack([np.broadcast_to(colour, (*alpha.shape, 3)) * (alpha > 0)[..., None], alpha])
    return Image.fromarray(np.uint8(np.clip(planes, 0, 1) * 255 + 0.5))


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)) / 255


def save_svg(name, width, height, *children):
    asset(f"art/{name}.svg").write_text(document(width, height, *children) + "\n")


def save_image(name, image, palette=True):
    """`palette` cuts the file to a third; wide soft gradients go without, as they would band."""
    file = asset(f"art/{name}.png")
    image.save(file, optimize=True)
    if palette:
        subprocess.run(["pngquant", "--force", "--strip", "--speed", "2", "--output", file, file], check=True)


def save_png(name, width, height, *children, palette=True):
    save_image(name, render(width, height, *children), palette)
