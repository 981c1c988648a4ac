"""Placement helpers shared by the stage generators. Everything works on the
ground plane (x, z) and returns plain tuples; randomness comes from the
caller's seeded random.Random, so a generator writes the same stage each run.
"""
import math


def spaced(a, b, count):
    """`count` evenly spaced values from a to b, both ends included."""
    if count == 1:
        return [(a + b) / 2]
    return [a + (b - a) * i / (count - 1) for i in range(count)]


def stepped(a, b, step):
    """Values from a towards b every `step`, b included when it falls on a step."""
    out, v = [], a
    while v <= b + 1e-6:
        out.append(round(v, 6))
        v += step
    return out


class Area:
    """An axis-aligned rectangle on the ground, for keep-out tests."""

    def __init__(self, x0, z0, x1, z1):
        self.x0, self.x1 = min(x0, x1), max(x0, x1)
        self.z0, self.z1 = min(z0, z1), max(z0, z1)

    def contains(self, x, z, margin=0.0):
        return self.x0 - margin <= x <= self.x1 + margin and self.z0 - margin <= z <= self.z1 + margin


def clear_of(x, z, areas, margin=0.0):
    return not any(a.contains(x, z, margin) for a in areas)


class BayRow:
    """A row of painted parking bays side by side along x (or along z with
    axis="z").

    The row runs from `u0` to `u1` along its axis; its kerb line (where the
    bays' closed ends meet an island or a wall) lies across the other axis at
    `kerb`, and the bays open towards `facing` (+1: towards larger values,
    -1: smaller). Cars park nose first, facing the kerb.
    """

    def __init__(self, u0, u1, kerb, facing, bay_width=2.8, bay_depth=5.5, axis="x"):
        self.u0, self.u1 = u0, u1
        self.kerb = kerb
        self.facing = facing
        self.bay_width = bay_width
        self.bay_depth = bay_depth
        self.axis = axis
        self.count = int(round((u1 - u0) / bay_width))

    def _ground(self, u, v):
        return (u, v) if self.axis == "x" else (v, u)

    def slots(self):
        """(x, z, yaw) of each bay's centre; yaw turns a car to face the kerb."""
        v = self.kerb + self.facing * self.bay_depth / 2
        if self.axis == "x":
            yaw = 180.0 if self.facing > 0 else 0.0
        else:
            yaw = 270.0 if self.facing > 0 else 90.0
        w = (self.u1 - self.u0) / self.count
        return [self._ground(self.u0 + w * (i + 0.5), v) + (yaw,) for i in range(self.count)]

    def paint(self, model, color, line=0.12, height=0.01):
        """The bay dividers and the line across their open ends."""
        w = (self.u1 - self.u0) / self.count
        mid = self.kerb + self.facing * self.bay_depth / 2
        sx, sz = self._ground(line, self.bay_depth)
        for i in range(self.count + 1):
            x, z = self._ground(self.u0 + w * i, mid)
            model.box("bay_line", [x, height, z], [sx, 0.02, sz], color)
        x, z = self._ground((self.u0 + self.u1) / 2, self.kerb + self.facing * self.bay_depth)
        sx, sz = self._ground(self.u1 - self.u0 + line, line)
        model.box("bay_end", [x, height, z], [sx, 0.02, sz], color)


def fill_slots(rng, slots, fraction, keep=lambda x, z: True):
    """A seeded choice of about `fraction` of the slots that `keep` allows."""
    return [s for s in slots if keep(s[0], s[1]) and rng.random() < fraction]


def jittered(rng, slot, offset=0.25, turn=3.0):
    """A slot nudged a little, as real drivers park."""
    x, z, yaw = slot
    return (x + rng.uniform(-offset, offset), z + rng.uniform(-offset, offset), yaw + rng.uniform(-turn, turn))


def weighted_choice(rng, weighted):
    """One key of {key: weight}, in the dict's order."""
    total = sum(weighted.values())
    pick = rng.uniform(0, total)
    for key, weight in weighted.items():
        pick -= weight
        if pick <= 0:
            return key
    return key


def ortho_ground_view(pitch_deg, size, aspect):
    """Ground footprint (depth along the view, width across) of an
    orthographic camera of half-height `size` looking down at `pitch_deg`."""
    return 2 * size / math.sin(math.radians(pitch_deg)), 2 * size * aspect
