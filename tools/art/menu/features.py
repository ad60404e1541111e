"""The pictures of the menu's buttons and of the popups behind them, and the ribbons of the room list."""

from menu.props import *
from menu.shop import MIXED, chest

SIZE = 180
PAPER = linear("#fffdf5", "#eadfc4")


def gift():
    loop = path("M0 0C14-44 62-46 52-14C46 0 20 2 0 0Z", GOLD, **EDGE) + path(
        "M8-4C20-20 44-26 42-13C38-5 22-3 8-4Z", "#94590e"
    )
    return (
        box(0, 34, 112, 84, 7, shaded(RUBY), stroke="#4a0718", stroke_width=1.4)
        + box(0, 34, 24, 84, 0, GOLD_COLUMN)
        + mirrored(
            *(
                icon(SUITS[suit], x, y, 13, GOLD_LIGHT, opacity=0.45)
                for suit, x, y in (("s", 26, 22), ("d", 43, 40), ("h", 26, 58))
            )
        )
        + lifted(
            0,
            -14,
            box(0, 0, 130, 30, 7, shaded("#f0405a"), stroke="#4a0718", stroke_width=1.4)
            + box(0, 0, 28, 30, 0, GOLD_COLUMN),
        )
        + at(0, -33, mirrored(loop), box(0, -3, 22, 19, 7, GOLD_FACE, **EDGE))
    )


def bonus():
    days = (box(x * 26, y * 24 + 26, 20, 18, 4, "#d9ccb0") for x in (-1.5, -0.5, 0.5, 1.5) for y in (-1, 0, 1))
    page = (
        box(0, 8, 128, 126, 14, PAPER, **EDGE)
        + path("M-64-18V-41Q-64-55-50-55H50Q64-55 64-41V-18Z", shaded(RUBY), stroke="#4a0718")
        + mirrored(box(34, -56, 11, 28, 5.5, GOLD_COLUMN, **EDGE))
        + "".join(days)
        + icon(star(), 0, 24, 78, GOLD_FACE, stroke=BRONZE, stroke_width=2.5, stroke_linejoin="round")
    )
    return at(-4, -3, page, turn=-6) + standing(54, 52, RUBY, 0.5, 12)


def trophy():
    handle = "M42-52H68Q72-6 26 2"
    return (
        mirrored(line(handle, BRONZE, 11), line(handle, GOLD_MID, 8))
        + path("M-9 10H9Q8 40 28 50H-28Q-8 40-9 10Z", GOLD_COLUMN, **EDGE)
        + path("M-47-66H47C48-16 34 16 0 20C-34 16-48-16-47-66Z", GOLD_COLUMN, **EDGE)
        + box(0, -67, 104, 11, 5, GOLD_FACE, **EDGE)
        + box(0, 24, 32, 9, 4, GOLD_FACE, **EDGE)
        + box(0, 63, 84, 27, 5, shaded(RUBY), stroke="#4a0718")
        + box(0, 63, 44, 12, 2, GOLD_FACE)
        + icon(star(), 0, -25, 46, "#94590e")
        + icon(star(), 0, -28, 46, "#fffbe6")
    )


def achievements():
    strap = path("M-12-20L20-76H54L16-10Z", shaded(SAPPHIRE), stroke=NIGHT) + line("M36-73L3-17", WHITE, 6)
    return mirrored(strap) + lifted(
        0,
        26,
        circle(0, 0, 52, GOLD, **EDGE)
        + circle(0, 0, 41, linear("#a8650c", GOLD_MID), **EDGE)
        + icon(star(), 0, 1, 68, GOLD_FACE, stroke=BRONZE, stroke_width=2, stroke_linejoin="round"),
    )


def inbox():
    return at(
        0,
        2,
        box(0, 0, 148, 104, 10, linear("#e2d2ac", "#f7edd6"), **EDGE),
        line("M-70 48L-12-2M70 48L12-2", "#b9a070", 2),
        lifted(0, 0, path("M-72-47Q-70-52-64-52H64Q70-52 72-47L8 12Q0 18-8 12Z", PAPER, **EDGE)),
        lifted(
            0,
            12,
            around(10, circle(0, -17, 7, "#a81230"))
            + circle(0, 0, 18, shaded(RUBY))
            + icon(SUITS["s"], 0, -1, 21, GOLD_FACE),
        ),
        turn=-8,
    )


def storefront():
    awning = (
        path(
            f"M{x * 0.8} -62h20L{x + 25} -22a12.5 14 0 0 1-25 0Z",
            shaded(RUBY) if i % 2 == 0 else PAPER,
            stroke="#4a0718",
        )
        for i, x in enumerate(range(-75, 75, 25))
    )
    return (
        box(0, 22, 128, 92, 4, shaded(AMETHYST), stroke=NIGHT)
        + box(0, 20, 104, 62, 5, radial("#ffe9a3", "#e08a2b"), **EDGE)
        + stack(-24, 44, 4, SAPPHIRE, 0.4)
        + stack(20, 44, 5, RUBY, 0.4)
        + box(0, 58, 144, 22, 5, GOLD_FACE, **EDGE)
        + shadowed(*awning)
        + box(0, -65, 130, 11, 5, GOLD_FACE, **EDGE)
    )


def premium():
    return stack(-52, 64, 5, None) + stack(52, 64, 5, None) + stack(0, 70, 4, None) + crown(0, -22, 1.25, 0, AMETHYST)


def chat():
    def bubble(colour, ink):
        outline = "M-30-40H30Q56-40 56-14V4Q56 30 30 30H-8L-38 52L-32 30Q-56 28-56 4V-14Q-56-40-30-40Z"
        dots = (circle(x, -5, 8, ink) for x in (-26, 0, 26))
        return path(outline, colour, stroke=GOLD_MID, stroke_width=3, stroke_linejoin="round") + "".join(dots)

    return at(22, -28, bubble(shaded(SAPPHIRE), WHITE), turn=8) + lifted(-16, 24, bubble(PAPER, RUBY), 1.08, -6)


def send():
    arrow = "M-44 22Q-34-30 18-32V-54L66-14L18 24V2Q-20-2-44 22Z"
    return (
        stack(-42, 62, 7, RUBY)
        + stack(22, 70, 3, SAPPHIRE)
        + lifted(10, -18, path(arrow, shaded(EMERALD), stroke=GOLD_MID, stroke_width=3, stroke_linejoin="round"))
    )


def cog(x, y, r, metal, turn):
    return lifted(
        x,
        y,
        around(8, path("M-13-34L-9-50H9L13-34Z", metal, **EDGE))
        + ring(27, metal, 24)
        + ring(15, "#3a2410", 1.5)
        + ring(29, WHITE, 1.5, stroke_opacity=0.4),
        r / 50,
        turn,
    )


def maintenance():
    return (
        cog(-20, -18, 60, GOLD, 8)
        + cog(48, 46, 34, SILVER, 20)
        + lifted(-4, 8, glyph("wrench", 0, 3, 124, "#5a6288") + glyph("wrench", 0, 0, 124, "#e4e8f7"))
    )


def update():
    hull = "M0-76C30-48 32 0 20 36H-20C-32 0-30-48 0-76Z"
    return at(
        2,
        -4,
        path("M-16 38Q-22 66 0 96Q22 66 16 38Z", linear(GOLD_LIGHT, "#ff8a1e", RUBY)),
        path("M-8 38Q-10 56 0 72Q10 56 8 38Z", "#fffbe6"),
        mirrored(path("M22-4Q52 16 46 54L18 32Z", shaded(RUBY), stroke="#4a0718")),
        box(0, 38, 34, 10, 3, GOLD_COLUMN, **EDGE),
        path(hull, linear("#c4c9e6", (0.3, WHITE), (1, "#8f96c2"), to=(1, 0)), stroke=INDIGO),
        clipped(path(hull, WHITE), ellipse(0, -66, 44, 24, shaded(RUBY))),
        gem(0, -12, 16, SAPPHIRE),
        turn=42,
    )


def main():
    pictures = dict(
        gift=gift(),
        bonus=bonus(),
        trophy=trophy(),
        achievements=achievements(),
        inbox=inbox(),
        shop=storefront(),
        inventory=chest("#9a5524", MIXED),
        chat=chat(),
        send=send(),
        premium=premium(),
        maintenance=maintenance(),
        update=update(),
    )
    for name, picture in pictures.items():
        save_png(f"menu/{name}", SIZE, SIZE, shadowed(picture, blur=2.5), sparkles((62, -62, 24), (-72, -20, 13)))
    for name, colour in (("green", EMERALD), ("blue", SAPPHIRE), ("orange", "#e8701a")):
        save_svg(
            f"menu/ribbon_left_{name}",
            120,
            32,
            path(
                "M-59-15H59L49 0L59 15H-59Z", shaded(colour), stroke=GOLD_MID, stroke_width=1.4, stroke_linejoin="round"
            ),
        )
