"""The table (felts and rails, lit as height fields) and the floor under it."""

from PIL import ImageFilter

from drawing import *

WIDTH, HEIGHT, DENSITY = 1120, 550, 1.5
STRAIGHT = 285  # From the centre to where the round ends begin.
FELT, TRIM, RAIL = 189, 202, 235  # Where each ends, measured from the table's centre line.

X, Y = grid(WIDTH, HEIGHT, DENSITY)


def reach(x, y):
    return np.hypot(np.maximum(np.abs(x) - STRAIGHT, 0), y)


REACH = reach(X, Y)


def band(inner, outer):
    return smoothstep(inner - 0.5, inner + 0.5, REACH) * smoothstep(outer + 0.5, outer - 0.5, REACH)


def noise(seed, across=1, down=1):
    size = (round(X.shape[1] / across), round(X.shape[0] / down))
    values = np.random.default_rng(seed).normal(size=size[::-1]).astype(np.float32)
    return np.asarray(Image.fromarray(values).resize(X.shape[::-1], Image.BICUBIC))


def stadium(radius):
    arc = f"A{radius} {radius} 0 0 1"
    return (
        f"M{-STRAIGHT} {-radius}H{STRAIGHT}{arc} {STRAIGHT} {radius}H{-STRAIGHT}{arc} {-STRAIGHT} {-radius}Z"
    )


def along(radius, count, *children):
    """The children at even steps round the table, their y axis pointing inwards."""
    half = 2 * STRAIGHT + math.pi * radius
    placed = []
    for i in range(count // 2):
        run = (i + 0.5) * half / (count // 2) - STRAIGHT
        angle = min(max(run / radius, 0), math.pi)
        x = STRAIGHT + min(run, 0) - max(run - math.pi * radius, 0)
        placed.append(
            at(x + radius * math.sin(angle), -radius * math.cos(angle), *children, turn=math.degrees(angle))
        )
    return around(2, *placed)


def bead(inner, outer, colour, rise, shine, tightness, bumps=0):
    """A rounded strip between two reaches, as lit by a lamp above the table's far side."""
    across = np.clip((2 * REACH - inner - outer) / (outer - inner), -1, 1)
    slope_y, slope_x = np.gradient(rise * np.sqrt(1.03 - across**2) + bumps, 1 / DENSITY)
    normal = np.dstack([-slope_x, -slope_y, np.ones_like(X)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    lamp = np.dstack([-X * 0.55, -Y * 0.8 - 190, np.full_like(X, 620)])
    facing = np.clip((normal * lamp).sum(2) / np.linalg.norm(lamp, axis=2), 0, 1)[..., None]
    lit = colour * (0.22 + 0.9 * facing**2) + shine * facing**tightness * (
        0.55 + 0.45 * colour / colour.max()
    )
    return to_image(lit, band(inner - 0.4, outer + 0.4))


def felt(ornate):
    light = 0.5 + 0.5 * np.exp(-((X / 420) ** 2) - ((Y + 8) / 215) ** 2)
    light *= 1 - 0.45 * smoothstep(FELT - 26, FELT + 4, reach(X, Y - 4)) ** 2
    light *= 1 - 0.13 * smoothstep(139.5, 140.5, REACH)
    if ornate:
        motif = np.abs(np.sin(X * math.pi / 34)) ** 0.7 + np.abs(np.sin(Y * math.pi / 34)) ** 0.7
        light *= 1 - 0.075 * smoothstep(1.12, 1.0, motif) * smoothstep(40, 150, REACH)
    cloth = (
        np.round(light * 44 + 0.8 * noise(1, 1.3, 1.3)) / 44
    )  # Few levels keep the file small; the grain hides them.
    return cloth[..., None], band(-1, FELT + 6)


def border(leather, trim, thread, line_colour, ornaments, panels):
    picture = to_image(BLACK, 0.75 * smoothstep(RAIL + 28, RAIL - 14, reach(X, Y - 10)) * (REACH > TRIM))
    seams = (
        np.asarray(
            render(
                WIDTH, HEIGHT, along((TRIM + RAIL) / 2, panels, line("M0-18V18", BLACK, 2.2)), density=DENSITY
            )
            .getchannel("A")
            .filter(ImageFilter.GaussianBlur(2.2))
        )
        / 255
    )
    layers = [
        bead(FELT, TRIM + 2, trim, 1.3, 0.16, 30),
        bead(TRIM, RAIL, rgb(leather), 12, 0.26, 26, 0.035 * noise(2, 2, 2) - 2.2 * seams),
        bead(FELT - 1.5, FELT + 2, rgb(line_colour), 1.3, 0.5, 14),
        bead(TRIM - 1.5, TRIM + 1.5, rgb(line_colour), 1.2, 0.5, 14),
    ]
    stitches = (
        line(stadium(r), thread, 0.9, stroke_dasharray="4 3.6", opacity=0.6) for r in (TRIM + 6, RAIL - 5.5)
    )
    layers.append(
        render(
            WIDTH,
            HEIGHT,
            *stitches,
            line(stadium(140), GOLD_LIGHT, 1.5, opacity=0.42),
            line(stadium(145), GOLD_LIGHT, 0.7, opacity=0.25),
            ornaments,
            density=DENSITY,
        )
    )
    for layer in layers:
        picture.alpha_composite(layer)
    return picture


def borders():
    middle = (FELT + TRIM) / 2
    wood = rgb("#9a5526") * (1 + 0.09 * noise(3, 60, 1.6) + 0.05 * noise(4, 14, 2))[..., None]
    gold = rgb("#e8b040") * (0.88 + 0.2 * np.sin(X / 58 + Y / 41))[..., None]
    lamp = circle(0, 0, 9, radial((0, GOLD_LIGHT, 0.8), (1, GOLD_MID, 0))) + circle(0, 0, 2.2, "#fffbe6")
    clasp = box(
        0, -23, 13, 34, 3, linear(GOLD_DARK, GOLD_LIGHT, GOLD_MID, "#7d500c"), stroke=BRONZE, stroke_width=0.7
    ) + gem(0, -23, 8.5, RUBY)
    return {
        "free_border": border(
            "#3b3040", wood, "#c9b28a", "#d9a648", along(middle, 24, circle(0, 0, 2.3, GOLD)), 12
        ),
        "vip_border": border("#41308f", rgb("#1d1530"), GOLD_MID, GOLD_MID, along(middle, 56, lamp), 28),
        "premium_border": border(
            "#26202b",
            gold,
            GOLD_MID,
            GOLD_LIGHT,
            along(middle, 36, gem(0, 0, 5.2, EMERALD)) + along(middle, 12, clasp),
            36,
        ),
    }


def carpet_motifs():
    """One motif a level, each in a cell of 64 that repeats at its corners and centre."""

    def thin(d, width=1.6):
        return line(d, WHITE, width)

    petal = "M0-4Q-9-15 0-27Q9-15 0-4Z"
    diamond = thin("M0-32L32 0L0 32L-32 0Z", 1.2)
    return [
        diamond + icon(SUITS["d"], 0, 0, 18, WHITE),
        ring(32, WHITE, 1.3) + icon(SPARKLE, 0, 0, 16, WHITE),
        around(
            4,
            ellipse(0, -17, 8, 14, "none", stroke=WHITE, stroke_width=1.6),
            circle(0, -19, 2, WHITE),
            start=45,
        ),
        diamond + thin("M0-22L22 0L0 22L-22 0Z") + thin("M0-11L11 0L0 11L-11 0Z", 3),
        diamond + icon(SUITS["s"], 0, 0, 24, WHITE),
        around(4, path(petal, WHITE)) + around(4, circle(0, -15, 2.4, WHITE), start=45),
        "".join(
            thin(
                f"M{-r * 0.92:.1f} {22 - r * 1.1:.1f}Q0 {22 - r * 1.9:.1f} {r * 0.92:.1f} {22 - r * 1.1:.1f}"
            )
            for r in (7, 14, 21, 28)
        ),
        icon(star(8, 0.72), 0, 0, 44, "none", stroke=WHITE, stroke_width=3.6)
        + icon(star(8, 0.45), 0, 0, 22, WHITE),
        around(8, at(0, 0, thin(petal), scale=0.82)) + circle(0, 0, 3, WHITE),
        around(4, thin("M0-32Q3-16 16-16Q16-3 32 0", 1.3)) + icon(CROWN, 0, -1, 22, WHITE),
    ]


def carpet(motif):
    cells = "".join(at(x * 32, y * 32, motif) for x in range(-3, 4) for y in range(-3, 4) if (x + y) % 2 == 0)
    pattern = np.asarray(render(128, 128, cells).getchannel("A")) / 255
    pile = np.random.default_rng(5).normal(size=pattern.shape)
    return Image.fromarray(
        np.uint8(np.clip(np.round((0.72 + 0.27 * pattern + 0.025 * pile) * 24) / 24, 0, 1) * 255)
    )


def vignette():
    x, y = grid(1280, 720, 0.5)
    return to_image("#07051a", 0.86 * smoothstep(0.5, 1.5, np.hypot(x / 640, y / 380)))


def main():
    for name, ornate in (("free_base", False), ("vip_base", True)):
        save_image(f"table/{name}", to_image(*felt(ornate)))
    cloth, cover = felt(True)
    save_image("table/red_base", to_image(cloth * rgb("#b3202f"), cover))
    for name, picture in borders().items():
        save_image(f"table/{name}", picture)
    for level, motif in enumerate(carpet_motifs()):
        save_image(f"table/carpet{level}", carpet(motif), palette=False)
    save_image("table/vignette", vignette(), palette=False)
