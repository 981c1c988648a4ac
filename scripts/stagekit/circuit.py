"""Closed race circuits on the ground plane: a centre line sampled by
distance, with headings, offsets to either edge and even spacing along it.

A circuit is a list of (x, z) points of its centre line in driving order; the
loop closes from the last point back to the first.
"""
import math


def stadium(half_straight, radius, samples_per_curve=24, centre=(0.0, 0.0)):
    """A stadium-shaped loop driven anticlockwise seen from above: the south
    straight eastward from its middle, the east curve north, the north
    straight westward, the west curve back south."""
    cx, cz = centre
    pts = []
    steps = 8
    for i in range(steps):  # the south straight, second half
        pts.append((cx + half_straight * i / steps, cz - radius))
    for i in range(samples_per_curve):  # east curve
        a = -math.pi / 2 + math.pi * i / samples_per_curve
        pts.append((cx + half_straight + radius * math.cos(a), cz + radius * math.sin(a)))
    for i in range(2 * steps):  # north straight
        pts.append((cx + half_straight - 2 * half_straight * i / (2 * steps), cz + radius))
    for i in range(samples_per_curve):  # west curve
        a = math.pi / 2 + math.pi * i / samples_per_curve
        pts.append((cx - half_straight + radius * math.cos(a), cz + radius * math.sin(a)))
    for i in range(steps):  # the south straight, first half
        pts.append((cx - half_straight + half_straight * i / steps, cz - radius))
    return pts


def rounded(corners, radius, samples=10):
    """A loop through the corners of a polygon (driving order), each corner
    rounded with an arc of `radius`."""
    n = len(corners)
    pts = []
    for i in range(n):
        p0, p1, p2 = corners[i - 1], corners[i], corners[(i + 1) % n]
        d0 = _unit(p1[0] - p0[0], p1[1] - p0[1])
        d1 = _unit(p2[0] - p1[0], p2[1] - p1[1])
        turn = math.atan2(d0[0] * d1[1] - d0[1] * d1[0], d0[0] * d1[0] + d0[1] * d1[1])
        cut = min(radius * math.tan(abs(turn) / 2), 0.45 * _dist(p0, p1), 0.45 * _dist(p1, p2))
        a = (p1[0] - d0[0] * cut, p1[1] - d0[1] * cut)
        b = (p1[0] + d1[0] * cut, p1[1] + d1[1] * cut)
        for k in range(samples + 1):  # quadratic curve from a to b through the corner
            t = k / samples
            pts.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * p1[0] + t * t * b[0],
                        (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * p1[1] + t * t * b[1]))
    return pts


def _unit(x, z):
    m = math.hypot(x, z) or 1.0
    return (x / m, z / m)


def _dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


class Circuit:
    def __init__(self, points, width):
        self.points = points
        self.width = width
        self.cumulative = [0.0]
        n = len(points)
        for i in range(n):
            self.cumulative.append(self.cumulative[-1] + _dist(points[i], points[(i + 1) % n]))
        self.length = self.cumulative[-1]

    def at(self, s):
        """(x, z, yaw in degrees) at distance `s` along the centre line."""
        s %= self.length
        n = len(self.points)
        i = 0
        while self.cumulative[i + 1] < s:
            i += 1
        a, b = self.points[i], self.points[(i + 1) % n]
        seg = self.cumulative[i + 1] - self.cumulative[i]
        t = (s - self.cumulative[i]) / seg if seg else 0.0
        x, z = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        return x, z, math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))

    def offset(self, s, side):
        """The point `side` metres to the right of the centre line at `s`."""
        x, z, yaw = self.at(s)
        r = math.radians(yaw)
        return x + math.cos(r) * side, z - math.sin(r) * side, yaw

    def even(self, count, start=0.0):
        """`count` distances spread evenly round the loop from `start`."""
        return [start + self.length * i / count for i in range(count)]

    def edge_segments(self, side, length):
        """Pieces of about `length` metres along the edge `side` metres right
        of the centre line: (x, z, yaw, piece length)."""
        n = max(3, int(self.length / length))
        out = []
        for i in range(n):
            s0 = self.length * i / n
            s1 = self.length * (i + 1) / n
            x0, z0, _ = self.offset(s0, side)
            x1, z1, _ = self.offset(s1, side)
            out.append(((x0 + x1) / 2, (z0 + z1) / 2, math.degrees(math.atan2(x1 - x0, z1 - z0)), _dist((x0, z0), (x1, z1))))
        return out

    def near_track(self, x, z, margin):
        """True when (x, z) lies within width / 2 + margin of the centre line."""
        limit = self.width / 2 + margin
        return any(_dist((x, z), self.at(s)[:2]) < limit for s in self.even(max(8, int(self.length / 3))))
