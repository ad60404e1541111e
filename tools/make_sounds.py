#!/usr/bin/python3
"""Writes assets/sound/: synthesised effects, timer loops and the dealer's lines, all brought to one loudness."""

import wave
from pathlib import Path

import numpy as np

from sounds import effects, synth, voice

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sound"

# Loudness in dB below full scale. Timer loops run under everything else, so they sit lower.
EFFECT_LOUDNESS = -23
VOICE_LOUDNESS = -20
LOOP_LOUDNESS = -31
# Leaves room for several sounds at once.
PEAK = -4
EAR_SECONDS = 0.15
SILENCE = -46


def amplitude(decibels):
    return 10 ** (decibels / 20)


def loudness(sound, rate):
    """The RMS of the loudest stretch as long as the ear integrates, weighted as the ear favours treble."""
    padded = np.pad(sound, (0, rate))
    hz = np.fft.rfftfreq(len(padded), 1 / rate)
    weight = hz / np.hypot(hz, 100) * (1 + 0.6 * hz ** 2 / (hz ** 2 + 1500 ** 2))
    energy = np.cumsum(np.pad(np.fft.irfft(np.fft.rfft(padded) * weight) ** 2, (1, 0)))
    window = int(EAR_SECONDS * rate)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def trim(sound, rate):
    """Cuts the silence off both ends, and fades them so that they do not click."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * amplitude(SILENCE))
    sound = np.pad(sound[audible[0]:audible[-1]], (rate // 500, rate // 100))
    index = np.arange(len(sound))
    return sound * np.minimum(index / (0.0022 * rate), 1) * np.minimum(index[::-1] / (0.025 * rate), 1)


def write(name, sound, rate, target):
    gain = min(amplitude(target) / loudness(sound, rate), amplitude(PEAK) / np.abs(sound).max())
    sound = sound * gain
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
    print(f"{name:14} {len(sound) / rate:4.2f} s  loudness {20 * np.log10(loudness(sound, rate)):5.1f} dB"
          f"  peak {20 * np.log10(np.abs(sound).max()):5.1f} dB")


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, make in effects.EFFECTS.items():
        synth.seed(name)
        write(name, trim(make(), synth.RATE), synth.RATE, EFFECT_LOUDNESS)
    for name, make in effects.LOOPS.items():
        synth.seed(name)
        write(name, make(), synth.RATE, LOOP_LOUDNESS)
    for name, text in voice.LINES.items():
        write(name, trim(voice.speak(text), voice.RATE), voice.RATE, VOICE_LOUDNESS)


if __name__ == "__main__":
    main()
