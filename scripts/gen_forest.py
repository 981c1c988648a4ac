#!/usr/bin/env python3
"""Writes the "forest" lap stage: assets/scenes/forest.json, its fence
template and its models (gravel track, pines, log piles, stumps, bridge).

A narrow brown gravel track winding through dense pines between timber
fences, driven anticlockwise: a clearing with the start at gate 0, log piles
and stumps among the trees, a wooden bridge over a creek. Ten gates, rally
cars and police as on every lap stage. Run from anywhere:
`python3 scripts/gen_forest.py [--out DIR]`.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, kit, rally, weather  # noqa: E402
from stagekit.circuit import Circuit, rounded  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 808

WIDTH = 16.0
# A winding loop, anticlockwise seen from above, gate 0 on the north side.
CORNERS = [(50, 70), (-20, 58), (-80, 78), (-108, 20), (-60, -10), (-96, -62), (-10, -76), (30, -30), (96, -60),
           (110, 20)]
CIRCUIT = Circuit(rounded(CORNERS, 26, samples=12), WIDTH)
FIELD = 150.0
CLEARING = (10, 92, 26)  # centre x, z and radius of the clearing by the start

GRAVEL = [0.5, 0.38, 0.26]
FOREST_FLOOR = [0.2, 0.33, 0.18]
FENCE = [0.55, 0.4, 0.25]
CREEK_S = CIRCUIT.length * 0.55


def write_templates(out):
    out.model(rally.fence_model("forest_fence", 6.0, FENCE))
    out.template("forest_fence", rally.border_template("Fence", "forest_fence", 6.0, 1.2))


def pine_parts(m, x, z, height, shade):
    """One pine at (x, z) in a stand's model: a trunk and three tiers."""
    m.part("trunk", "cylinder", [x, height * 0.2, z], [0.4, height * 0.2, 0.4], [0.35, 0.24, 0.15], segments=6)
    for i, (y, w) in enumerate(((0.35, 2.8), (0.55, 2.2), (0.75, 1.5))):
        m.part("needles", "cylinder", [x, height * y, z], [w, height * 0.16, w], [0.1, shade + 0.04 * i, 0.14], segments=7)
    m.part("tip", "sphere", [x, height * 0.9, z], [0.7, height * 0.18, 0.7], [0.12, shade + 0.08, 0.16], segments=6)


STAND = 60.0  # pines are drawn in stands of this many metres square, one mesh each


def pine_stands():
    """The pines, seeded, off the track and the clearing, grouped by stand:
    {(i, j): [(x, z, height, shade)]}. Kept low enough and far enough from
    the fences that none hides the track from the camera."""
    rng = random.Random(SEED)
    cx, cz, cr = CLEARING
    stands = {}
    placed, tries = 0, 0
    while placed < 700 and tries < 20000:
        tries += 1
        px, pz = rng.uniform(-FIELD + 3, FIELD - 3), rng.uniform(-FIELD + 3, FIELD - 3)
        if CIRCUIT.near_track(px, pz, 6.5) or (px - cx) ** 2 + (pz - cz) ** 2 < cr ** 2:
            continue
        key = (int((px + FIELD) // STAND), int((pz + FIELD) // STAND))
        stands.setdefault(key, []).append((round(px, 2), round(pz, 2), rng.choice((4.2, 5.0, 6.0)),
                                           round(rng.uniform(0.28, 0.36), 3)))
        placed += 1
    return stands


def stand_models(stands):
    out = []
    for (i, j), pines in sorted(stands.items()):
        m = Model("forest_pines_%d_%d" % (i, j))
        for x, z, height, shade in pines:
            pine_parts(m, x, z, height, shade)
        out.append(m)
    return out


def log_pile_model():
    m = Model("forest_log_pile")
    for row, (y, n) in enumerate(((0.3, 4), (0.82, 3), (1.32, 2))):
        for i in range(n):
            x = (i - (n - 1) / 2) * 0.6
            m.part("log", "cylinder", [x, y, 0], [0.58, 2.0, 0.58], [0.55, 0.38, 0.22], rotation=[90, 0, 0], segments=8)
            m.part("log_end", "cylinder", [x, y, 2.01], [0.5, 0.01, 0.5], [0.82, 0.68, 0.45], rotation=[90, 0, 0],
                   segments=8)
    return m


def stump_model():
    m = Model("forest_stump")
    m.part("stump", "cylinder", [0, 0.3, 0], [0.8, 0.3, 0.8], [0.42, 0.3, 0.18], segments=8)
    m.part("rings", "cylinder", [0, 0.61, 0], [0.7, 0.01, 0.7], [0.78, 0.62, 0.4], segments=8)
    return m


def bridge_model():
    m = Model("forest_bridge")
    for i in range(12):
        m.box("plank", [0, 0.03, -3.3 + i * 0.6], [WIDTH + 1.2, 0.05, 0.5], [0.5, 0.36, 0.22] if i % 3 else [0.4, 0.3, 0.18])
    m.box("creek", [0, 0.008, 0], [60, 0.01, 6], [0.25, 0.4, 0.55])
    return m


def track_model():
    return rally.track_surface_model("forest_track", CIRCUIT, lambda s: GRAVEL)


def billboard_spot():
    """Beside the track a third of the way round, clear of its border."""
    x, z, _ = CIRCUIT.offset(CIRCUIT.length / 3, -(WIDTH / 2 + 11))
    return [round(x, 2), 0, round(z, 2)], 0


def build_scene(stands):
    s = Scene()
    rally.field(s, FIELD, "Sand", FOREST_FLOOR)
    cx, cz, cr = CLEARING
    s.add("Clearing", position=[cx, 0.004, cz], components=[comp("MeshFilter", mesh="cylinder", radius=cr, height=0.01),
                                                          comp("MeshRenderer", color=[0.45, 0.55, 0.3], castShadows=False)])
    s.add("Track", components=model("forest_track", castShadows=False))
    x, z, yaw = CIRCUIT.at(CREEK_S)
    s.add("Bridge", position=[round(x, 3), 0, round(z, 3)], rotation=[0, round(yaw, 3), 0], components=model("forest_bridge"))
    rally.borders(s, CIRCUIT, "forest_fence", 6.0, margin=0.7)

    for i, j in sorted(stands):
        s.add("Pines", components=model("forest_pines_%d_%d" % (i, j)))
    for i in range(8):  # log piles beside the track
        sx, sz, syaw = CIRCUIT.offset(CIRCUIT.length * (i + 0.5) / 8, (WIDTH / 2 + 4.5) * (1 if i % 2 else -1))
        s.add("Log_Pile", position=[round(sx, 2), 0, round(sz, 2)], rotation=[0, round(syaw, 2), 0],
              components=model("forest_log_pile") + [box_collider([2.6, 1.7, 4.0], [0, 0.85, 0])])
    for i in range(14):  # stumps among the trees
        sx, sz, _ = CIRCUIT.offset(CIRCUIT.length * (i + 0.25) / 14, (WIDTH / 2 + 3.2) * (-1 if i % 2 else 1))
        s.add("Stump", position=[round(sx, 2), 0, round(sz, 2)], components=model("forest_stump"))
    rally.lap_stage_kit(s, CIRCUIT, "FOREST", sun_rotation=(55, 40, 0))
    apocalypse.kit(s, fire_props=("Log_Pile",), fire_count=6, fire_height=1.6, dressing_half=FIELD - 10, seed=SEED)
    bounds.edge_blockers(s, "forest")
    weather.dress(s, billboard=billboard_spot(), rain=False)
    return s


SETTINGS = {
    "ambient": [0.38, 0.42, 0.38],
    "fog": {"mode": "linear", "color": [0.6, 0.68, 0.6], "start": 90, "end": 260},
    "sky": {"mode": "gradient", "top": [0.3, 0.45, 0.62], "horizon": [0.6, 0.68, 0.6], "bottom": [0.15, 0.25, 0.15]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    stands = pine_stands()
    for m in [track_model(), log_pile_model(), stump_model(), bridge_model()] + stand_models(stands):
        out.model(m)
    out.scene("forest", build_scene(stands), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
