"""Domino tiles, dice and chips."""

from drawing import *

PIPS = {
    0: [],
    1: [(0, 0)],
    2: [(0, -1), (0, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(x, y) for x in (-1, 1) for y in (-1, 0, 1)],
}
# For each count: the pips' radius, and their spacing across and down.
PIP_SIZES = {
    0: (0, 0, 0),
    1: (16, 0, 0),
    2: (10, 0, 12.5),
    3: (8.2, 13.5, 14),
    4: (9, 11.8, 12),
    5: (7.4, 14, 14.2),
    6: (7.2, 11.5, 16),
}
TILES = [(top, bottom) for top in range(7) for bottom in range(top, 7)]
IVORY = ("#fffef9", "#f1e8d2", "#b7a67f")
GILDED = ("#fff3c0", "#f3c04a", "#a06c14")
RED = "#d5142b"


def pips(count, y, colour=RED, layout=None):
    r, across, down = PIP_SIZES[count]
    hollow = radial(lighter(colour, 0.12), (0.6, colour), darker(colour, 0.45), x=0.54, y=0.62, r=0.62)
    return "".join(
        circle(px * across, y + py * down + 0.9, r + 0.3, WHITE)
        + circle(px * across, y + py * down, r, hollow)
        for px, py in layout or PIPS[count]
    )


def slab(width, height, radius, material):
    """A bevelled block lit from the top left."""
    light, body, edge = material
    return (
        box(0, 0, width, height, radius, darker(edge, 0.55))
        + box(0, 0, width - 1.2, height - 1.2, radius - 0.6, linear(light, body, edge, to=(0.35, 1)))
        + box(
            -0.3,
            -1.1,
            width - 5,
            height - 7,
            radius - 2,
            linear(light, body, to=(0.5, 1)),
            stroke=WHITE,
            stroke_opacity=0.7,
            stroke_width=0.8,
        )
    )


def tile(top, bottom, material=IVORY):
    return (
        slab(60, 120, 8, material)
        + line("M-22 0.2H22", WHITE, 1.6)
        + line("M-22-1H22", darker(material[2], 0.4), 1.8)
        + circle(0, -1, 2.6, GOLD, stroke=BRONZE, stroke_width=0.5)
        + pips(top, -29.5)
        + pips(bottom, 27.5)
    )


def rosette(size):
    """The house ornament, on the backs of tiles and cards."""
    return at(
        0,
        0,
        icon(SPARKLE, 0, 0, 78, GOLD_DARK, 45),
        ring(31, GOLD_MID, 2.4),
        icon(SPARKLE, 0, 0, 116, GOLD),
        gem(0, 0, 14, RUBY),
        scale=size / 100,
    )


def tile_back():
    finial = line("M0-27V-36M-17-38Q-8-38 0-49Q8-38 17-38", GOLD_MID, 1) + icon(SUITS["d"], 0, -36, 11, GOLD)
    return slab(60, 120, 8, IVORY) + at(
        0,
        -0.8,
        box(0, 0, 53, 111.5, 5.5, radial("#4d38b0", PLUM, INDIGO, r=0.75)),
        box(0, 0, 46, 104.5, 3.5, "none", stroke=GOLD_MID, stroke_width=1.2),
        around(2, finial),
        rosette(37),
    )


def die(face):
    marks = (
        pips(3, 0, INDIGO, [(-1, -1), (1, 1)])
        if face == 2
        else pips(face, 0, RED if face in (1, 4) else INDIGO)
    )
    return slab(64, 64, 13, IVORY) + at(0, -1, marks, scale=0.94)


def cube_face(face):
    """One side of a die that turns in three dimensions: square edges, so that the sides meet at the corners."""
    marks = (
        pips(3, 0, INDIGO, [(-1, -1), (1, 1)])
        if face == 2
        else pips(face, 0, RED if face in (1, 4) else INDIGO)
    )
    light, body, edge = IVORY
    return (
        box(0, 0, 64, 64, 6, darker(edge, 0.2))
        + box(0, 0, 60, 60, 5, linear(light, body, to=(0.5, 1)))
        + at(0, 0, marks, scale=0.9)
    )


def bowl():
    """The dish in which the dice are thrown, seen from above."""
    return (
        circle(0, 5, 158, BLACK, opacity=0.35)
        + circle(0, 0, 156, linear("#f5e2a8", GOLD, "#8a5a12", to=(0.3, 1)))
        + circle(0, 0, 146, radial("#6b1424", (0.7, "#4a0c19"), "#2a0510", r=0.55))
        + ring(146, "#1a0309", 3)
        + ring(138, "#ffffff", 1.2, stroke_opacity=0.12)
        + circle(0, 0, 118, radial("#86203a", (0.8, "#611529"), "#4d0f20", r=0.5))
    )


def wedge(inner, outer, degrees):
    s, c = math.sin(math.radians(degrees / 2)), math.cos(math.radians(degrees / 2))
    return (
        f"M{-outer * s:.2f} {-outer * c:.2f}A{outer} {outer} 0 0 1 {outer * s:.2f} {-outer * c:.2f}"
        f"L{inner * s:.2f} {-inner * c:.2f}A{inner} {inner} 0 0 0 {-inner * s:.2f} {-inner * c:.2f}Z"
    )


def disc(edge, edge_marks, *face):
    """A round piece with its rim and a contact shadow showing below, so that piles read as piles."""
    return (
        circle(0, 1.6, 30.4, BLACK, opacity=0.3)
        + at(0, 1.4, circle(0, 0, 29, edge), edge_marks)
        + at(
            0,
            -2.2,
            *face,
            circle(0, 0, 29, linear((0, WHITE, 0.28), (0.45, WHITE, 0), (1, BLACK, 0.16), to=(0.4, 1))),
            ring(28.5, WHITE, 0.8, stroke_opacity=0.35),
        )
    )


def chip(colour, vip, emblem):
    spot = GOLD_LIGHT if vip else "#fffaf0"
    count, width = (8, 19) if vip else (6, 25)
    between = icon(SUITS["d"], 0, -25, 5, spot) if vip else circle(0, -25, 1.4, spot)
    inlay = circle(0, 0, 20, GOLD) if vip else around(18, path(wedge(18.4, 19.8, 12), spot))
    return disc(
        darker(colour, 0.5),
        around(count, path(wedge(22, 29, width), darker(spot, 0.35))),
        circle(0, 0, 29, colour),
        around(count, path(wedge(21.6, 29, width), spot)),
        around(count, between, start=180 / count),
        inlay,
        circle(0, 0, 17.2, linear(darker(colour, 0.4), darker(colour, 0.08))),
        icon(emblem, 0, 0, 19, mix(colour, spot, 0.42)),
    )


def coin(emblem):
    return disc(
        "#8a5a10",
        around(30, path(wedge(26, 29, 5), BRONZE)),
        circle(0, 0, 29, GOLD),
        circle(0, 0, 23.5, linear("#c98d1e", GOLD_MID, GOLD_LIGHT), stroke="#94620f", stroke_width=1),
        around(24, circle(0, -26.2, 1, "#fff8dc")),
        emblem,
    )


def embossed(shape):
    return icon(shape, 0, 1.2, 31, "#8a5a10") + icon(shape, 0, -0.4, 30, GOLD_FACE)


def dealer_button(rim, face, ink):
    return disc(
        "#6d5a36",
        "",
        circle(0, 0, 29, rim),
        circle(0, 0, 24, face),
        ring(21, ink, 1, stroke_opacity=0.6),
        text("D", 1, 0, 24, ink),
    )


def banker_marker():
    """The bank's crown on a ruby puck, which turns as it moves from place to place."""
    return disc(
        darker(RUBY, 0.55),
        around(12, path(wedge(25, 29, 8), GOLD_LIGHT)),
        circle(0, 0, 29, GOLD),
        circle(0, 0, 24.5, radial(lighter(RUBY, 0.25), (0.6, RUBY), darker(RUBY, 0.4), x=0.45, y=0.35, r=0.7)),
        ring(21.5, GOLD_LIGHT, 1, stroke_opacity=0.7),
        icon(CROWN, 0, 1.4, 27, BRONZE),
        icon(CROWN, 0, 0, 26, GOLD_FACE),
    )


CHIP_COLOURS = ["#d9263b", "#1f6fe0", "#109a58", "#f07f16", "#7d3bd6", "#2b2b3a", "#e0409a", "#0fa3b5"]


def main():
    for index, halves in enumerate(TILES):
        save_svg(f"tiles/{index:02}", 60, 120, tile(*halves))
    for half in range(7):
        save_svg(f"tiles/balak{half}", 60, 120, tile(half, half, GILDED))
    save_svg("tiles/back", 60, 120, tile_back())
    save_svg(
        "tiles/slot",
        60,
        120,
        box(
            0,
            0,
            56,
            116,
            7,
            GOLD_LIGHT,
            fill_opacity=0.22,
            stroke=GOLD_LIGHT,
            stroke_width=3,
            stroke_dasharray="9 6",
        ),
        icon(SPARKLE, 0, 0, 30, GOLD_LIGHT),
    )
    save_png("tiles/glow", 96, 156, blurred(5.5, box(0, 0, 68, 128, 12, WHITE)))
    for face in range(1, 7):
        save_svg(f"dice/dice0{face}", 64, 64, die(face))
        save_svg(f"dice/cube0{face}", 64, 64, cube_face(face))
    save_svg("dice/cubeshade", 64, 64, box(0, 0, 64, 64, 6, BLACK))
    save_png("dice/shadow", 80, 80, blurred(6, circle(0, 0, 28, BLACK, opacity=0.55)))
    save_svg("dice/bowl", 320, 320, bowl())
    for index, colour in enumerate(CHIP_COLOURS):
        save_svg(f"chips/free{index}", 64, 64, chip(colour, False, SUITS["hsdc"[index % 4]]))
        save_svg(f"chips/vip{index}", 64, 64, chip(darker(colour, 0.22), True, CROWN))
    save_svg("chips/premium0", 64, 64, coin(embossed(CROWN)))
    save_svg("chips/premium1", 64, 64, coin(icon(SPARKLE, 0, 0, 44, "#fff8dc") + gem(0, 0, 13, RUBY)))
    save_svg("chips/dealer_free", 64, 64, dealer_button("#e4dcc6", "#fffdf6", INDIGO))
    save_svg("chips/dealer_vip", 64, 64, dealer_button(GOLD, INDIGO, GOLD_LIGHT))
    save_svg("chips/banker", 64, 64, banker_marker())
