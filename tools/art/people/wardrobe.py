"""Clothes and headwear of the portraits. Each garment is a function of its colour."""

from people.faces import shade
from people.paint import (BLACK, GOLD, WHITE, around, both, box, darker, flat, glowing, inside, lighter, line, oval,
                          place, soft, solid, star, symmetric)

RED = "#d5303f"
TORSO = symmetric("M0,154 L19,154 C30,166 58,166 70,178 C78,186 80,200 81,214 L0,214")


def neck(skin, slim):
    w = 14 if slim else 18
    outline = symmetric(f"M0,120 L{w},120 L{w},152 C{w + 2},164 40,166 56,173 L56,210 L0,210")
    return solid(outline, skin, soft(flat(oval(2, 140, 28, 18), shade(skin, 0.7), 0.65), 2), edge=0.7)


def _body(colour, neckline, *details):
    """A top whose neck opening is the given curve, from (-22, 157) to (22, 157)."""
    outline = f"M-22,157 {neckline} C34,166 58,166 70,178 C78,186 80,200 81,214 H-81 C-80,200 -78,186 -70,178 C-58,166 -34,166 -22,157 Z"
    return solid(outline, colour, *details, both(line("M56,188 Q53,198 54,210", darker(colour, 0.5), 1.6, 0.5)))


_CREW = "C-16,178 16,178 22,157"
_VEE = "L0,184 L22,157"


def blossom(x, y, radius, colour, heart=GOLD):
    petals = " ".join(oval(px, py, radius * 0.46) for px, py in around(x, y, radius * 0.58, radius * 0.58, 5))
    return solid(petals, colour, edge=0.4) + flat(oval(x, y, radius * 0.28), heart)


def _batik(colour, top, bottom):
    """The four-petalled kawung pattern."""
    motif = "".join(place(flat(oval(0, -4.6, 2.3, 3.6), colour), turn=turn) for turn in (45, 135, 225, 315))
    return "".join(place(motif, x, y, opacity=0.8) for x in range(-80, 81, 16) for y in range(top, bottom, 16))


def _collar(colour):
    return both(solid("M19,151 L27,162 L15,182 L0,172 Q14,164 19,151 Z", colour, edge=0.7))


def _buttons(colour):
    return flat(oval(0, 183, 1.8) + oval(0, 194, 1.8), colour)


def _jacket(colour, under):
    side = "M22,157 C34,166 58,166 70,178 C78,186 80,200 81,214 H8 C16,196 24,180 22,157 Z"
    return under + both(solid(side, colour) + solid("M22,156 L40,172 L33,181 L39,186 L12,214 C18,196 24,180 22,156 Z", lighter(colour, 0.1), edge=0.7))


def _dress_shirt():
    return _body(WHITE, _CREW) + _collar(WHITE)


def _necklace(bead, count, drop):
    return "".join(glowing(oval(x, y, 2.7), "#ffffff", bead, darker(bead, 0.4)) for x, y in around(0, 158, 19, drop, count, 90, 180))


def tee(colour):
    return _body(colour, _CREW, line(f"M-22,157 {_CREW}", darker(colour, 0.3), 8))


def stripes(colour):
    return _body(WHITE, _CREW, line("M-80,172 Q0,186 80,172 M-80,183 Q0,197 80,183 M-80,194 Q0,208 80,194", colour, 5))


def shirt(colour, *pattern):
    return _body(colour, _CREW, *pattern) + _collar(lighter(colour, 0.15)) + _buttons(lighter(colour, 0.7))


def batik(colour):
    return shirt(colour, _batik("#f6d28a", 168, 210))


def floral(colour):
    return shirt(colour, *[blossom(x, y, 9, WHITE) for x, y in ((-58, 184), (-36, 176), (-24, 196), (36, 178), (56, 188), (22, 197))])


def koko(colour):
    band = solid("M-19,151 Q0,172 19,151 L23,160 Q0,184 -23,160 Z", colour, edge=0.7)
    return _body(colour, _CREW, both(line("M9,174 V210", GOLD, 3))) + band + _buttons(darker(GOLD))


def suit(colour):
    return _jacket(colour, _dress_shirt() + solid(symmetric("M0,171 L6,174 L3,181 L8,206 L0,212"), RED, edge=0.6))


def tuxedo(colour):
    return _jacket(colour, _dress_shirt() + _buttons(BLACK)) + both(solid("M0,173 L16,165 Q19,173 16,182 Z", RED, edge=0.6)) + solid(oval(0, 173, 3.6), RED, edge=0.6)


def jacket(colour):
    return _jacket(colour, tee(WHITE))


def chain(colour):
    return _jacket(colour, tee(BLACK)) + _necklace(GOLD, 17, 28) + solid(oval(0, 191, 6), GOLD, edge=0.6)


def hoodie(colour):
    hood = both(solid("M19,146 C40,146 50,158 44,168 C34,180 14,182 -2,181 C8,172 20,164 19,146 Z", lighter(colour, 0.1)))
    return _body(colour, _VEE) + hood + both(line("M11,180 Q13,190 11,199", WHITE, 2))


def turtleneck(colour):
    ribs = both(line("M4,158 V174 M11,157 V172 M17,154 V168", darker(colour), 1, 0.6))
    return solid(TORSO, colour) + solid("M-19,148 Q0,160 19,148 L22,166 Q0,178 -22,166 Z", lighter(colour, 0.08), ribs)


def gown(colour):
    return _body(colour, "L-34,164 C-28,200 28,200 34,164 L22,157") + _necklace(WHITE, 11, 18)


def kebaya(colour):
    lace = [blossom(side * x, y, 5, lighter(colour, 0.5)) for side in (1, -1) for x, y in ((36, 174), (50, 180), (26, 187), (42, 194), (64, 189))]
    return _body(colour, _VEE, *lace, line(f"M-22,157 {_VEE}", GOLD, 6)) + blossom(0, 187, 7, GOLD, RED)


def robe(colour):
    fur = solid("M20,152 C44,158 64,166 70,180 C50,194 20,196 0,180 Q18,170 20,152 Z", WHITE, line("M30,170 v4 M46,173 v4 M24,181 v4 M57,179 v3", BLACK, 2.6))
    return _body(colour, _CREW) + both(fur) + solid(oval(0, 181, 6), GOLD)


HIJAB_OPENING = symmetric("M0,56 C20,58 38,76 39,100 C39,126 18,146 0,147")


def hijab(colour):
    """Drawn over the face, which shows through HIJAB_OPENING."""
    outline = symmetric("M0,27 C36,27 54,56 53,96 C53,122 46,138 42,150 C50,160 60,166 63,176 C48,198 20,208 0,210")
    folds = "M42,132 C30,160 -10,172 -44,160 M44,152 C26,180 -16,188 -52,174 M50,168 C32,192 0,200 -30,194 M-6,40 C-34,48 -48,80 -46,112 M8,40 C34,48 47,78 46,104"
    cloth = solid(outline, colour, soft(line(folds, darker(colour, 0.5), 3.4, 0.55), 1.2), place(line(folds, lighter(colour, 0.4), 1.6, 0.5), 0, -4),
                  soft(line("M-38,62 Q-24,36 4,36", "#ffffff", 6, 0.3), 3))
    return cloth + blossom(36, 150, 7, GOLD, WHITE)


def hijab_edge(colour):
    undercap = inside(HIJAB_OPENING, solid("M-40,50 H40 V78 Q0,60 -40,78 Z", lighter(colour, 0.65), edge=0.5),
                      soft(line(HIJAB_OPENING, darker(colour, 0.7), 5, 0.45), 1.6))
    return undercap + line(HIJAB_OPENING, darker(colour, 0.35), 1.6)


def _gleam(path):
    return soft(line(path, "#ffffff", 5, 0.25), 2.5)


_DOME = symmetric("M0,24 C30,24 47,42 47,72 Q24,64 0,64")


def peci(colour):
    return solid(symmetric("M0,25 Q24,25 38,30 Q43,48 44,68 Q22,62 0,62"), colour, _gleam("M-26,34 L-29,58"),
                 line("M-38,31 Q0,38 38,31", lighter(colour, 0.2), 1.2), line("M-44,62 Q0,50 44,62", GOLD, 1.4, 0.8))


def cap(colour):
    return (solid(oval(0, 24, 5, 3), colour) + solid(_DOME, colour, flat("M-25,70 Q-24,34 0,28 Q24,34 25,70 Z", WHITE), flat(star(0, 47, 10, 4.4, 5), colour))
            + solid(symmetric("M0,59 C24,59 46,64 53,81 C36,76 20,72 0,72"), darker(colour, 0.12), _gleam("M-36,68 Q-20,62 0,63")))


def _brimmed(colour, crown, brim, band):
    return solid(brim, darker(colour, 0.08)) + solid(crown, colour, line("M-44,52 Q0,62 44,52", band, 11), _gleam("M-24,24 L-29,44"))


def fedora(colour):
    return place(_brimmed(colour, symmetric("M0,21 C10,21 16,14 25,17 C34,22 38,42 40,58 Q20,64 0,64"), oval(0, 61, 68, 13), darker(RED, 0.2)), -3, 1, -4)


def cowboy(colour):
    return _brimmed(colour, symmetric("M0,20 C10,20 14,11 23,14 C32,20 36,42 38,58 Q20,64 0,64"),
                    symmetric("M0,52 C40,56 62,56 74,38 C84,66 46,76 0,74"), darker(colour, 0.55)) + solid(star(0, 56, 7, 3.2, 5), GOLD, edge=0.4)


def top_hat(colour):
    return _brimmed(colour, symmetric("M0,6 Q26,6 39,11 Q35,36 37,58 Q20,64 0,64"), oval(0, 61, 58, 11), RED)


def sun_hat(colour):
    return _brimmed(colour, symmetric("M0,21 C28,21 40,36 41,58 Q20,64 0,64"), oval(0, 61, 80, 15), "#e2557e") + blossom(30, 53, 11, WHITE)


def caping(colour):
    weave = line(" ".join(f"M0,10 L{x},80" for x in range(-80, 81, 16)) + " M-28,34 Q0,42 28,34 M-56,52 Q0,64 56,52", darker(colour, 0.4), 1, 0.6)
    return solid(symmetric("M0,11 L80,66 Q44,76 0,75"), colour, weave)


def beanie(colour):
    ribs = line(" ".join(f"M{x},50 V80" for x in range(-42, 43, 7)), darker(colour), 1.6, 0.6)
    return (solid(star(0, 19, 12, 10, 12), WHITE) + solid(_DOME, colour, line("M-50,52 Q0,32 50,52", WHITE, 4))
            + solid(symmetric("M0,53 Q28,53 47,61 Q51,70 47,79 Q26,71 0,71"), lighter(colour, 0.1), ribs))


def beret(colour):
    return line("M-8,24 L-10,15", darker(colour), 4) + solid("M-44,66 C-74,56 -50,22 -4,22 C34,20 56,40 42,58 Q0,46 -44,66 Z", colour, _gleam("M-44,44 Q-28,30 -4,30"))


def _jewel(x, y, radius, colour):
    return glowing(oval(x, y, radius), lighter(colour, 0.7), colour, darker(colour, 0.4))


def crown(colour):
    points = solid(symmetric("M0,13 L12,36 L24,19 L30,39 L46,27 L39,62 Q20,57 0,57"), colour, line("M-42,54 Q0,44 42,54", darker(colour, 0.3), 1.6), _gleam("M-26,30 L-22,52"))
    return points + _jewel(0, 13, 3.5, WHITE) + both(_jewel(24, 19, 3, WHITE) + _jewel(46, 27, 3, WHITE) + _jewel(23, 44, 3.4, "#2a9df4")) + _jewel(0, 40, 5.4, RED)


def tiara(colour):
    return solid(symmetric("M0,18 L8,34 L16,27 L21,38 L30,35 L34,50 Q18,43 0,43"), colour, edge=0.7) + _jewel(0, 34, 4, "#ff4f9a") + both(_jewel(16, 27, 2.2, WHITE))


def blangkon(colour):
    folds = line("M-47,68 Q-16,58 12,40 M-47,59 Q-20,50 2,34 M47,68 Q24,60 2,47 M47,59 Q28,52 10,41", darker(colour, 0.6), 2)
    outline = symmetric("M0,27 C30,27 48,44 45,84 Q30,66 0,61")
    return solid(outline, colour, _batik("#e9c27c", 26, 90), folds, line("M-46,82 Q-30,64 0,59 Q30,64 46,82", BLACK, 8))


def udeng(colour):
    return (solid("M-43,58 Q-38,36 -14,32 Q2,28 12,15 Q18,30 30,36 Q42,42 43,58 Z", darker(colour, 0.06), line("M12,16 Q6,38 -20,50", GOLD, 2.4))
            + solid("M-45,76 L-45,56 Q0,34 45,52 L45,76 Q0,58 -45,76 Z", colour, line("M-46,72 Q0,54 46,72 M-46,62 Q0,50 46,56", GOLD, 2)) + solid(oval(0, 55, 7, 8), colour))


def turban(colour):
    folds = line("M0,60 Q20,38 44,42 M-6,52 Q8,30 32,28 M10,64 Q30,52 52,60 M0,60 Q-24,46 -50,62 M-6,50 Q-24,36 -44,42", darker(colour, 0.4), 1.8, 0.7)
    return solid(symmetric("M0,16 C40,16 62,52 44,94 C36,76 16,68 0,60"), colour, folds, _gleam("M-36,40 Q-24,24 -4,24"))


def captain(colour):
    return (solid(symmetric("M0,18 C24,18 56,28 57,39 L43,58 L0,58"), WHITE) + solid("M-43,52 Q0,44 43,52 V68 H-43 Z", colour, line("M-43,60 Q0,54 43,60", GOLD, 2.4))
            + solid(symmetric("M0,62 Q26,62 45,68 Q28,78 0,78"), BLACK, _gleam("M-26,69 H0")) + solid(star(0, 36, 10, 5, 8), GOLD, edge=0.6))


def chef(colour):
    return (solid(oval(-30, 32, 21, 18) + oval(30, 32, 21, 18) + oval(0, 25, 26, 20), colour, both(line("M14,46 Q14,34 19,26", darker(colour), 1.4)))
            + solid("M-40,46 Q0,40 40,46 L42,68 Q0,60 -42,68 Z", colour))


def bandana(colour):
    dots = flat(" ".join(oval(x, y, 2.2) for x, y in around(0, 70, 36, 34, 7, -80, 160) + around(0, 66, 20, 16, 4, -70, 140)), WHITE)
    return solid("M42,66 Q66,62 70,82 Q54,82 46,72 Q62,88 54,104 Q42,90 42,66 Z", colour) + solid(symmetric("M0,30 C30,30 47,46 45,78 Q24,66 0,66"), colour, dots)


def headband(colour):
    return solid("M-44,68 Q0,52 44,68 V79 Q0,63 -44,79 Z", colour, line("M-44,73.5 Q0,57.5 44,73.5", WHITE, 2.4))


def headphones(colour):
    band = "M-50,90 C-58,8 58,8 50,90"
    return line(band, BLACK, 8) + line(band, colour, 4) + both(solid(box(54, 99, 14, 28, 6), colour) + solid(box(46, 99, 11, 38, 5), BLACK))


def flower(colour):
    return solid("M38,62 Q60,56 62,76 Q44,78 38,62 Z", "#39a85b", edge=0.5) + blossom(37, 56, 16, colour)


def garland(colour):
    return "".join(blossom(x, y, 9.5, WHITE if i % 2 else colour) for i, (x, y) in enumerate(around(0, 72, 44, 30, 7, -75, 150)))


def bow(colour):
    return place(both(solid("M0,0 C10,-16 24,-16 23,0 C24,14 10,12 0,0 Z", colour)) + solid(oval(0, 0, 5), colour), 26, 36, 24)


# Hats under which no hair may stick out above the brim.
COVERS_CROWN = {peci, cap, fedora, cowboy, top_hat, sun_hat, caping, beanie, blangkon, udeng, turban, captain, chef, bandana}
