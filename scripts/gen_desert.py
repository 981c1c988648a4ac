#!/usr/bin/env python3
"""Writes the "desert" lap stage: assets/scenes/desert.json, the templates of
its scattered props (cacti, bleached rocks, berm pieces) and its models (the
dirt circuit, the marker poles, the start and finish arch, the mesas).

Orange sand under a hot sky, red mesas along the far edges, cacti and
bleached rocks scattered about. A dirt circuit runs round the middle, its
edges marked by low sand berms (ground, so the basic cars drive over them
unharmed) and red and white poles; eight gates with gate 0 under a flag-hung
arch; four desert racers lap a waypoint loop of the circuit while the police
chase. Oil barrels stand in stacks by the corners and a fuel tanker waits by
the start, both outside the berms; three cars are parked south of the start
for a runner. Nothing solid stands on the straight line from one gate to the
next, so a driver cutting across the infield toward the next gate finds the
way clear. Run from anywhere: `python3 scripts/gen_desert.py [--out DIR]`.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, kit, marks, parked, police_spawner, props, rally, road_actors, tanks, weather  # noqa: E402
from stagekit.circuit import Circuit, rounded  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

WIDTH = 20.0
# A lopsided loop driven anticlockwise seen from above, the start straight on
# the south side (nearest the camera), a long sweeper in the east and a hairpin
# in the north-west; about 415 m round, so a lap (some 24 s) fits in a round
# the police let last.
CORNERS = [(-56, -48), (48, -48), (76, -8), (56, 44), (8, 36), (-20, 60), (-68, 32), (-76, -16)]
CIRCUIT = Circuit(rounded(CORNERS, 34, samples=12), WIDTH)
GATES = 8
# Gate 0 and the arch stand on the south straight, nearest the camera.
START = min(CIRCUIT.even(400), key=lambda d: math.hypot(CIRCUIT.at(d)[0], CIRCUIT.at(d)[1] + 48))
FIELD = 150.0
RACERS = 4
WAYPOINTS = 24

SAND = [0.93, 0.6, 0.3]
DIRT = [0.62, 0.4, 0.24]
BERM = [0.85, 0.52, 0.26]
MESA = [0.66, 0.25, 0.14]
MESA_BAND = [0.78, 0.36, 0.2]
ROCK = [0.93, 0.9, 0.82]
CACTUS = [0.25, 0.5, 0.22]

BERM_SIDE = WIDTH / 2 + 1.6
BERM_PIECE = 8.0
BERM_SLOPE = 12.0  # degrees: a basic car drives up and over
POLE_STEP = 14.0
# How far solid props keep from the chord between consecutive gates.
CHORD_CLEAR = 9.0

# Further police come in from the far edges of the field, between the mesas,
# one every 6 s.
POLICE_SPAWNS = [(0, 135), (-138, 30), (138, 20), (90, 140), (-110, 140)]
POLICE_SPAWN_DELAY = 6.0
# The stealable cars wait south of the start straight, beyond the berm.
STEALABLE = [("Parked_POLICE", "POLICE", (-30, -82)), ("Parked_SEDAN", "SEDAN", (-16, -82)),
             ("Parked_CAR", "CAR", (-2, -82))]
# Oil barrel stacks well outside the corners, where a pursuer running wide meets them.
BARREL_STACKS = [(78, -76), (118, -8), (84, 70), (-110, 50), (-118, -34)]
BARREL_OFFSETS = ((-0.8, 0.0), (0.0, 0.7), (0.8, 0.0), (0.0, -0.7))
TANKER = (30, -84, 90)
BILLBOARD = ([-10, 0, 118], 0)


# --- Models ----------------------------------------------------------------------------

def berm_model():
    """One berm piece along local z: a low ridge of sand."""
    m = Model("desert_berm")
    for side in (-1, 1):
        m.box("slope", [side * 0.7, 0.0, 0], [1.6, 0.5, BERM_PIECE], BERM, rotation=[0, 0, -side * BERM_SLOPE])
    return m


def berm_template():
    """A berm piece: ground on layer 8 ("Sand"), two gentle slopes of collider."""
    t = Scene()
    root = t.add("Berm", tag="Sand", layer=8, components=model("desert_berm", castShadows=False))
    for side in (-1, 1):
        t.add("Berm_Slope", tag="Sand", layer=8, parent=root, position=[side * 0.7, 0, 0],
              rotation=[0, 0, -side * BERM_SLOPE], components=[box_collider([1.6, 0.5, BERM_PIECE])])
    return t


def poles_model():
    """Every marker pole of the circuit in one model: red and white striped
    posts with a pennant, on both edges."""
    m = Model("desert_poles")
    n = int(CIRCUIT.length / POLE_STEP)
    for side in (-(BERM_SIDE + 1.4), BERM_SIDE + 1.4):
        for i in range(n):
            x, z, _ = CIRCUIT.offset(CIRCUIT.length * i / n, side)
            for k in range(3):
                m.box("stripe", [x, 0.35 + k * 0.7, z], [0.16, 0.7, 0.16], [0.9, 0.15, 0.1] if k % 2 == 0 else [0.97, 0.97, 0.95])
            m.box("pennant", [x + 0.25, 2.0, z], [0.5, 0.3, 0.03], [1, 0.8, 0.1])
    return m


def track_model():
    return rally.track_surface_model("desert_track", CIRCUIT, lambda d: DIRT, pieces_per_metre=0.4)


def arch_model():
    """The start and finish arch over gate 0: two timber towers, a beam and a
    line of flags in many colours."""
    m = Model("desert_arch")
    w = 2 * BERM_SIDE + 5
    for x in (-w / 2, w / 2):
        m.box("tower", [x, 4.0, 0], [1.2, 8.0, 1.2], [0.45, 0.3, 0.18])
        m.box("cap", [x, 8.2, 0], [1.6, 0.4, 1.6], [0.35, 0.22, 0.12])
    m.box("beam", [0, 7.6, 0], [w, 0.7, 0.8], [0.5, 0.34, 0.2])
    m.box("sign", [0, 6.8, -0.45], [w * 0.5, 1.2, 0.08], [0.97, 0.9, 0.7])
    for i in range(14):
        for row in range(2):
            dark = (i + row) % 2 == 0
            m.box("chequer", [-w * 0.22 + i * w * 0.44 / 13, 6.55 + row * 0.5, -0.5], [w * 0.44 / 13, 0.5, 0.04],
                  [0.08, 0.08, 0.08] if dark else [0.97, 0.97, 0.97])
    flags = ([0.9, 0.15, 0.1], [0.15, 0.35, 0.85], [0.95, 0.8, 0.1], [0.2, 0.65, 0.3], [0.95, 0.95, 0.95])
    for i in range(18):
        x = -w / 2 + 1 + i * (w - 2) / 17
        sag = 0.8 * (1 - (2 * i / 17 - 1) ** 2)
        m.part("flag", "wedge", [x, 7.0 - sag, 0.5], [0.55, 0.6, 0.05], flags[i % len(flags)], rotation=[0, 0, 180])
    return m


def mesa_model(name, radius, height, tiers):
    """A flat-topped red mesa in stacked tiers, banded."""
    m = Model(name)
    y = 0.0
    r = radius
    for i in range(tiers):
        h = height / tiers
        m.part("tier", "cylinder", [0, y + h / 2, 0], [2 * r, h, 2 * r * 0.8], MESA if i % 2 == 0 else MESA_BAND, segments=9)
        y += h
        r *= 0.86
    return m


def cactus_model():
    m = Model("desert_cactus")
    m.part("trunk", "capsule", [0, 1.5, 0], [0.55, 3.0, 0.55], CACTUS, segments=8)
    m.part("arm", "capsule", [0.55, 1.6, 0], [0.35, 0.9, 0.35], CACTUS, rotation=[0, 0, 90], segments=6)
    m.part("arm_up", "capsule", [0.75, 2.2, 0], [0.32, 1.2, 0.32], CACTUS, segments=6)
    m.part("arm2", "capsule", [-0.45, 1.1, 0], [0.3, 0.7, 0.3], CACTUS, rotation=[0, 0, 90], segments=6)
    m.part("arm2_up", "capsule", [-0.62, 1.5, 0], [0.28, 0.9, 0.28], CACTUS, segments=6)
    return m


def cactus_template():
    return props.breakable("Cactus", model("desert_cactus") + [box_collider([0.7, 3.2, 0.7], [0, 1.6, 0])])


def rock_model():
    m = Model("desert_rock")
    m.part("rock", "sphere", [0, 0.45, 0], [2.0, 1.1, 1.6], ROCK, segments=7)
    m.part("rock", "sphere", [0.8, 0.3, 0.3], [1.1, 0.7, 1.0], [0.88, 0.85, 0.76], segments=6)
    return m


def rock_template():
    t = Scene()
    t.add("Rock", components=model("desert_rock") + [box_collider([2.2, 1.0, 1.8], [0.2, 0.5, 0])])
    return t


# --- Scene -----------------------------------------------------------------------------

def ground(s):
    rally.field(s, FIELD, "Sand", SAND, fence_colour=[0.55, 0.3, 0.16])
    s.add("Track", components=model("desert_track", castShadows=False))
    s.add("Poles", components=model("desert_poles"))


def berms(s):
    for side in (-BERM_SIDE, BERM_SIDE):
        for x, z, yaw, length in CIRCUIT.edge_segments(side, BERM_PIECE):
            s.instance("desert_berm", [round(x, 3), 0, round(z, 3)], round(yaw, 3),
                       scale=[1, 1, round((length + 0.4) / BERM_PIECE, 3)])


def arch(s):
    x, z, yaw = CIRCUIT.at(START)
    w = 2 * BERM_SIDE + 5
    a = s.add("Start_Arch", position=[round(x, 3), 0, round(z, 3)], rotation=[0, round(yaw, 3), 0],
              components=model("desert_arch"))
    for side in (-1, 1):
        s.add("Arch_Tower", parent=a, position=[side * w / 2, 4, 0], components=[box_collider([1.2, 8, 1.2])])


MESAS = [("desert_mesa_big", [-60, 0, 128], 26, 22, 3), ("desert_mesa_small", [45, 0, 132], 16, 16, 2),
         ("desert_mesa_small", [138, 0, 70], 16, 16, 2), ("desert_mesa_big", [-135, 0, 95], 26, 22, 3),
         ("desert_mesa_small", [120, 0, 125], 16, 16, 2)]


def mesas(s):
    for name, at, radius, height, _ in MESAS:
        s.add("Mesa", position=at, components=model(name) + [box_collider([2 * radius * 0.9, height, 1.6 * radius * 0.9],
                                                                          [0, height / 2, 0])])


def gate_chords():
    points = [CIRCUIT.at(d)[:2] for d in CIRCUIT.even(GATES, START)]
    return list(zip(points, points[1:] + points[:1]))


def _segment_distance(x, z, a, b):
    (ax, az), (bx, bz) = a, b
    dx, dz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((x - ax) * dx + (z - az) * dz) / (dx * dx + dz * dz)))
    return math.hypot(x - ax - t * dx, z - az - t * dz)


def on_a_chord(x, z, margin=CHORD_CLEAR):
    """Whether (x, z) lies within `margin` of the straight line between two
    consecutive gates."""
    return any(_segment_distance(x, z, a, b) < margin for a, b in gate_chords())


def reserved():
    """Spots the scatter keeps clear of: the parked cars, the tanker, the
    barrel stacks and the police spawn points."""
    return [p for _, _, p in STEALABLE] + [TANKER[:2]] + BARREL_STACKS + POLICE_SPAWNS


def scatter(s, rng):
    """Cacti and bleached rocks off the track, clear of the start and the arch,
    of the chords between gates and of the reserved spots."""
    sx, sz, _ = CIRCUIT.at(START)
    placed = list(reserved())
    for template, count in (("desert_cactus", 70), ("desert_rock", 40)):
        n = 0
        while n < count:
            x, z = rng.uniform(-FIELD + 8, FIELD - 8), rng.uniform(-FIELD + 8, FIELD - 40)
            if CIRCUIT.near_track(x, z, 6) or math.hypot(x - sx, z - sz) < 30 or on_a_chord(x, z):
                continue
            if any(math.hypot(x - px, z - pz) < 6 for px, pz in placed):
                continue
            placed.append((x, z))
            s.instance(template, [round(x, 2), 0, round(z, 2)], round(rng.uniform(0, 360), 1))
            n += 1


def racers(s):
    """The waypoint loop on the racing line and four racers spread round it."""
    points = []
    for i, d in enumerate(CIRCUIT.even(WAYPOINTS)):
        x, z, _ = CIRCUIT.at(d)
        points.append(s.add("Racer_Waypoint_%d" % i, position=[round(x, 3), 0, round(z, 3)]))
    for i in range(RACERS):
        k = WAYPOINTS * (2 * i + 1) // (2 * RACERS)
        x, z, yaw = CIRCUIT.offset(CIRCUIT.length * k / WAYPOINTS, WIDTH / 4 * (1 if i % 2 else -1))
        loop = points[k + 1:] + points[:k + 1]
        road_actors.racer(s, "Desert_Racer_%d" % i, [round(x, 3), 0, round(z, 3)], round(yaw, 3), loop)


def hazards(s):
    for x, z in BARREL_STACKS:
        props.cluster(s, "oil_drum", [x, 0, z], BARREL_OFFSETS, 0.45)  # the mesh is centred: half its height up
    x, z, yaw = TANKER
    s.instance("fuel_tanker", [x, 0, z], yaw)


def tank_spots():
    """The Zuvocalypse tank's spots: on the circuit, the far side from the start."""
    spots = []
    for frac in (0.35, 0.5, 0.65):
        x, z, _ = CIRCUIT.at(START + CIRCUIT.length * frac)
        spots.append((round(x, 3), 0, round(z, 3)))
    return spots


def build_scene():
    rng = random.Random(8)
    s = Scene()
    ground(s)
    berms(s)
    arch(s)
    mesas(s)
    scatter(s, rng)
    hazards(s)
    rally.gates(s, CIRCUIT, GATES, start=START)
    spots = []
    for i, frac in enumerate((0.62, 0.8)):
        x, z, yaw = CIRCUIT.offset(START + CIRCUIT.length * frac, -WIDTH / 4)
        spots.append(("Police_%d" % i, [round(x, 3), 0, round(z, 3)], round(yaw, 3)))
    kit.police(s, spots)
    police_spawner.spawner(s, POLICE_SPAWNS, delay=POLICE_SPAWN_DELAY)
    tanks.tank_spawn(s, tank_spots())
    racers(s)
    x, z, yaw = CIRCUIT.at(START - 22)
    spawn = [round(x, 3), 0, round(z, 3)]
    kit.round_start(s, spawn, round(yaw, 3))
    rig = kit.camera_rig(s, spawn)
    gui = kit.interface(s, rig, "DESERT")
    rally.lap_time_text(s, gui)
    s.add("Sun", position=[0, 60, 0], rotation=[58, -40, 0], components=[
        comp("Light", type="Directional", color=[1, 0.9, 0.74], intensity=1.15, shadows=True, shadowStrength=0.65)])
    weather.dress(s, billboard=BILLBOARD, rain=False, thunder=True)
    marks.skid_pool(s)
    parked.on_foot(s, [(name, key, [x, 0, z], 0.0, False) for name, key, (x, z) in STEALABLE])
    apocalypse.kit(s, fire_props=("desert_cactus", "desert_rock"), fire_count=6, dressing_half=130, seed=7,
                   keep_clear=lambda x, z: CIRCUIT.near_track(x, z, 4))
    bounds.edge_blockers(s, "desert")
    return s


SETTINGS = {
    "ambient": [0.56, 0.46, 0.36],
    "fog": {"mode": "linear", "color": [0.95, 0.76, 0.55], "start": 130, "end": 340},
    "sky": {"mode": "gradient", "top": [0.36, 0.56, 0.85], "horizon": [0.98, 0.82, 0.6], "bottom": [0.8, 0.55, 0.32]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    out.model(berm_model())
    out.template("desert_berm", berm_template())
    out.model(cactus_model())
    out.template("desert_cactus", cactus_template())
    out.model(rock_model())
    out.template("desert_rock", rock_template())
    out.model(track_model())
    out.model(poles_model())
    out.model(arch_model())
    for name, _, radius, height, tiers in {m[0]: m for m in MESAS}.values():
        out.model(mesa_model(name, radius, height, tiers))
    out.scene("desert", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
