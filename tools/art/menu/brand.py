"""The logo and the app's icon."""

from menu.props import *


def word():
    look = dict(spacing=1, fit=520)
    letters = lambda y, fill, outline=None: text("ZORVELLA", 0, y, 76, fill, outline=outline, **look)
    face = linear(WHITE, (0.12, "#fff6cf"), (0.48, "#ffd968"), (0.52, "#f0ab28"), (0.85, "#f8c648"), (1, "#ffe9a3"))
    return (
        shadowed(letters(8, BRONZE, (GOLD_DARK, 15)), blur=6, drop=6)
        + letters(3, BRONZE, (GOLD_MID, 15))
        + box(-10, 3, 460, 103, 12, GOLD_MID)
        + box(-10, 3, 460, 97, 12, "#2a0d4a")
        + letters(3, NIGHT, ("#2a0d4a", 12))
        + "".join(letters(y, "#8a4c08", ("#8a4c08", 1.2)) for y in range(7, 0, -1))
        + letters(0, face, ("#fff3c0", 1.2))
    )


def logo():
    flourish = mirrored(
        path("M16 0Q90-9 200 0Q90 4 16 5Z", GOLD_FACE, **EDGE), icon(SUITS["d"], 210, 0, 14, GOLD_FACE, 90)
    )
    return (
        glow(0, -10, 148, "#b866ff", 0.6)
        + at(0, -5, rays(145, GOLD_LIGHT, 18, 0.55))
        + card(-128, -20, "h13", 0.86, -34)
        + card(128, -20, "d12", 0.86, 34)
        + card(-84, -44, "s14", 0.92, -20)
        + card(84, -44, "h14", 0.92, 20)
        + tile(-31, -58, (3, 6), 1.05, -8)
        + tile(31, -58, (4, 5), 1.05, 8)
        + standing(-190, -4, SAPPHIRE, 0.52, -15)
        + standing(188, -4, RUBY, 0.52, 15)
        + at(0, 48, word())
        + shadowed(at(0, 124, flourish, pieces.rosette(40)))
        + sparkles((-246, 12, 34), (150, 84, 22), (236, 8, 20), (-150, -100, 16), (128, -116, 20))
    )


def app_icon():
    plate = box(0, 0, 228, 228, 50, radial("#8a45e6", "#3a1d94", INDIGO, y=0.4, r=0.7))
    return (
        box(0, 0, 244, 244, 57, GOLD, **EDGE)
        + plate
        + clipped(
            plate, rays(170, GOLD_LIGHT, 14, 0.4), tile(-44, -14, (3, 6), 1.3, -20), card(34, -16, "h14", 1.04, 16)
        )
        + shadowed(circle(0, 42, 62, GOLD, **EDGE), circle(0, 42, 54, shaded("#b8173c")))
        + title("Z", 0, 39, 62)
        + sparkles((-42, 2, 30))
    )


def main():
    save_png("brand/logo", 600, 300, logo())
    save_png("brand/icon", 256, 256, app_icon())
