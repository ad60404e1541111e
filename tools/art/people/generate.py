#!/usr/bin/python3
"""Writes the avatars and the animated emoji into assets/. Name "avatars" or "emoji" to write only those."""

import io
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

import avatars
import emoji

ASSETS = Path(__file__).resolve().parents[3] / "assets"
AVATAR_SIZE = 192
EMOJI_SIZE = 128
EMOJI_FRAMES = 16
FRAME_MILLISECONDS = 60
EMOJI_COLOURS = 127
WORKERS = 4


def pipe(data, *command):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def render(svg, size):
    return pipe(svg.encode(), "rsvg-convert", "-w", str(size), "-h", str(size))


def write(path, data):
    (ASSETS / path).parent.mkdir(parents=True, exist_ok=True)
    (ASSETS / path).write_bytes(data)


def write_avatar(path, svg):
    write(path, pipe(render(svg, AVATAR_SIZE), "pngquant", "--speed", "1", "--strip", "-"))


def write_emoji(name, draw):
    # The frames are reduced as one strip, so that they share a palette and do not flicker.
    strip = Image.new("RGBA", (EMOJI_SIZE, EMOJI_SIZE * EMOJI_FRAMES))
    for i in range(EMOJI_FRAMES):
        strip.paste(Image.open(io.BytesIO(render(emoji.frame(draw, i / EMOJI_FRAMES), EMOJI_SIZE))), (0, i * EMOJI_SIZE))
    clear = strip.getchannel("A").point(lambda alpha: 255 * (alpha < 128))
    opaque = io.BytesIO()
    Image.composite(Image.new("RGB", strip.size, emoji.RIM), strip.convert("RGB"), clear).save(opaque, "PNG")
    indexed = Image.open(io.BytesIO(pipe(opaque.getvalue(), "pngquant", "--nofs", "--speed", "1", str(EMOJI_COLOURS), "-")))
    indexed.putpalette(indexed.getpalette()[:3 * EMOJI_COLOURS] + [0, 0, 0])
    indexed.paste(EMOJI_COLOURS, mask=clear)
    frames = [indexed.crop((0, i * EMOJI_SIZE, EMOJI_SIZE, (i + 1) * EMOJI_SIZE)) for i in range(EMOJI_FRAMES)]
    gif = io.BytesIO()
    frames[0].save(gif, "GIF", save_all=True, append_images=frames[1:], duration=FRAME_MILLISECONDS, loop=0, disposal=2,
                   transparency=EMOJI_COLOURS, optimize=False)
    write(f"gif/{name}.gif", pipe(gif.getvalue(), "gifsicle", "--no-warnings", "--lossy=8"))


def main():
    jobs = {"avatars": (write_avatar, avatars.pictures()), "emoji": (write_emoji, emoji.ALL.items())}
    with ThreadPoolExecutor(WORKERS) as pool:
        for kind in sys.argv[1:] or jobs:
            writer, items = jobs[kind]
            list(pool.map(writer, *zip(*items)))


if __name__ == "__main__":
    main()
