"""The animated emoji. Each is a function of t, which runs from 0 to 1 over one loop; its name is its file's name."""

from functools import partial

from people.expressions import (FUR, INK, PURPLE, RED, SICKLY, WATER, YELLOW, ball, blush, cross_brows, dot_eyes, drop,
                                glad_eyes, grin, gritted_teeth, hand, heart, horns, lifespan, limbs, open_mouth, pallor,
                                puff, pulse, sad_brows, smile, squeezed_eyes, stroke, tongue, twinkle, wail, wave,
                                wide_eye)
from people.output import write_all, write_emoji
from people.paint import (GOLD, around, both, box, document, flat, glowing, graded, inside, line, oval, place, soft,
                          solid, star, symmetric)

RIM = "#2e1408"
_RIM_FILTER = ('<filter id="rim" filterUnits="userSpaceOnUse" x="-70" y="-70" width="140" height="140">'
               '<feGaussianBlur in="SourceAlpha" stdDeviation="1.3"/>'
               '<feComponentTransfer result="spread"><feFuncA type="linear" slope="16" intercept="-0.6"/></feComponentTransfer>'
               f'<feFlood flood-color="{RIM}"/><feComposite in2="spread" operator="in"/>'
               '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def frame(draw, t):
    """Starts halfway through the loop, where tears and hearts are in view: the first frame also serves as a still."""
    return document("-66 -66 132 132", f'{_RIM_FILTER}<g filter="url(#rim)">{draw((t + 0.5) % 1)}</g>')


def _hop(content, t, height=5, cycles=1):
    return place(content, 0, 3 - height * pulse(t, cycles), squash=0.96 + 0.06 * pulse(t, cycles))


def _ages(t, count):
    return [(t + i / count) % 1 for i in range(count)]


def e_happy(t):
    return _hop(ball() + blush() + place(dot_eyes(-12, 9.5) + grin(23 + 5 * pulse(t), 27, 6), 0, -2 * pulse(t)), t, 8)


def e_cry(t):
    eyes = wide_eye(-17, -3, 10.5, 1, 0, 0.76) + wide_eye(17, -3, 10.5, -1, 0, 0.76) + both(line("M10,7 Q17,11 25,6", WATER[1], 3))
    lip = stroke(f"M-12,28 Q0,{17 + 2 * wave(t, 4):.1f} 12,28")
    return ball() + eyes + sad_brows(-22 - pulse(t, 2)) + lip + place(drop(), 25 + 4 * t, 14 + 32 * t * t, scale=1.15 * lifespan(t))


def e_crying(t):
    river = "M12,-5 Q20,-9 28,-5 L31,47 H13 Z"
    ripples = "".join(line(f"M{17 + 4 * i},{60 * age - 14:.1f} v9", "#ffffff", 2.2, 0.85) for i, age in enumerate(_ages(2 * t, 3)))
    splash = "".join(place(drop(), 32 + 24 * age, 44 - 50 * age * (1 - age), 120, 0.55 * lifespan(age)) for age in _ages(t, 2))
    tears = both(graded(river, *WATER) + inside(river, ripples) + solid(oval(23, 47, 16 + wave(t, 2), 5), WATER[1], edge=0.5) + splash)
    return place(ball() + wail(22 + 4 * wave(t, 2), 10, 8) + sad_brows(-23), 0, 1.5 * wave(t, 2)) + tears + both(stroke("M9,-5 Q19,-13 30,-5", 4.4))


def e_dissapointed(t):
    face = both(stroke("M9,0 Q17,8 27,4")) + sad_brows(-14) + stroke("M-11,26 Q0,18 11,26")
    gloom = line("M-12,-40 v12 M-4,-42 v18 M4,-42 v15 M12,-40 v10", "#2a4a9c", 1.8, 0.6)
    sigh = place(puff(), 20 + 28 * t, 32 + 14 * t, scale=0.9 * lifespan(t))
    return place(ball(YELLOW, pallor(20), gloom) + place(face, 3 * wave(t), 4 * pulse(t)), 0, 3 * pulse(t), squash=1 - 0.04 * pulse(t)) + sigh


def e_angry(t):
    vein = "".join(place(limbs("M3,-11 Q3,-3 11,-3", 3.4, "#ff2a2a", "#fff0e0"), turn=turn) for turn in range(0, 360, 90))
    face = ball(RED) + dot_eyes(-2, 7) + cross_brows(-14 + pulse(t, 2)) + gritted_teeth(23)
    return place(face, 1.8 * wave(t, 4), 2, scale=1 + 0.04 * pulse(t, 2)) + place(vein, 36, -36, 15, 0.85 + 0.4 * pulse(t, 2))


def _dollar(colour, width):
    return line("M6,-6 C2,-11 -7,-9 -7,-4 C-7,2 7,-2 7,4 C7,9 -2,11 -7,6 M0,-12 V12", colour, width)


def e_money(t):
    eyes = "".join(place(_dollar("#0c5a26", 5.4) + _dollar("#2fc45c", 2.8), x, -14, scale=0.95 + 0.2 * pulse(t, 2)) for x in (-17, 17))
    note = place(tongue(26, "#46c46a") + place(_dollar("#0c5a26", 3), 0, 14, scale=0.75), 0, 22, 9 * wave(t))
    coin = solid(oval(0, 0, 9), GOLD, place(_dollar("#a8680c", 3), scale=0.5))
    coins = "".join(place(coin, x, 96 * age - 50, scale=lifespan(age)) for x, age in zip((-52, 52), _ages(t, 2)))
    return ball() + eyes + grin(24, 26, 7) + note + coins


def e_closemouth(t):
    zipped = round(min(1, 1.6 * t) * 9)
    gap = [0 if i < zipped else min(4, 1.6 * (i - zipped + 1)) for i in range(9)]
    teeth = "".join(solid(box(-24 + 6 * i, 20 + side * (2 + gap[i]), 3.6, 5, 1), "#dfe4ee", edge=0.5) for i in range(9) for side in (-1, 1))
    slit = "".join(line(f"M{-24 + 6 * i},20 h1", INK, 6 + 2 * gap[i]) for i in range(9))
    tab = place(solid(box(0, 9, 9, 19, 4), "#c4ccdc", flat(oval(0, 13, 2, 3), INK)) + solid(box(0, 0, 10, 9, 2), "#eef1f8"), -26 + 6 * zipped, 20, -18 + 14 * wave(t, 2))
    return ball() + dot_eyes(look=2 * wave(t)) + both(stroke("M10,-24 Q17,-28 25,-24", 3)) + slit + teeth + tab


def e_crazy(t):
    eyes = (wide_eye(-17, -13, 12 + 2.5 * wave(t), 5 * wave(t, 2), 5 * wave(t, 2, 0.25), 0.42)
            + wide_eye(18, -12, 11 - 2.5 * wave(t), -4 * wave(t, 2), 4 * wave(t, 2, 0.6), 0.42))
    return place(ball() + eyes + grin(24, 27, 9) + place(tongue(20), 5, 23, -22 + 16 * wave(t, 2)), turn=16 * wave(t))


def e_dizzy(t):
    spiral = line("M0,0 a2,2 0 0 1 4,0 a4.5,4.5 0 0 1 -9,0 a7,7 0 0 1 14,0 a9.6,9.6 0 0 1 -19,0", INK, 2.8)
    face = ball() + place(spiral, -18, -5, 360 * t) + place(spiral, 18, -5, 360 * t + 180) + stroke("M-18,24 q4.5,-7 9,0 t9,0 t9,0 t9,0", 3.6)
    orbit = [(y > -42, place(solid(star(0, 0, 10, 4.8, 5), "#fff06a", edge=0.7), x, y, 72 * t)) for x, y in around(0, -42, 46, 9, 3, 120 * t)]
    return ("".join(item for near, item in orbit if not near) + place(face, 3 * wave(t), 8, 8 * wave(t, 1, 0.25))
            + "".join(item for near, item in orbit if near))


def e_fearfull(t):
    glance = 3.5 * max(-1, min(1, 3 * wave(t)))
    face = ball(YELLOW, pallor(38)) + wide_eye(-16, -4, 10, glance, 0, 0.36) + wide_eye(16, -4, 10, glance, 0, 0.36) + sad_brows(-24) + gritted_teeth(25 + wave(t, 4))
    return place(face, 1.6 * wave(t, 8, 0.25)) + place(drop(), 39, -26 + 26 * t, scale=lifespan(t))


def e_hugging(t):
    face = place(ball() + blush() + glad_eyes(-11) + grin(16, 18, 5), 0, -4, 5 * wave(t))
    return face + both(place(hand(), 39 - 15 * pulse(t), 34, 32 - 45 * pulse(t), 1.15))


def e_innocent(t):
    ring = oval(0, 0, 30, 8)
    halo = place(limbs(ring, 5.5, "#8fe4ff", "#1f86ea") + line(ring, "#ffffff", 2), 0, -44 + 3 * wave(t), 6 * wave(t, 1, 0.25))
    wing = solid("M0,0 C4,-16 14,-22 22,-22 Q24,-12 18,-8 Q22,-2 14,2 Q14,10 0,10 Z", "#ffffff")
    return both(place(wing, 36, 16, -12 + 14 * wave(t, 2))) + place(ball() + blush() + glad_eyes(-6) + smile(15, 17, 15), 0, 8 + 2 * wave(t), scale=0.94) + halo


def e_inverted(t):
    return ball() + place(blush() + dot_eyes(-10, 8.5 if t else 2) + smile(13, 22, 19), turn=180 + 22 * wave(t))


def e_kissing(t):
    lips = place(stroke("M-3,-9 C10,-9 10,-1 1,0 C10,1 10,9 -3,9", 3.8), 4, 21, scale=1 + 0.2 * wave(t))
    face = wide_eye(-16, -8, 8.5, 2, 0, 0.66) + stroke("M9,-6 Q17,-14 26,-5", 4.4) + both(stroke("M10,-24 Q18,-29 26,-23", 3)) + lips
    return place(ball() + blush() + face, -5, 2, 6 * wave(t)) + place(heart(), 24 + 22 * t, 22 - 44 * t * t, 20 * wave(t), (0.6 + 0.6 * t) * lifespan(t))


def e_lol(t):
    tears = both("".join(place(drop(), 33 + 20 * age, -4 + 22 * age * age, -70 + 40 * age, 1.1 * lifespan(age)) for age in _ages(t, 2)))
    return place(ball() + squeezed_eyes(-13) + grin(27 + 4 * wave(t, 4), 28, 4) + tears, 0, 2.5 * wave(t, 4), 13 * wave(t))


def e_tongue(t):
    face = wide_eye(16, -12, 11, -1, 1) + stroke("M-27,-9 Q-18,-18 -9,-9", 4.4) + grin(18, 25, 9) + place(tongue(19 + 5 * pulse(t, 2)), 0, 19, 13 * wave(t, 2))
    return place(ball() + blush() + face, 0, -2, 7 * wave(t))


def e_love(t):
    eyes = both(place(heart(), 20, -11, 10, 0.95 + 0.3 * pulse(t, 2)))
    rising = "".join(place(heart(), x, -10 - 44 * age, x / 3, 0.55 * lifespan(age)) for x, age in zip((-50, 50), _ages(t, 2)))
    return place(ball() + blush() + eyes + grin(20, 21, 13), 0, 3) + rising


def e_nerd(t):
    lens = oval(19, -8, 16)
    glare = inside(lens, line(f"M{150 * t - 10:.1f},-30 l-18,44", "#ffffff", 6, 0.7))
    glasses = both(flat(lens, "#e8f6ff", 0.45)) + wide_eye(-19, -8, 9, 2, 0, 0.6) + wide_eye(19, -8, 9, -2, 0, 0.6) + both(glare + line(lens + " M0,-11 H3 M35,-11 L45,-14", "#20182c", 4.6))
    teeth = both(solid(box(4.4, 28, 8, 11, 2), "#ffffff", edge=0.7))
    return (ball() + teeth + smile(17, 20, 12) + place(both(stroke("M11,-30 Q19,-35 28,-29", 3)), 0, -3 * pulse(t, 2))
            + place(glasses + solid(box(0, -11, 5, 8, 1), "#ffffff", edge=0.4), 0, 3 - 4 * pulse(t)))


def e_scream(t):
    height = 13 + 4 * pulse(t, 2)
    face = (ball(YELLOW, pallor(42)) + wide_eye(-16, -12, 10.5, pupil=0.2) + wide_eye(16, -12, 10.5, pupil=0.2) + sad_brows(-31)
            + open_mouth(oval(0, 22, 10, height), 4, 25 + height, 0))
    return place(face + both(place(hand(), 35, 30, 14, 1.1)), 1.5 * wave(t, 8, 0.25), 0, squash=1 + 0.07 * pulse(t, 2))


def e_sunglasses(t):
    lens = "M3,-17 Q22,-22 41,-18 C41,0 34,6 22,6 C10,6 4,-2 3,-17 Z"
    frames = both(graded(lens, "#0c0a18", "#3c3870") + line(lens + " M0,-15 H4 M41,-16 L46,-16", "#0c0a18", 3.4))
    glare = inside(lens, line(f"M{90 * t - 15:.1f},-24 l-14,34", "#ffffff", 7, 0.55))
    face = frames + both(glare + line("M10,-13 l8,-1.5", "#ffffff", 2, 0.6)) + stroke("M-15,22 Q6,33 22,16")
    return place(ball() + place(face, 0, 2 * wave(t, 2)), 0, 2 * wave(t, 2), 6 * wave(t)) + twinkle(41, -24, 1.5 * pulse(t) ** 3)


def e_thermometer(t):
    glass = limbs("M0,0 H46", 8, "#f4faff", "#51648a") + line(f"M0,0 H{20 + 22 * pulse(t):.1f}", "#f0283c", 3.4) + line("M16,-4 v2 M24,-4 v2 M32,-4 v2 M40,-4 v2", "#51648a", 1)
    eyes = dot_eyes(-3, 6.5) + both(stroke("M9,-10 L25,-6", 3.4) + line("M10,7 Q17,10 24,6", "#5f7a24", 1.6))
    face = ball(SICKLY) + blush() + eyes + sad_brows(-20) + stroke("M-14,26 Q-4,19 9,23") + place(glass, 5, 24, 16 + 6 * wave(t, 2))
    return place(face, -2, 0, 4 * wave(t)) + place(drop(), -36, -28 + 22 * t, scale=0.85 * lifespan(t))


def e_thinking(t):
    eyes = wide_eye(-16, -9, 8.5, 3 * wave(t, 1, 0.25), -3.5, 0.55) + wide_eye(16, -9, 8.5, 3 * wave(t, 1, 0.25), -3.5, 0.55)
    face = ball() + eyes + stroke("M-27,-26 Q-18,-34 -8,-27 M8,-21 L26,-23", 3.4) + stroke("M-10,15 Q2,12 14,18")
    fist = "".join(limbs(path, width, "#ffc82a", "#9a4e08") for path, width in (("M-6,0 L-9,-17", 7), ("M0,-3 L26,-8", 7), ("M-3,3 h6", 18), ("M6,3 h7", 5), ("M5,9 h6", 5)))
    mark = limbs("M-6,-7 C-6,-16 8,-16 7,-7 C7,-2 0,-2 0,4 M0,12 v0.1", 4.4, "#ffffff", "#1f86ea")
    return place(face, -3, 0, -7) + place(fist, -16 + 3 * wave(t, 2), 40, 4 * wave(t, 2)) + place(mark, 46, -40, 14 * wave(t), 0.9 + 0.25 * pulse(t))


def e_triump(t):
    face = ball(YELLOW, soft(flat(oval(0, -44, 64, 22 + 12 * pulse(t)), "#f5452a", 0.7), 8)) + both(stroke("M10,-4 Q18,2 27,-6")) + cross_brows(-18) + stroke("M-12,27 Q0,19 12,27")
    steam = "".join(place(puff(), 12 + 32 * age, 12 + 28 * age, -30, (0.5 + 0.9 * age) * lifespan(age)) for age in _ages(t, 3))
    return place(face + both(flat(oval(4, 9, 1.8, 2.2), INK)), 0, -3, scale=1 + 0.03 * wave(t)) + both(steam)


def e_demon(t):
    smirk = symmetric(f"M0,17 Q16,17 28,7 C24,{28 + 3 * wave(t, 4):.1f} 10,{32 + 2 * wave(t, 4):.1f} 0,{32 + 2 * wave(t, 4):.1f}")
    face = wide_eye(-17, -4, 8.5, 3 * wave(t), 1) + wide_eye(17, -4, 8.5, 3 * wave(t), 1) + cross_brows(-15) + open_mouth(smirk, 15, 38, 5) + both(flat("M10,20 L14,28 L19,17 Z", "#ffffff"))
    return place(horns("#7a2cc8") + ball(PURPLE) + face, 0, 5 + 1.5 * wave(t, 4), 6 * wave(t), 0.96)


def e_demonangry(t):
    tongues = "".join(place(graded("M-11,8 C-14,-8 -2,-10 1,-26 C6,-12 15,-6 11,8 Z", "#ffe94a", "#ff8a14", "#f0401a"), x, y, x / 2 + 8 * wave(t, 2, i * 0.37), 0.95 + 0.22 * wave(t, 3, i * 0.41))
                      for i, (x, y) in enumerate(around(0, 8, 40, 38, 9, -100, 200)))
    eyes = both(solid("M7,-4 L29,-13 C30,4 12,7 7,-4 Z", "#ffee4a", flat(oval(17, -4, 2.2, 5), "#2a0f06")))
    face = horns("#f6e6c8") + ball(RED) + eyes + cross_brows(-12) + wail(20 + 3 * wave(t, 2), 19, 14) + both(flat("M6,17 L10,27 L14,20 Z", "#ffffff"))
    return tongues + place(face, 1.5 * wave(t, 4), 11, scale=0.92)


def e_poo(t):
    shine = line("M-28,-5 Q-20,-9 -10,-9 M-42,22 Q-36,16 -28,15", FUR[0], 3, 0.8)
    coils = "".join(line(coil, FUR[3], 2.4) + glowing(coil, *FUR) for coil in
                    (box(0, 29, 98, 38, 19), box(0, 2, 76, 32, 16), "M-24,-16 C-28,-34 -4,-32 -2,-50 C16,-46 28,-30 24,-16 Q0,-6 -24,-16 Z"))
    face = wide_eye(-14, 2, 9.5, 3 * wave(t), 0) + wide_eye(14, 2, 9.5, 3 * wave(t), 0) + grin(17, 19, 22)
    fly = solid(oval(-3, -4, 3, 4) + oval(3, -4, 3, 4), "#e0f4ff", edge=0.3) + flat(oval(0, 0, 3.4), "#20182c")
    return _hop(coils + shine + face, t, 4, 2) + place(fly, 42 * wave(t), -46 + 8 * wave(t, 2))


_MONKEY_SKIN = "#f8cf9c"


def _monkey(face):
    ears = both(solid(oval(43, -4, 13), FUR[1]) + flat(oval(45, -4, 7.5), _MONKEY_SKIN))
    mask = graded(symmetric("M0,-18 C10,-34 34,-26 32,-6 Q31,2 28,6 C40,28 18,40 0,40"), "#ffe4bc", "#efb878")
    return place(ears + solid("M-9,-43 Q-6,-54 2,-55 L1,-49 L10,-52 L8,-43 Z", FUR[1]) + ball(FUR) + mask + both(flat(oval(3.4, 9, 1.6, 2.2), INK)) + face, scale=0.95)


def _paws(x, y, turn):
    return both(limbs(f"M{x + 3},{y + 10} Q{x + 12},{y + 24} {max(x, 30) + 2},50", 13, FUR[1], FUR[3]) + place(hand("#e9ae70", FUR[3]), x, y, turn))


def e_monkeyears(t):
    return place(_monkey(squeezed_eyes(-7) + open_mouth(oval(0, 25, 8, 6 + 2 * wave(t, 2)), 10, 36, 0)) + _paws(42 - 2 * pulse(t, 2), -2, -6), turn=8 * wave(t))


def e_monkeyeyes(t):
    peek = max(0, wave(t, 1, 0.1)) ** 0.5
    return _monkey(dot_eyes(-7) + blush() + smile(20, 14, 13)) + _paws(17 + 16 * peek, -6 + 8 * peek, -24 + 30 * peek)


def e_monkeymouth(t):
    eyes = wide_eye(-15, -9, 9, 3 * wave(t), 0, 0.58) + wide_eye(15, -9, 9, 3 * wave(t), 0, 0.58)
    return place(_monkey(eyes + blush()) + _paws(15, 27, -58), 0, 1.8 * wave(t, 4), 4 * wave(t))


def e_phantom(t):
    hem = " ".join(f"Q{28.5 - 19 * i + 3 * wave(t, 2):.1f},{56 + 4 * wave(t, 2, i / 3):.1f} {19 - 19 * i},41" for i in range(4))
    sheet = f"M-38,41 C-34,20 -38,4 -36,-14 C-32,-60 32,-60 36,-14 C38,4 34,20 38,41 {hem} Z"
    arms = both(place(solid(oval(12, 0, 15, 8), "#eef0ff"), 28, 6, -30 + 22 * wave(t, 2)))
    face = dot_eyes(-17, 9) + place(blush(), 0, -12, scale=0.85) + grin(19, 16, -1) + place(tongue(12), 0, 11, 12 * wave(t, 2), 0.7)
    return place(arms + glowing(sheet, "#ffffff", "#f6f6ff", "#d6d8f4", "#9a9ed8") + face, 4 * wave(t), 3 * wave(t, 2), 6 * wave(t, 1, 0.25))


ALL = {name: draw for name, draw in globals().items() if name.startswith("e_")}


def main():
    write_all(write_emoji, [(name, partial(frame, draw), RIM) for name, draw in ALL.items()])
