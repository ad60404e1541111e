"""The menu's backdrop: a city across the bay at night."""

import random

from PIL import ImageChops, ImageFilter

from drawing import *

WIDTH, HEIGHT, DENSITY = 1280, 720, 1.5
SHORE = 165
WINDOW_LIGHTS = ["#ffd98a"] * 5 + ["#ffb55e", "#fff4d6", "#8fdcff", "#ff9ad5"]
NEONS = ["#ff4fa8", "#46d9ff", "#ffc94d", "#b07bff"]


def sky(chance):
    night = linear("#070520", (0.3, "#161052"), (0.58, "#3a1a80"), (0.8, "#8a2a8f"), (0.93, "#e0558a"), (1, "#ff9a70"))
    stars = (
        circle(
            chance.uniform(-640, 640),
            y,
            chance.uniform(0.3, 1.1),
            WHITE,
            opacity=chance.uniform(0.2, 1) * (40 - y) / 400,
        )
        for y in (chance.uniform(-360, 20) for _ in range(520))
    )
    bright = (
        icon(SPARKLE, chance.uniform(-620, 620), chance.uniform(-350, -170), chance.uniform(6, 13), "#e9e2ff")
        for _ in range(14)
    )
    clouds = (
        ellipse(
            chance.uniform(-680, 680),
            y,
            chance.uniform(70, 210),
            chance.uniform(4, 12),
            mix("#5a3aa8", "#ff8fb0", (y + 220) / 280),
            opacity=chance.uniform(0.12, 0.34),
        )
        for y in (chance.uniform(-220, 60) for _ in range(46))
    )
    craters = (
        circle(x, y, r, "#d2b8a8", opacity=0.4)
        for x, y, r in ((-11, -9, 9), (10, 7, 7), (-6, 16, 5), (13, -14, 4), (-21, 6, 4))
    )
    moon = at(
        -440,
        -225,
        circle(0, 0, 190, radial((0, "#d9b8ff", 0.42), (0.35, "#a985ff", 0.13), (1, "#a985ff", 0))),
        circle(0, 0, 35, radial("#fffaf0", "#f3e2cf", x=0.4, y=0.35, r=0.7)),
        blurred(1.5, *craters),
    )
    beams = (
        at(x, SHORE, path("M-3 0L-42-560H42L3 0Z", linear((0, "#cdb8ff", 0), (1, "#ffe3ff", 0.42))), turn=turn)
        for x, turn in ((-210, -21), (-110, -8), (130, 11), (240, 25))
    )
    return (
        box(0, (SHORE - 360) / 2, WIDTH, SHORE + 360, 0, night)
        + "".join(stars)
        + "".join(bright)
        + moon
        + blurred(7, *clouds)
        + blurred(3, *beams)
    )


def windows(chance, width, height, pitch, lit):
    columns, tone, panes = int((width - 4) / pitch), chance.choice(WINDOW_LIGHTS), []
    for row in range(int((height - 8) / (pitch * 1.3))):
        share = lit * chance.choice((0.3, 1, 1, 2))
        panes += [
            box(
                (column - (columns - 1) / 2) * pitch,
                8 - height + row * pitch * 1.3,
                pitch * 0.56,
                pitch * 0.6,
                0,
                tone if chance.random() < 0.8 else chance.choice(WINDOW_LIGHTS),
                opacity=chance.uniform(0.35, 1),
            )
            for column in range(columns)
            if chance.random() < share
        ]
    return "".join(panes)


def tower(chance, width, height, colour, pitch, lit, neon):
    """Stands on the origin."""
    w, top = width / 2, -height
    roof = chance.choice(
        [
            f"M{-w} {top}H{w}",
            f"M{-w} {top}L{w} {top - w * 0.9}V{top}",
            f"M{-w} {top}L0 {top - w * 1.3}L{w} {top}",
            f"M{-w} {top}H{-w * 0.7}v-12H{-w * 0.35}v-11H{w * 0.35}v11H{w * 0.7}v12H{w}",
            f"M{-w} {top}Q{-w} {top - w} 0 {top - w * 1.2}Q{w} {top - w} {w} {top}",
            f"M{-w} {top}H{-w * 0.6}v-9H{w * 0.6}v9H{w}",
        ]
    )
    parts = [
        path(
            roof + f"V0H{-w}Z",
            linear(
                lighter(colour, 0.1), (0.68, colour), (0.69, darker(colour, 0.35)), (1, darker(colour, 0.2)), to=(1, 0)
            ),
        ),
        windows(chance, width, height, pitch, lit),
    ]
    if chance.random() < 0.3:
        parts = [line(f"M0 {top}v{-w - 26}", colour, 1.4), circle(0, top - w - 26, 1.5, "#ff5566")] + parts
    if chance.random() < neon:
        sides = f"M{-w} {top}V0M{w} {top}V0" if chance.random() < 0.4 else ""
        parts.append(line(roof + sides, chance.choice(NEONS), 1.3))
    return "".join(parts)


def skyline(chance, widths, heights, haze, *look):
    towers, x = [], -660
    while x < 660:
        width = chance.uniform(*widths)
        # Tallest towards the sides, which leaves open sky behind the logo and the games.
        height = chance.uniform(*heights) * (0.62 + 0.5 * math.sin(min(abs(x) / 430, 1.4) * math.pi / 2) ** 2)
        towers.append(at(x, SHORE, tower(chance, width, height, *look)))
        x += width * chance.uniform(0.85, 1.35)
    return "".join(towers) + box(0, SHORE - 90, WIDTH, 180, 0, linear((0, "#d04a9a", 0), (1, "#f0609a", haze)))


def wheel():
    cabins = "".join(at(0, 0, circle(0, -92, 4, NEONS[i % 4]), turn=i * 18) for i in range(20))
    return at(
        420,
        SHORE - 116,
        line("M-42 116L0 0L42 116", "#1a1040", 6),
        line("M-42 116L0 0L42 116", "#b07bff", 1),
        around(20, line("M0 0V-88", "#ff9ad5", 0.8, opacity=0.75)),
        ring(88, "#46d9ff", 1.8),
        ring(78, "#ff4fa8", 1),
        ring(38, GOLD_MID, 1, stroke_dasharray="1 4"),
        cabins,
        circle(0, 0, 7, GOLD_LIGHT),
    )


def casino():
    wall = linear("#2a1458", "#5e2466", "#c2605a")

    def hall(x, width, height):
        piers = (
            line(f"M{left} -22V{9 - height}", "#ffd98a", 2.2, stroke_dasharray="3 5", opacity=0.85)
            for left in np.arange(-width / 2 + 6, width / 2 - 3, 7)
        )
        return at(
            x,
            0,
            box(0, -height / 2, width, height, 0, wall),
            *piers,
            line(f"M{-width / 2} -18V{-height}h{width}V-18", GOLD_MID, 1.3),
        )

    spokes = (at(0, 0, line("M0-30V-56", GOLD_LIGHT, 1.2), turn=turn) for turn in range(-90, 91, 10))
    sign = at(0, -122, path("M-60 0A60 60 0 0 1 60 0Z", "#5a1d66", stroke="#ff4fa8", stroke_width=2), *spokes)
    emblem = at(0, -122, circle(0, 0, 27, "#2a0d4a"), ring(27, GOLD_LIGHT, 2), icon(SUITS["s"], 0, -1, 32, "#ff5f9e"))
    arcade = box(0, -9, 384, 18, 0, "#3a1645") + "".join(box(x, -8, 9, 11, 1, "#ffdf9a") for x in range(-182, 183, 14))
    return at(
        0,
        SHORE,
        mirrored(hall(161, 54, 46), hall(114, 47, 68), hall(75, 40, 94)),
        sign,
        hall(0, 124, 122),
        emblem,
        arcade,
        line("M-194-18H194", "#ff4fa8", 2),
    )


def promenade(chance):
    trees = (
        circle(x + chance.uniform(-5, 5), SHORE - chance.uniform(0, 7), chance.uniform(5, 10), "#120a30")
        for x in range(-640, 640, 9)
        if abs(x) > 195
    )
    lamps = (circle(x, SHORE - 5, 1.7, "#ffe2a0") for x in range(-632, 640, 16))
    return "".join(trees) + box(0, SHORE - 1, WIDTH, 4, 0, "#120a30") + "".join(lamps)


def bloom(image):
    lights = image.point(lambda level: max(0, level - 150) * 2)
    for radius, strength in ((4, 0.55), (22, 0.6)):
        image = ImageChops.screen(image, lights.filter(ImageFilter.GaussianBlur(radius)).point(lambda v: v * strength))
    return image


def with_water(image):
    """Mirrors everything above the shore into the rippling bay below it."""
    pixels, noise = np.array(image) / 255, np.random.default_rng(4)
    shore = round((SHORE + HEIGHT / 2) * DENSITY)
    rows, columns = pixels.shape[0] - shore, pixels.shape[1]

    def ripples(across, down):
        coarse = Image.fromarray(noise.normal(size=(rows // down, columns // across)).astype("float32"))
        return np.array(coarse.resize((columns, rows), Image.BICUBIC))

    y, x = np.mgrid[:rows, :columns]
    depth, water = y / rows, 0
    swell = ripples(46, 2) * (1 - depth) + ripples(90, 5) * depth
    for _ in range(6):
        source_y = shore - 4 - y * 1.15 + (swell + ripples(30, 2) * 0.7) * (4 + 20 * depth)
        source_x = x + swell * (2 + 9 * depth)
        water = (
            water
            + pixels[np.clip(source_y, 0, shore - 1).astype(int), np.clip(source_x, 0, columns - 1).astype(int)] / 6
        )
    shine = ((0.85 - 0.55 * depth) * (1 + 0.14 * swell))[..., None]
    pixels[shore:] = water * shine + rgb("#0c0838") * (1 - shine)
    return pixels


def main():
    chance = random.Random(11)
    city = render(
        WIDTH,
        HEIGHT,
        sky(chance),
        skyline(chance, (20, 40), (130, 240), 0.5, "#4a2590", 4, 0.14, 0),
        skyline(chance, (32, 56), (120, 290), 0.3, "#281668", 5, 0.34, 0.5),
        skyline(chance, (40, 70), (50, 150), 0.1, "#170e45", 6, 0.36, 0.3),
        wheel(),
        casino(),
        promenade(chance),
        density=DENSITY,
    )
    x, y = grid(WIDTH, HEIGHT, DENSITY)
    vignette = 1 - 0.45 * smoothstep(0.85, 1.5, np.hypot(x / 640, y / 360))
    scene = to_image(with_water(bloom(city.convert("RGB"))) * vignette[..., None], np.ones_like(x))
    scene.convert("RGB").save(asset("art/menu/backdrop.jpg"), quality=86, subsampling=0, optimize=True)
