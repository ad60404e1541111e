"""The animal and robot avatars, and the neutral pictures that stand in for a player."""

from people import wardrobe
from people.paint import (BLACK, GOLD, WHITE, around, both, box, flat, glowing, graded, lighter, line, oval, place,
                          soft, solid, star, symmetric)

INK = "#2a1519"
PINK = "#f79aa8"
CREAM = "#fff3df"
CHEEKY_HEAD = symmetric("M0,44 C34,44 54,62 56,92 L65,108 L57,111 L61,123 C46,142 24,150 0,150")
ROUND_HEAD = symmetric("M0,42 C38,42 60,70 60,106 C60,138 30,151 0,151")


def _eyes(x, y, radius, iris):
    eye = (flat(oval(0, 0, radius + 1.2), INK) + graded(oval(0, 0, radius), INK, iris, lighter(iris, 0.4)) + flat(oval(0, 0, radius * 0.62), "#140a10")
           + flat(oval(-0.34 * radius, -0.36 * radius, 0.32 * radius) + oval(0.36 * radius, 0.4 * radius, 0.14 * radius), "#ffffff"))
    return place(eye, x, y) + place(eye, -x, y)


def _snout(nose, y=114):
    return place(solid("M-7,15 Q0,29 7,15 L0,11 Z", "#ee6a7c", edge=0.6) + both(line("M0,4 V10 Q7,19 15,11", INK, 2))
                 + solid("M-8,-3 Q0,-7 8,-3 Q6,4 0,6 Q-6,4 -8,-3 Z", nose, flat(oval(-2, -3, 3, 1.2), "#ffffff", 0.5), edge=0.6), 0, y)


def _head(outline, colour, *markings):
    return solid(outline, colour, *markings, soft(line("M56,60 C66,120 40,150 -10,154", "#40102a", 14, 0.25) + flat(oval(-16, 58, 22, 8), "#ffffff", 0.3), 5))


def _dressed(fur, clothes):
    return solid(box(0, 165, 50, 60, 8), fur, soft(flat(oval(0, 144, 40, 16), INK, 0.4), 2)) + clothes


def _round_ears(colour, inner, x=42, y=54):
    return both(solid(oval(x, y, 18), colour) + flat(oval(x, y + 1, 10), inner))


def _pointed_ears(colour, inner):
    return both(solid("M14,50 Q32,24 54,19 Q62,48 52,78 Z", colour) + flat("M26,52 Q36,36 49,31 Q53,48 48,64 Z", inner))


def _whiskers(colour):
    return both(line("M26,118 L58,112 M27,124 L57,127", colour, 1.2, 0.8))


def tiger():
    stripes = both(flat("M60,84 L38,90 L60,94 Z M62,102 L40,106 L62,112 Z M0,50 L20,54 L0,59 Z M0,63 L15,67 L0,71 Z M46,58 L32,72 L52,68 Z", INK))
    muzzle = flat(symmetric("M0,106 C16,104 22,116 40,116 L66,112 L60,156 L0,156"), CREAM) + both(flat(oval(23, 91, 14, 15), CREAM))
    return (_dressed(CREAM, wardrobe.tuxedo(BLACK)) + _round_ears("#f58a1f", CREAM) + _head(CHEEKY_HEAD, "#f58a1f", muzzle, stripes)
            + _eyes(23, 95, 9, "#7fb531") + _snout("#d9566a") + _whiskers(INK))


def panda():
    patches = both(place(flat(oval(0, 0, 15, 19), BLACK), 25, 99, -28) + soft(flat(oval(40, 124, 9, 6), PINK), 3))
    return (_dressed(BLACK, wardrobe.hoodie("#d5303f")) + _round_ears(BLACK, "#4a4358") + _head(ROUND_HEAD, WHITE, patches) + both(flat(oval(23, 97, 9.4), WHITE))
            + _eyes(22.5, 97, 6.6, "#8a5a30") + _snout(BLACK, 117))


def cat():
    bib = flat(symmetric("M0,78 C8,104 30,110 36,152 L0,152"), WHITE) + both(line("M0,48 V64 M13,49 L11,62", "#4c5368", 4))
    return (_dressed(WHITE, wardrobe.kebaya("#b12a7c")) + _pointed_ears("#8891a8", PINK) + _head(CHEEKY_HEAD, "#8891a8", bib)
            + _eyes(24, 96, 11, "#f2c12e") + _snout(PINK) + _whiskers(WHITE))


def fox():
    mask = flat(symmetric("M0,116 C10,112 14,98 34,100 L68,104 L60,156 L0,156"), CREAM)
    return (_dressed(CREAM, wardrobe.suit("#1f6b52")) + _pointed_ears("#ea6420", "#4a2224") + _head(CHEEKY_HEAD, "#ea6420", mask) + _eyes(23, 93, 8, "#c98a1e")
            + both(line("M13,80 L32,76", "#7a2a14", 3)) + _snout(BLACK, 117))


def lion():
    mane = solid(" ".join(oval(x, y, 19) for x, y in around(0, 96, 57, 58, 14)), "#a8481c", line(star(0, 96, 72, 54, 14), "#6d2812", 1.6, 0.6))
    face = _round_ears("#f2b552", "#b9682a", 40, 56) + _head(oval(0, 100, 49, 50), "#f2b552", flat(oval(0, 128, 26, 20), CREAM))
    return wardrobe.robe("#7a1fa0") + mane + face + _eyes(21, 95, 8, "#a8641e") + _snout("#6d2812") + place(wardrobe.crown(GOLD), 0, 8, scale=0.8)


def rabbit():
    ears = both(place(solid(oval(0, 0, 14, 34), WHITE) + flat(oval(0, 2, 7, 25), PINK), 25, 38, 12))
    face = _head(oval(0, 104, 54, 47), WHITE, soft(both(flat(oval(36, 120, 10, 7), PINK)), 3))
    teeth = solid(box(0, 134, 10, 9, 2), WHITE, line("M0,128 V140", INK, 0.7), edge=0.5)
    return _dressed(WHITE, wardrobe.tuxedo("#3a3f9e")) + ears + face + _eyes(22, 100, 9, "#3f8fe0") + _snout(PINK, 116) + teeth


def owl():
    feathers = line(" ".join(f"M{x + y % 4 * 4},{y} q6,9 12,0" for x in range(-46, 36, 16) for y in (164, 178, 192)), "#8a5632", 2)
    discs = both(solid(oval(25, 97, 27), CREAM, edge=0.5))
    return (solid(oval(0, 196, 72, 66), "#8a5632", flat(oval(0, 196, 46, 52), "#ecd2a4"), feathers) + both(solid("M20,48 Q44,44 60,26 Q66,56 54,76 Z", "#6d4026"))
            + _head(ROUND_HEAD, "#96603a") + discs + _eyes(24, 97, 14, "#ffa51e") + both(line(oval(24, 97, 21), GOLD, 2.6))
            + solid("M-9,114 Q0,104 9,114 Q6,128 0,135 Q-6,128 -9,114 Z", "#f7a02a"))


def frog():
    smile = "M-38,114 Q0,128 38,114 C28,146 -28,146 -38,114 Z"
    return (_dressed("#dff2a4", wardrobe.floral("#ee5a3a")) + _head(oval(0, 110, 64, 43) + oval(31, 68, 24) + oval(-31, 68, 24), "#62bf45", flat(oval(0, 150, 56, 28), "#dff2a4"))
            + both(flat(oval(31, 68, 16.5), WHITE) + flat(oval(7, 101, 1.8), INK) + soft(flat(oval(48, 108, 8, 5), PINK), 2.5)) + _eyes(29, 69, 10, "#b9812a")
            + solid(smile, "#6a1a2c", flat(oval(0, 140, 18, 11), "#ee7280"), edge=0.6))


def robot():
    steel, light = "#b9c6dc", "#4ff2f0"
    face = both(flat(box(19, 91, 13, 20, 6), light)) + line("M-13,112 Q0,122 13,112", light, 4)
    return (solid(box(0, 152, 34, 30, 4), "#556078", line("M-20,152 H20 M-20,159 H20", BLACK, 1.6)) + solid(box(0, 196, 144, 64, 28), steel, solid(oval(0, 186, 10), light))
            + line("M0,48 V28", "#556078", 4) + glowing(oval(0, 25, 8), "#ffd0c0", "#ff4a4a", "#a01428") + both(solid(box(56, 98, 18, 38, 7), "#f2762e"))
            + _head(box(0, 96, 108, 100, 32), steel) + solid(box(0, 98, 86, 64, 22), "#16203c", soft(face, 3), face, flat("M-44,64 H10 L-44,110 Z", "#ffffff", 0.07)))


def silhouette(colour):
    return graded(oval(0, 80, 36, 39) + symmetric("M0,128 C44,128 70,152 72,204 L0,204"), lighter(colour, 0.3), colour)


def game_pad():
    body = symmetric("M0,68 L30,66 C52,64 58,84 64,116 C68,142 46,146 36,130 Q31,121 22,121 L0,121")
    buttons = "".join(flat(oval(x, y, 4.8), "#1c7d6a") for x, y in around(32, 94, 10, 10, 4))
    return solid(body, WHITE, line("M-42,94 H-22 M-32,84 V104", "#1c7d6a", 7), buttons)
