"""Level badges and achievements."""

from menu.props import *

COPPER = linear("#ffd9b0", (0.3, "#e0914f"), (0.62, "#96501f"), (0.85, "#e0914f"), (1, "#7a3d14"), to=(0.3, 1))
DISC = "M0-40A40 40 0 1 1 0 40A40 40 0 1 1 0-40Z"
HEXAGON = "M0-44L38-22V22L0 44L-38 22V-22Z"
SHIELD = "M0-42Q17-34 35-35V4Q33 30 0 46Q-33 30-35 4V-35Q-17-34 0-42Z"
LEVEL_COLOURS = [
    "#d9b400",
    "#10b4dc",
    "#1cb845",
    "#f07016",
    "#7d86a3",
    "#e89a0c",
    "#1f78e8",
    "#0c8f45",
    "#d5142b",
    "#4a2a8a",
]

# The hand, the caption and the colour of each achievement after the ten levels.
HANDS = [
    ([(3, 6), (0, 0), (4, 6), (4, 5)], "9 : 9", RUBY),
    ([(4, 6), (5, 6), (4, 5), (5, 5)], "BIG", "#f07818"),
    ([(0, 1), (1, 1), (0, 3), (1, 2)], "SMALL", "#0ba3b5"),
    ([(1, 1), (2, 2), (4, 4), (6, 6)], "TWINS", AMETHYST),
    ([(0, 6), (1, 5), (2, 4), (3, 3)], "SIXES", "#7a0f24"),
    ([(4, 6), (5, 5), (5, 6), (6, 6)], "43", EMERALD),
    ([(0, 0), (0, 1), (0, 2), (1, 1)], "5", SAPPHIRE),
]


def enamel(shape, metal, colour):
    face = path(
        shape,
        radial(lighter(colour, 0.3), colour, darker(colour, 0.55), y=0.35, r=0.7),
        stroke=darker(colour, 0.7),
        stroke_width=1.6,
    )
    return shadowed(
        path(shape, metal, stroke="#2a1608", stroke_width=1.3, stroke_linejoin="round"), blur=2, drop=2
    ) + at(0, 0, face, clipped(face, ellipse(0, -34, 56, 32, WHITE, opacity=0.16)), scale=0.84)


def numeral(number, height):
    return title(str(number), 0, -1.5, height, fit=43, fill=linear(WHITE, WHITE, GOLD_LIGHT), edge="#1f1024")


def level_badge(level):
    tier = min(level // 3, 2)
    metal, shape = (COPPER, SILVER, GOLD)[tier], (DISC, HEXAGON, SHIELD)[tier]
    feathers = (
        wings(min(level - 1, 5), GOLD_FACE if tier == 2 else linear(WHITE, "#aab2d6"), 0.62)
        if tier
        else laurel(41, COPPER, 55 + 35 * level)
    )
    stars = "".join(
        icon(
            star(), (i - level % 3 / 2) * 19, 38, 22, GOLD_FACE, stroke=BRONZE, stroke_width=6, stroke_linejoin="round"
        )
        for i in range(level % 3 + 1)
    )
    halo = glow(0, 0, 70, GOLD_MID, 0.9) + rays(68, GOLD_LIGHT, 12, 1) if level == 9 else ""
    return (
        halo
        + at(
            0,
            8 if tier == 2 else 0,
            feathers,
            enamel(shape, metal, LEVEL_COLOURS[level]),
            numeral(level + 1, 34),
            gem(0, 39, 12, RUBY) if level == 9 else stars,
            scale=(1.24, 1.12, 1.06)[tier],
        )
        + (crown(0, -44, 0.34 + 0.05 * (level - 7)) if level > 6 else "")
    )


def achievement(hand, caption, colour):
    return (
        around(20, circle(0, -58, 7.5, GOLD, **EDGE))
        + at(0, 0, enamel(DISC, GOLD, colour), scale=1.5)
        + rays(52, WHITE, 12, 0.4)
        + fan(-12, 105, 13, tile, hand, 0.46)
        + lifted(0, 40, banner(100, PLUM), 0.92)
        + title(caption, 0, 36, 16, fit=80)
    )


def main():
    for level in range(10):
        save_png(f"rank/A{level:02}", 140, 140, level_badge(level))
    for index, look in enumerate(HANDS, start=10):
        save_png(f"achievements/A{index}", 140, 140, achievement(*look))
