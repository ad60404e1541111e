"""Renders avatars to PNG files and emoji to animated GIF files."""

import io
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from common import asset, pipe

AVATAR_SIZE = 192
EMOJI_SIZE = 128
EMOJI_FRAMES = 16
FRAME_MILLISECONDS = 60
EMOJI_COLOURS = 127
WORKERS = 4


def render(svg, size):
    return pipe(svg.encode(), "rsvg-convert", "-w", str(size), "-h", str(size))


def write_avatar(path, svg):
    asset(path).write_bytes(pipe(render(svg, AVATAR_SIZE), "pngquant", "--speed", "1", "--strip", "-"))


def write_emoji(name, frame, rim):
    """`frame` gives the picture at a time from 0 to 1; `rim` is the colour that its edge fades into."""
    # The frames are reduced as one strip, so that they share a palette and do not flicker.
    strip = Image.new("RGBA", (EMOJI_SIZE, EMOJI_SIZE * EMOJI_FRAMES))
    for i in range(EMOJI_FRAMES):
        strip.paste(Image.open(io.BytesIO(render(frame(i / EMOJI_FRAMES), EMOJI_SIZE))), (0, i * EMOJI_SIZE))
    clear = strip.getchannel("A").point(lambda alpha: 255 * (alpha < 128))
    opaque = io.BytesIO()
    Image.composite(Image.new("RGB", strip.size, rim), strip.convert("RGB"), clear).save(opaque, "PNG")
    indexed = Image.open(io.BytesIO(pipe(opaque.getvalue(), "pngquant", "--nofs", "--speed", "1", str(EMOJI_COLOURS), "-")))
    indexed.putpalette(indexed.getpalette()[:3 * EMOJI_COLOURS] + [0, 0, 0])
    indexed.paste(EMOJI_COLOURS, mask=clear)
    frames = [indexed.crop((0, i * EMOJI_SIZE, EMOJI_SIZE, (i + 1) * EMOJI_SIZE)) for i in range(EMOJI_FRAMES)]
    gif = io.BytesIO()
    frames[0].save(gif, "GIF", save_all=True, append_images=frames[1:], duration=FRAME_MILLISECONDS, loop=0, disposal=2,
                   transparency=EMOJI_COLOURS, optimize=False)
    asset(f"gif/{name}.gif").write_bytes(pipe(gif.getvalue(), "gifsicle", "--no-warnings", "--lossy=8"))


def write_all(writer, jobs):
    """Each job is the arguments of one call."""
    with ThreadPoolExecutor(WORKERS) as pool:
        list(pool.map(writer, *zip(*jobs)))
