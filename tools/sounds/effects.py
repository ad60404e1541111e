"""The recipe of every sound effect, by file name."""

import numpy as np

from .synth import (TAU, bell, between, bounce, brass, bubble, chip, coin, crackle, curve, decay, marimba, mix, noise,
                    oscillator, pluck, room, scatter, slide, snap, sparkle, swept_noise, thud, tile, timeline, tune,
                    unit, whoosh, wood)

LOOP_SECONDS = 1


def chips(count, seconds, bunching=1.0, fade=0.3):
    return unit(scatter(chip, count, seconds, bunching, fade))


def tossed_chip():
    return bounce(chip, 3, between(0.04, 0.06), 0.55)


def raked_chips(count, seconds):
    return mix(0.25 * slide(seconds, 400, 2800), chips(count, seconds, 0.8))


def stacked_chips(count, gap):
    return mix(*[(i * gap, chip(0.85 + 0.04 * i) * between(0.7, 1)) for i in range(count)])


def riffle():
    cards = mix(*[(0.6 * (i / 40) ** 0.85, snap() * between(0.5, 1)) for i in range(40)])
    bridge = scatter(snap, 26, 0.22, 1, 0.7)
    return mix(cards, 0.15 * slide(0.65), (0.68, 0.5 * bridge), (0.96, 0.6 * tile(0.7)))


def dice_roll():
    cup = 0.55 * scatter(lambda: tile(between(1.2, 1.9)), 14, 0.3)
    return mix(cup, *[(0.34 + between(0, 0.1), bounce(lambda: tile(1.35), 7, between(0.1, 0.15), 0.72)) for _ in range(3)])


def flame(seconds, levels):
    roar = swept_noise(curve(seconds, 200, 900, 550, 400, 300), 1.2) * (1 + 0.6 * noise(seconds, 4, 22))
    return mix(roar * curve(seconds, *levels), 0.4 * crackle(int(24 * seconds), 0.9 * seconds))


def blast(seconds):
    return mix(thud(70, 0.6 * seconds), 1.6 * swept_noise(curve(seconds, 1900, 450, 250, 150, 100), 1.3) * decay(seconds, 0.003))


def arc(seconds, high, low):
    """An electric discharge: a jittering buzz with sparks."""
    pitch = curve(seconds, high, 1.5 * low, low, low) * (1 + 0.35 * noise(seconds, 15, 90))
    buzz = unit(oscillator(pitch, [n ** -0.7 for n in range(1, 25)]))
    return mix((buzz + 0.5 * noise(seconds, 2000, 7000)) * decay(seconds) ** 0.6, 0.6 * crackle(int(40 * seconds), 0.7 * seconds))


def throb():
    seconds = 0.9
    beat = 0.55 - 0.45 * np.cos(TAU * 7 * timeline(seconds))
    hum = oscillator(curve(seconds, 150, 220, 200), [1 / n for n in range(1, 10)])
    return mix(hum * beat * curve(seconds, 0.6, 1, 0.7, 0), 0.4 * crackle(24, 0.7))


def whistle(seconds, *pitches):
    pitch = curve(seconds, *pitches) * (1 + 0.015 * np.sin(TAU * 7 * timeline(seconds)))
    breath = 0.12 * swept_noise(pitch, 0.2)
    return (oscillator(pitch, (1, 0.08, 0.04)) + breath) * curve(seconds, 0, 1, 1, 1, 0.9, 0.8, 0.6, 0)


def cymbal(seconds):
    return noise(seconds, 4000, 11000) * decay(seconds, 0.004)


def cork():
    return mix(bubble(260, 700, 0.09), 0.8 * noise(0.03, 500, 5000) * decay(0.03, 0.0003))


def till():
    return mix(0.6 * wood(420), (0.05, 0.4 * crackle(6, 0.06)), (0.11, tune(bell, "C7+E7", 0, 0.8)), (0.14, 0.3 * scatter(coin, 4, 0.2)))


def fanfare(notes, step, last):
    peak = step * (len(notes.split()) - 1)
    return room(mix(tune(brass, notes, step, 1.1 * step, last), (peak, 0.25 * cymbal(last)), (peak, 0.5 * thud(98, 0.4)),
                    (peak, 0.16 * sparkle(9, 0.8 * last))))


def clockwork(*pitches):
    """Exactly one loop long, so that it keeps time when repeated."""
    beats = [(0.005 + i * LOOP_SECONDS / len(pitches), wood(hz)) for i, hz in enumerate(pitches)]
    return mix(0 * timeline(LOOP_SECONDS), *beats)


CHIPS = {
    "chip": lambda: bounce(chip, 2, 0.028, 0.4),
    "blind": tossed_chip,
    "call": lambda: mix(tossed_chip(), (0.08, tossed_chip())),
    "check": lambda: room(mix(wood(230), 0.6 * thud(), (0.14, mix(wood(215), 0.6 * thud()))), 0.15),
    "raise": lambda: mix(stacked_chips(5, 0.045), (0.25, tossed_chip())),
    "allin": lambda: mix(raked_chips(22, 0.4), (0.38, 0.6 * thud(110, 0.25)), (0.38, chips(22, 0.45, 1.8, 0.8))),
    "split": lambda: mix(stacked_chips(4, 0.025), (0.18, stacked_chips(4, 0.025))),
    "round": lambda: raked_chips(14, 0.45),
    "stack": lambda: stacked_chips(7, 0.032),
    "collect": lambda: raked_chips(20, 0.55),
    "collect2": lambda: raked_chips(10, 0.28),
    "bank": lambda: mix(chips(9, 0.12, 1.5), 0.5 * thud(170)),
    "win": lambda: mix(raked_chips(24, 0.65), 0.3 * room(tune(bell, "G5 C6 E6 G6", 0.07, 0.4, 0.8))),
    "chipsdroping": lambda: scatter(tossed_chip, 7, 0.55),
    "chipsfalling": lambda: scatter(tossed_chip, 34, 1.1, 1.4, 0.75),
    "buyin": lambda: mix(0.9 * stacked_chips(4, 0.035), (0.1, 0.4 * tune(bell, "G5 D6", 0.08, 0.45))),
    "coin": lambda: bounce(coin, 3, 0.075, 0.6),
    "payout": lambda: mix(till(), (0.25, 0.45 * scatter(coin, 18, 0.75, 1.2, 0.7))),
}

CARDS = {
    "shuffle": riffle,
    "take": lambda: mix(0.45 * slide(0.11), (0.08, 0.6 * snap())),
    "card": lambda: mix(0.25 * slide(0.06), (0.045, tile())),
    "fold": lambda: mix(0.45 * slide(0.2, 600, 3800), (0.16, 0.7 * bounce(lambda: tile(0.75), 2, 0.05))),
    "open": lambda: mix(0.6 * snap(), (0.05, tile(1.15))),
    "move": lambda: mix(0.7 * slide(0.35, 800, 4500), 0.35 * scatter(snap, 7, 0.3)),
    "drop": lambda: mix(bounce(lambda: tile(0.9), 2, 0.045, 0.35), 0.4 * thud()),
    "flip": lambda: mix(0.4 * whoosh(0.09, (900, 3200)), (0.07, snap()), (0.085, 0.4 * tile(1.3))),
    "dice": dice_roll,
    "dice2": dice_roll,
    "dice3": dice_roll,
}

INTERFACE = {
    "button": lambda: mix(wood(900), (0.012, 0.5 * bubble(500, 760, 0.06))),
    "popup": lambda: room(mix(bubble(380, 720), (0.05, 0.5 * marimba(1047, 0.18))), 0.2, 0.12),
    "blip": lambda: bubble(1000, 1500, 0.1),
    "blop": lambda: bubble(300, 620, 0.13),
    "beep": lambda: oscillator(curve(0.13, 988, 988), (1, 0, 0.1)) * curve(0.13, 0, 1, 1, 1, 1, 0.7, 0),
    "pop": cork,
    "whoos": lambda: whoosh(0.35, (350, 1700, 500)),
    "whoos2": lambda: whoosh(0.6, (250, 900, 2200, 700, 300)),
    "whoosin": lambda: whoosh(0.45, (250, 700, 2400), (0, 0.3, 0.6, 1, 0)),
    "whoosout": lambda: whoosh(0.45, (2400, 700, 250), (0, 1, 0.6, 0.3, 0)),
    "ready": lambda: room(tune(marimba, "G5 C6", 0.08, 0.3), 0.25),
    "turn": lambda: room(tune(bell, "E6", 0, 0.7), 0.3),
    "turn2": lambda: room(tune(bell, "G5 D6", 0.11, 0.5, 0.75), 0.3),
    "request": lambda: room(tune(marimba, "E6 C6 E6 G6", 0.085, 0.28), 0.3),
}

SPECTACLE = {
    "fire": lambda: flame(1.0, (0, 1, 0.7, 0.45, 0.2, 0)),
    "flames": lambda: flame(1.5, (0, 0.8, 1, 0.8, 0.9, 0.5, 0)),
    "explode": lambda: room(mix(blast(1.3), (0.1, 0.25 * crackle(22, 0.7, 0.9)))),
    "impact": lambda: room(mix(blast(0.45), 0.7 * wood(180), 0.3 * cymbal(0.6))),
    "bolt": lambda: mix(arc(0.7, 500, 90), 0.6 * blast(0.8)),
    "zap": lambda: arc(0.3, 1800, 220),
    "pulse": throb,
    "confeti": lambda: room(mix(cork(), (0.03, 0.3 * cymbal(0.6)), (0.05, 0.3 * crackle(40, 0.8, 0.9)), (0.08, 0.2 * sparkle(10, 0.7)))),
    "built": lambda: mix(whoosh(0.8, (200, 600, 3000), (0, 0.3, 0.6, 0.8, 1, 0)), 0.4 * tune(pluck, "C4 E4 G4 C5 E5 G5 C6", 0.11, 0.3)),
    "exterminator": lambda: mix(0.7 * blast(0.7), fanfare("A3+E4 A3+E4 C4+G4 D4+A4+D5", 0.16, 0.8)),
}


def drone(seconds=23, loudest=10):
    """Two rotors a little apart in pitch, coming near and going away."""
    rotors = sum(oscillator(curve(seconds, hz, 1.06 * hz, 1.02 * hz, 0.92 * hz), (1, 0.6, 0.45, 0.3, 0.2)) for hz in (148, 153))
    return (rotors + 0.8 * noise(seconds, 400, 2400)) * np.interp(timeline(seconds), (0, loudest, seconds), (0, 1, 0))


GOOD_NEWS = {
    "success": lambda: room(tune(bell, "C6 E6 G6", 0.08, 0.4, 0.65), 0.3),
    "result": lambda: room(mix(tune(marimba, "G4+D5 C5+E5+G5", 0.13, 0.3, 0.7), (0.13, 0.4 * tune(bell, "C6", 0, 0.7)))),
    "reward": lambda: room(mix(tune(bell, "C5 E5 G5 C6 E6", 0.07, 0.5, 0.8), (0.3, 0.25 * sparkle(6, 0.4)))),
    "reward2": lambda: room(mix(tune(bell, "G4 C5 D5 E5 G5 A5 C6+E6+G6", 0.055, 0.45, 1.1), (0.33, 0.3 * sparkle(12, 0.7)))),
    "reward3": lambda: room(tune(bell, "D5+A5 G5+B5+D6", 0.11, 0.4, 0.8)),
    "award": lambda: fanfare("G4 C5 E5 C5+E5+G5", 0.12, 0.75),
    "levelup": lambda: room(mix(tune(marimba, "C5 E5 G5 C6 G5 C6+E6", 0.08, 0.3, 0.6), (0.4, 0.5 * tune(bell, "G6", 0, 0.6)))),
    "leveluptechno": lambda: room(mix(tune(pluck, "C4 G4 C5 D4 A4 D5 E4 B4 E5+Ab5+B5", 0.065, 0.25, 0.8), (0.52, 0.5 * thud(82, 0.3)))),
    "jackpot": lambda: mix(fanfare("C5 C5 C5 G4+E5 C5 E5 C5+E5+G5+C6", 0.11, 0.9), (0.66, 0.2 * scatter(coin, 26, 1.0, 1.2, 0.7))),
}

BAD_NEWS = {
    "failed": lambda: room(tune(brass, "Eb4 Bb3", 0.15, 0.13, 0.28), 0.25),
    "loose": lambda: room(tune(marimba, "E5 C5 A4", 0.1, 0.3, 0.45), 0.25),
    "leveldown": lambda: room(tune(marimba, "C6 G5 Eb5 C5+G4", 0.12, 0.3, 0.6), 0.3),
    "deadend": lambda: room(mix(blast(0.5), tune(brass, "D3+A3+F4 Db3+Ab3+E4", 0.24, 0.22, 0.7))),
    "losebass": lambda: room(tune(brass, "G3 Gb3 F3 E3", 0.2, 0.19, 0.6), 0.3),
    "losetechno": lambda: room(tune(pluck, "A5 E5 C5 A4 E4 A3+C4", 0.085, 0.25, 0.7), 0.3),
    "losewhisle": lambda: mix(whistle(0.22, 1150, 1300, 1050), (0.26, whistle(0.5, 1050, 900, 520))),
    "downwhistle": lambda: whistle(0.7, 1900, 1250, 800, 480),
}

EFFECTS = CHIPS | CARDS | INTERFACE | SPECTACLE | GOOD_NEWS | BAD_NEWS

LOOPS = {
    "tick": lambda: clockwork(1250, 950),
    "tick2": lambda: clockwork(820, 640),
    "drone": drone,
}
