#!/usr/bin/env python3
"""Writes the "lakeside" lap stage: assets/scenes/lakeside.json, its guard
rail template and its models (road, lake, cottages, birches, reeds, jetty,
bridge, ducks).

A tarmac road loop round a blue lake, driven anticlockwise between guard
rails: summer cottages and birches outside, reeds and a jetty at the shore,
a small bridge where the road crosses the brook that feeds the lake, ducks on
the water. Ten gates, rally cars and police as on every lap stage. Run from
anywhere: `python3 scripts/gen_lakeside.py [--out DIR]`.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, kit, rally, weather  # noqa: E402
from stagekit.circuit import Circuit, rounded  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, model  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 515

WIDTH = 20.0
# Corners in driving order (anticlockwise seen from above); gate 0 lies on
# the north road, so the cottages beyond it stand behind the track as the
# camera looks.
CORNERS = [(60, 62), (-70, 66), (-104, 8), (-72, -58), (40, -62), (104, -14)]
CIRCUIT = Circuit(rounded(CORNERS, 34, samples=12), WIDTH)
FIELD = 150.0

ASPHALT = [0.27, 0.27, 0.29]
GRASS = [0.36, 0.6, 0.3]
WATER = [0.2, 0.45, 0.75]
RAIL = [0.78, 0.79, 0.82]
BROOK_S = CIRCUIT.length * 0.62  # where the road crosses the brook, on the south side


def write_templates(out):
    out.model(rally.rail_model("lakeside_rail", 6.0, [0.4, 0.4, 0.42], RAIL))
    out.template("lakeside_rail", rally.border_template("Guard_Rail", "lakeside_rail", 6.0, 1.0))


def road_model():
    return rally.track_surface_model("lakeside_road", CIRCUIT, lambda s: ASPHALT)


def lines_model():
    """The white edge lines and the dashed centre line of the road."""
    m = Model("lakeside_lines")
    n = int(CIRCUIT.length / 3)
    for i in range(n):
        s = CIRCUIT.length * i / n
        for side in (-(WIDTH / 2 - 0.6), WIDTH / 2 - 0.6):
            x, z, yaw = CIRCUIT.offset(s, side)
            m.box("edge_line", [x, 0.015, z], [0.25, 0.01, 3.2], [0.92, 0.92, 0.9], rotation=[0, yaw, 0])
        if i % 2 == 0:
            x, z, yaw = CIRCUIT.at(s)
            m.box("centre_dash", [x, 0.015, z], [0.2, 0.01, 2.2], [0.95, 0.85, 0.2], rotation=[0, yaw, 0])
    return m


def lake_model():
    m = Model("lakeside_lake")
    m.part("lake", "cylinder", [0, 0.01, 0], [130, 0.02, 82], WATER, segments=32)
    m.part("shore", "cylinder", [0, 0.005, 0], [138, 0.01, 90], [0.76, 0.7, 0.5], segments=32)
    m.box("brook", [0, 0.012, -50], [5, 0.02, 40], WATER)
    return m


def cottage_model(name, wall, roof):
    m = Model(name)
    m.box("walls", [0, 1.6, 0], [7, 3.2, 5], wall)
    for side in (-1, 1):  # a gable roof of two pitched halves
        m.box("roof", [side * 1.75, 3.95, 0], [4.1, 0.25, 5.8], roof, rotation=[0, 0, -side * 28])
    m.box("door", [0, 1.0, -2.52], [1.0, 2.0, 0.05], [0.35, 0.22, 0.12])
    for x in (-2.2, 2.2):
        m.box("window", [x, 1.9, -2.52], [1.0, 0.9, 0.05], [0.75, 0.9, 1.0])
        m.box("trim", [x, 1.9, -2.54], [1.2, 1.1, 0.03], [0.97, 0.97, 0.95])
    m.box("chimney", [2.2, 4.6, 0.8], [0.6, 1.4, 0.6], [0.55, 0.25, 0.2])
    return m


def birch_model():
    m = Model("lakeside_birch")
    m.part("trunk", "cylinder", [0, 2.0, 0], [0.35, 2.0, 0.35], [0.93, 0.93, 0.9], segments=8)
    for y in (0.9, 1.7, 2.6, 3.3):
        m.box("bark", [0, y, 0], [0.37, 0.08, 0.37], [0.12, 0.12, 0.12])
    m.part("crown", "sphere", [0, 4.4, 0], [2.8, 2.6, 2.8], [0.45, 0.7, 0.28], segments=10)
    return m


def reeds_model():
    m = Model("lakeside_reeds")
    rng = random.Random(SEED)
    for i in range(14):
        x, z = rng.uniform(-1.8, 1.8), rng.uniform(-1.0, 1.0)
        m.box("reed", [x, 0.6, z], [0.06, 1.2, 0.06], [0.5, 0.62, 0.25])
        m.box("head", [x, 1.25, z], [0.1, 0.25, 0.1], [0.45, 0.3, 0.15])
    return m


def jetty_model():
    m = Model("lakeside_jetty")
    m.box("deck", [0, 0.35, 0], [2.4, 0.15, 12], [0.6, 0.45, 0.3])
    for z in (-5, -1, 3, 5.8):
        for x in (-1.1, 1.1):
            m.box("pile", [x, 0.1, z], [0.2, 0.7, 0.2], [0.4, 0.3, 0.2])
    m.box("boat", [2.4, 0.2, 4], [1.2, 0.4, 3.2], [0.85, 0.2, 0.15])
    return m


def bridge_model():
    """The road's bridge over the brook: a plank-coloured deck and railings."""
    m = Model("lakeside_bridge")
    m.box("deck", [0, 0.02, 0], [WIDTH + 1.0, 0.03, 7], [0.5, 0.4, 0.3])
    for side in (-1, 1):
        m.box("railing", [side * (WIDTH / 2 + 0.9), 0.9, 0], [0.2, 0.2, 7.4], [0.45, 0.3, 0.18])
        for z in (-3.4, 0, 3.4):
            m.box("post", [side * (WIDTH / 2 + 0.9), 0.5, z], [0.25, 1.0, 0.25], [0.45, 0.3, 0.18])
    return m


def duck_model():
    m = Model("lakeside_ducks")
    for i, (x, z) in enumerate(((0, 0), (1.4, 0.8), (2.6, -0.4))):
        m.part("body", "sphere", [x, 0.2, z], [0.5, 0.3, 0.7], [0.55, 0.4, 0.25] if i else [0.95, 0.95, 0.95], segments=8)
        m.part("head", "sphere", [x, 0.45, z + 0.3], [0.22, 0.22, 0.22], [0.1, 0.45, 0.2] if i == 0 else [0.5, 0.38, 0.25],
               segments=8)
        m.box("beak", [x, 0.43, z + 0.45], [0.1, 0.05, 0.12], [0.95, 0.6, 0.1])
    return m


def billboard_spot():
    """Beside the track a third of the way round, clear of its border."""
    x, z, _ = CIRCUIT.offset(CIRCUIT.length / 3, -(WIDTH / 2 + 11))
    return [round(x, 2), 0, round(z, 2)], 0


def build_scene():
    s = Scene()
    rally.field(s, FIELD, "Ground", GRASS)
    s.add("Lake", components=model("lakeside_lake", castShadows=False))
    s.add("Road", components=model("lakeside_road", castShadows=False))
    s.add("Road_Lines", components=model("lakeside_lines", castShadows=False))
    x, z, yaw = CIRCUIT.at(BROOK_S)
    s.add("Bridge", position=[round(x, 3), 0, round(z, 3)], rotation=[0, round(yaw, 3), 0], components=model("lakeside_bridge"))
    rally.borders(s, CIRCUIT, "lakeside_rail", 6.0, margin=0.8)

    rng = random.Random(SEED)
    # Cottages beyond the north road and the east bend, facing the lake.
    for i, (cx, cz, yaw) in enumerate(((-40, 96, 180), (-8, 100, 175), (30, 94, 185), (70, 96, 190), (-100, 60, 120))):
        look = "lakeside_cottage_red" if i % 2 == 0 else "lakeside_cottage_yellow"
        s.add("Cottage", position=[cx, 0, cz], rotation=[0, yaw, 0], components=model(look) + [box_collider([7, 4, 5], [0, 2, 0])])
    # Birches round the outside of the road, short enough not to hide it.
    placed = 0
    while placed < 60:
        bx, bz = rng.uniform(-FIELD + 8, FIELD - 8), rng.uniform(-FIELD + 8, FIELD - 8)
        inside_lake = (bx / 75) ** 2 + (bz / 50) ** 2 < 1.3
        if inside_lake or CIRCUIT.near_track(bx, bz, 7) or (abs(bx) < 110 and 88 < bz < 108):
            continue
        s.add("Birch", position=[round(bx, 2), 0, round(bz, 2)], rotation=[0, round(rng.uniform(0, 360), 1), 0],
              components=model("lakeside_birch"))
        placed += 1
    for a in range(0, 360, 30):  # reeds round the shore
        r = math.radians(a)
        s.add("Reeds", layer=14, position=[round(66 * math.cos(r), 2), 0, round(42 * math.sin(r), 2)],
              rotation=[0, -a, 0], components=model("lakeside_reeds"))
    s.add("Jetty", position=[-20, 0, 34], components=model("lakeside_jetty"))
    for x, z in ((-10, 5), (18, -12), (35, 14)):
        s.add("Ducks", layer=14, position=[x, 0, z], components=model("lakeside_ducks"))
    rally.lap_stage_kit(s, CIRCUIT, "LAKESIDE", sun_rotation=(45, -20, 0))
    apocalypse.kit(s, fire_props=("Cottage",), fire_count=5, fire_height=3.0, dressing_half=FIELD - 10, seed=SEED)
    bounds.edge_blockers(s, "lakeside")
    weather.dress(s, billboard=billboard_spot(), rain=False)
    return s


SETTINGS = {
    "ambient": [0.46, 0.5, 0.52],
    "fog": {"mode": "linear", "color": [0.8, 0.88, 0.92], "start": 120, "end": 320},
    "sky": {"mode": "gradient", "top": [0.22, 0.5, 0.9], "horizon": [0.8, 0.88, 0.92], "bottom": [0.3, 0.5, 0.3]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    for m in (road_model(), lines_model(), lake_model(), cottage_model("lakeside_cottage_red", [0.7, 0.15, 0.12],
              [0.25, 0.25, 0.28]), cottage_model("lakeside_cottage_yellow", [0.92, 0.8, 0.4], [0.3, 0.2, 0.15]),
              birch_model(), reeds_model(), jetty_model(), bridge_model(), duck_model()):
        out.model(m)
    out.scene("lakeside", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
