"""Building blocks for sound: filters, struck objects, instruments and a small room.

A sound is a one-dimensional numpy array of samples at RATE.
"""

import re

import numpy as np

RATE = 32000
TAU = 2 * np.pi

_random = np.random.default_rng(0)


def seed(name):
    """Restarts the random source, so that changing one sound leaves all others as they are."""
    global _random
    _random = np.random.default_rng(list(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def timeline(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def curve(seconds, *values):
    """A control signal that passes through evenly spaced values."""
    return np.interp(timeline(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """An envelope that has fallen by 60 dB at its end."""
    t = timeline(seconds)
    return np.minimum(t / attack, 1) * np.exp(-6.9 * t / seconds)


def unit(sound):
    return sound / np.abs(sound).max()


def mix(*layers):
    """Sums layers, each a sound or a (start in seconds, sound) pair."""
    placed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    placed = [(int(start * RATE), sound) for start, sound in placed]
    out = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        out[start:start + len(sound)] += sound
    return out


def band(sound, low, high):
    padded = 2 * len(sound)
    hz = np.maximum(np.fft.rfftfreq(padded, 1 / RATE), 1e-3)
    gain = 1 / np.sqrt((1 + (low / hz) ** 4) * (1 + (hz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound, padded) * gain)[:len(sound)]


def noise(seconds, low, high):
    return unit(band(_random.standard_normal(int(seconds * RATE)), low, high))


def swept_noise(centres, damping):
    """Noise through a resonant filter whose centre follows a control signal."""
    out = np.empty(len(centres))
    low = middle = 0.0
    steps = 2 * np.sin(np.pi * centres / RATE)
    for i, (sample, step) in enumerate(zip(_random.standard_normal(len(centres)), steps)):
        low += step * middle
        middle += step * (sample - low - damping * middle)
        out[i] = middle
    return unit(out)


def oscillator(hz, harmonics=(1,)):
    """A tone that follows a pitch signal; harmonics too high for the sample rate are left out."""
    phase = TAU * np.cumsum(hz) / RATE
    return sum(level * np.sin(n * phase) * (n * hz < 0.45 * RATE) for n, level in enumerate(harmonics, 1))


def struck(hz, modes):
    """A rigid body that rings in modes of (frequency ratio, level, seconds)."""
    return mix(*[level * np.sin(TAU * hz * ratio * timeline(seconds)) * decay(seconds, 0.0004)
                 for ratio, level, seconds in modes if hz * ratio < 0.45 * RATE])


def scatter(make, count, seconds, bunching=1.0, fade=0.0):
    """Repeats a sound at random times; a bunching above 1 crowds them towards the start."""
    places = [((i + between(0, 0.9)) / count) ** bunching for i in range(count)]
    return mix(*[(place * seconds, make() * between(0.45, 1) * (1 - fade * place)) for place in places])


def bounce(make, count, gap, restitution=0.65):
    """Repeats a sound ever sooner and softer, as a dropped object does."""
    starts = np.cumsum([0] + [gap * restitution ** i for i in range(count - 1)])
    return mix(*[(start, make() * restitution ** i) for i, start in enumerate(starts)])


def room(sound, seconds=0.5, wet=0.2):
    response = noise(seconds, 250, 6000) * decay(seconds, 0.012)
    size = len(sound) + len(response)
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response / np.linalg.norm(response), size), size)
    return mix(sound, wet * tail)


# Things on a table.

def thud(hz=140, seconds=0.12):
    return mix(oscillator(curve(seconds, 1.5 * hz, hz, 0.9 * hz, 0.85 * hz)) * decay(seconds),
               0.6 * noise(seconds / 2, hz, 6 * hz) * decay(seconds / 2))


def chip(pitch=1.0):
    """One clay chip meeting another."""
    ring = struck(between(2500, 3100) * pitch, [(1, 1, 0.04), (1.62, 0.8, 0.03), (2.31, 0.5, 0.022), (3.4, 0.25, 0.014)])
    return unit(mix(ring, 1.4 * noise(0.012, 1500, 9000) * decay(0.012, 0.0002), 0.3 * thud(420, 0.03)))


def tile(pitch=1.0):
    """A domino or a die: heavier and lower than a chip."""
    ring = struck(between(1250, 1550) * pitch, [(1, 1, 0.045), (1.83, 0.9, 0.035), (2.76, 0.55, 0.025), (4.1, 0.3, 0.015)])
    return unit(mix(ring, 1.5 * noise(0.014, 900, 7000) * decay(0.014, 0.0002), 0.7 * thud(260, 0.06)))


def coin():
    return unit(struck(between(2900, 3900), [(1, 1, 0.3), (1.007, 0.5, 0.3), (1.73, 0.6, 0.2), (2.33, 0.4, 0.14)]))


def wood(hz):
    return unit(mix(struck(hz, [(1, 1, 0.09), (2.2, 0.5, 0.05), (3.7, 0.25, 0.03)]),
                    0.7 * noise(0.015, 500, 4500) * decay(0.015, 0.0002)))


def snap():
    """The edge of a card flicking free."""
    return noise(0.03, between(900, 1700), between(5000, 8000)) * decay(0.03, 0.0005)


def slide(seconds, low=1200, high=5500):
    """Something pushed over felt."""
    return noise(seconds, low, high) * curve(seconds, 0, 0.8, 1, 0.5, 0) * (1 + 0.5 * noise(seconds, 20, 120))


def whoosh(seconds, centres, levels=(0, 0.5, 1, 0.35, 0)):
    return swept_noise(curve(seconds, *centres), 0.45) * curve(seconds, *levels) ** 1.5


def crackle(count, seconds, fade=0.5):
    return scatter(lambda: noise(0.008, 1200, 8000) * decay(0.008, 0.0002), count, seconds, 1.2, fade)


def bubble(low, high, seconds=0.12):
    return oscillator(curve(seconds, low, high, 1.1 * high), (1, 0.12)) * decay(seconds, 0.003)


# Instruments. Each takes a frequency and a length.

def bell(hz, seconds):
    return struck(hz, [(1, 1, seconds), (2, 0.3, 0.6 * seconds), (3.01, 0.14, 0.35 * seconds), (5.43, 0.08, 0.15 * seconds)])


def marimba(hz, seconds):
    return struck(hz, [(1, 1, seconds), (3.98, 0.3, 0.3 * seconds), (9.9, 0.08, 0.1 * seconds)])


def brass(hz, seconds):
    """Grows brighter as it grows louder, like a blown horn."""
    t = timeline(seconds)
    breath = np.minimum(t / 0.03, 1) * np.minimum((seconds - t) / (0.4 * seconds), 1) * (0.75 + 0.25 * np.exp(-9 * t))
    vibrato = 1 + 0.005 * np.sin(TAU * 5.5 * t) * np.minimum(t / 0.3, 1) - 0.02 * np.exp(-50 * t)
    harmonics = [breath ** (1 + 0.3 * n) / n for n in range(1, 13)]
    return 0.4 * (oscillator(hz * vibrato, harmonics) + 0.5 * oscillator(1.004 * hz * vibrato, harmonics))


def pluck(hz, seconds):
    """A bright synthesiser note whose filter closes."""
    fall = decay(seconds, 0.002)
    harmonics = [fall ** (0.7 + 0.12 * n) / n for n in range(1, 15)]
    return 0.4 * sum(oscillator(np.full(len(fall), hz * detune), harmonics) for detune in (0.996, 1.004))


def frequency(note):
    letter, flat, octave = re.fullmatch(r"([A-G])(b?)(\d)", note).groups()
    return 440 * 2 ** (("C D EF G A B".index(letter) - len(flat) - 9) / 12 + int(octave) - 4)


def tune(instrument, notes, step, ring, last=None):
    """Plays notes such as "C5 E5 C5+G5" a step apart; the last may ring longer."""
    chords = [chord.split("+") for chord in notes.split()]
    lengths = [ring] * (len(chords) - 1) + [last or ring]
    return mix(*[(i * step, instrument(frequency(note), lengths[i]) / len(chord) ** 0.5)
                 for i, chord in enumerate(chords) for note in chord])


def sparkle(count, seconds):
    notes = [frequency(note) for note in "C7 D7 E7 G7 A7 C8".split()]
    return scatter(lambda: bell(_random.choice(notes), 0.25), count, seconds, 1.3, 0.8)
