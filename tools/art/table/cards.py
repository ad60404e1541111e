"""The 52 playing cards and their back."""

from drawing import *
from table.pieces import rosette

INKS = {"d": "#d5142b", "h": "#d5142b", "c": "#17142e", "s": "#17142e"}
ROBES = {"d": ("#e2622a", SAPPHIRE), "h": (RUBY, PLUM), "c": ("#12875a", RUBY), "s": ("#2f4fb5", RUBY)}
LETTERS = {11: "J", 12: "Q", 13: "K", 14: "A"}
OUTLINE = dict(stroke="#2a1a33", stroke_width=0.7, stroke_linejoin="round")
SKIN = "#ffdcb8"


def pip_places(rank):
    def sides(*rows):
        return [(x, y) for x in (-1, 1) for y in rows]

    def middle(*rows):
        return [(0, y) for y in rows]

    four, six, eight = sides(-1, 1), sides(-1, 0, 1), sides(-1, -1 / 3, 1 / 3, 1)
    # The nine and the ten stand in three full columns, so that their pips keep even gaps and never touch.
    return {
        2: middle(-0.85, 0.85),
        3: middle(-1, 0, 1),
        4: four,
        5: four + middle(0),
        6: six,
        7: six + middle(-0.5),
        8: six + middle(-0.5, 0.5),
        9: eight + middle(0),
        10: eight + middle(-1 / 3, 1 / 3),
    }[rank]


def paper():
    return box(
        0, 0, 99, 139, 8, linear(WHITE, "#fdfbf5", "#ece7da", to=(0.4, 1)), stroke="#8f8a80", stroke_width=1
    )


def head(lips):
    eye = ellipse(3.6, -33, 1.15, 1.4, "#2a1a33") + line("M1.8-36Q4-37.4 6.2-35.8", "#2a1a33", 0.7)
    return (
        box(0, -21, 8, 8, 0, darker(SKIN, 0.12))
        + path("M-9-42H9V-31Q8-22 0-21Q-8-22-9-31Z", SKIN, **OUTLINE)
        + mirrored(eye, circle(5.6, -29, 1.8, "#ff8f86", opacity=0.5))
        + line("M0-32L-1-28.8H0.6", "#b9774f", 0.6)
        + path("M-2.6-26.2Q0-27 2.6-26.2Q0-23.2-2.6-26.2Z", lips)
    )


def robe(colour, lining):
    return (
        path("M-25 0V-9Q-22-19-6-21H6Q22-19 25-9V0Z", colour, **OUTLINE)
        + path("M-8-20H8L5 0H-5Z", lining)
        + mirrored(
            path("M6-21L12-19.6L9 0H4Z", GOLD_MID, **OUTLINE),
            line("M16-15L14-1M21-11L19.5-1", GOLD_LIGHT, 0.9, stroke_dasharray="0.4 2.4"),
        )
    )


def king(colour, lining):
    hair = "#e9e6f0"
    return (
        line("M20-6V-52", "#2a1a33", 3.6)
        + line("M20-6V-52", "#dfe5f5", 2.3)
        + line("M16-23H24", GOLD_DARK, 2)
        + robe(colour, lining)
        + mirrored(
            path("M8-42Q15-32 14-23Q10-19 6-23Z", hair, **OUTLINE),
            path("M4-21Q14-22 19-16Q12-10 3-11Z", WHITE, **OUTLINE),
            circle(10, -15, 0.8, NIGHT),
            circle(14, -17, 0.8, NIGHT),
        )
        + head("#b9484a")
        + path("M-9-30Q-6-24 0-24Q6-24 9-30Q10-17 0-11Q-10-17-9-30Z", hair, **OUTLINE)
        + mirrored(path("M0-28.4Q4-29 7-25Q2-24.6 0-26.6Z", hair, **OUTLINE))
        + path("M-10-41Q-11-54 0-54Q11-54 10-41Z", colour)
        + path("M-10-39L-14-54L-6-47L0-58L6-47L14-54L10-39Z", GOLD_MID, **OUTLINE)
        + circle(0, -44, 2, lining)
        + mirrored(circle(14, -54, 1.5, GOLD_LIGHT, **OUTLINE), circle(6.5, -42.5, 1.1, colour))
    )


def queen(colour, lining):
    hair = "#c9792b" if lining != RUBY else "#4a2a3a"
    flower = at(
        19,
        -29,
        line("M0 0V18", "#12875a", 1.3),
        around(5, circle(0, -3, 2.5, RUBY, **OUTLINE)),
        circle(0, 0, 1.8, GOLD_MID),
    )
    return (
        path("M0-47Q14-47 13-32Q19-20 12-14H-12Q-19-20-13-32Q-14-47 0-47Z", hair, **OUTLINE)
        + robe(colour, lining)
        + path("M-7-21H7Q6-11 0-10Q-6-11-7-21Z", SKIN, **OUTLINE)
        + line("M-5-19Q0-12 5-19", GOLD_DARK, 1)
        + circle(0, -14.5, 1.6, colour)
        + head(RUBY)
        + mirrored(path("M0-44Q12-46 10-30Q7-38 0-41Z", hair))
        + path("M-9-43L-12-53L-5-49L0-56L5-49L12-53L9-43Q0-46-9-43Z", GOLD_MID, **OUTLINE)
        + circle(0, -48.5, 1.7, colour)
        + mirrored(circle(12, -53, 1.4, WHITE, **OUTLINE))
        + circle(0, -56.5, 1.5, WHITE, **OUTLINE)
        + flower
    )


def jack(colour, lining):
    return (
        line("M20-6V-46", "#7a4a1c", 1.6)
        + path("M20-56L23.4-46L20-42L16.6-46Z", "#dfe5f5", **OUTLINE)
        + robe(colour, lining)
        + mirrored(
            path("M7-43Q14-36 13-26Q10-23 7-26Z", "#e0a63a", **OUTLINE),
            path("M0-18L5-23L11-19L5-13Z", WHITE, **OUTLINE),
        )
        + head("#c4605a")
        + circle(0, -10, 1.2, GOLD_MID)
        + circle(0, -5, 1.2, GOLD_MID)
        + path("M1-47Q2-59 15-58Q12-49 1-47Z", WHITE, **OUTLINE)
        + path("M-10-39Q-19-46-9-51Q8-54 14-45Q13-41 10-39Z", colour, **OUTLINE)
        + path("M-10-42H10V-38.4H-10Z", GOLD_MID, **OUTLINE)
        + circle(3, -46, 1.8, GOLD_LIGHT, **OUTLINE)
    )


def court(suit, rank):
    figure = {11: jack, 12: queen, 13: king}[rank](*ROBES[suit])
    panel = path(
        "M-19-64H39Q44-64 44-59V9H19V64H-39Q-44 64-44 59V-9H-19Z",
        "#fbeec6",
        stroke=GOLD_DARK,
        stroke_width=0.7,
    )
    return (
        panel
        + around(2, at(9, 0, figure, scale=1.07))
        + box(0, 0, 72, 4, 2, GOLD_MID, **OUTLINE)
        + circle(0, 0, 7, WHITE, stroke=GOLD_DARK, stroke_width=1.2)
        + icon(SUITS[suit], 0, 0, 9, INKS[suit])
    )


def card(suit, rank):
    shape, ink = SUITS[suit], INKS[suit]
    if rank == 14:
        centre = (
            around(16, icon(SUITS["d"], 0, -31, 4, GOLD_DARK))
            + ring(27, GOLD_MID, 1)
            + icon(shape, 0, 0, 39, linear(lighter(ink, 0.18), ink))
        )
    elif rank > 10:
        centre = court(suit, rank)
    else:
        size = 29 if rank < 4 else 22 if rank < 7 else 20 if rank < 9 else 14.5
        column, row = (13, 42) if rank < 9 else (18, 45)
        centre = "".join(
            icon(shape, x * column, y * row, size, ink, 180 * (y > 0)) for x, y in pip_places(rank)
        )
    index = text(LETTERS.get(rank, str(rank)), -35.5, -51.5, 23, ink, PLAIN, spacing=-2, fit=19 if rank == 10 else 23) + icon(
        shape, -36, -27.5, 15.5, ink
    )
    return paper() + centre + around(2, index)


def back():
    lattice = "".join(
        icon(SPARKLE, x * 8, y * 8.2, 10, GOLD_MID, opacity=0.3)
        for x in range(-4, 5)
        for y in range(-6, 7)
        if (x + y) % 2 == 0
    )
    return (
        paper()
        + box(0, 0, 90, 130, 5, radial("#c4213f", "#8c1030", "#560a24", r=0.75))
        + lattice
        + box(0, 0, 82, 122, 3, "none", stroke=GOLD_MID, stroke_width=1.3)
        + path("M0-44L32 0L0 44L-32 0Z", INDIGO, stroke=GOLD_MID, stroke_width=1.6)
        + rosette(46)
    )


def main():
    for suit in SUITS:
        for rank in range(2, 15):
            save_svg(f"cards/{suit}{rank:02}", 100, 140, card(suit, rank))
    save_svg("cards/back", 100, 140, back())
