"""What the shop sells, in growing amounts, and the signs of the ways to pay."""

from menu.props import *

WIDTH, HEIGHT = 220, 180
FLOOR = 68
MIXED = CHIP_COLOURS[:5] + [RUBY, "#f07f16"]
GOLDS = [None]

# Rows of stacks from the back to the front, each as its x and its height.
PILES = [
    [[(-14, 4)]],
    [[(24, 7)], [(-24, 4)]],
    [[(0, 9)], [(-40, 5), (36, 3)]],
    [[(-26, 11), (28, 8)], [(-58, 5), (58, 6)], [(-4, 3)]],
    [[(0, 14), (-52, 10), (52, 11)], [(-74, 5), (-24, 7), (28, 8), (76, 5)], [(-44, 2), (8, 3)]],
]
# A channel's name, glyph and colour.
CHANNELS = {
    "TLK": ("PULSA", "phone", RUBY),
    "BNK": ("BANK", "bank", SAPPHIRE),
    "ALF": ("ALFAMART", "store", "#f07818"),
    "IDM": ("INDOMARET", "store", "#0ba3b5"),
    "GOP": ("GOPAY", "wallet", AMETHYST),
    "OVO": ("OVO", "wallet", EMERALD),
    "SHP": ("SHOPEEPAY", "wallet", "#d92b98"),
    "DNA": ("DANA", "wallet", "#f07818"),
    "GPY": ("GOOGLE PLAY", "gamepad", EMERALD),
    "FBC": ("FACEBOOK", "friends", AMETHYST),
    "coda": ("CODA", "credit_card", "#0ba3b5"),
}


def pile(size, colours):
    rows, scale, paints = PILES[size], (0.9, 0.72, 0.64, 0.58, 0.53)[size], iter(colours * 9)
    stacks = (
        stack(x, FLOOR - 8 - 19 * (len(rows) - 1 - depth), count, next(paints), scale)
        for depth, row in enumerate(rows)
        for x, count in row
    )
    return "".join(stacks) + standing(46, FLOOR - 16 + size * 2, colours[0], scale * (0.75 if size else 0.68), 14) * (
        size in (0, 4)
    )


def sack(colour, contents):
    cloth = radial(lighter(colour, 0.3), colour, darker(colour, 0.6), x=0.38, y=0.4, r=0.7)
    return (
        path("M-30-26C-72 8-76 70-34 72H34C76 70 72 8 30-26Z", cloth, stroke=darker(colour, 0.7), stroke_width=1.4)
        + mirrored(line("M22-18Q38-2 43 16M9-18Q14-10 15-3", darker(colour, 0.5), 2, opacity=0.6))
        + ellipse(0, -48, 45, 12, darker(colour, 0.65))
        + at(0, -49, heap(80, 18, contents))
        + path(
            "M-46-48Q-34-35-22-39Q-10-31 0-37Q10-31 22-39Q34-35 46-48Q42-30 29-22H-29Q-42-30-46-48Z",
            cloth,
            stroke=darker(colour, 0.7),
        )
        + line("M-30-23Q0-15 30-23", BRONZE, 8)
        + line("M-30-23Q0-15 30-23", GOLD_MID, 5.5)
        + lifted(
            0, 27, circle(0, 0, 25, "none", stroke=GOLD_MID, stroke_width=2.5) + icon(SUITS["s"], 0, -1, 30, GOLD_FACE)
        )
    )


def chest(colour, contents, height=26):
    wood, dark = shaded(colour), darker(colour, 0.6)
    lid = "M-64 2L-72-48Q-70-72-44-72H44Q70-72 72-48L64 2Z"
    return (
        path(lid, GOLD, **EDGE)
        + at(0, -4, path(lid, linear(darker(colour, 0.25), darker(colour, 0.75))), scale=0.87)
        + glow(0, -14, 70, GOLD_LIGHT, 0.95)
        + at(0, 6, heap(134, height, contents))
        + path("M-68 12H68L62 70H-62Z", wood, **EDGE)
        + line("M-65 34H65M-63 51H63", dark, 1.2)
        + mirrored(
            path("M54 12H69L63 70H50Z", GOLD_COLUMN, **EDGE),
            *(circle(60.5 - i * 1.3, 28 + i * 14, 2, BRONZE) for i in range(3)),
        )
        + box(0, 14, 144, 12, 3, GOLD_FACE, **EDGE)
        + box(0, 69, 132, 9, 3, GOLD, **EDGE)
        + lifted(
            0,
            28,
            path("M-15-16H15V6Q13 17 0 22Q-13 17-15 6Z", GOLD, **EDGE)
            + path("M0-7a5 5 0 0 1 2.5 9l1.5 9h-8l1.5-9A5 5 0 0 1 0-7Z", "#2a1608"),
        )
    )


def vault(metal, colour):
    return (
        box(0, -6, 142, 146, 16, metal, stroke="#1f1630", stroke_width=1.4)
        + box(0, -6, 124, 128, 10, shaded(colour), stroke="#1f1630")
        + at(
            0,
            -12,
            lifted(0, 0, circle(0, 0, 51, metal) + circle(0, 0, 42, shaded(darker(colour, 0.3)))),
            around(12, circle(0, -46.5, 2, "#2a1608")),
            lifted(
                0,
                0,
                around(6, box(0, -18, 5, 30, 2, GOLD_COLUMN), circle(0, -33, 5, GOLD_FACE, **EDGE), start=15)
                + ring(22, GOLD, 5),
            ),
            gem(0, 0, 13, RUBY),
        )
    )


def flanked(thing, height, colours):
    places = (-80, 56, height), (80, 56, height + 2), (-62, 74, height // 2), (64, 74, height // 3 + 1)
    return thing + "".join(stack(*place, colour, 0.46) for place, colour in zip(places, colours * 4))


def chip_offers():
    return [pile(size, CHIP_COLOURS) for size in range(5)] + [
        sack(AMETHYST, MIXED) + standing(56, 56, RUBY, 0.42, 14),
        flanked(sack(RUBY, MIXED), 5, CHIP_COLOURS[1:]),
        chest("#9a5524", MIXED),
        flanked(chest(RUBY, MIXED, 35), 6, CHIP_COLOURS[1:]),
        flanked(chest(AMETHYST, MIXED + GOLDS * 3, 35) + crown(0, -44, 0.7, -8), 9, CHIP_COLOURS),
        flanked(vault(SILVER, "#3a4a8f"), 9, CHIP_COLOURS),
        flanked(vault(GOLD, "#8f1442"), 13, CHIP_COLOURS) + at(0, 70, heap(110, 9, MIXED)),
    ]


def gold_offers():
    return [
        pile(1, GOLDS),
        pile(3, GOLDS),
        pile(4, GOLDS),
        flanked(sack(EMERALD, GOLDS), 5, GOLDS),
        flanked(chest(RUBY, GOLDS, 35), 7, GOLDS),
        flanked(vault(GOLD, PLUM), 13, GOLDS),
    ]


def vip_pass():
    face = box(0, 0, 160, 100, 9, linear("#7b3fd4", "#2a0d5a", to=(0.6, 1)))
    front = (
        box(0, 0, 168, 108, 13, GOLD, **EDGE)
        + face
        + clipped(face, rays(110, GOLD_LIGHT, 14, 0.35))
        + at(0, -2, laurel(42, reach=115))
        + crown(0, -28, 0.34)
        + title("VIP", 0, 8, 30)
    )
    return lifted(6, -8, box(0, 0, 168, 108, 13, GOLD_COLUMN, **EDGE), 0.96, 10) + lifted(0, 2, front, 1, -8)


def channel(name, symbol, colour):
    return (
        box(0, 0, 178, 54, 12, linear(WHITE, "#ddd8f2"), stroke="#8f84c9")
        + circle(-62, 0, 20, shaded(colour))
        + glyph(symbol, -62, 0, 24)
        + text(name, 23, 0, 17, INDIGO, fit=116)
    )


def showcased(thing):
    return glow(0, 0, 90, GOLD_MID, 0.45) + thing + sparkles((64, -56, 22), (-70, -34, 14))


def main():
    for prefix, offers in (("shop", chip_offers()), ("shop_gold", gold_offers())):
        for index, offer in enumerate(offers):
            save_png(f"shop/{prefix}{index}", WIDTH, HEIGHT, showcased(offer))
    save_png("shop/vip_pass", WIDTH, HEIGHT, showcased(vip_pass()))
    for key, look in CHANNELS.items():
        save_svg(f"shop/logo_{key}", 180, 56, channel(*look))
