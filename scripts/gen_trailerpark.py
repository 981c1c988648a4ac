#!/usr/bin/env python3
"""Writes the "trailerpark" stage: assets/scenes/trailerpark.json, the
trailer templates and the layout models. Run from anywhere: `python3
scripts/gen_trailerpark.py [--out DIR]`; each run writes the same files and
prints their paths under the asset folder.

The park: a dusty fenced lot with a main lane running north from the gate,
two blocks of pastel trailers on blocks in five rows either side, each with
its yard (washing line, plastic chairs), junked cars here and there, and the
railway behind the north fence, where the train crosses now and then.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, kit, lot, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 1313

LOT = (-97.0, 97.0, -97.0, 80.0)  # x0, x1, z0, z1: the railway lies north of z1
RAIL_Z = 89.0
ROWS_Z = [60.0, 32.0, 4.0, -24.0, -52.0]
TRAILER_X = [-80.0, -55.0, -30.0, 30.0, 55.0, 80.0]
PASTELS = {"pink": [0.96, 0.72, 0.78], "mint": [0.66, 0.9, 0.76], "blue": [0.64, 0.8, 0.95],
           "yellow": [0.98, 0.9, 0.6], "lilac": [0.82, 0.74, 0.94]}
JUNK = [(-20.0, 46.0, 30), (22.0, -10.0, 160), (-88.0, -80.0, 80), (86.0, 18.0, 265), (-18.0, -38.0, 200)]
SPAWN = [0, 0, -84]
POLICE_SPOTS = [("Police_Gate_West", [-55, 0, -84], 90), ("Police_Gate_East", [55, 0, -84], 270),
                ("Police_East", [90, 0, 46], 270)]
SAND = [0.63, 0.54, 0.39]
# Further police come in along the side and north edges, away from the gate
# where the player starts.
POLICE_SPAWNS = [(-90, 46), (90, -10), (-90, -10), (0, 76), (-40, 76)]
# Pickup rammers wait in the north corners by the railway, the park's length from the gate.
RAMMERS = [("Pickup_Rammer_West", [-86, 0, 72], 90), ("Pickup_Rammer_East", [86, 0, 72], 270)]
TANK_SPOTS = [(-42, 0, -10), (42, 0, -38), (0, 0, 46)]
# Three cars to steal stand either side of the lane by the gate, a few steps from the spawn.
STEALABLE = [("Parked_PICKUP", "PICKUP", [-11, 0.05, -80], 0.0), ("Parked_RV", "RV", [11, 0.05, -80], 0.0),
             ("Parked_OLDIE", "OLDIE", [-11, 0.05, -90], 0.0)]
# Propane tanks beside some trailers' ends; fences close off some yards.
PROPANE_CHANCE = 0.35
FENCE_CHANCE = 0.3
# A trailer's burst: wall and roof panels (offset, size) flung out from its centre.
BURST_PANELS = [((-3.5, 2.0, -1.6), (4.0, 2.8, 0.15)), ((0.5, 2.0, -1.6), (4.0, 2.8, 0.15)),
                ((-3.5, 2.0, 1.6), (4.0, 2.8, 0.15)), ((0.5, 2.0, 1.6), (4.0, 2.8, 0.15)),
                ((-2.5, 3.6, 0), (5.0, 0.2, 3.4)), ((2.5, 3.6, 0), (5.0, 0.2, 3.4)), ((5.4, 2.0, 0), (0.15, 2.8, 3.2))]


def trailer_model(colour_name, colour):
    m = Model("trailer_" + colour_name)
    for x in (-4.2, -1.4, 1.4, 4.2):  # concrete blocks under the trailer
        for z in (-1.3, 1.3):
            m.box("block_%s_%s" % (x, z), [x, 0.3, z], [0.6, 0.6, 0.6], [0.6, 0.6, 0.58])
    m.box("body", [0, 2.05, 0], [11, 2.9, 3.4], colour)
    m.box("roof", [0, 3.6, 0], [11.2, 0.2, 3.6], [0.7, 0.7, 0.68])
    m.box("stripe", [0, 2.6, -1.71], [11, 0.25, 0.02], [1, 1, 1])
    for i, x in enumerate((-3.5, 0.5, 3.6)):
        m.box("window_%d" % i, [x, 2.3, -1.72], [1.6, 0.9, 0.02], [0.35, 0.45, 0.55])
    m.box("door", [-1.7, 1.9, -1.72], [0.9, 1.9, 0.02], [0.85, 0.85, 0.82])
    m.box("steps", [-1.7, 0.35, -2.2], [1.2, 0.7, 0.9], [0.55, 0.5, 0.45])
    m.box("hitch", [6.0, 0.6, 0], [1.4, 0.2, 0.3], [0.25, 0.25, 0.25])
    return m


def yard_model():
    """The yard in front of a trailer: a washing line with laundry and two plastic chairs."""
    m = Model("trailer_yard")
    for x in (-3.5, 3.5):
        m.part("pole_%s" % x, "cylinder", [x, 1.0, 0], [0.12, 2.0, 0.12], [0.55, 0.55, 0.55])
    m.box("line", [0, 1.9, 0], [7, 0.04, 0.04], [0.9, 0.9, 0.9])
    for i, (x, colour) in enumerate(((-2.4, [0.9, 0.3, 0.3]), (-1.2, [1, 1, 1]), (0.2, [0.3, 0.5, 0.9]),
                                     (1.5, [0.95, 0.85, 0.3]), (2.6, [1, 1, 1]))):
        m.box("laundry_%d" % i, [x, 1.45, 0], [0.8, 0.9, 0.05], colour)
    for i, x in enumerate((-1.0, 1.0)):  # white plastic chairs
        cz = -3.0
        m.box("seat_%d" % i, [x, 0.45, cz], [0.55, 0.08, 0.55], [0.96, 0.96, 0.94])
        m.box("back_%d" % i, [x, 0.8, cz + 0.26], [0.55, 0.7, 0.06], [0.96, 0.96, 0.94])
        for lx in (-0.24, 0.24):
            for lz in (-0.24, 0.24):
                m.box("leg_%d_%s_%s" % (i, lx, lz), [x + lx, 0.22, cz + lz], [0.05, 0.45, 0.05], [0.9, 0.9, 0.88])
    return m


def lanes_model():
    """Worn dirt lanes and lot patches painted on the sand."""
    m = Model("trailerpark_lanes")
    m.box("main_lane", [0, 0.01, -8], [16, 0.02, 176], [0.52, 0.44, 0.33])
    for i, z in enumerate(ROWS_Z):
        m.box("cross_lane_%d" % i, [0, 0.012, z - 14], [190, 0.02, 9], [0.54, 0.46, 0.34])
    rng = random.Random(SEED)
    for i in range(24):  # bare patches and oil stains
        x, z = rng.uniform(-90, 90), rng.uniform(-90, 75)
        size = rng.uniform(3, 9)
        m.part("patch_%d" % i, "cylinder", [round(x, 2), 0.014, round(z, 2)], [round(size, 2), 0.01, round(size * 0.7, 2)],
               [0.58, 0.49, 0.36] if i % 3 else [0.4, 0.35, 0.3])
    return m


def railway_model():
    m = Model("trailerpark_railway")
    m.box("ballast", [0, 0.05, RAIL_Z], [240, 0.1, 6], [0.48, 0.46, 0.44])
    for i in range(-60, 61):
        m.box("sleeper_%d" % i, [i * 2.0, 0.14, RAIL_Z], [0.5, 0.1, 4.2], [0.36, 0.26, 0.18])
    for side in (-1, 1):
        m.box("rail_%d" % side, [0, 0.26, RAIL_Z + side * 0.75], [240, 0.14, 0.14], [0.6, 0.6, 0.62])
    for i, x in enumerate(range(-100, 101, 25)):  # telegraph poles along the line
        m.part("pole_%d" % i, "cylinder", [x, 3.5, RAIL_Z + 5], [0.3, 7, 0.3], [0.35, 0.25, 0.16])
        m.box("arm_%d" % i, [x, 6.6, RAIL_Z + 5], [0.2, 0.2, 2.2], [0.35, 0.25, 0.16])
    return m


def burst_template(colour):
    """A trailer coming apart: its panels, harmless wreckage, thrown out and left
    to fall; gone after ten seconds."""
    t = Scene()
    root = t.add("Trailer_Burst", tag="Score", layer=props.WRECK_LAYER, components=[comp("HouseExploderCS"), comp("Destroy10")])
    for offset, size in BURST_PANELS:
        t.add("Panel", parent=root, tag="Score", layer=props.WRECK_LAYER, position=[offset[0], offset[1] - 2.0, offset[2]],
              components=[comp("MeshFilter", mesh="box", size=list(size)), comp("MeshRenderer", color=colour),
                          comp("Rigidbody", mass=0.5, useGravity=False, angularDrag=0.5), box_collider(list(size))])
    return t


def write_templates(out):
    out.template("propane_tank", props.explodable("Propane_Tank", [
        comp("MeshFilter", mesh="cylinder", radius=0.35, height=1.3),
        comp("MeshRenderer", color=[0.93, 0.93, 0.9]),
        comp("CapsuleCollider", radius=0.35, height=1.3)]))
    for name, colour in sorted(PASTELS.items()):
        out.template("trailer_burst_" + name, burst_template(colour))
    for name in PASTELS:
        t = Scene()
        # Hit, a trailer bursts: its panels fly off (the shell on its blocks stays
        # a solid obstacle, so heavy pursuers still go round it).
        root = t.add("Trailer", components=model("trailer_" + name) + [
            box_collider([11, 3.6, 3.4], [0, 1.8, 0]),
            comp("SpawnOnCollisionCS", spawnablePrefab=template_ref("trailer_burst_" + name), heightOffset=2.0)])
        t.add("Yard", parent=root, position=[0, 0, -6.5], components=model("trailer_yard") + [
            box_collider([7.2, 2.0, 0.3], [0, 1.0, 0]), box_collider([2.6, 1.1, 0.9], [0, 0.55, -3.0])])
        out.template("trailer_" + name, t)


def build_scene():
    s = Scene()
    x0, x1, z0, z1 = LOT
    lot.ground(s, "Ground", -110, 110, -110, 110, "Sand", SAND)
    lot.walls(s, "trailerpark_fence", x0, x1, z0, z1)
    s.add("Lanes", tag="Sand", layer=8, components=model("trailerpark_lanes", castShadows=False))
    s.add("Railway", components=model("trailerpark_railway"))
    rng = random.Random(SEED)
    colours = sorted(PASTELS)
    for z in ROWS_Z:
        for x in TRAILER_X:
            s.instance("trailer_" + rng.choice(colours), [x, 0, z], round(rng.uniform(-4, 4), 2))
            side = 1 if x > 0 else -1
            if rng.random() < PROPANE_CHANCE:  # at the trailer's end away from the main lane
                props.cluster(s, "propane_tank", [x + side * 6.6, 0, z], ((0, -0.5), (0, 0.5)), 0.65)
            if rng.random() < FENCE_CHANCE:  # a picket fence on the yard's outer side
                props.row(s, "picket_fence", [x + side * 5.5, 0, z - 2.5], [x + side * 5.5, 0, z - 9.5], 3)
    for x, z, yaw in JUNK:
        s.instance("prop_car_scrap", [x, 0, z], yaw, name="Junk_Car")
    # The train waits west of the park and crosses along world x behind the north fence.
    s.instance("train", [-330, 0, RAIL_Z], name="Train")
    for name, pos, yaw in RAMMERS:
        s.instance("pickup_rammer", pos, yaw, name=name)
    parked.on_foot(s, [(name, key, pos, yaw, False) for name, key, pos, yaw in STEALABLE])
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "TRAILERPARK")
    kit.sun(s, rotation=(52, -30, 0))
    weather.dress(s, billboard=([60, 0, -94], 0), rain=False)
    apocalypse.kit(s, fire_props=("Junk_Car", "propane_tank"), fire_count=6, dressing_half=85, seed=SEED,
                   keep_clear=lambda x, z: abs(x) < 12 and z < -60)
    tanks.tank_spawn(s, TANK_SPOTS)
    bounds.edge_blockers(s, "trailerpark")
    return s


SETTINGS = {
    "ambient": [0.5, 0.47, 0.44],
    "fog": {"mode": "linear", "color": [0.9, 0.84, 0.7], "start": 100, "end": 260},
    "sky": {"mode": "gradient", "top": [0.42, 0.58, 0.78], "horizon": [0.93, 0.87, 0.7], "bottom": [0.62, 0.54, 0.4]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    x0, x1, z0, z1 = LOT
    models = [trailer_model(n, c) for n, c in sorted(PASTELS.items())]
    models += [yard_model(), lanes_model(), railway_model(),
               lot.walls_model("trailerpark_fence", x0, x1, z0, z1, [0.62, 0.48, 0.32], [0.5, 0.38, 0.25])]
    for m in models:
        out.model(m)
    out.scene("trailerpark", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
