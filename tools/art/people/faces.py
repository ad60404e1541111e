"""Heads and features of the portraits: the crown is at y 38, the eyes at 97 and the chin at 147."""

from common import mix
from people.paint import (BLACK, GOLD, WHITE, both, box, darker, flat, glowing, graded, inside, lighter, line, oval,
                          place, soft, solid, symmetric)

INK = "#2a1519"

HEADS = {
    "heart": symmetric("M0,38 C26,38 42,54 42,88 C42,106 40,118 31,130 C22,141 10,147 0,147"),
    "round": symmetric("M0,38 C26,38 42,54 43,88 C45,108 44,122 34,134 C25,144 12,147 0,147"),
    "oval": symmetric("M0,38 C26,38 42,54 42,88 C42,108 40,122 32,134 C23,146 12,150 0,150"),
    "square": symmetric("M0,38 C26,38 42,54 42,88 C42,104 42,120 37,130 C30,142 18,150 10,150 L0,150"),
}


def shade(skin, share=0.3):
    return mix(skin, "#7a2a2a", share) if int(skin[1:3], 16) > 0xb0 else darker(skin, share)


def ears(skin):
    return both(solid("M40,92 C50,84 54,94 51,103 C49,111 44,115 39,112 Z", skin, edge=0.7)
                + line("M44,96 C48,93 49,99 45,106", shade(skin), 2))


def head(outline, skin, shadow_caster, blush):
    return line(outline, shade(skin, 0.6), 1.6) + glowing(outline, lighter(skin, 0.2), lighter(skin, 0.04), shade(skin, 0.16)) + inside(
        outline,
        soft(flat("M34,40 C42,90 38,126 4,150 H60 V40 Z", shade(skin, 0.5), 0.4), 3),
        soft(both(flat(oval(26, 115, 10, 6), "#f0506a", blush)), 4),
        soft(place(flat(shadow_caster, shade(skin, 0.7), 0.5), 1, 4), 1.6) if shadow_caster else "")


def _open_eye(iris, skin, lashes, height, side):
    outline = f"M-10,2 C-8,{-height} 7,{-height - 1} 11,0 C8,{height - 1} -6,{height - 1} -10,2 Z"
    lid = f"M-10,2 C-8,{-height} 7,{-height - 1} 11,0"
    ball = (graded(oval(-0.4, 0, 6.2), darker(iris, 0.6), iris, lighter(iris, 0.3)) + line(oval(-0.4, 0, 6.2), darker(iris, 0.7), 0.8)
            + flat(oval(-0.4, 0, 3.1), "#140a10"))
    glints = flat(oval(-2.3 * side, -2.2, 1.8), "#ffffff") + flat(oval(2 * side, 2.4, 0.9), "#ffffff", 0.8)
    return (line(f"M-7,{-height * 0.75} Q1,{-height - 3} 10,{-height * 0.62}", shade(skin, 0.45), 1.1, 0.7)
            + flat(outline, "#fdfbf8") + inside(outline, ball, line(lid, INK, 5, 0.18), glints)
            + line(lid, INK, 2.5 if lashes else 1.9) + (flat("M7,-5 Q12,-2 15.5,-5 Q14,1 10,1.4 Z", INK) if lashes else ""))


def eyes(style, iris, skin, lashes):
    closed = line("M-9,2 Q1,-7 11,2", INK, 2.6) + (line("M10,1 L14,-1", INK, 1.8) if lashes else "")
    height = {"narrow": 6.6, "wide": 10}.get(style, 8.6)
    left = closed if style == "smiling" else _open_eye(iris, skin, lashes, height, -1)
    right = closed if style in ("smiling", "wink") else _open_eye(iris, skin, lashes, height, 1)
    return place(left, -19, 98, scale=-1) + place(right, 19, 98)


def brows(style, colour, fine):
    shape = "M-10,1 Q3,-5.5 13,2 Q3,-2 -10,3.4 Z" if fine else "M-11,-1 Q3,-6 13,1.5 Q3,-0.5 -11,4 Z"
    brow = flat(shape, colour) + line(shape, colour, 0.9)
    left, right = {"calm": (0, 0), "stern": (-11, -11), "kind": (7, 7), "sly": (-9, 3)}[style]
    return place(brow, -19, 84 - left / 5, -left, -1) + place(brow, 19, 84 - right / 5 - 2 * (left != right), right)


def nose(skin, width):
    return (soft(flat(f"M3,98 Q4,107 {width + 1},113 L0,117 Z", shade(skin, 0.5), 0.5), 1.3)
            + line(f"M{-width},114 Q-3,115 -2,116 Q0,117.5 2,116 Q3,115 {width},114", shade(skin, 0.62), 1.6)
            + soft(flat(oval(-1, 111, 2.4, 2), "#ffffff", 0.4), 0.9))


def mouth(style, skin, lipstick):
    lips = lipstick or mix(shade(skin, 0.3), "#c04a4a", 0.3)
    if style in ("grin", "laugh"):
        depth = 139 if style == "grin" else 144
        opening = f"M-14,124 Q0,127 14,124 C10,{depth - 2} -10,{depth - 2} -14,124 Z"
        return line(opening, lips, 3.8 if lipstick else 2) + flat(opening, "#561522") + inside(
            opening, flat(oval(0, depth - 1, 8, 5), "#ee7280"), flat("M-15,120 H15 V128 Q0,133.5 -15,128 Z", "#ffffff"))
    turn = -8 if style == "smirk" else 0
    if lipstick:
        shape = symmetric("M0,-1.2 Q3,-4 6,-2.6 Q9,-1.2 12,-1.8 C8,6 4,7 0,7")
        drawn = graded(shape, darker(lips, 0.15), lips, lighter(lips, 0.1)) + line("M-12,-1.8 Q0,4.4 12,-1.8", darker(lips, 0.55), 1.1)
        return place(drawn + flat(oval(-2, 4, 3, 0.9), "#ffffff", 0.45), 0, 127, turn / 2)
    return place(flat("M-8,3 Q0,5 8,3 Q0,11 -8,3 Z", lips, 0.6) + line("M-13,-2 Q0,7 13,-2", shade(skin, 0.85), 2)
                 + line("M12,-4 Q14.5,-3 15,-1", shade(skin, 0.6), 1.2), -turn / 5, 127, turn)


def wrinkles(skin):
    return both(line("M11,114 Q18,119 19,128 M32,98 l5,-2 M32,101 l5,2 M12,107 Q20,110 27,106 M0,71 Q9,70 17,73", shade(skin, 0.5), 1.1, 0.7))


def freckles(skin):
    return both("".join(flat(oval(x, y, 0.9), shade(skin, 0.55)) for x, y in ((14, 111), (19, 113), (24, 110), (28, 114), (22, 117))))


_MOUSTACHE = symmetric("M0,119 C6,115 16,118 20,128 C13,124 6,125 0,123")
_JAW = symmetric("M0,121 C10,119 16,119 21,119 C32,118 38,110 39,94 L43,92 C46,128 32,158 0,158")


def beard(style, colour, skin):
    """The layers under and over the mouth."""
    moustache = solid(_MOUSTACHE, colour, edge=0.4)
    combed = both(line("M6,144 l-1,9 M16,141 l-3,9 M26,133 l-4,9 M35,120 l-3,9", lighter(colour, 0.3), 1.2, 0.5))
    chin_gap = flat("M-17,123 H17 C14,141 -14,141 -17,123 Z", shade(skin, 0.12))
    return {
        "stubble": (inside(HEADS["square"], soft(flat(_JAW, colour, 0.3), 1.5)), ""),
        "moustache": ("", moustache),
        "handlebar": ("", solid(symmetric("M0,119 C8,113 15,123 22,121 Q27,119 26,113 C33,124 18,132 0,123"), colour, edge=0.4)),
        "goatee": (solid(symmetric("M0,141 Q8,141 12,137 C13,148 6,155 0,157"), colour, edge=0.4), moustache),
        "full": (solid(_JAW, colour, combed, edge=0.6) + chin_gap, moustache),
        "long": (solid(symmetric("M0,121 L21,119 C32,118 38,110 39,94 L43,92 C50,140 24,170 0,184"), colour, combed,
                       place(combed, 0, 30, scale=0.9), edge=0.6) + chin_gap, moustache),
    }[style]


def glasses(style, colour):
    if style == "monocle":
        return flat(oval(19, 98, 14), "#ffffff", 0.2) + line(oval(19, 98, 14), GOLD, 2.4) + line("M32,104 C42,130 40,150 30,172", GOLD, 1.2)
    if style == "patch":
        return line("M-42,72 L42,103", BLACK, 2.6) + solid("M6,90 Q20,86 33,94 C34,114 6,116 6,90 Z", BLACK, edge=0.4)
    lens = {
        "round": oval(19.5, 98, 14.5),
        "square": box(20, 98, 30, 23, 6),
        "cat": "M5,94 Q20,85 39,86 C37,106 28,111 19,110 C10,109 6,103 5,94 Z",
        "shades": "M4,89 Q20,85 38,88 C38,105 33,111 21,111 C10,111 5,104 4,89 Z",
        "aviator": "M5,91 Q20,85 35,90 C40,104 34,114 25,114 C14,114 4,103 5,91 Z",
    }[style]
    tint = {"shades": ("#120f1e", "#4b4578"), "aviator": ("#3a1650", "#ff9a5a")}.get(style)
    glass = graded(lens, *tint) if tint else flat(lens, "#dff2ff", 0.16)
    glare = inside(lens, line("M30,84 L12,114", "#ffffff", 5, 0.18))
    width = 1.8 if colour == GOLD else 2.8
    return both(glass + glare + line(lens + " M0,93 Q3,93 5,95 M36,93 L43,91", colour, width))


def earrings(style):
    return both({
        "hoops": line(oval(46, 121, 6, 9), darker(GOLD), 3.2) + line(oval(46, 121, 6, 9), GOLD, 2),
        "pearls": glowing(oval(45, 113, 3.6), "#ffffff", WHITE, "#b5a9c0"),
        "drops": line("M45,112 V119", GOLD, 1.4) + solid("M45,117 L50,125 L45,133 L40,125 Z", "#25c9b0", edge=0.5) + flat(oval(45, 112, 2), GOLD),
    }[style])
