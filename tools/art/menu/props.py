"""Things that several pictures are composed of."""

import random

from drawing import *
from menu.currency import chip_face, coin_face
from table import cards, pieces

EDGE = dict(stroke=BRONZE, stroke_width=1.2, stroke_linejoin="round")
ROUNDED_SHADE = linear((0, BLACK, 0.42), (0.3, WHITE, 0.2), (0.55, BLACK, 0), (1, BLACK, 0.55), to=(1, 0))
GOLD_COLUMN = linear("#b9811f", (0.25, "#fff6cf"), (0.5, GOLD_MID), (0.85, "#a8650c"), (1, "#d99a2b"), to=(1, 0))
CHIP_COLOURS = [RUBY, SAPPHIRE, EMERALD, "#34304a", AMETHYST, "#f07f16"]
# How flat a disc looks that lies on the table.
TILT = 0.42


def glyph(name, x, y, size, colour=WHITE):
    """One of the hand-drawn glyphs of assets/art/icons."""
    body = re.search(r"<g.*</g>", (ART / "icons" / f"{name}.svg").read_text())[0]
    return at(x - size / 2, y - size / 2, body.replace("#fff", colour), scale=size / 24)


def glow(x, y, r, colour, strength=0.7):
    return circle(x, y, r, radial((0, colour, strength), (0.5, colour, strength * 0.35), (1, colour, 0)))


def rays(r, colour, count=14, strength=0.5):
    half = r * math.tan(math.pi / count / 2)
    return around(count, path(f"M0 0L{-half:.1f} {-r}H{half:.1f}Z", linear((0, colour, 0), (1, colour, strength))))


def sparkles(*places):
    return "".join(glow(x, y, size * 0.5, GOLD_LIGHT, 0.8) + icon(SPARKLE, x, y, size, WHITE) for x, y, size in places)


def lifted(x, y, thing, scale=1, turn=0):
    return shadowed(at(x, y, thing, scale=scale, turn=turn), blur=3, drop=3)


def tile(x, y, halves, scale=1, turn=0, material=pieces.IVORY):
    thickness = box(2.5, 3.5, 60, 120, 8, darker(material[2], 0.25))
    return lifted(x, y, thickness + pieces.tile(*halves, material), scale, turn)


def card(x, y, name, scale=1, turn=0):
    return lifted(x, y, cards.card(name[0], int(name[1:])), scale, turn)


def fan(y, radius, step, draw, faces, scale):
    """Tiles or cards held in a hand whose middle one is at (0, y)."""
    turns = [(i - (len(faces) - 1) / 2) * step for i in range(len(faces))]
    return "".join(
        draw(radius * math.sin(math.radians(turn)), y + radius * (1 - math.cos(math.radians(turn))), face, scale, turn)
        for turn, face in zip(turns, faces)
    )


def standing(x, y, colour=None, scale=0.4, turn=0):
    """A chip on its edge, or with no colour a gold coin."""
    face, edge = (chip_face(colour), darker(colour, 0.5)) if colour else (coin_face(), "#a8650c")
    return lifted(x, y, circle(6, 3, 48, edge) + face, scale, turn)


def lying(colour, spin):
    def band(start, end):
        (x0, y0), (x1, y1) = (
            (48 * math.sin(a), 48 * TILT * math.cos(a)) for a in map(math.radians, (max(start, -90), min(end, 90)))
        )
        arc = f"A48 {48 * TILT:.1f} 0 0"
        return f"M{x0:.1f} {y0:.1f}{arc} 0 {x1:.1f} {y1:.1f}v12{arc} 1 {x0:.1f} {y0 + 12:.1f}Z"

    pitch, width, paint = (60, 25, "#fff8ec") if colour else (12, 4, "#b9811f")
    marks = (
        path(band(a - width / 2, a + width / 2), paint)
        for a in range(-180 - spin, 180, pitch)
        if abs(a) < 90 + width / 2
    )
    face = at(0, 0, chip_face(colour), turn=spin) if colour else coin_face()
    return (
        path(band(-90, 90), colour or GOLD_MID)
        + "".join(marks)
        + path(band(-90, 90), ROUNDED_SHADE, stroke=darker(colour or GOLD_DARK, 0.6), stroke_width=1.2)
        + group(face, ring(47.5, WHITE, 1.6, stroke_opacity=0.4), transform=f"scale(1 {TILT})")
    )


def stack(x, y, count, colour=None, scale=0.55):
    """Chips, or with no colour gold coins, piled on (x, y)."""
    chance = random.Random(f"{x} {y}")
    pile = (at(chance.uniform(-2.5, 2.5), -12 * (i + 1), lying(colour, chance.randrange(60))) for i in range(count))
    return at(x, y, ellipse(0, 4, 64, 28, radial((0.6, BLACK, 0.5), (1, BLACK, 0))), *pile, scale=scale)


def heap(width, height, colours, scale=0.36):
    """Loose chips and coins in a mound that stands on the origin."""
    chance, loose = random.Random(width), []
    for y in np.arange(-height, 1, 9):
        reach = width / 2 * math.sqrt((y + height + 3) / (height + 3)) - 16
        loose += [
            at(
                x + chance.uniform(-3, 3),
                y + chance.uniform(-3, 3),
                lying(chance.choice(colours), chance.randrange(60)),
                scale=scale,
                turn=chance.uniform(-24, 24) + x / 4,
            )
            for x in np.linspace(-reach, reach, max(1, int(reach / 10) + 1))
        ]
    return "".join(loose)


def cube(x, y, faces, scale=1, turn=0):
    """A die seen from above one corner."""
    outline = "M0-54L47-27V27L0 54L-47 27V-27Z"
    sides = (
        ("0.735 0.422 -0.735 0.422 0 -27", WHITE),
        ("0.735 0.422 0 0.844 -23.5 13.5", "#f3ead6"),
        ("0.735 -0.422 0 0.844 23.5 13.5", "#d3c5ad"),
    )
    drawn = (
        group(
            box(0, 0, 61, 61, 12, tone),
            at(0, 0, pieces.pips(face, 0, pieces.RED if face in (1, 4) else INDIGO), scale=0.9),
            transform=f"matrix({matrix})",
        )
        for face, (matrix, tone) in zip(faces, sides)
    )
    body = linear("#f6efdd", "#b3a284", to=(0.7, 1))
    return lifted(
        x,
        y,
        at(0, 0, path(outline, body, stroke=body, stroke_width=16, stroke_linejoin="round"), scale=0.87)
        + "".join(drawn),
        scale,
        turn,
    )


def crown(x, y, scale=1, turn=0, velvet=RUBY):
    points = (-52, -24), (-27, -33), (0, -44), (27, -33), (52, -24)
    return lifted(
        x,
        y,
        path("M-38 14C-50-42 50-42 38 14Z", shaded(velvet))
        + path("M-40 24L-52-24Q-36 6-27-33Q-13 6 0-44Q13 6 27-33Q36 6 52-24L40 24Z", GOLD_COLUMN, **EDGE)
        + "".join(circle(px, py, 5, radial(WHITE, GOLD_MID, x=0.35, y=0.3, r=0.7), **EDGE) for px, py in points)
        + path("M-43 20Q0 28 43 20V32Q0 41-43 32Z", GOLD_COLUMN, **EDGE)
        + gem(0, 7, 10, velvet)
        + mirrored(gem(25, 8, 6.5, SAPPHIRE), circle(10, 30, 2.2, WHITE), circle(30, 28.4, 2.2, WHITE)),
        scale,
        turn,
    )


def laurel(r, metal=GOLD_FACE, reach=135):
    leaf = path("M0 0Q-8-10 0-23Q8-10 0 0Z", metal, stroke=BRONZE, stroke_width=0.7)
    return mirrored(
        *(
            at(0, 0, at(0, r, at(0, 0, leaf, turn=122), at(0, 0, leaf, turn=66), scale=r / 62), turn=-angle)
            for angle in range(reach, 5, -15)
        )
    )


def wings(feathers, metal, scale=1):
    feather = path("M0 6Q40 14 72-18Q40-8 0-8Z", metal, stroke="#3a2410", stroke_width=0.9, stroke_linejoin="round")
    return mirrored(
        *(
            at(22, 2 + i * 3, feather, scale=scale * (1 - i * 0.11), turn=-24 + i * 17)
            for i in reversed(range(feathers))
        )
    )


def banner(width, colour):
    w = width / 2
    return mirrored(
        path(f"M{w - 14} -6H{w + 20}l-9 15l9 15H{w - 14}Z", darker(colour, 0.35), stroke=GOLD_DARK, stroke_width=1.2)
    ) + path(f"M{-w} -14Q0-22 {w} -14V16Q0 8 {-w} 16Z", shaded(colour), stroke=GOLD_MID, stroke_width=1.6)


def title(words, x, y, height, fit=math.inf, fill=GOLD_FACE, edge="#2a0f08"):
    """Lettering that stands out of the picture."""
    depth, look = height * 0.11, dict(fit=fit, spacing=height * 0.03)
    return (
        shadowed(text(words, x, y + depth, height, edge, outline=(edge, height * 0.13), **look), blur=2, drop=2)
        + text(words, x, y, height, edge, outline=(edge, height * 0.13), **look)
        + text(words, x, y + depth * 0.7, height, mix(edge, GOLD_DARK, 0.7), **look)
        + text(words, x, y, height, fill, **look)
    )
