#!/usr/bin/env python3
"""Writes the "holiday" stage: assets/scenes/holiday.json, its templates
(gingerbread houses, snowmen, the present) and models.

A snowy village square inside a low wall: a huge decorated tree in the
middle, gingerbread houses round the edges, strings of coloured lights on
posts, snowmen, a frozen fountain, and presents dropping round the square
for the player to run over (each adds a second). Run from anywhere:
`python3 scripts/gen_holiday.py [--out DIR]`.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, civilians, kit, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, ref, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 2412

# The square inside the stage's bounds (x -65..90, z -75..80), walled a little inside them.
X0, X1, Z0, Z1 = -62.0, 87.0, -72.0, 77.0
CX, CZ = (X0 + X1) / 2, (Z0 + Z1) / 2
SNOW = [0.9, 0.92, 0.96]
GINGER = [0.62, 0.36, 0.18]
ICING = [0.98, 0.97, 0.95]
SPAWN = (CX, Z0 + 14)
TREE_AT = (CX, CZ + 6)
FOUNTAIN_AT = (CX, CZ - 30)
BULB_COLOURS = [[1, 0.2, 0.15], [0.2, 0.9, 0.3], [1, 0.85, 0.2], [0.3, 0.5, 1]]

# The side police wait between two houses, clear of both, facing south.
POLICE_SPOTS = [("Police_W", [X0 + 8, 0, CZ + 33], 180), ("Police_E", [X1 - 8, 0, CZ + 33], 180),
                ("Police_N", [CX + 30, 0, Z1 - 8], 180)]
# Further police come in from the north end first, one every four seconds:
# the square is small, and nearer or quicker ones caught the car in seconds.
POLICE_SPAWNS = [(X0 + 30, Z1 - 8), (X1 - 30, Z1 - 8), (X0 + 8, CZ), (X1 - 8, CZ), (X0 + 8, Z0 + 30), (X1 - 8, Z0 + 30)]
SPAWN_DELAY = 4.0
# Three cars parked along the south wall either side of the spawn.
STEALABLE = [("Parked_CAR", "CAR", [CX - 16, 0.05, Z0 + 5], 90), ("Parked_WAGON", "WAGON", [CX + 16, 0.05, Z0 + 5], 270),
             ("Parked_SEDAN", "SEDAN", [CX + 38, 0.05, Z0 + 16], 0)]
# The mode's tank rolls in from the corners of the square.
TANK_SPOTS = [(X0 + 14, 0, Z1 - 14), (X1 - 14, 0, Z1 - 14), (X1 - 14, 0, Z0 + 40)]
# Sleds left about the square, and gas bottles beside the lantern posts.
SLEDS = [(CX - 30, CZ - 22, 30), (CX + 32, CZ - 26, -50), (CX - 6, CZ + 30, 80), (CX + 44, CZ + 30, 10)]
# Carol singers come out of the house doors and stroll across the square.
SINGERS = [(X0 + 22, Z1 - 12, 180), (CX + 20, Z1 - 12, 180), (X0 + 11, CZ + 15, 90), (X1 - 11, CZ + 15, 270)]
SINGER_COATS = [("holiday_singer_red", [0.8, 0.1, 0.12]), ("holiday_singer_green", [0.1, 0.45, 0.2])]


def tree_model():
    m = Model("holiday_tree")
    m.part("trunk", "cylinder", [0, 1.2, 0], [1.4, 1.2, 1.4], [0.35, 0.22, 0.12], segments=8)
    rng = random.Random(SEED)
    for i, (y, w, h) in enumerate(((3.5, 11, 4.5), (6.8, 8.5, 4), (9.8, 6, 3.6), (12.4, 3.6, 3))):
        m.part("tier", "cylinder", [0, y, 0], [w, h / 2, w], [0.06, 0.32 + 0.03 * i, 0.12], segments=12)
        for k in range(10):
            a = 2 * math.pi * (k + 0.5 * i) / 10
            r = w / 2 + 0.1
            m.part("ornament", "sphere", [r * math.cos(a), y - h / 4 + rng.uniform(0, 0.8), r * math.sin(a)], [0.55, 0.55, 0.55],
                   BULB_COLOURS[(k + i) % 4], segments=8)
    m.part("star", "sphere", [0, 14.6, 0], [1.2, 1.2, 0.4], [1, 0.9, 0.25], segments=8)
    return m


def house_model():
    m = Model("holiday_house")
    m.box("walls", [0, 2.2, 0], [8, 4.4, 7], GINGER)
    m.part("roof", "wedge", [0, 5.6, 0], [8.8, 2.6, 7.6], [0.5, 0.26, 0.12])
    m.box("roof_snow", [0, 6.95, 0], [0.6, 0.2, 7.7], ICING)
    m.box("door", [0, 1.2, -3.51], [1.4, 2.4, 0.05], [0.95, 0.3, 0.35])
    for x in (-2.6, 2.6):
        m.box("window", [x, 2.6, -3.51], [1.3, 1.2, 0.05], [1, 0.85, 0.4])
        m.box("trim", [x, 1.9, -3.55], [1.6, 0.18, 0.05], ICING)
    m.box("eave_trim", [0, 4.45, -3.6], [8.2, 0.25, 0.12], ICING)
    for x in (-3.7, 3.7):
        m.part("candy", "cylinder", [x, 1.3, -3.7], [0.3, 1.3, 0.3], [0.95, 0.2, 0.2], segments=6)
    return m


def snowman_model():
    m = Model("holiday_snowman")
    for y, r in ((0.6, 1.2), (1.6, 0.85), (2.4, 0.6)):
        m.part("ball", "sphere", [0, y, 0], [r, r, r], ICING, segments=10)
    m.box("nose", [0, 2.4, 0.35], [0.1, 0.1, 0.3], [1, 0.5, 0.1])
    m.box("hat", [0, 2.85, 0], [0.55, 0.5, 0.55], [0.08, 0.08, 0.1])
    m.box("scarf", [0, 2.05, 0], [0.75, 0.15, 0.75], [0.85, 0.1, 0.12])
    return m


def fountain_model():
    m = Model("holiday_fountain")
    m.part("basin", "cylinder", [0, 0.45, 0], [9, 0.45, 9], [0.7, 0.72, 0.76], segments=16)
    m.part("ice", "cylinder", [0, 0.92, 0], [8.2, 0.03, 8.2], [0.7, 0.85, 0.95], segments=16)
    m.part("column", "cylinder", [0, 1.8, 0], [1, 1.8, 1], [0.7, 0.72, 0.76], segments=10)
    m.part("bowl", "cylinder", [0, 3.5, 0], [3, 0.3, 3], [0.72, 0.74, 0.78], segments=12)
    for k in range(8):
        a = 2 * math.pi * k / 8
        m.part("icicle", "cylinder", [1.4 * math.cos(a), 2.8, 1.4 * math.sin(a)], [0.18, 0.6, 0.18], [0.8, 0.92, 1], segments=5)
    return m


def lights_model(posts):
    """Strings of bulbs between neighbouring light posts, sagging a little."""
    m = Model("holiday_lights")
    for (x0, z0), (x1, z1) in zip(posts, posts[1:] + posts[:1]):
        length = math.hypot(x1 - x0, z1 - z0)
        n = max(4, int(length / 1.5))
        for k in range(n + 1):
            t = k / n
            y = 4.2 - 0.9 * math.sin(math.pi * t)
            m.part("bulb", "sphere", [x0 + (x1 - x0) * t, y, z0 + (z1 - z0) * t], [0.3, 0.3, 0.3], BULB_COLOURS[k % 4], segments=6)
    for x, z in posts:
        m.part("post", "cylinder", [x, 2.2, z], [0.25, 2.2, 0.25], [0.15, 0.15, 0.18], segments=6)
    return m


def present_models():
    out = []
    for name, ribbon in (("holiday_present", [1, 0.9, 0.3]),):
        m = Model(name)
        m.box("box", [0, 0, 0], [0.9, 0.7, 0.9], [1, 1, 1])
        out.append(m)
        r = Model(name + "_ribbon")
        r.box("ribbon_a", [0, 0, 0], [0.94, 0.74, 0.16], ribbon)
        r.box("ribbon_b", [0, 0, 0], [0.16, 0.74, 0.94], ribbon)
        r.box("bow", [0, 0.42, 0], [0.4, 0.14, 0.4], ribbon)
        out.append(r)
    return out


def present_template():
    t = Scene()
    root = t.add("Present", tag="Score", components=[
        comp("Rigidbody", mass=5, angularDrag=0.5), box_collider([0.9, 0.7, 0.9]),
        comp("AudioSource", clip="credit_bell", volume=0.5, playOnAwake=False),
        comp("XmasPresentDestroyScript", lifespan=6, birthParticle=template_ref("present_sparkle"),
             deathParticle=template_ref("present_burst"),
             colors=["paint_red", "paint_blue", "paint_green", "paint_purple"]),
        comp("XmasPresentBonus")])
    t.add("Wrapping", parent=root, components=model("holiday_present"))
    t.add("Ribbon", parent=root, components=model("holiday_present_ribbon"))
    return t


def burst_template(name, colour, count, speed, life):
    t = Scene()
    t.add(name, components=[
        comp("ParticleSystem", shape="Sphere", radius=0.4, duration=0.5, looping=False, rateOverTime=0,
             burstTimes=[0], burstCounts=[count], startLifetime=life, startSize=[0.15, 0.35], startSpeed=speed,
             startColor=colour, randomStartColor=True, startColor2=[1, 1, 1, 1], gravityModifier=0.4,
             maxParticles=count, worldSpace=True, playOnAwake=True, blend="Additive"),
        comp("Destroy10")])
    return t


def sled_model():
    m = Model("holiday_sled")
    for x in (-0.45, 0.45):
        m.box("runner", [x, 0.08, 0], [0.08, 0.08, 1.8], [0.75, 0.1, 0.1])
        m.box("runner_tip", [x, 0.25, 0.95], [0.08, 0.4, 0.08], [0.75, 0.1, 0.1], rotation=[-30, 0, 0])
    m.box("seat", [0, 0.32, 0], [1.1, 0.1, 1.6], [0.6, 0.38, 0.2])
    return m


def gas_bottle_model():
    m = Model("holiday_gas_bottle")
    m.part("bottle", "cylinder", [0, 0.6, 0], [0.55, 1.2, 0.55], [0.2, 0.45, 0.85], segments=10)
    m.part("valve", "cylinder", [0, 1.3, 0], [0.16, 0.2, 0.16], [0.7, 0.7, 0.72], segments=6)
    return m


def singer_models():
    return [civilians.figure_model(name + "_figure", coat, [0.15, 0.15, 0.18], [0.93, 0.78, 0.66], [0.95, 0.95, 0.95])
            for name, coat in SINGER_COATS]


def prop_template(name, model_name, collider, tag="Untagged"):
    t = Scene()
    t.add(name, tag=tag, components=model(model_name) + [collider])
    return t


def write_templates(out):
    out.template("holiday_house", prop_template("Gingerbread_House", "holiday_house", box_collider([8.2, 7, 7.2], [0, 3.5, 0])))
    out.template("holiday_snowman", props.breakable("Snowman", model("holiday_snowman") + [
        comp("CapsuleCollider", radius=1.1, height=3, center=[0, 1.5, 0])]))
    out.template("holiday_sled", props.breakable("Sled", model("holiday_sled") + [
        box_collider([1.2, 0.6, 2.0], [0, 0.3, 0])]))
    out.template("holiday_gas_bottle", props.explodable("Gas_Bottle", model("holiday_gas_bottle") + [
        comp("CapsuleCollider", radius=0.3, height=1.4, center=[0, 0.7, 0])]))
    for name, _ in SINGER_COATS:
        out.template(name, civilians.pedestrian_template("Carol_Singer", name + "_figure", 1.4, 1.2))
    out.template("present", present_template())
    out.template("present_sparkle", burst_template("Present_Sparkle", [1, 0.9, 0.4, 1], 16, [1, 3], [0.3, 0.6]))
    out.template("present_burst", burst_template("Present_Burst", [1, 0.3, 0.3, 1], 40, [3, 7], [0.4, 0.9]))


def houses():
    """Gingerbread houses along the walls, facing the square."""
    out = []
    for x in (X0 + 22, X0 + 44, CX + 20, X1 - 22):
        out.append((x, Z1 - 7, 180))
    for x in (X0 + 20, X1 - 20):
        out.append((x, Z0 + 6, 0))
    for z in (Z0 + 40, CZ + 15, Z1 - 28):
        out.append((X0 + 6, z, 90))
        out.append((X1 - 6, z, 270))
    return out


LIGHT_POSTS = [(CX - 24, CZ - 14), (CX - 24, CZ + 26), (CX + 24, CZ + 26), (CX + 24, CZ - 14)]


def build_scene():
    rng = random.Random(SEED)
    s = Scene()
    w, d = X1 - X0, Z1 - Z0
    s.add("Ground", tag="Snow", layer=8, position=[CX, -0.5, CZ], components=[
        comp("MeshFilter", mesh="box", size=[w + 30, 1, d + 30]), comp("MeshRenderer", color=SNOW, castShadows=False),
        box_collider([w + 30, 1, d + 30])])
    s.add("Cobbles", position=[CX, 0.006, CZ], components=[comp("MeshFilter", mesh="cylinder", radius=46, height=0.01),
                                                          comp("MeshRenderer", color=[0.78, 0.8, 0.86], castShadows=False)])
    for name, pos, size in (("Wall_N", [CX, 0, Z1], [w + 2, 1.6, 1.2]), ("Wall_S", [CX, 0, Z0], [w + 2, 1.6, 1.2]),
                            ("Wall_E", [X1, 0, CZ], [1.2, 1.6, d + 2]), ("Wall_W", [X0, 0, CZ], [1.2, 1.6, d + 2])):
        s.add(name, position=pos, components=[comp("MeshFilter", mesh="box", size=size),
                                              comp("MeshRenderer", color=[0.75, 0.7, 0.68]), box_collider(size, [0, 0.8, 0])])
    s.add("Tree", position=[TREE_AT[0], 0, TREE_AT[1]], components=model("holiday_tree") + [
        comp("CapsuleCollider", radius=5.5, height=14, center=[0, 7, 0])])
    s.add("Fountain", position=[FOUNTAIN_AT[0], 0, FOUNTAIN_AT[1]], components=model("holiday_fountain") + [
        comp("CapsuleCollider", radius=4.6, height=9.2, center=[0, 0.5, 0])])
    s.add("Lights", components=model("holiday_lights", castShadows=False))
    for i, (x, z) in enumerate(LIGHT_POSTS):
        s.add("Light_Post", position=[x, 0, z], components=[comp("CapsuleCollider", radius=0.3, height=4.4, center=[0, 2.2, 0])])
    for x, z, yaw in houses():
        s.instance("holiday_house", [round(x, 2), 0, round(z, 2)], yaw)
    for x, z in ((CX - 40, CZ - 40), (CX + 40, CZ - 38), (CX - 36, CZ + 40), (CX + 38, CZ + 42), (CX - 12, CZ - 52),
                 (CX + 50, CZ + 2), (CX - 50, CZ + 4)):
        s.instance("holiday_snowman", [round(x, 2), 0, round(z, 2)], round(rng.uniform(-40, 40), 1))
    for x, z, yaw in SLEDS:
        s.instance("holiday_sled", [round(x, 2), 0, round(z, 2)], yaw)
    for x, z in LIGHT_POSTS:  # the lights' gas bottles stand beside their posts
        s.instance("holiday_gas_bottle", [x + (1.2 if x > CX else -1.2), 0, z])
    civilians.shoppers(s, SINGERS, templates=[name for name, _ in SINGER_COATS], pooled=8)
    parked.on_foot(s, STEALABLE)
    s.add("Presents", components=[comp("ObjectPooler", pooledObject=template_ref("present"), pooledAmount=8)])
    s.add("PresentSpawn", components=[comp("XmasPresentSpawn", spawnDelay=1.05, minX=X0 + 10, maxX=X1 - 10, minY=15, maxY=30,
                                           minZ=Z0 + 10, maxZ=Z1 - 12)])
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=8, delay=SPAWN_DELAY)
    spawn = [SPAWN[0], 0, SPAWN[1]]
    kit.round_start(s, spawn, 90)
    rig = kit.camera_rig(s, spawn)
    kit.interface(s, rig, "HOLIDAY")
    kit.sun(s, rotation=(35, -30, 0))
    s.objects[-1]["components"][0]["fields"].update(color=[1, 0.93, 0.85], intensity=0.9)
    weather.dress(s, billboard=([X0 + 44, 7, Z1 - 7], 0), rain=False, snow=True)
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("holiday_house",), fire_count=6, centre=(CX, CZ), dressing_half=60,
                   keep_clear=lambda x, z: math.hypot(x - TREE_AT[0], z - TREE_AT[1]) < 9
                   or math.hypot(x - FOUNTAIN_AT[0], z - FOUNTAIN_AT[1]) < 8, seed=SEED)
    tanks.tank_spawn(s, TANK_SPOTS)
    bounds.edge_blockers(s, "holiday")
    return s


SETTINGS = {
    "ambient": [0.5, 0.52, 0.6],
    "fog": {"mode": "linear", "color": [0.78, 0.8, 0.88], "start": 80, "end": 220},
    "sky": {"mode": "gradient", "top": [0.42, 0.5, 0.66], "horizon": [0.8, 0.82, 0.9], "bottom": [0.9, 0.92, 0.96]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    for m in [tree_model(), house_model(), snowman_model(), fountain_model(), lights_model(LIGHT_POSTS), sled_model(),
              gas_bottle_model()] + present_models() + singer_models():
        out.model(m)
    out.scene("holiday", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
