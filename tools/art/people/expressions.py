"""Parts of an emoji: a glossy ball of radius 46 about the origin, with eyes, mouths, hands and props."""

import math

from people.paint import both, flat, glowing, graded, inside, line, oval, place, soft, solid, star, symmetric

INK = "#4a1f0c"
BALL = oval(0, 0, 46)

# From highlight to rim.
YELLOW = ("#fff7a0", "#ffd633", "#ffb81c", "#e8820c")
RED = ("#ffb070", "#ff6238", "#e8301f", "#a3121c")
PURPLE = ("#e0a8ff", "#ae5cf0", "#8436d4", "#521c9c")
SICKLY = ("#f4fab0", "#cfe35a", "#a2c93a", "#5f9424")
FUR = ("#d99a5c", "#b06c34", "#8e4f24", "#5e2f16")
WATER = ("#e0f8ff", "#5cc8ff", "#1f86ea")


def wave(t, cycles=1, phase=0):
    """Swings between -1 and 1 as t runs through the loop from 0 to 1."""
    return math.sin(2 * math.pi * (cycles * t + phase))


def pulse(t, cycles=1):
    """Rises from 0 to 1 and falls back."""
    return 0.5 - 0.5 * math.cos(2 * math.pi * cycles * t)


def lifespan(age):
    """The size of a particle that swells quickly and shrinks away; a GIF cannot fade it."""
    return max(0.01, min(1, age * 4, (1 - age) * 4))


def ball(colours=YELLOW, *tints):
    bounced_light = soft(line("M-30,36 Q0,54 30,36", colours[0], 4, 0.55), 2)
    gloss = soft(place(flat(oval(0, 0, 19, 8), "#ffffff", 0.7), -13, -33, -20), 1.6)
    return glowing(BALL, *colours) + inside(BALL, *tints, bounced_light, gloss)


def pallor(depth):
    return soft(flat(oval(0, -46, 70, depth), "#4a8cf5", 0.9), 8)


def blush():
    return soft(both(flat(oval(29, 10, 9, 6), "#ff4a4a", 0.55)), 2.5)


def dot_eyes(y=-8, height=8.5, look=0):
    eye = graded(oval(0, 0, 5.6, height), "#2a0f06", "#7a3810") + flat(oval(-1.6, -0.4 * height, 2, 0.26 * height), "#ffffff")
    return place(eye, look - 16, y) + place(eye, look + 16, y)


def wide_eye(x, y, radius, look_x=0, look_y=0, pupil=0.5):
    outline, r = oval(0, 0, radius, 1.12 * radius), pupil * radius
    iris = flat(oval(look_x, look_y, r), "#2a0f06") + flat(oval(look_x - 0.35 * r, look_y - 0.4 * r, 0.34 * r), "#ffffff")
    return place(line(outline, INK, 2.6) + graded(outline, "#d8def0", "#ffffff", "#ffffff") + inside(outline, iris), x, y)


def stroke(path, width=4):
    """A feature pressed into the ball, with light on its lower lip."""
    return place(line(path, "#ffffff", width, 0.35), 0, 1.2) + line(path, INK, width)


def glad_eyes(y=-8):
    return both(stroke(f"M9,{y + 3} Q17,{y - 10} 25,{y + 3}", 4.4))


def squeezed_eyes(y=-10):
    return both(stroke(f"M27,{y - 7} L10,{y} L27,{y + 5}", 4.4))


def sad_brows(y=-22):
    return both(stroke(f"M9,{y - 4} Q17,{y + 3} 29,{y + 4}", 3.2))


def cross_brows(y=-16):
    return both(stroke(f"M6,{y + 5} Q16,{y + 1} 29,{y - 7}", 5))


def open_mouth(outline, top, bottom, teeth=6):
    return line(outline, INK, 3) + graded(outline, "#3a0a10", "#8a1c20") + inside(
        outline, glowing(oval(0, bottom, 14, 9), "#ff9a9a", "#ec4a5c"), flat(f"M-40,{top - 9} H40 V{top + teeth - 2} Q0,{top + teeth + 4} -40,{top + teeth - 2} Z", "#ffffff"))


def grin(depth, width=26, y=8):
    return open_mouth(symmetric(f"M0,{y + 2} Q{width / 2},{y + 2} {width},{y - 1} C{width},{y + 0.6 * depth} {width / 2},{y + depth} 0,{y + depth}"), y + 1, y + depth)


def wail(depth, width=16, y=10):
    return open_mouth(symmetric(f"M0,{y} C{0.7 * width},{y} {width},{y + 0.5 * depth} {width},{y + depth - 3} Q{width},{y + depth + 1} 0,{y + depth - 1}"), y, y + depth + 2, 4)


def gritted_teeth(y):
    outline = symmetric(f"M0,{y - 7} C16,{y - 7} 22,{y - 3} 21,{y + 5} Q20,{y + 10} 0,{y + 6}")
    return flat(outline, "#ffffff") + inside(outline, line(f"M-24,{y + 2} Q0,{y - 3} 24,{y + 2} M-11,0 V50 M0,0 V50 M11,0 V50", INK, 1.4, 0.7)) + line(outline, INK, 3)


def tongue(length, colour="#fb5f7c"):
    return solid(symmetric(f"M0,1 Q6,-2 12,0 C15,{length} 8,{length + 4} 0,{length + 4}"), colour, flat(oval(-6, 0.5 * length, 2, 4), "#ffffff", 0.45))


def smile(y=14, width=21, depth=17):
    return stroke(f"M{-width},{y} Q0,{y + depth} {width},{y}")


def drop():
    outline = symmetric("M0,-11 C3,-5 7,-1 7,4 C7,8 4,11 0,11")
    return line(outline, "#1560b8", 1.6) + glowing(outline, *WATER) + flat(oval(-2.5, 3, 1.5, 2.6), "#ffffff")


def heart():
    outline = symmetric("M0,-6 C4,-15 15,-13 15,-3 C15,4 6,10 0,14")
    return line(outline, "#8e0c24", 2) + glowing(outline, "#ff8a94", "#f5223f", "#c00c2c") + place(flat(oval(0, 0, 3.6, 2), "#ffffff", 0.85), -8, -6, -35)


def twinkle(x, y, size):
    return place(flat(star(0, 0, 10, 2.8, 4), "#fffbe0"), x, y, scale=max(size, 0.01))


def puff():
    return solid(oval(0, 0, 9) + oval(-8, 4, 6.5) + oval(8, 4, 7) + oval(0, 7, 7), "#f4f6ff", edge=0.7)


def limbs(path, width, colour, edge):
    return line(path, edge, width + 2.6) + line(path, colour, width)


def hand(colour="#ffc82a", edge="#9a4e08"):
    """An open right hand, fingers up."""
    fingers = "".join(limbs(finger, 5.6, colour, edge) for finger in ("M8,0 L12,-11", "M3,-2 L5,-16", "M-2,-2 L-2,-18", "M-7,0 L-9,-15", "M-7,7 L-16,0"))
    return line(oval(0, 4, 10.5), edge, 2.6) + fingers + flat(oval(0, 4, 10.5), colour) + soft(flat(oval(1, 6, 6, 5), edge, 0.22), 2)


def horns(colour):
    return both(solid("M18,-38 Q36,-42 42,-56 Q52,-38 38,-22 Z", colour, line("M30,-38 Q38,-42 41,-49", "#ffffff", 2, 0.5)))
