"""The menu's game tiles, each with its name."""

from menu.props import *

WIDTH, HEIGHT = 220, 236


def arrow(x, y, colour, turn):
    return lifted(
        x,
        y,
        path(
            "M0-30L26 0H11V28H-11V0H-26Z",
            linear(lighter(colour, 0.5), colour),
            stroke=WHITE,
            stroke_width=2.5,
            stroke_linejoin="round",
        ),
        0.9,
        turn,
    )


def qiuqiu():
    return (
        fan(-36, 130, 17, tile, [(3, 6), (5, 5), (4, 6), (4, 5)], 0.8)
        + stack(-72, 50, 4, RUBY, 0.42)
        + stack(74, 50, 5, SAPPHIRE, 0.42)
    )


def gaple():
    chain = (-50, 0, (5, 3), 90), (0, 0, (5, 5), 0), (50, 0, (2, 5), 90)
    return (
        "".join(tile(x, y, halves, 0.55, turn) for x, y, halves, turn in chain)
        + tile(-66, -51, (6, 3), 0.55)
        + tile(48, -62, (6, 2), 0.6, -28)
        + sparkles((-30, -66, 22))
    )


def baccarat():
    return (
        at(0, -22, laurel(72))
        + tile(-27, -12, (4, 4), 0.78, -10)
        + tile(27, -12, (4, 5), 0.78, 10)
        + crown(0, -76, 0.56)
    )


def high_low():
    return tile(0, -26, (1, 6), 1.05, 6) + arrow(-66, -44, "#19c463", 0) + arrow(68, -6, "#f0304a", 180)


def ceme():
    return (
        tile(-30, -32, (2, 6), 0.95, -14)
        + tile(30, -32, (0, 1), 0.95, 14)
        + stack(-70, 42, 5, EMERALD, 0.44)
        + stack(70, 42, 4, AMETHYST, 0.44)
        + standing(0, 20, None, 0.44)
    )


def bandar_qiuqiu():
    hand = fan(-12, 150, 15, lambda *place: tile(*place, pieces.GILDED), [(1, 1), (4, 4), (5, 5), (6, 6)], 0.68)
    return hand + crown(0, -72, 0.66, 0, AMETHYST)


def dice():
    return cube(2, -58, (1, 3, 5), 0.74, 12) + cube(-48, 2, (6, 4, 5), 0.8, -14) + cube(48, 4, (4, 1, 5), 0.8, 16)


def texas():
    return (
        card(-25, -34, "s14", 0.82, -13)
        + card(26, -32, "h14", 0.82, 13)
        + stack(-70, 44, 5, "#34304a", 0.44)
        + stack(72, 44, 4, RUBY, 0.44)
        + standing(-34, 22, SAPPHIRE, 0.34, -12)
    )


def cus():
    return fan(-34, 104, 12, card, ["s10", "s11", "s12", "s13", "s14"], 0.68)


# The lines of the name, the colour and the picture.
GAMES = {
    "QiuQiu": (("DOMINO", "QIUQIU"), "#d61f4b", qiuqiu),
    "Gaple": (("DOMINO", "GAPLE"), "#12a05f", gaple),
    "Baccarat": (("DOMINO", "BACCARAT"), "#8a35e0", baccarat),
    "HighLow": (("DOMINO", "HIGH LOW"), "#1f7ae8", high_low),
    "BCeme": (("BANDAR", "CEME"), "#f07818", ceme),
    "BQiu": (("BANDAR", "QIUQIU"), "#0ba3b5", bandar_qiuqiu),
    "BDadu": (("BANDAR", "DADU"), "#d92b98", dice),
    "Texas": (("TEXAS", "HOLD'EM"), "#2f9a35", texas),
    "Cus": (("CARD GAME", "CUS"), "#4a4de6", cus),
}


def framed(width, height, colour, focus, picture, lettering):
    """`focus` is the height at which the light behind the picture is centred."""
    w, h = width - 12, height - 12
    inside = box(
        0,
        -2,
        w - 8,
        h - 8,
        18,
        radial(lighter(colour, 0.3), (0.4, colour), (1, darker(colour, 0.68)), y=0.5 + focus / h, r=0.75),
    )
    lattice = (
        icon(SUITS["sdch"[(x + y) % 4]], x * 30 + y % 2 * 15, y * 28, 11, WHITE, opacity=0.06)
        for x in range(-6, 6)
        for y in range(-9, 10)
    )
    shade = box(
        0,
        h * 0.32,
        w,
        h * 0.36,
        0,
        linear((0, darker(colour, 0.85), 0), (0.5, darker(colour, 0.85), 0.7), (1, darker(colour, 0.85), 0.9)),
    )
    gloss = path(
        f"M{-w / 2} {-h / 2}H{w / 2}v26Q0 {40 - h / 2} {-w / 2} {90 - h / 2}Z",
        linear((0, WHITE, 0.26), (1, WHITE, 0.02)),
    )
    return (
        shadowed(box(0, -2, w, h, 22, GOLD, **EDGE), blur=2, drop=3)
        + inside
        + clipped(inside, *lattice, at(0, focus, rays(h * 0.7, WHITE, 14, 0.3)), gloss, picture, shade)
        + box(0, -2, w - 8, h - 8, 18, "none", stroke=darker(colour, 0.75), stroke_width=1.4)
        + lettering
    )


def name(lines, y, scale=1):
    return at(0, y, title(lines[0], 0, -29, 14, fill=WHITE), title(lines[1], 0, 0, 27, fit=180), scale=scale)


def featured():
    """The tall tile of the house's first game."""
    lines, colour, _ = GAMES["QiuQiu"]
    pile = (
        (-92, 92, 8, SAPPHIRE),
        (94, 92, 9, EMERALD),
        (-48, 104, 6, None),
        (50, 104, 6, "#34304a"),
        (0, 108, 4, RUBY),
    )
    picture = (
        fan(-52, 150, 18, tile, [(3, 6), (5, 5), (4, 6), (4, 5)], 1.08)
        + crown(0, -166, 0.92)
        + "".join(stack(*place) for place in pile)
        + standing(-100, -150, None, 0.3, -20)
        + standing(102, -168, RUBY, 0.3, 20)
        + sparkles((48, -198, 26), (-76, -196, 16), (112, 10, 18), (-60, 40, 20))
    )
    return framed(300, 480, colour, -60, picture, name(lines, 186, 1.6))


def main():
    for game, (lines, colour, picture) in GAMES.items():
        glints = sparkles((78, -88, 18), (-82, -84, 11))
        save_png(
            f"games/{game}", WIDTH, HEIGHT, framed(WIDTH, HEIGHT, colour, -26, picture() + glints, name(lines, 80))
        )
    save_png("games/featured", 300, 480, featured())
