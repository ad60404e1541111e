"""Lights and particles. The white ones are meant to be tinted."""

from drawing import *
from table import pieces


def light(name, width, height, strength, colour=WHITE, density=1):
    """`strength` maps x and y, each from -1 to 1 over the picture, to opacity."""
    x, y = grid(width, height, density)
    save_image(name, to_image(colour, strength(2 * x / width, 2 * y / height)), palette=False)


def halo(x, y):
    return smoothstep(1, 0, np.hypot(x, y)) ** 1.5


def rays(x, y):
    return (
        smoothstep(-0.25, 0.45, np.cos(14 * np.arctan2(y, x))) * smoothstep(1, 0.1, np.hypot(x, y)) * 0.75
        + halo(2 * x, 2 * y) * 0.6
    )


def beam(x, y):
    """A cone from the bottom edge's middle upwards."""
    run = (1 - y) / 2
    return (
        0.5
        * smoothstep(1, 0.55, np.abs(x) / (0.06 + 0.92 * run))
        * smoothstep(0, 0.4, run)
        * smoothstep(1, 0.7, run)
    )


def bolt(seed):
    random = np.random.default_rng(seed)

    def strand(swing):
        xs = np.linspace(-122, 122, 19)
        ys = random.uniform(-swing, swing, xs.size) * np.sin(np.linspace(0, math.pi, xs.size)) ** 0.5
        return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in zip(xs, ys))

    trunk = strand(13)
    return (
        blurred(4, line(trunk, "#3fa4ff", 9))
        + line(strand(18), "#a8dcff", 0.9)
        + line(trunk, "#8fd8ff", 4)
        + line(trunk, WHITE, 2)
    )


def flame():
    tongue = "M2-42Q4-24 16-10Q28 6 22 22Q16 38 0 38Q-18 38-23 21Q-26 6-15-8Q-13 0-9 2Q-14-22 2-42Z"
    return blurred(
        2.5, path(tongue, linear((0, "#e8261c", 0.6), (0.5, "#ff6a12"), (1, "#ff9a1c")))
    ) + blurred(2, at(0, 11, path(tongue, "#ffd23c"), scale=0.62), ellipse(0, 23, 7, 10, "#fffbe0"))


def main():
    light("effects/glow", 256, 256, halo)
    light("effects/rays", 512, 512, rays)
    light("table/spotlight", 260, 420, beam, "#fff3cf")
    aura = radial((0, WHITE, 0.8), (0.4, WHITE, 0.2), (1, WHITE, 0))
    save_png(
        "effects/sparkle",
        48,
        48,
        circle(0, 0, 20, aura),
        icon(SPARKLE, 0, 0, 47, WHITE),
        icon(SPARKLE, 0, 0, 22, WHITE, 45),
        palette=False,
    )
    save_svg(
        "effects/star",
        32,
        32,
        icon(star(), 0, 1.4, 31, GOLD_FACE, stroke=GOLD_DARK, stroke_width=4, stroke_linejoin="round"),
    )
    save_png("effects/flame", 64, 96, flame(), palette=False)
    save_svg(
        "effects/confetti",
        12,
        18,
        path("M-5-8Q0-6 5-9Q3 0 5 8Q0 6-5 9Q-3 0-5-8Z", linear(WHITE, "#cccccc", WHITE)),
    )
    for frame in range(3):
        save_png(f"effects/bolt{frame}", 256, 56, bolt(frame))
