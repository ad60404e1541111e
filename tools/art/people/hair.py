"""Hair styles: an outline behind the head, one in front of it, and the strokes that show how it is combed."""

from typing import NamedTuple

from people.paint import around, darker, flat, inside, lighter, line, oval, place, soft, solid, symmetric


class Style(NamedTuple):
    front: str = ""
    strands: str = ""
    back: str = ""
    back_strands: str = ""
    covers_ears: bool = False


def _curls(points, radius):
    return " ".join(oval(x, y, radius) for x, y in points)


def _curl_marks(points):
    return " ".join(f"M{x - 4},{y + 1} q1,-6 8,-4" for x, y in points)


def _pair(make):
    return f"{make(1)} {make(-1)}"


_SWEPT = symmetric("M0,29 C32,29 50,52 45,94 L41,96 C39,76 22,68 8,58 Q3,55 0,52")
_SWEPT_STRANDS = _pair(lambda s: f"M{3 * s},46 Q{34 * s},54 {42 * s},80 M{4 * s},38 Q{34 * s},40 {43 * s},66")
_PARTED = symmetric("M0,28 C36,26 54,56 52,96 C52,112 48,126 41,136 C44,112 40,92 30,78 C22,68 8,64 0,50")
_PARTED_STRANDS = _pair(lambda s: f"M{4 * s},46 C{20 * s},60 {46 * s},66 {46 * s},112 M{6 * s},37 C{34 * s},40 {48 * s},66 {49 * s},90")
_SIDE = ("M-14,29 C30,18 56,52 51,98 C50,112 47,122 42,130 C43,114 42,98 38,86 C18,84 -6,74 -17,56 "
         "C-24,70 -36,76 -39,92 C-42,106 -42,118 -41,130 C-58,104 -58,40 -14,29 Z")
_SIDE_STRANDS = ("M-14,48 C0,68 22,76 42,80 M-12,41 C10,50 36,56 46,84 M-8,34 C20,32 42,48 47,68 "
                 "M-20,46 C-36,58 -46,76 -46,104 M-22,38 C-38,46 -46,60 -48,76")
_FRINGE = symmetric("M0,28 C36,28 53,54 52,96 C52,116 50,132 38,143 C42,122 41,100 36,80 L27,80 L24,70 L22,80 Q10,79 0,79")
_FRINGE_STRANDS = _pair(lambda s: f"M{3 * s},38 Q{10 * s},54 {9 * s},76 M{10 * s},37 Q{28 * s},52 {30 * s},76 M{20 * s},37 C{46 * s},56 {48 * s},96 {45 * s},126")
_LONG = symmetric("M0,30 C44,30 56,64 56,104 C56,136 64,160 60,190 L0,190")
_LONG_STRANDS = _pair(lambda s: f"M{50 * s},110 Q{50 * s},146 {55 * s},176 M{40 * s},138 Q{42 * s},156 {44 * s},176")
_WAVY = symmetric("M0,30 C42,28 56,56 57,82 C58,98 70,106 65,122 C62,134 76,144 71,160 C68,172 66,180 56,188 L0,188")
_WAVY_STRANDS = _pair(lambda s: f"M{54 * s},96 C{66 * s},116 {50 * s},126 {62 * s},146 Q{68 * s},160 {58 * s},172 M{48 * s},124 C{42 * s},140 {58 * s},150 {48 * s},170")
_BOB = symmetric("M0,30 C44,30 58,64 58,104 C58,132 52,150 34,151 L0,151")
_CROP = symmetric("M0,33 C30,33 46,52 43,96 L40,98 L37,78 Q31,72 31,62 Q16,57 0,58")
_AFRO = around(0, 74, 54, 48, 15, -128, 256)
_RINGLETS = around(0, 72, 38, 34, 9, -92, 184) + around(0, 68, 26, 13, 5, -80, 160)
_PLAIT = [(side * (45 + i), 118 + 13 * i) for side in (1, -1) for i in range(6)]

STYLES = {
    "bald": Style(),
    "crop": Style(_CROP, "M-24,48 l3,6 M-12,43 l2,7 M0,42 v7 M12,43 l-2,7 M24,48 l-3,6"),
    "sides": Style(_pair(lambda s: f"M{34 * s},56 C{50 * s},62 {50 * s},84 {42 * s},100 L{39 * s},98 C{40 * s},80 {36 * s},72 {34 * s},56 Z")),
    "part": Style("M-41,98 C-50,76 -50,46 -27,37 C-14,22 22,24 36,38 C52,50 48,78 41,98 L38,80 Q34,74 33,64 C14,70 -10,66 -24,55 "
                  "C-28,66 -36,70 -38,80 Z",
                  "M-22,48 C-4,60 18,62 38,56 M-21,42 C0,48 20,50 38,47 M-16,35 Q8,32 28,39 M-28,45 Q-40,54 -42,72"),
    "quiff": Style("M-41,98 C-48,78 -48,56 -38,46 C-40,26 -14,14 12,17 Q28,18 40,13 Q44,28 38,42 C50,54 47,78 41,98 L38,80 Q32,72 32,60 "
                   "C14,56 -10,66 -31,60 Q-32,72 -38,80 Z",
                   "M-28,54 C-30,34 -8,24 16,24 M-16,56 C-14,38 14,34 34,23 M0,54 C6,44 26,42 34,34"),
    "spiky": Style("M-41,98 L-48,70 L-55,62 L-46,56 L-51,39 L-35,40 L-34,22 L-18,30 L-8,13 L4,27 L21,15 L24,31 L43,26 L40,42 L55,47 L47,58 "
                   "L51,68 L41,98 L37,78 L31,65 L24,74 L15,61 L4,73 L-3,60 L-17,72 L-20,61 L-33,72 L-38,80 Z",
                   "M-30,32 L-20,52 M-8,24 L-5,50 M17,25 L9,52 M36,34 L23,54 M-42,47 L-32,58"),
    "curtains": Style(symmetric("M0,31 C30,20 56,50 49,84 L42,100 L39,82 C24,84 8,72 5,54 Q2,51 0,54"), _SWEPT_STRANDS),
    "mohawk": Style("M-20,58 L-26,42 L-35,30 L-21,30 L-22,14 L-8,22 L1,6 L9,22 L24,14 L22,30 L36,30 L26,42 L20,58 Q8,62 0,70 Q-8,62 -20,58 Z",
                    "M-9,56 L-16,26 M0,60 V20 M9,56 L17,26"),
    "curly": Style(_curls(_RINGLETS, 12), _curl_marks(_RINGLETS)),
    "afro": Style(_curls(around(0, 80, 39, 30, 9, -90, 180), 9) + oval(0, 44, 34, 14), _curl_marks(around(0, 80, 39, 31, 7, -80, 160)),
                  _curls(_AFRO, 15) + oval(0, 74, 56, 50), _curl_marks(_AFRO)),
    "topknot": Style(_CROP, "M-26,56 Q-20,42 -8,36 M-10,54 L-3,37 M10,54 L3,37 M26,56 Q20,42 8,36", oval(0, 25, 17, 14), "M-9,26 Q0,12 9,26"),
    "long": Style(_PARTED, _PARTED_STRANDS, _LONG, _LONG_STRANDS, True),
    "sleek": Style(_SIDE, _SIDE_STRANDS, _LONG, _LONG_STRANDS, True),
    "wavy": Style(_SIDE, _SIDE_STRANDS, _WAVY, _WAVY_STRANDS, True),
    "waves": Style(_PARTED, _PARTED_STRANDS, _WAVY, _WAVY_STRANDS, True),
    "fringe": Style(_FRINGE, _FRINGE_STRANDS, _LONG, _LONG_STRANDS, True),
    "bob": Style(_FRINGE, _FRINGE_STRANDS, _BOB, "", True),
    "sidebob": Style(_SIDE, _SIDE_STRANDS, _BOB, "M52,100 Q54,128 44,144 M-52,100 Q-54,128 -44,144", True),
    "pixie": Style("M-41,100 C-56,66 -46,34 -18,30 C14,18 58,40 46,86 L41,102 L38,82 C18,82 -8,74 -20,56 C-26,68 -38,74 -41,100 Z",
                   "M-16,48 C0,68 22,74 40,76 M-14,41 C10,48 34,52 43,68 M-8,33 Q20,30 36,46 M-24,44 Q-40,54 -43,76"),
    "bun": Style(_SWEPT, _SWEPT_STRANDS, oval(0, 26, 23, 18), "M-15,28 Q-10,12 6,13 M-4,28 Q4,16 15,22"),
    "buns": Style(_SWEPT, _SWEPT_STRANDS, _curls([(39, 37), (-39, 37)], 19), "M30,30 Q46,20 52,40 M-30,30 Q-46,20 -52,40"),
    "sanggul": Style(_SWEPT, _SWEPT_STRANDS, oval(0, 112, 58, 32) + oval(0, 66, 52, 42), "M50,104 Q56,120 42,134 M-50,104 Q-56,120 -42,134"),
    "ponytail": Style(_SWEPT, _SWEPT_STRANDS, "M16,36 C36,8 74,24 71,70 C69,104 82,126 62,160 C60,140 44,128 46,96 Z",
                      "M36,30 C66,30 62,70 62,96 Q70,126 64,142 M52,60 Q52,104 58,126"),
    "braids": Style(_SWEPT, _SWEPT_STRANDS, _curls(_PLAIT, 10), " ".join(f"M{x - 6},{y - 3} q5,8 12,3" for x, y in _PLAIT)),
}


def _mass(outline, strands, colour, sheen):
    return solid(outline, colour, soft(line(sheen, lighter(colour, 0.5), 7, 0.45), 3), line(strands, darker(colour, 0.5), 1.6, 0.55),
                 place(line(strands, lighter(colour, 0.45), 1.2, 0.45), -1, -2), edge=0.9)


def behind(style, colour):
    if not style.back:
        return ""
    nape = inside(style.back, soft(flat(oval(0, 135, 38, 50), darker(colour, 0.7), 0.8), 6))
    return _mass(style.back, style.back_strands, darker(colour, 0.08), "") + nape


def in_front(style, colour):
    if not style.front:
        return soft(flat(oval(-12, 52, 14, 6), "#ffffff", 0.35), 3)
    return _mass(style.front, style.strands, colour, "M-38,62 Q-22,36 14,42")
