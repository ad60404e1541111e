"""Signs, banners, badges, seats and the logos printed on the felt."""

from drawing import *
from table import pieces

VELVET = radial("#4d38b0", PLUM, INDIGO, y=0.3, r=0.8)
GAMES = {
    "qiuqiu": "QIU QIU",
    "gaple": "GAPLE",
    "texas": "HOLD'EM",
    "cus": "CUS",
    "bqiu": "BANDAR QIU QIU",
    "bceme": "BANDAR CEME",
    "highlow": "HIGH LOW",
}
# Each special hand, strongest first, with its colour and a hand that makes it.
SPECIALS = [
    ("SIX", RUBY, [(0, 6), (1, 5), (2, 4), (3, 3)]),
    ("TWIN", AMETHYST, [(1, 1), (2, 2), (4, 4), (6, 6)]),
    ("SMALL 5", "#0e93a8", [(0, 0), (0, 1), (0, 2), (1, 1)]),
    ("SMALL", SAPPHIRE, [(0, 1), (0, 2), (1, 1), (1, 2)]),
    ("BIG 43", "#d6388c", [(4, 6), (5, 5), (5, 6), (6, 6)]),
    ("BIG", "#e2701a", [(4, 5), (4, 6), (5, 5), (5, 6)]),
    ("DOUBLE", EMERALD, [(0, 4), (2, 3), (4, 4), (5, 6)]),
]


def title(words, y, height, fit=math.inf):
    """Gold lettering that stands out of its ground."""
    edge = ("#3d1e04", height / 13)
    return text(words, 0, y + height / 11, height, edge[0], spacing=1, fit=fit, outline=edge) + text(
        words, 0, y, height, GOLD_FACE, spacing=1, fit=fit, outline=(edge[0], edge[1] / 2)
    )


def ribbon(y, width, height, colour):
    half, top = width / 2, -height / 2
    drop, tail = height * 0.28, height * 0.62
    end = path(
        f"M{half - tail} {top + drop}H{half + tail}l{-tail / 2} {-top}l{tail / 2} {-top}H{half - tail}Z",
        shaded(darker(colour, 0.25)),
        stroke=GOLD_DARK,
        stroke_width=height / 36,
    ) + path(f"M{half} {-top}h{-tail}v{drop}Z", darker(colour, 0.7))
    trims = around(
        2,
        box(0, top + height / 22, width, height / 11, 0, linear(GOLD_DARK, GOLD_LIGHT, GOLD_DARK, to=(1, 0))),
    )
    return at(0, y, mirrored(end), box(0, 0, width, height, 1, shaded(colour)), trims)


def laurel(radius, leaves, size):
    leaf = path("M0 0Q-22-50 0-100Q22-50 0 0Z", GOLD, stroke=BRONZE, stroke_width=2)
    pair = at(
        radius, 0, at(0, 0, leaf, turn=32, scale=size / 100), at(0, 0, leaf, turn=-18, scale=size / 115)
    )
    return mirrored(*(at(0, 0, pair, turn=-40 + 105 * i / (leaves - 1)) for i in range(leaves)))


def crown(y, size):
    return at(
        0,
        y,
        path(CROWN, GOLD, stroke=BRONZE, stroke_width=2.5, stroke_linejoin="round"),
        mirrored(circle(48, -24, 7, GOLD_LIGHT)),
        circle(0, -40, 8, GOLD_LIGHT),
        gem(0, 10, 13, RUBY),
        scale=size / 100,
    )


def plaque(width, height, radius, fill=VELVET, rim=5):
    return box(0, 0, width, height, radius, GOLD, stroke=BRONZE, stroke_width=1) + box(
        0, 0, width - 2 * rim, height - 2 * rim, radius - rim, fill, stroke=BRONZE, stroke_width=1
    )


def bulbs(width, height, count):
    bulb = radial((0.3, WHITE), (0.42, GOLD_LIGHT, 0.8), (1, GOLD_MID, 0))
    return around(2, *(circle(width * (i / (count - 1) - 0.5), height / 2, 8, bulb) for i in range(count)))


def tile_fan(hand, y, scale, spread, turn, material=pieces.IVORY):
    middle = (len(hand) - 1) / 2
    return "".join(
        shadowed(
            at(
                (i - middle) * spread,
                y + abs(i - middle) ** 2 * turn * 0.3,
                pieces.tile(*halves, material),
                scale=scale,
                turn=(i - middle) * turn,
            ),
            blur=1.5,
            drop=1,
        )
        for i, halves in enumerate(hand)
    )


def special(name, colour, hand, premium):
    material = pieces.GILDED if premium else pieces.IVORY
    return shadowed(
        tile_fan(hand, -18, 0.42, 26, 5, material),
        ribbon(22, 100, 27, "#2a2038" if premium else colour),
        title(name, 21.5, 14, 90)
        if premium
        else text(name, 0, 22, 14, WHITE, fit=90, outline=(darker(colour, 0.6), 1)),
        blur=1.5,
        drop=1.5,
    )


def felt_logo(name):
    flourish = mirrored(
        line("M62-28H120", WHITE, 1.2), icon(SUITS["d"], 127, -28, 9, WHITE), line("M52 32H100", WHITE, 1.2)
    )
    suits = "".join(icon(SUITS[suit], (i - 1.5) * 22, 32, 14, WHITE) for i, suit in enumerate("shcd"))
    return group(
        text("ZORVELLA", 0, -28, 10, WHITE, spacing=4),
        flourish,
        text(name, 0, 2, 29, WHITE, spacing=3, fit=290),
        suits,
        opacity=0.2,
    )


def drone():
    rotor = (
        line("M20-4L56-12", "#262247", 7)
        + line("M20-6L56-14", "#6a63a8", 1.6)
        + box(58, -15, 13, 20, 4, GOLD)
        + ellipse(58, -28, 30, 5.5, "#dfe8ff", opacity=0.35, stroke=WHITE, stroke_width=0.8)
        + ellipse(58, -28, 19, 2, WHITE, opacity=0.75)
        + circle(58, -28, 3, INDIGO)
        + circle(58, -3, 2.6, "#5dffb0")
        + line("M16 10L28 28H38", "#8a85bd", 3.2)
        + line("M8 14L12 30", GOLD_MID, 1.2)
    )
    body = (
        path("M-34-4Q-30-26 0-26Q30-26 34-4Q30 16 0 17Q-30 16-34-4Z", linear(WHITE, "#d9dcf2", "#8289b5"))
        + box(0, -4, 48, 19, 9.5, shaded(INDIGO), stroke=GOLD_MID, stroke_width=1.4)
        + mirrored(line("M6-2Q10-9 14-2", "#6ef0ff", 2.8))
        + circle(0, -27, 3.4, RUBY)
    )
    return at(0, -10, mirrored(rotor), at(0, 42, envelope(), scale=0.62), body)


def envelope():
    return (
        box(0, 0, 62, 42, 4, linear("#fff9e8", "#ecd9ac"), stroke="#a9813a", stroke_width=1)
        + line("M-29 19L-6-1M29 19L6-1", "#c9aa6a", 1)
        + path(
            "M-30-20H30L3 5Q0 7-3 5Z",
            linear(WHITE, "#f8ecca"),
            stroke="#b8934c",
            stroke_width=1,
            stroke_linejoin="round",
        )
        + circle(0, 4, 8.5, shaded(RUBY))
        + icon(SUITS["h"], 0, 4.4, 9.5, GOLD_LIGHT)
    )


def hand():
    glove = (
        "M-14 6V-28Q-14-35-8-35Q-2-35-2-28V-10Q2-15 7-10Q13-13 16-6Q24-8 24 1V12Q24 21 18 27H-10Q-17 21-26 7Q-29 1-24-1"
        "Q-19-2-14 6Z"
    )
    return (
        path(
            glove,
            linear(WHITE, WHITE, "#cfd0e8", to=(0.7, 1)),
            stroke=INDIGO,
            stroke_width=2,
            stroke_linejoin="round",
        )
        + line("M-2-10V0M7-10V1M16-6V2", "#8a85bd", 1.5)
        + box(4, 30, 34, 9, 3, GOLD, stroke=INDIGO, stroke_width=2)
    )


def mark(colour, stroke):
    return (
        circle(0, 0, 23, shaded(colour), stroke=WHITE, stroke_width=2)
        + ellipse(0, -10, 16, 10, GLOSS, opacity=0.6)
        + line(stroke, WHITE, 5.5)
    )


def glossy(colour):
    return plaque(160, 44, 22, shaded(colour), 2.5) + box(0, -9, 142, 17, 8.5, GLOSS, opacity=0.7)


def sparkles(*places):
    return "".join(icon(SPARKLE, x, y, size, "#fffbe6") for x, y, size in places)


def banners():
    medal = circle(0, 0, 70, GOLD, stroke=BRONZE, stroke_width=1) + circle(
        0, 0, 62, VELVET, stroke=BRONZE, stroke_width=1.5
    )
    save_png(
        "signs/clean_sweep",
        480,
        320,
        shadowed(
            at(0, -32, laurel(84, 8, 42), medal),
            crown(-122, 66),
            shadowed(ribbon(66, 380, 62, RUBY)),
            sparkles((-140, -80, 24), (146, -50, 18), (108, -126, 14), (-160, -10, 12)),
        ),
    )
    # The name's plate under the ribbon, on a canvas of the banner's size: the house's banner has no name.
    save_png("signs/clean_sweep_plate", 480, 320, shadowed(at(0, 116, plaque(240, 44, 20, rim=2.5))))
    save_png(
        "signs/win",
        180,
        90,
        shadowed(
            crown(-24, 38),
            ribbon(12, 124, 36, RUBY),
            title("WINNER", 11, 19, 112),
            sparkles((-40, -22, 14), (44, -26, 10)),
            blur=2,
            drop=2,
        ),
    )
    save_png("signs/ribbon", 320, 80, shadowed(ribbon(-8, 250, 46, RUBY), blur=2, drop=2))
    bolts = mirrored(icon(BOLT, 122, -52, 80, GOLD_FACE, 8, stroke=BRONZE, stroke_width=2))
    save_png(
        "signs/gaple",
        400,
        220,
        shadowed(
            bolts,
            tile_fan([(0, 0), (6, 6), (1, 1)], -44, 0.88, 56, 15),
            shadowed(at(0, 42, plaque(330, 100, 30, shaded("#b3152f"), 9))),
            at(0, 42, bulbs(264, 91, 10)),
            title("GAPLE!", 40, 50, 280),
        ),
    )
    save_png(
        "signs/event",
        400,
        250,
        shadowed(
            mirrored(icon(star(), 62, -86, 42, GOLD, 16), icon(star(), 104, -78, 28, GOLD, 28)),
            at(0, 22, plaque(376, 176, 30, rim=11), bulbs(310, 165, 12)),
            shadowed(icon(star(), 0, -82, 78, GOLD_FACE)),
            gem(0, -80, 11, RUBY),
            mirrored(gem(182, 22, 10, RUBY)),
        ),
    )


def seats():
    save_png(
        "table/seat_ring",
        104,
        104,
        shadowed(ring(43, BRONZE, 7), blur=2.2, drop=1.5, strength=0.7),
        ring(43, GOLD, 5.4),
        ring(43.6, WHITE, 0.7, opacity=0.45),
    )
    save_svg(
        "table/seat_empty",
        104,
        104,
        circle(0, 0, 41, radial((0, PLUM, 0.92), (1, NIGHT, 0.92))),
        ring(41, GOLD, 2),
        around(24, circle(0, 35, 1, GOLD_MID, opacity=0.6)),
    )


def main():
    banners()
    seats()
    for game, name in GAMES.items():
        save_png(f"table/logo_{game}", 300, 90, felt_logo(name))
    for index, hand_kind in enumerate(SPECIALS):
        save_png(f"signs/special{index}", 140, 92, special(*hand_kind, False))
        save_png(f"signs/special_premium{index}", 140, 92, special(*hand_kind, True))
    save_png("signs/drone", 184, 110, shadowed(drone(), blur=2))
    save_png("signs/envelope", 72, 54, shadowed(envelope(), blur=1.5, drop=1.5))
    save_png("signs/hand", 64, 80, shadowed(hand(), blur=1.5, drop=1.5))
    save_svg(
        "signs/admin",
        40,
        44,
        path(
            "M0-21Q9-15 18-15Q20 11 0 21Q-20 11-18-15Q-9-15 0-21Z",
            shaded(SAPPHIRE),
            stroke=GOLD,
            stroke_width=2.6,
            stroke_linejoin="round",
        ),
        icon(CROWN, 0, -2, 20, GOLD_FACE),
    )
    save_svg(
        "signs/vip_card",
        120,
        76,
        plaque(119, 75, 9, rim=3),
        path("M-20-34H16L-22 34H-48Q-56 34-56 26Z", WHITE, opacity=0.08),
        box(0, 0, 105, 61, 4, "none", stroke=GOLD_MID, stroke_width=0.6),
        crown(-16, 24),
        title("VIP", 12, 25),
        sparkles((-40, 11, 11), (40, 11, 11)),
    )
    save_png(
        "signs/bubble",
        240,
        76,
        shadowed(
            path(
                "M-88-31H98Q114-31 114-15V11Q114 27 98 27H-88Q-104 27-104 11V8L-116 0L-104-8V-15Q-104-31-88-31Z",
                linear(WHITE, "#f6ecd2"),
                stroke=GOLD_MID,
                stroke_width=2,
                stroke_linejoin="round",
            ),
            blur=2,
            drop=2,
        ),
    )
    save_svg("signs/btn_glossy_yellow", 162, 46, glossy("#d98e0b"))
    save_svg("signs/btn_glossy_red", 162, 46, glossy("#4d0719"))
    save_svg("signs/correctgreen", 48, 48, mark(EMERALD, "M-11 1L-3 9L11-8"))
    save_svg("signs/wrongred", 48, 48, mark(RUBY, "M-9-9L9 9M9-9L-9 9"))
    save_svg(
        "signs/low_connection",
        96,
        96,
        circle(0, 0, 45, NIGHT, fill_opacity=0.85, stroke=RUBY, stroke_width=4),
        line("M-28-8Q0-34 28-8", WHITE, 6, opacity=0.3),
        line("M-17 5Q0-11 17 5", WHITE, 6, opacity=0.3),
        circle(0, 19, 6.5, "#ff5a6e"),
        at(27, 26, mark(RUBY, "M0-12V2M0 12V12.1"), scale=0.75),
    )
