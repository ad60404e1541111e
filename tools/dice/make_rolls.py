#!/usr/bin/python3
"""Records the dice's rolls in assets/anim/dice_rolls.json: for each die, face and variant a tumble in the bowl,
from the die's resting place to about where it settles, ending with that face turned to the player.

Positions are in world units in the bowl's own space, y up, with z towards the felt (so a die in the air has a
negative z). Rotations are quaternions (w, x, y, z). The player interpolates between frames."""

import json
import math
import pathlib
import sys

import numpy as np

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/anim/dice_rolls.json"

FPS = 30
STEPS_PER_FRAME = 8
DURATION = 0.8
VARIANTS = 5
SIZE = 0.42  # The edge of a die.
BOWL = 0.92  # The radius that a die's centre stays within.
GRAVITY = 30.0
BOUNCE = 0.42
ROLL_GRIP = 0.55

# Where each die lies between rounds, and where it settles after a roll; the scene holds the same.
REST = [(-0.36, 0.2), (0.36, 0.2), (0.0, -0.34)]
REST_EULER = [(0, 0, 12), (0, 90, -90), (0, 180, 30)]
SETTLE = [(-0.64, 0.0), (0.0, 0.0), (0.64, 0.0)]

# The outward direction of each face in the die's own space; opposite faces add up to seven, and face 1 looks
# at the player when the die is not turned.
FACES = {1: (0, 0, -1), 6: (0, 0, 1), 2: (0, -1, 0), 5: (0, 1, 0), 3: (1, 0, 0), 4: (-1, 0, 0)}


def quat_from_euler(x, y, z):
    """As the engine does: about z, then x, then y, in degrees."""
    def axis(ax, deg):
        half = math.radians(deg) / 2
        v = np.zeros(3)
        v["xyz".index(ax)] = math.sin(half)
        return np.array([math.cos(half), *v])

    return qmul(axis("y", y), qmul(axis("x", x), axis("z", z)))


def qmul(a, b):
    w1, x1, y1, z1 = a
    w2, x2, y2, z2 = b
    return np.array([
        w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2,
        w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
        w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2,
        w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2,
    ])


def qconj(q):
    return np.array([q[0], -q[1], -q[2], -q[3]])


def rotate(q, v):
    return qmul(qmul(q, np.array([0, *v])), qconj(q))[1:]


def matrix(q):
    return np.array([rotate(q, e) for e in np.eye(3)]).T


def euler_of(q):
    """The engine's reading of a rotation as angles, each from 0 to 360."""
    m = matrix(q)
    x = math.degrees(math.asin(max(-1.0, min(1.0, -m[1][2]))))
    y = math.degrees(math.atan2(m[0][2], m[2][2]))
    z = math.degrees(math.atan2(m[1][0], m[1][1]))
    return [a + 360 if a < -0.001 else max(a, 0.0) for a in (x, y, z)]


def settled(q):
    """Where the settling move turns a die: each angle to the nearest quarter turn, halves to the even one."""
    return quat_from_euler(*[round(a / 90) * 90 for a in euler_of(q)])


def face_up(q):
    return max(FACES, key=lambda face: -rotate(q, FACES[face])[2])


def exp_map(omega, dt):
    angle = np.linalg.norm(omega) * dt
    if angle < 1e-9:
        return np.array([1.0, 0, 0, 0])
    axis = omega / np.linalg.norm(omega)
    return np.array([math.cos(angle / 2), *(axis * math.sin(angle / 2))])


def slerp(a, b, t):
    dot = float(np.dot(a, b))
    if dot < 0:
        b, dot = -b, -dot
    if dot > 0.9995:
        q = a + (b - a) * t
        return q / np.linalg.norm(q)
    theta = math.acos(dot)
    return (math.sin((1 - t) * theta) * a + math.sin(t * theta) * b) / math.sin(theta)


# The orientations that show a face squarely and read back as the same angles: those with no turn about x.
SQUARE = [quat_from_euler(0, y, z) for y in range(0, 360, 90) for z in range(0, 360, 90)]


def simulate(die, rng):
    """A throw out of the resting place: up, across the bowl, off its wall and down to a roll."""
    steps = int(DURATION * FPS) * STEPS_PER_FRAME
    dt = 1 / (FPS * STEPS_PER_FRAME)
    pos = np.array([*REST[die], 0.0])
    q = quat_from_euler(*REST_EULER[die])
    target = np.array([*SETTLE[die], 0.0])
    heading = target[:2] - pos[:2] + rng.uniform(-0.5, 0.5, 2)
    heading /= np.linalg.norm(heading)
    vel = np.array([*(heading * rng.uniform(2.0, 3.2)), -rng.uniform(3.2, 4.4)])
    omega = rng.normal(0, 1, 3)
    omega *= rng.uniform(16, 24) / np.linalg.norm(omega)
    frames = []
    for step in range(steps + 1):
        if step % STEPS_PER_FRAME == 0:
            frames.append((pos.copy(), q.copy()))
        vel[2] += GRAVITY * dt
        pos += vel * dt
        if pos[2] > 0:  # On the felt: bounce, lose speed, and roll more than spin.
            pos[2] = 0
            vel[2] = -vel[2] * BOUNCE if vel[2] > 1.0 else 0.0
            vel[:2] *= 0.8
            rolling = np.cross(np.array([0, 0, -1.0]), vel) / (SIZE / 2)
            omega = omega * (1 - ROLL_GRIP) + rolling * ROLL_GRIP + rng.normal(0, 2.5, 3)
        reach = np.linalg.norm(pos[:2])
        if reach > BOWL - SIZE / 2:  # The bowl's wall.
            normal = pos[:2] / reach
            pos[:2] = normal * (BOWL - SIZE / 2)
            outward = np.dot(vel[:2], normal)
            if outward > 0:
                vel[:2] -= normal * outward * 1.6
                omega += rng.normal(0, 4, 3)
        if pos[2] == 0 and vel[2] == 0:
            vel[:2] *= 1 - 2.2 * dt
            omega *= 1 - 2.8 * dt
        q = qmul(exp_map(omega, dt), q)
        q /= np.linalg.norm(q)
    return frames


def steer(frames, die, face, rng):
    """Bends the free throw so that it ends near the settling place with `face` up, slightly askew."""
    end_pos, end_q = frames[-1]
    showing = [s for s in SQUARE if face_up(s) == face]
    square = max(showing, key=lambda s: abs(float(np.dot(s, end_q))))
    tilt = exp_map(rng.normal(0, 1, 3) * np.array([1, 1, 0.4]), math.radians(rng.uniform(4, 12)))
    final = qmul(tilt, square)
    correction = qmul(final, qconj(end_q))
    aim = np.array([*SETTLE[die], 0.0]) + np.array([*rng.uniform(-0.1, 0.1, 2), 0.0])
    shift = aim - end_pos
    shift[2] = 0
    out = []
    count = len(frames) - 1
    for index, (pos, q) in enumerate(frames):
        t = index / count
        ease = 0.0 if t < 0.2 else ((t - 0.2) / 0.8) ** 2 * (3 - 2 * (t - 0.2) / 0.8)
        q2 = qmul(slerp(np.array([1.0, 0, 0, 0]), correction, ease), q)
        out.append((pos + shift * ease, q2 / np.linalg.norm(q2)))
    assert face_up(settled(out[-1][1])) == face, (die, face)
    return out


def main():
    rng = np.random.default_rng(int(sys.argv[1]) if len(sys.argv) > 1 else 2027)
    clips = {}
    for die in range(3):
        for face in range(1, 7):
            for variant in range(VARIANTS):
                frames = steer(simulate(die, rng), die, face, rng)
                clips[f"{die}{face}{variant}"] = [
                    [round(float(v), 4) for v in (*pos, *q)] for pos, q in frames
                ]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    data = {"fps": FPS, "size": SIZE, "faces": {str(k): v for k, v in FACES.items()}, "clips": clips}
    OUT.write_text(json.dumps(data, separators=(",", ":")) + "\n")
    print(f"{OUT.name}: {len(clips)} clips of {len(next(iter(clips.values())))} frames, {OUT.stat().st_size} bytes")


if __name__ == "__main__":
    main()
