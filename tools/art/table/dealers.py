"""The three dealers, drawn at 300x340: behind the table they hold cards, as MiniCeme's hosts tiles."""

from dataclasses import dataclass
from typing import Callable

from drawing import *
from table import cards, pieces

FACE = "M-45-92Q-46-134 0-134Q46-134 45-92Q47-58 33-38Q16-17 0-16Q-16-17-33-38Q-47-58-45-92Z"
TORSO = "M-17 2Q-34 15-58 20Q-72 26-68 52L-58 96Q-46 126-47 144L-53 170H53L47 144Q46 126 58 96L68 52Q72 26 58 20Q34 15 17 2Z"
LASH = "#24101c"
SHIRT = "#f7f3ff"


@dataclass
class Dealer:
    skin: str
    hair: str
    eyes: str
    lips: str
    sleeve: str
    hairstyle: Callable
    outfit: Callable
    winks: bool = False


def skin_shade(dealer):
    return mix(dealer.skin, "#a8483c", 0.42)


def eye(dealer, side):
    opening = "M-12 3Q-9-9 2-9Q11-8 14 0Q10 8 1 8Q-7 8-12 3Z"
    iris = circle(
        0,
        -0.5,
        8.2,
        linear(darker(dealer.eyes, 0.65), dealer.eyes, lighter(dealer.eyes, 0.3)),
        stroke=LASH,
        stroke_width=0.9,
    ) + circle(0, -0.8, 4, LASH)
    if dealer.winks and side < 0:
        shape = line("M-11 4Q1-5 14 2L18-1", LASH, 3.2)
    else:
        shape = (
            clipped(path(opening, WHITE), path(opening, linear("#cfc6d8", (0.5, WHITE))), iris)
            + path("M-13 4Q-10-11 2-11Q10-11 14-6L20-9Q19-3 14 1Q10-7 2-7.5Q-8-8-13 4Z", LASH)
            + line("M0 8.4Q9 8.4 13 2", LASH, 0.9, opacity=0.6)
            + circle(-2.8 * side, -3.8, 2.5, WHITE)
            + circle(3 * side, 3, 1.1, WHITE, opacity=0.8)
        )
    shadow = blurred(3, ellipse(4, -10, 13, 6, mix(dealer.lips, skin_shade(dealer), 0.5), opacity=0.5))
    brow = path("M-12-17Q4-26 18-17Q4-22-12-14Z", darker(dealer.hair, 0.3))
    return group(at(21, -72, shadow, shape, brow), transform=f"scale({side} 1)")


def head(dealer):
    shade = skin_shade(dealer)
    ear = (
        ellipse(45, -66, 6.5, 11, mix(dealer.skin, shade, 0.4))
        + line("M46-56V-48", GOLD_MID, 1.6)
        + icon(SUITS["d"], 46, -41, 16, GOLD)
    )
    modelling = (
        blurred(5, line(FACE, shade, 9, opacity=0.55))
        + blurred(5, mirrored(ellipse(28, -50, 11, 7, "#ff5f6e", opacity=0.42)))
        + blurred(3, at(0, 6, dealer.hairstyle(shade)[1]), opacity=0.6)
    )
    nose = (
        blurred(1.6, line("M3-66Q5-56 5-53", shade, 2.4, opacity=0.6))
        + line("M-4-50.5Q0-47.5 4-50.5", darker(shade, 0.15), 1.5)
        + blurred(1, ellipse(-0.5, -54, 2, 1.6, WHITE, opacity=0.6))
    )
    mouth = (
        path("M-15-39.5Q-6-42.5-3-42L0-41L3-42Q6-42.5 15-39.5Q10-26.5 0-26.5Q-10-26.5-15-39.5Z", dealer.lips)
        + path("M-13-39Q0-37.5 13-39Q8-31.5 0-31.5Q-8-31.5-13-39Z", darker(dealer.lips, 0.6))
        + path("M-11.5-38.7Q0-37.5 11.5-38.7Q8-33.6 0-33.6Q-8-33.6-11.5-38.7Z", WHITE)
        + line("M-3-29.2H3", WHITE, 1.2, opacity=0.5)
    )
    return (
        mirrored(ear)
        + path(FACE, dealer.skin)
        + clipped(path(FACE, WHITE), modelling)
        + eye(dealer, 1)
        + eye(dealer, -1)
        + nose
        + mouth
    )


def locks(d, colour, strands=""):
    """A mass of hair with a sheen across the crown and combed strands."""
    sheen = blurred(4, line("M-48-108Q0-148 48-108", lighter(colour, 0.38), 9, opacity=0.7))
    combed = line(strands, darker(colour, 0.5), 1.3, opacity=0.55) + at(
        3, 1, line(strands, lighter(colour, 0.35), 1, opacity=0.4)
    )
    return path(d, linear(lighter(colour, 0.05), colour, darker(colour, 0.3))) + clipped(
        path(d, WHITE), sheen, combed
    )


# A hairstyle gives the hair behind the body, the hair over the face, and an ornament.
def bun(colour):
    back = (
        line("M-44-160L40-138", GOLD_MID, 3)
        + gem(-46, -160, 6, RUBY)
        + locks(
            "M-29-136Q-34-167 0-167Q34-167 29-136Z",
            colour,
            "M-20-138Q-22-160 0-164M-8-140Q-6-158 12-162M8-140Q20-148 20-158",
        )
    )
    front = locks(
        "M-47-68Q-60-100-46-124Q-30-146 2-145Q36-144 49-120Q59-98 47-68Q44-94 18-114Q-4-90-38-88Q-44-80-47-68Z",
        colour,
        "M18-116Q-8-104-44-98M18-122Q-14-122-48-104M16-130Q-16-138-42-118M22-120Q44-110 50-86M22-130Q42-126 50-106",
    )
    wisps = mirrored(path("M43-86Q56-56 42-28Q49-58 39-88Z", colour))
    return back, front + wisps, line("M-24-141Q0-152 24-141", GOLD_MID, 4) + gem(0, -147, 6, RUBY)


def waves(colour):
    back = locks(
        "M0-146Q58-146 62-88Q62-60 72-38Q82-14 70 6Q84 30 62 48H-62Q-84 30-70 6Q-82-14-72-38Q-62-60-62-88Q-58-146 0-146Z",
        darker(colour, 0.25),
        "M56-70Q70-30 64-10Q60 10 70 26M-56-70Q-70-30-64-10Q-60 10-70 26",
    )
    front = locks(
        "M-10-120Q-34-110-41-82Q-43-60-47-46Q-40-22-44-4Q-34 24-44 44Q-42 62-54 74Q-52 60-62 48Q-72 28-62 8Q-72-18-61-44"
        "Q-58-66-58-92Q-54-146 0-147Q56-146 59-92Q60-66 64-48Q54-52 48-68Q42-92 22-98Q0-104-10-120Z",
        colour,
        "M-10-124Q20-106 40-100Q54-86 56-62M-8-132Q36-128 52-92M-14-126Q-48-112-50-66Q-60-30-52-4Q-48 30-52 56"
        "M-16-136Q-54-120-55-70M-60-30Q-56 0-60 26",
    )
    petal = path(
        "M0 0Q-13-10-6-21Q4-27 9-17Q9-7 0 0Z",
        radial((0.1, "#ffc93c"), (0.7, WHITE), x=0.4, y=1, r=0.9),
        stroke="#e7cfae",
        stroke_width=0.6,
    )
    return back, front, shadowed(at(48, -112, around(5, petal)), blur=2, drop=2)


def bob(colour):
    back = locks(
        "M0-146Q60-146 63-84Q72-34 52-14Q30-6 0-14Q-30-6-52-14Q-72-34-63-84Q-60-146 0-146Z",
        darker(colour, 0.35),
    )
    front = locks(
        "M20-122Q6-94-38-90Q-46-70-44-52Q-44-32-34-16Q-70-22-63-78Q-62-148 2-148Q62-146 63-80Q70-24 36-16Q47-36 46-60"
        "Q46-100 20-122Z",
        colour,
        "M18-126Q-6-106-44-100Q-58-60-48-28M16-134Q-30-132-52-100Q-62-70-57-44M12-118Q-6-98-32-94M24-128Q54-104 53-60"
        "Q54-40 48-26M26-138Q58-120 59-70",
    )
    return back, front, gem(41, -112, 8, AMETHYST) + gem(49, -98, 6, AMETHYST) + gem(53, -87, 4.5, AMETHYST)


def cloth(d, colour):
    return path(d, linear(lighter(colour, 0.14), colour, darker(colour, 0.35), to=(0.5, 1)))


def collar(tie):
    bow = mirrored(path("M2 15L21 6Q25 17 21 28L2 20Z", shaded(tie))) + box(
        0, 17.5, 9, 11, 3, lighter(tie, 0.12)
    )
    return (
        cloth("M-17 2L-34 16V120H34V16L17 2Z", SHIRT)
        + circle(0, 42, 2, PLUM)
        + circle(0, 58, 2, PLUM)
        + shadowed(mirrored(path("M0 14L16-5L24 6L15 27Z", WHITE)), bow, blur=1.2, drop=1.5, strength=0.35)
    )


def waistcoat(_):
    panel = "M-1 92Q22 56 27 10L58 20L62 80Q46 126 47 144L53 170H-1Z"
    return (
        collar(INDIGO)
        + mirrored(cloth(panel, "#c2183a"), line("M27 11Q22 56 0 91", GOLD_MID, 2.4))
        + line("M0 92V170", darker(RUBY, 0.55), 1.4)
        + "".join(circle(0, y, 3.6, GOLD) for y in (102, 120, 138))
        + at(-38, 62, box(0, 0, 22, 8, 2, GOLD), turn=-6)
    )


def kebaya(dealer):
    sprigs = "".join(
        at(x, y, around(5, ellipse(0, -3.4, 1.6, 2.6, GOLD_MID)), opacity=0.85)
        for x, y in ((42, 34), (32, 58), (50, 66), (24, 84), (42, 98), (22, 114), (36, 134))
    )
    edge = "M22 6Q22 50 0 70V170"
    return (
        cloth(TORSO, "#0f9160")
        + path(
            "M-18 0H18L22 6Q22 50 0 70Q-22 50-22 6Z",
            linear(mix(dealer.skin, skin_shade(dealer), 0.5), (0.4, dealer.skin)),
        )
        + path("M-17 46H17Q10 62 0 70Q-10 62-17 46Z", "#8c1030")
        + mirrored(
            line(edge, GOLD_MID, 4), at(4, 0, line(edge, GOLD_LIGHT, 3, stroke_dasharray="0.1 6")), sprigs
        )
        + line("M-17 6Q0 36 17 6", GOLD_MID, 1.6)
        + gem(0, 24, 5, EMERALD)
        + gem(0, 72, 7.5, RUBY)
        + gem(0, 96, 5, RUBY)
    )


def tuxedo(_):
    panel = "M-1 112Q18 60 22 6Q36 15 58 20Q72 26 68 52L58 96Q46 126 47 144L53 170H-1Z"
    lapel = "M0 112Q18 60 22 5L40 30L31 39L41 46Q26 86 0 112Z"
    return (
        collar(GOLD_MID)
        + circle(0, 74, 2, PLUM)
        + mirrored(cloth(panel, "#5a3cc4"), path(lapel, shaded(INDIGO), stroke=GOLD_MID, stroke_width=1.3))
        + circle(0, 122, 4, GOLD)
        + gem(-47, 60, 5.5, RUBY)
    )


def fan(holds_tiles):
    if holds_tiles:
        faces = [at(0, -42, pieces.tile(*halves), scale=0.56) for halves in ((3, 6), (4, 5))]
        turns = (-14, 20)
    else:
        faces = [at(0, -38, cards.card(*face), scale=0.44) for face in (("c", 12), ("h", 13), ("s", 14))]
        turns = (-30, -8, 14)
    return "".join(
        shadowed(at(0, 0, face, turn=turn), blur=1.5, drop=1, strength=0.4)
        for face, turn in zip(faces, turns)
    )


def arms(dealer, holds_tiles):
    """One arm raises the fan, the other offers an open palm."""
    shade = skin_shade(dealer)
    flesh = dict(fill=linear(dealer.skin, mix(dealer.skin, shade, 0.35)), stroke=shade, stroke_width=1)
    upper = cloth(
        "M54 19Q74 20 79 46L92 122Q92 140 76 140Q64 138 62 122L54 72Q50 40 54 19Z",
        darker(dealer.sleeve, 0.06),
    )
    cuff = box(0, 0, 25, 10, 3, GOLD)
    raised = (
        cloth("M66 120L90 74L110 82L96 130Q90 144 76 141Q62 136 66 120Z", dealer.sleeve)
        + at(
            104,
            54,
            path("M-13 22Q-19 6-13-8L12-10Q19 4 7 25Z", **flesh),
            at(0, 4, fan(holds_tiles), turn=-4),
            path("M-13 22Q-19 8-11 0L-3-13Q1-17 4-13Q5-9 1 0Q13 0 13 8Q12 18 7 25Z", **flesh),
            line("M1 0Q-2 4-1 9", shade, 1),
        )
        + at(100, 79, cuff, turn=18)
    )
    palm = path(
        "M0-9Q-7-12-10-20Q-13-26-16-23Q-17-19-14-11L-33-13Q-39-12-36-8Q-42-6-37-2Q-40 1-34 3Q-35 7-28 7Q-12 13 0 9Z",
        **flesh,
    )
    offered = cloth("M-70 116L-96 96L-110 114L-88 138Q-76 146-66 136Q-62 124-70 116Z", dealer.sleeve) + at(
        -104,
        104,
        palm,
        line("M-36-8L-22-6M-37-2L-22-1M-34 3L-22 4", shade, 0.9),
        at(0, 0, cuff, turn=90),
        turn=32,
    )
    return shadowed(mirrored(upper), blur=2, drop=0, strength=0.3) + shadowed(
        raised, offered, blur=2, drop=0, strength=0.35
    )


def figure(dealer, holds_tiles):
    back, front, ornament = dealer.hairstyle(dealer.hair)
    neck = path(
        "M-15-34H15Q14-6 20 8L0 22L-20 8Q-14-6-15-34Z",
        linear((0.25, skin_shade(dealer)), (0.75, mix(dealer.skin, skin_shade(dealer), 0.35))),
    )
    tilt = f"translate(0 5) rotate({4 if dealer.winks else -4} 0 -20)"
    return shadowed(
        group(back, transform=tilt),
        neck,
        dealer.outfit(dealer),
        arms(dealer, holds_tiles),
        group(head(dealer), front, ornament, transform=tilt),
        blur=2.5,
        drop=0,
        colour=GOLD_LIGHT,
        strength=0.5,
    )


DEALERS = [
    Dealer("#ffd9bd", "#33203f", "#8a4f26", "#dc2748", SHIRT, bun, waistcoat),
    Dealer("#f0bb90", "#6e3420", "#7a4a1e", "#cf3a48", "#0f9160", waves, kebaya),
    Dealer("#ffe0cb", "#e2a444", "#2a8fb8", "#e03a6a", "#5a3cc4", bob, tuxedo, winks=True),
]


def main():
    for index, dealer in enumerate(DEALERS):
        save_image(
            f"dealers/dealergirl{index + 1}",
            render(300, 340, figure(dealer, False), density=1),
            palette=False,
        )
        save_image(
            f"dealers/miniceme{index}", render(300, 340, figure(dealer, True), density=1.5), palette=False
        )
