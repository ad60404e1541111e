"""The skins of the themed controls. Most are nine-slice pictures, whose insets the QML controls name."""

from drawing import *

# The top, middle and bottom of a button's face.
FACES = {
    "gold": ("#ffeb99", "#fbc440", "#ee9c1c"),
    "green": ("#55dc84", "#17a850", "#0c8040"),
    "red": ("#ff7580", "#e02c48", "#ad1435"),
    "blue": ("#62bcff", "#2379e6", "#1a54bd"),
    "violet": ("#8a72f0", "#5238bd", "#392490"),
    "ghost": ("#3b2f86", "#2a2068", "#221957"),
}
DISABLED = ("#45415f", "#383450", "#312d47")
TRIM = linear("#fff3c0", (0.18, GOLD_MID), (0.6, GOLD_DARK), (1, "#e2ae45"))
HOLLOW = "#0c0926"


def inset(width, height, by, radius, fill, **attributes):
    return box(0, 0, width - 2 * by, height - 2 * by, max(radius - by, 0), fill, **attributes)


def rim(width, height, by, radius, colour, thickness, **attributes):
    return inset(width, height, by + thickness / 2, radius, "none", stroke=colour, stroke_width=thickness, **attributes)


def button(face, pressed, glossy):
    top, middle, bottom = face
    y = 0 if pressed else -3
    gloss = box(0, y - 10.5, 86, 21, 9.5, linear((0, WHITE, 0.42 if glossy else 0.1), (1, WHITE, 0.02)))
    return (
        box(0, 1.5, 96, 53, 15, BLACK, fill_opacity=0.3)
        + box(0, y / 2 - 0.5 + pressed, 95, 51 - y, 14, darker(bottom, 0.42), stroke=darker(bottom, 0.72))
        + box(0, y + pressed / 2, 93, 48, 13, linear(lighter(top, 0.6 if glossy else 0.25), lighter(middle, 0.2)))
        + box(0, y + pressed / 2, 90.5, 45.5, 12, linear(top, middle, bottom))
        + gloss
    )


def round_button(face, pressed, glossy):
    y = 0.5 if pressed else -1
    edge = GOLD if glossy else linear(lighter(face[0], 0.3), face[1])
    return circle(0, 1, 25, BLACK, fill_opacity=0.35) + at(
        0,
        y,
        circle(0, 0, 24.4, edge, stroke=darker(face[2], 0.7), stroke_width=0.8),
        circle(0, 0, 22, darker(face[2], 0.5)),
        circle(0, 0, 21.2, linear(*face)),
        ellipse(0, -10, 15, 10, linear((0, WHITE, 0.4 if glossy else 0.1), (1, WHITE, 0))),
    )


def buttons():
    looks = {"disabled": (DISABLED, False, False)}
    for name, face in FACES.items():
        glossy = name != "ghost"
        looks[name] = face, False, glossy
        looks[name + "_hover"] = [lighter(colour, 0.14) for colour in face], False, glossy
        looks[name + "_pressed"] = [darker(colour, 0.13) for colour in face], True, glossy
    for name, look in looks.items():
        save_svg(f"ui/button_{name}", 96, 56, button(*look))
        save_svg(f"ui/round_{name}", 52, 52, round_button(*look))


def sunken(width, height, radius, edge, fill=None):
    return inset(width, height, 0, radius, edge) + inset(
        width, height, 1.3, radius, fill or linear("#050314", (0.16, HOLLOW), (1, "#120d35"))
    )


def surfaces():
    curl = (
        line("M13 46V26Q13 13 26 13H46", GOLD_MID, 1.2, stroke_opacity=0.6)
        + line("M18 34Q18 18 34 18", GOLD_MID, 1, stroke_opacity=0.3)
        + icon(SUITS["d"], 13, 50, 7, GOLD_MID)
        + icon(SUITS["d"], 50, 13, 7, GOLD_MID, turn=90)
    )
    corners = mirrored(at(-100, -100, curl), group(at(-100, -100, curl), transform="scale(1 -1)"))
    save_svg(
        "ui/window",
        200,
        200,
        inset(200, 200, 0, 26, "#3a2205"),
        inset(200, 200, 1, 26, TRIM),
        rim(200, 200, 1.5, 26, "#fff6d6", 1, stroke_opacity=0.5),
        inset(200, 200, 5, 26, "#120a2c"),
        inset(200, 200, 6.5, 26, linear("#3d2b92", (0.26, "#2b1f72"), (0.72, "#1d1650"), (1, "#171140"))),
        rim(200, 200, 6.5, 26, "#b9a8ff", 1, stroke_opacity=0.22),
        corners,
    )

    def banner(by):
        x, y = 100 - by * 1.3, 29 - by
        return (
            f"M{-x} 0Q{12 - x} -5 {14 - x} {9 - y}Q{16 - x} {-y} {26 - x} {-y}H{x - 26}Q{x - 16} {-y} {x - 14} {9 - y}"
            f"Q{x - 12} -5 {x} 0Q{x - 12} 5 {x - 14} {y - 9}Q{x - 16} {y} {x - 26} {y}H{26 - x}"
            f"Q{16 - x} {y} {14 - x} {y - 9}Q{12 - x} 5 {-x} 0Z"
        )

    save_svg(
        "ui/plaque",
        204,
        64,
        at(0, 3, path(banner(0), BLACK, fill_opacity=0.35)),
        path(banner(0), TRIM, stroke="#3a2205"),
        path(banner(3.5), linear("#c22b55", (0.48, "#8f1442"), (0.52, "#7d0f3a"), (1, "#580a30")), stroke="#3d0620"),
        mirrored(icon(SUITS["d"], 80, 0, 13, GOLD_FACE)),
    )
    save_svg(
        "ui/panel",
        96,
        96,
        inset(96, 96, 0.9, 16, linear("#2b2070", "#140f3a")),
        rim(96, 96, 0, 16, TRIM, 1.8),
        rim(96, 96, 1.8, 16, BLACK, 1, stroke_opacity=0.4),
    )
    for suffix, lit in (("", False), ("_lit", True)):
        save_svg(
            "ui/card" + suffix,
            96,
            96,
            inset(96, 96, 0, 14, TRIM if lit else linear("#8673e6", (0.2, "#5343ab"), (1, "#3a2d85"))),
            inset(
                96, 96, 2.2 if lit else 1.2, 14, linear("#5a3fb8", "#33237f") if lit else linear("#41319a", "#281d6b")
            ),
        )
        save_svg("ui/well" + suffix, 96, 48, sunken(96, 48, 12, GOLD_MID if lit else linear("#2e2470", "#5244a6")))
    save_svg(
        "ui/row",
        96,
        48,
        inset(96, 48, 0, 10, linear((0, "#7863e6", 0.3), (1, "#5a46c4", 0.2))),
        rim(96, 48, 0, 10, "#b9a8ff", 1, stroke_opacity=0.14),
    )
    save_svg(
        "ui/row_lit",
        96,
        48,
        inset(96, 48, 0, 10, linear((0, "#ffb83d", 0.34), (1, "#d9782a", 0.2))),
        rim(96, 48, 0, 10, GOLD_MID, 1.4),
    )
    save_image(
        "ui/shadow", render(160, 160, blurred(12, box(0, 0, 104, 104, 20, BLACK), opacity=0.65), density=1), False
    )
    fade = (0, GOLD_MID, 0), (0.25, GOLD_MID, 0.55), (0.75, GOLD_MID, 0.55), (1, GOLD_MID, 0)
    save_svg("ui/divider", 200, 2, box(0, 0, 200, 1.4, 0, linear(*fade, to=(1, 0))))
    save_svg("ui/divider_vertical", 2, 200, box(0, 0, 1.4, 200, 0, linear(*fade)))


def knob(x, r, metal):
    return at(
        x,
        0,
        circle(0, 1.6, r + 1, BLACK, fill_opacity=0.4),
        circle(0, 0, r, metal, stroke="#2a1a20", stroke_width=0.8),
        circle(0, 0, r * 0.72, GOLD_FACE if metal == GOLD else linear(WHITE, "#b4b0d6")),
    )


def toggles():
    edge, green = linear("#4a3d9c", "#8573e0"), linear(*reversed(FACES["green"]))
    tick = "M-7 0L-2 5.5L8-6"
    save_svg(
        "ui/switch_off", 72, 38, sunken(72, 34, 17, edge), knob(-18.5, 15, SILVER), at(16, 0, ring(5, "#6f65a8", 2.4))
    )
    save_svg(
        "ui/switch_on",
        72,
        38,
        sunken(72, 34, 17, TRIM, green),
        knob(18.5, 15, GOLD),
        at(-16, 0, line(tick, WHITE, 3.6), scale=0.8),
    )
    save_svg("ui/check_off", 32, 32, sunken(30, 30, 8, edge))
    save_svg("ui/check_on", 32, 32, sunken(30, 30, 8, TRIM, linear(*FACES["green"])), line(tick, WHITE, 3.8))
    save_svg("ui/radio_off", 32, 32, sunken(30, 30, 15, edge))
    save_svg("ui/radio_on", 32, 32, sunken(30, 30, 15, TRIM), circle(0, 0, 8.5, GOLD_FACE))
    save_svg("ui/knob", 44, 44, knob(0, 18.5, GOLD), gem(0, 0, 9.5, RUBY))


def indicators():
    save_svg("ui/track", 48, 16, sunken(48, 16, 7, linear("#2e2470", "#5b4cb4")))
    for name in ("gold", "green", "red", "blue"):
        save_svg(f"ui/bar_{name}", 48, 16, inset(48, 16, 1.5, 7, linear(*FACES[name])), box(0, -3, 40, 4.5, 2.2, GLOSS))
    save_svg(
        "ui/badge", 40, 26, inset(40, 26, 0, 12.5, "#fff1d0"), inset(40, 26, 1.6, 12.5, linear("#ff6672", "#c8102e"))
    )
    dots = (
        at(
            0,
            0,
            circle(0, -22, 2.4 + i * 0.26, mix(GOLD_MID, "#fff6cf", i / 10), fill_opacity=0.15 + i * 0.085),
            turn=i * 32,
        )
        for i in range(11)
    )
    save_svg("ui/spinner", 56, 56, *dots)
    save_svg(
        "ui/portrait",
        72,
        72,
        circle(0, 0, 36, linear("#5238bd", INDIGO)),
        circle(0, -7, 12.5, "#a99be8"),
        path("M-24 26Q-21 9 0 9Q21 9 24 26Q0 45-24 26Z", "#a99be8"),
    )
    for name, metal in (("gold", GOLD), ("silver", SILVER), ("violet", linear("#a995ff", "#4a35a8"))):
        save_svg(f"ui/ring_{name}", 72, 72, ring(33.6, "#1a0c24", 4.8), ring(33.6, metal, 3.6))


def main():
    buttons()
    surfaces()
    toggles()
    indicators()
