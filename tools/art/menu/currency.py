"""The signs of the three things that a player owns: chips, golds and VIP days. Each fits a box of 100."""

from drawing import *


def chip_face(colour):
    return (
        circle(0, 0, 48, linear(lighter(colour, 0.2), darker(colour, 0.15)))
        + around(6, path("M-10.5-46.8Q0-49.2 10.5-46.8L8-35H-8Z", "#fff8ec"))
        + circle(0, 0, 31, GOLD)
        + circle(0, 0, 27.5, linear(darker(colour, 0.3), lighter(colour, 0.1)))
        + icon(SUITS["s"], 0, -1, 33, "#fff8ec")
    )


def coin_face():
    return (
        circle(0, 0, 48, linear("#fff6cf", GOLD_MID, "#d98e1c", to=(0.4, 1)))
        + circle(0, 0, 38, linear("#a8650c", "#fff0b3"))
        + circle(0, 0, 35, linear("#f0a722", "#ffd75e"))
        + icon(CROWN, 0, 0, 47, "#a8650c")
        + icon(CROWN, 0, -3, 47, "#fff6cf")
    )


def vip_shield():
    outline = "M0-30Q24-24 44-28V6Q42 34 0 49Q-42 34-44 6V-28Q-24-24 0-30Z"
    return (
        icon(CROWN, 0, -35, 36, GOLD_FACE, stroke=BRONZE, stroke_width=4, stroke_linejoin="round")
        + path(outline, GOLD, stroke=BRONZE, stroke_width=2)
        + at(0, 1.2, path(outline, linear("#a653f0", "#42148c")), scale=0.86)
        + text("VIP", 0, 4, 26, GOLD_FACE, fit=62)
    )


def main():
    for name, face, edge in (("chip", chip_face(RUBY), darker(RUBY, 0.55)), ("gold", coin_face(), "#8a520a")):
        save_svg(f"currency/{name}", 104, 104, circle(0, 2.5, 49, edge), at(0, -2.5, face))
    save_svg("currency/vip", 104, 104, at(0, 1, vip_shield()))
