"""What all the pictures' generators share: where their files go, running a converter, and mixing colours."""

import subprocess
from pathlib import Path

from PIL import ImageColor

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def asset(path):
    """A file below assets/, whose folder is made if need be."""
    file = ASSETS / path
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def pipe(data, *command):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def mix(first, second, share):
    pairs = zip(ImageColor.getrgb(first), ImageColor.getrgb(second))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)
