#!/usr/bin/env python3
"""Writes the "cemetery" stage: assets/scenes/cemetery.json, its templates
(headstones, crosses, crypts, bare trees) and models, and the Zuvocalypse
kit's shared templates (zombie, blood stains, fire, ash, dressing).

Dark grass inside an iron fence, four blocks of graves in rows of grey
headstones and crosses either side of a gravel cross of lanes and a ring
lane, crypts at the blocks' outer corners, bare black trees along the lanes
and a small chapel against the north fence, all in low mist. Zombies rise
between the graves. Run from anywhere: `python3 scripts/gen_cemetery.py
[--out DIR]`.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, kit, marks, parked, police_spawner, props, rally, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, ref, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 1313

FIELD = 100.0        # the fence stands at +-FIELD
RING = 72.0          # the ring lane runs at +-RING
LANE = 16.0          # lane width
GRASS = [0.13, 0.19, 0.11]
GRAVEL = [0.33, 0.31, 0.28]
STONE = [0.52, 0.53, 0.55]
STONE_DARK = [0.38, 0.39, 0.41]
IRON = [0.06, 0.06, 0.07]
SPAWN = (0.0, -RING)

# Grave blocks: one per quadrant, between the central cross and the ring.
BLOCK_NEAR = LANE / 2 + 5      # first row from the cross lanes
BLOCK_FAR = RING - LANE / 2 - 5
ROW_STEP = 11.0                # rows of graves, far enough apart to drive between
STONE_STEP = 4.2

POLICE_SPOTS = [("Police_NW", [-RING, 0, 60], 180), ("Police_NE", [RING, 0, 60], 180), ("Police_N", [30, 0, RING], 270)]
POLICE_SPAWNS = [(-RING, -40), (RING, -40), (-40, RING), (40, RING), (-RING, 10), (RING, 10)]
# The hearse waits on the ring lane beside the chapel; two more cars stand on
# the grass behind the southern trees, a short run from the spawn.
STEALABLE = [("Parked_HEARSE", "HEARSE", [14, 0.05, RING + 5], 90), ("Parked_SEDAN", "SEDAN", [-21, 0.05, -91], 90),
             ("Parked_CAR", "CAR", [21, 0.05, -91], 270)]
# The mode's tank comes up the side lanes or the northern cross lane.
TANK_SPOTS = [(-RING, 0, 45), (RING, 0, 45), (0, 0, 45)]
# Lanterns along the cross lanes, a step off the gravel, where a chase runs past them.
LANTERNS = [(side * (LANE / 2 + 1.2), z) for side in (-1, 1) for z in (-50, -26, 26, 50)]


def headstone_model():
    m = Model("cemetery_headstone")
    m.box("slab", [0, 0.55, 0], [1.0, 1.1, 0.22], STONE)
    m.part("top", "cylinder", [0, 1.1, 0], [1.0, 0.22, 1.0], STONE, rotation=[90, 0, 0], segments=10)
    m.box("base", [0, 0.06, 0.1], [1.3, 0.12, 0.5], STONE_DARK)
    return m


def cross_model():
    m = Model("cemetery_cross")
    m.box("post", [0, 0.8, 0], [0.22, 1.6, 0.22], STONE)
    m.box("arm", [0, 1.15, 0], [0.9, 0.2, 0.2], STONE)
    m.box("base", [0, 0.08, 0], [0.6, 0.16, 0.6], STONE_DARK)
    return m


def crypt_model():
    m = Model("cemetery_crypt")
    m.box("body", [0, 1.6, 0], [5.0, 3.2, 6.0], [0.45, 0.45, 0.47])
    m.box("roof", [0, 3.45, 0], [5.6, 0.5, 6.6], [0.3, 0.3, 0.32])
    m.box("pediment", [0, 3.95, -2.8], [3.6, 0.6, 0.4], [0.4, 0.4, 0.42])
    m.box("door", [0, 1.1, -3.01], [1.6, 2.2, 0.05], [0.1, 0.09, 0.09])
    for x in (-1.8, 1.8):
        m.part("column", "cylinder", [x, 1.6, -3.1], [0.45, 1.6, 0.45], [0.6, 0.6, 0.6], segments=8)
    return m


def tree_model():
    m = Model("cemetery_tree")
    m.part("trunk", "cylinder", [0, 2.2, 0], [0.45, 2.2, 0.45], [0.05, 0.04, 0.04], segments=6)
    for i, (y, yaw, tilt, length) in enumerate(((3.4, 0, 40, 2.4), (3.9, 120, 35, 2.0), (4.3, 240, 45, 2.2),
                                                 (2.8, 60, 55, 1.8), (4.7, 300, 30, 1.6))):
        m.box("branch", [0, y, 0], [0.14, length, 0.14], [0.06, 0.05, 0.05], rotation=[tilt, yaw, 0])
    return m


def chapel_model():
    m = Model("cemetery_chapel")
    wall = [0.55, 0.54, 0.5]
    m.box("nave", [0, 3.5, 0], [12, 7, 18], wall)
    m.box("roof_l", [-3.3, 8.4, 0], [7.6, 0.5, 19], [0.2, 0.18, 0.2], rotation=[0, 0, 38])
    m.box("roof_r", [3.3, 8.4, 0], [7.6, 0.5, 19], [0.2, 0.18, 0.2], rotation=[0, 0, -38])
    m.box("tower", [0, 7, -10], [5, 14, 5], wall)
    m.part("spire", "wedge", [0, 17, -10], [4, 6, 4], [0.18, 0.16, 0.18])
    m.box("door", [0, 1.8, -12.51], [2.2, 3.6, 0.05], [0.25, 0.12, 0.06])
    for x in (-4, 4):
        m.box("window", [x, 4.5, -9.01], [1.2, 2.6, 0.05], [0.9, 0.75, 0.3])
    m.box("cross_v", [0, 21.2, -10], [0.25, 2.2, 0.25], [0.7, 0.6, 0.2])
    m.box("cross_h", [0, 21.6, -10], [1.2, 0.25, 0.25], [0.7, 0.6, 0.2])
    return m


def fence_model():
    """The iron fence round the field: bars, two rails, posts."""
    m = Model("cemetery_fence")
    for axis in ("x", "z"):
        for side in (-FIELD, FIELD):
            for k in range(int(2 * FIELD / 2.0) + 1):
                u = -FIELD + k * 2.0
                x, z = (u, side) if axis == "x" else (side, u)
                tall = k % 5 == 0
                m.box("post" if tall else "bar", [x, 1.1 if tall else 0.9, z],
                      [0.25 if tall else 0.08, 2.2 if tall else 1.8, 0.25 if tall else 0.08], IRON)
            for y in (0.4, 1.6):
                pos = [0, y, side] if axis == "x" else [side, y, 0]
                size = [2 * FIELD, 0.08, 0.08] if axis == "x" else [0.08, 0.08, 2 * FIELD]
                m.box("rail", pos, size, IRON)
    return m


def lanes_model():
    m = Model("cemetery_lanes")
    for pos, size in (([0, 0.01, 0], [LANE, 0.02, 2 * RING + LANE]), ([0, 0.012, 0], [2 * RING + LANE, 0.02, LANE]),
                      ([0, 0.011, RING], [2 * RING + LANE, 0.02, LANE]), ([0, 0.011, -RING], [2 * RING + LANE, 0.02, LANE]),
                      ([RING, 0.013, 0], [LANE, 0.02, 2 * RING + LANE]), ([-RING, 0.013, 0], [LANE, 0.02, 2 * RING + LANE])):
        m.box("gravel", pos, size, GRAVEL)
    return m


def lantern_model():
    m = Model("cemetery_lantern")
    m.part("post", "cylinder", [0, 0.8, 0], [0.16, 1.6, 0.16], IRON, segments=6)
    m.box("lamp", [0, 1.8, 0], [0.42, 0.5, 0.42], [1.0, 0.78, 0.35])
    m.part("cap", "wedge", [0, 2.2, 0], [0.55, 0.3, 0.55], IRON)
    return m


def slab_model():
    m = Model("cemetery_slab")
    m.box("slab", [0, 0.06, 0], [1.6, 0.12, 2.6], STONE_DARK)
    m.box("inlay", [0, 0.125, 0.5], [0.7, 0.01, 0.12], STONE)
    return m


def open_grave_model():
    m = Model("cemetery_open_grave")
    m.box("hole", [0, 0.012, 0], [1.5, 0.02, 2.5], [0.04, 0.03, 0.03])
    for x, z, yaw in ((-0.9, 0.6, 20), (0.8, -0.7, -35), (0.2, 1.4, 80)):
        m.box("shard", [x, 0.05, z], [0.7, 0.1, 0.5], STONE_DARK, rotation=[0, yaw, 8])
    return m


def open_grave_template():
    """What a caving slab leaves: the dark hole, broken stone and a puff of earth."""
    t = Scene()
    t.add("Open_Grave", components=model("cemetery_open_grave", castShadows=False) + [
        comp("ParticleSystem", shape="Box", boxSize=[1.4, 0.1, 2.4], duration=0.5, looping=False, rateOverTime=0,
             burstTimes=[0], burstCounts=[26], startLifetime=[0.6, 1.4], startSize=[0.5, 1.2], startSpeed=[1, 3],
             startColor=[0.3, 0.26, 0.2, 0.8], colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1],
             lifetimeEndColor=[1, 1, 1, 0], maxParticles=30, worldSpace=True, playOnAwake=True, blend="Transparent")])
    return t


def slab_template():
    """A grave slab flush with the grass, on the ground layer: the first car
    or pursuer over it caves it in."""
    t = Scene()
    t.add("Grave_Slab", tag="Ground", layer=8, components=model("cemetery_slab", castShadows=False) + [
        box_collider([1.6, 0.12, 2.6], [0, 0.06, 0]), comp("LandFall", exploPrefab=template_ref("cemetery_open_grave"))])
    return t


def prop_template(name, model_name, collider, tag="Untagged"):
    t = Scene()
    t.add(name, tag=tag, components=model(model_name) + [collider])
    return t


def write_templates(out):
    out.template("cemetery_headstone", props.breakable("Headstone", model("cemetery_headstone") + [
        box_collider([1.1, 1.3, 0.4], [0, 0.65, 0])]))
    out.template("cemetery_cross", props.breakable("Grave_Cross", model("cemetery_cross") + [
        box_collider([0.9, 1.6, 0.3], [0, 0.8, 0])]))
    out.template("cemetery_lantern", props.breakable("Lantern", model("cemetery_lantern") + [
        comp("CapsuleCollider", radius=0.25, height=2.3, center=[0, 1.15, 0])]))
    out.template("cemetery_slab", slab_template())
    out.template("cemetery_open_grave", open_grave_template())
    out.template("cemetery_crypt", prop_template("Crypt", "cemetery_crypt", box_collider([5.0, 4, 6.4], [0, 2, -0.2])))
    out.template("cemetery_tree", prop_template("Bare_Tree", "cemetery_tree", comp("CapsuleCollider", radius=0.5, height=5, center=[0, 2.5, 0])))


def graves(s, rng):
    """Rows of headstones and crosses in the four blocks; returns spawn points
    for zombies between the rows."""
    between = []
    for qx in (-1, 1):
        for qz in (-1, 1):
            z = BLOCK_NEAR
            row = 0
            while z <= BLOCK_FAR:
                x = BLOCK_NEAR
                while x <= BLOCK_FAR:
                    kind = "cemetery_cross" if rng.random() < 0.3 else "cemetery_headstone"
                    if rng.random() < 0.88:
                        s.instance(kind, [round(qx * x, 2), 0, round(qz * z, 2)], round(rng.uniform(-8, 8), 1))
                    else:  # an empty plot: a slab that caves in under a car
                        s.instance("cemetery_slab", [round(qx * x, 2), 0, round(qz * z, 2)])
                    x += STONE_STEP
                if row % 2 == 1 and len(between) < 12:
                    between.append((qx * (BLOCK_NEAR + BLOCK_FAR) / 2, qz * (z - ROW_STEP / 2)))
                z += ROW_STEP
                row += 1
    return between[:10]


def dressing(s, rng):
    for qx in (-1, 1):
        for qz in (-1, 1):
            s.instance("cemetery_crypt", [qx * (BLOCK_FAR + 1.5), 0, qz * (BLOCK_FAR + 2.5)], 0 if qz < 0 else 180)
    trees = []
    for k in range(6):
        u = -RING + 20 + k * (2 * RING - 40) / 5
        trees += [(u, RING + LANE / 2 + 4), (u, -RING - LANE / 2 - 4), (RING + LANE / 2 + 4, u), (-RING - LANE / 2 - 4, u)]
    for i, (x, z) in enumerate(trees):
        if abs(x) < 14 and z > 0:
            continue  # the chapel's forecourt
        s.instance("cemetery_tree", [round(x, 2), 0, round(z, 2)], round(rng.uniform(0, 360), 1))
    s.add("Chapel", position=[0, 0, FIELD - 10], components=model("cemetery_chapel"))
    s.add("Chapel_Block", position=[0, 0, FIELD - 10], components=[box_collider([12.5, 14, 24], [0, 7, -2.5])])
    s.add("Fence", components=model("cemetery_fence", castShadows=False))
    s.add("Lanes", components=model("cemetery_lanes", castShadows=False))
    s.add("Mist", position=[0, 0.3, 0], components=[
        comp("ParticleSystem", shape="Box", boxSize=[2 * FIELD, 0.4, 2 * FIELD], looping=True, rateOverTime=18,
             startLifetime=[12, 16], startSize=[9, 16], startSpeed=[0, 0.3], startColor=[0.62, 0.66, 0.72, 0.16],
             colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 0], lifetimeEndColor=[1, 1, 1, 0.9],
             maxParticles=260, worldSpace=True, playOnAwake=True, blend="Transparent", seed=SEED)])
    for x, z in LANTERNS:
        s.instance("cemetery_lantern", [x, 0, z])
    for i, (x, z) in enumerate(((-30, -RING + 9.5), (26, -RING + 10), (RING - 10, -20), (-RING + 10, 24), (12, RING - 10),
                                (-50, 9.5))):
        s.instance("bird", [x, 0, z], 40 * i, name="Crow_%d" % i)


def zombies(s, points):
    spots = [s.add("Zombie_Spawnpoint_%d" % i, position=[round(x, 2), 0, round(z, 2)]) for i, (x, z) in enumerate(points)]
    s.add("CemeteryZombies", components=[comp("CemeteryZombies", vihu=template_ref("zombie"), delay=1.6, maxZombies=32,
                                              spawnPoints=[ref(o) for o in spots])])


def build_scene():
    rng = random.Random(SEED)
    s = Scene()
    rally.field(s, FIELD, "Ground", GRASS)
    zombies(s, graves(s, rng))
    dressing(s, rng)
    parked.on_foot(s, STEALABLE)
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=8)
    spawn = [SPAWN[0], 0, SPAWN[1]]
    kit.round_start(s, spawn, 90)
    rig = kit.camera_rig(s, spawn)
    kit.interface(s, rig, "CEMETERY")
    kit.sun(s, rotation=(40, 150, 0))
    sun = s.objects[-1]["components"][0]["fields"]
    sun.update(color=[0.55, 0.6, 0.78], intensity=0.7)
    weather.dress(s, billboard=([-RING - LANE / 2 - 9, 0, -RING - LANE / 2 - 9], 45), rain=True, thunder=True)
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("cemetery_crypt", "cemetery_tree"), fire_count=6, dressing_half=RING,
                   keep_clear=lambda x, z: abs(x) > LANE / 2 and abs(z) > LANE / 2 and abs(abs(x) - RING) > LANE / 2
                   and abs(abs(z) - RING) > LANE / 2, seed=SEED)
    tanks.tank_spawn(s, TANK_SPOTS)
    bounds.edge_blockers(s, "cemetery")
    return s


SETTINGS = {
    "ambient": [0.2, 0.22, 0.28],
    "fog": {"mode": "linear", "color": [0.2, 0.22, 0.27], "start": 70, "end": 190},
    "sky": {"mode": "gradient", "top": [0.03, 0.04, 0.09], "horizon": [0.2, 0.22, 0.27], "bottom": [0.06, 0.08, 0.06]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    apocalypse.write_templates(out)
    write_templates(out)
    for m in (headstone_model(), cross_model(), crypt_model(), tree_model(), chapel_model(), fence_model(), lanes_model(),
              lantern_model(), slab_model(), open_grave_model()):
        out.model(m)
    out.scene("cemetery", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
