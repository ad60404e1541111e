"""The dealer's spoken lines, by file name."""

import subprocess
import tempfile
import wave

import numpy as np

RATE = 32000

# Spelt for an English voice: "cue" is how Qiu is said.
LINES = {
    "dfold": "Fold.",
    "dallin": "All in!",
    "dcall": "Call.",
    "dcheckk": "Check.",
    "draise": "Raise!",
    "dpass": "Pass.",
    "dnine": "Cue!",
    "dzero": "Zero.",
    "dlow": "Low.",
    "dhigh": "High.",
    "dsix": "Six.",
    "dtwin": "Twin!",
    "dinsurance": "Insurance.",
    "dnodealer": "I am the dealer.",
    "ddealer": "is the dealer.",
    "dsixdevil": "Six devil!",
    "dsmall5": "Pure small!",
    "dsmall": "Small!",
    "dbig43": "Pure big!",
    "dbig": "Big!",
    "ddouble": "Cue cue!",
    "dsetready": "Get ready.",
    "ddoublewin": "Double win!",
    "dplacebet": "Place your bets.",
    "ddraw": "Draw.",
    "dsin": "Single.",
    "dpai": "Pair.",
    "dtok": "Three of a kind.",
    "dstr": "Straight.",
    "dfls": "Flush.",
    "dful": "Full house!",
    "dfok": "Four of a kind!",
    "dstf": "Straight flush!",
} | {f"dplayer{seat}": f"Player {seat}," for seat in "one two three four five six seven".split()}


def speak(text):
    """The line as samples at RATE, with the rumble removed and the consonants lifted a little."""
    with tempfile.TemporaryDirectory() as folder:
        script, raw, clean = f"{folder}/line.txt", f"{folder}/raw.wav", f"{folder}/clean.wav"
        with open(script, "w") as file:
            file.write(text)
        subprocess.run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval", "(Parameter.set 'Duration_Stretch 0.95)",
                        script, "-o", raw], check=True)
        subprocess.run(["sox", "-D", raw, "-r", str(RATE), clean, "gain", "-9", "highpass", "90", "treble", "2", "4000"], check=True)
        with wave.open(clean) as file:
            return np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
