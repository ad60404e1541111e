"""Shaded shapes as SVG text. Pictures are drawn with x = 0 on their centre line, so that halves can be mirrored."""

import math
import re
import zlib

from common import mix

GOLD = "#f5c043"
WHITE = "#f7f5f2"
BLACK = "#26222e"


def lighter(colour, share=0.25):
    return mix(colour, "#fff8ec", share)


def darker(colour, share=0.25):
    """Shadows lean towards plum, which keeps them from looking dirty."""
    return mix(colour, "#22081e", share)


def symmetric(half):
    """Closes a path of absolute M, L, Q and C commands, from centre line to centre line, with its mirror image."""
    steps = [(command, re.findall(r"(-?[\d.]+),(-?[\d.]+)", rest)) for command, rest in re.findall(r"([MLQC])([^MLQC]+)", half)]
    back = ""
    for (_, before), (command, points) in reversed(list(zip(steps, steps[1:]))):
        back += f" {command}" + " ".join(f"{-float(x)},{y}" for x, y in points[-2::-1] + before[-1:])
    return f"{half}{back} Z"


def oval(x, y, rx, ry=None):
    return f"M{x - rx},{y} a{rx},{ry or rx} 0 1 1 {2 * rx},0 a{rx},{ry or rx} 0 1 1 {-2 * rx},0 Z"


def box(x, y, width, height, r):
    """A rounded rectangle about its centre."""
    w, h, arc = width - 2 * r, height - 2 * r, f"a{r},{r} 0 0 1"
    return f"M{x - w / 2},{y - height / 2} h{w} {arc} {r},{r} v{h} {arc} {-r},{r} h{-w} {arc} {-r},{-r} v{-h} {arc} {r},{-r} Z"


def around(x, y, rx, ry, count, start=0, sweep=360):
    """Points on an ellipse, clockwise from the top; an open sweep includes both of its ends."""
    angles = [math.radians(start + sweep * i / (count if sweep == 360 else count - 1)) for i in range(count)]
    return [(round(x + rx * math.sin(a), 2), round(y - ry * math.cos(a), 2)) for a in angles]


def star(x, y, outer, inner, tips):
    corners = zip(around(x, y, outer, outer, tips), around(x, y, inner, inner, tips, 180 / tips))
    return "M" + " L".join(f"{px},{py}" for pair in corners for px, py in pair) + " Z"


def _named(tag, rest):
    name = f"n{zlib.crc32(rest.encode()):x}"
    return f"url(#{name})", f'<{tag} id="{name}" {rest}</{tag}>'


def _stops(colours):
    return "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def graded(path, *colours):
    """Filled from top to bottom."""
    fill, definition = _named("linearGradient", f'x1=".3" y1="0" x2=".6" y2="1">{_stops(colours)}')
    return definition + flat(path, fill)


def glowing(path, *colours):
    """Filled outwards from a light above the centre."""
    fill, definition = _named("radialGradient", f'cx=".44" cy=".34" r=".72">{_stops(colours)}')
    return definition + flat(path, fill)


def soft(content, radius):
    effect, definition = _named("filter", 'filterUnits="userSpaceOnUse" x="-130" y="-130" width="260" height="360" '
                                f'color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{radius}"/>')
    return f'{definition}<g filter="{effect}">{content}</g>'


def inside(path, *content):
    clip, definition = _named("clipPath", f'><path d="{path}"/>')
    return f'{definition}<g clip-path="{clip}">{"".join(content)}</g>'


def solid(path, colour, *details, edge=1.1):
    """A lit, outlined shape, with details that are kept inside it."""
    return (line(path, darker(colour, 0.55), 2 * edge) + graded(path, lighter(colour, 0.14), colour, darker(colour, 0.2))
            + (inside(path, *details) if details else ""))


def place(content, x=0, y=0, turn=0, scale=1, squash=1, opacity=1):
    return (f'<g transform="translate({x:.2f},{y:.2f}) rotate({turn:.2f}) scale({scale:.3f},{abs(scale) * squash:.3f})" '
            f'opacity="{opacity:.2f}">{content}</g>')


def both(content):
    """The content and its mirror image."""
    return content + place(content, scale=-1)


def document(view_box, content):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}">{content}</svg>'
