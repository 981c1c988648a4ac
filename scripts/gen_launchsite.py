#!/usr/bin/env python3
"""Writes the "launchsite" stage: assets/scenes/launchsite.json, the
templates of its props (fuel tanks, radar dishes, the tuned defence gun) and
its layout models. Run from anywhere: `python3 scripts/gen_launchsite.py
[--out DIR]`; each run writes the same files and prints their paths under the
asset folder. The tank kit's templates come from gen_square.py.

The complex: a concrete apron inside a perimeter fence, entered from the
south gate by an access road. The launch pad in the north-east holds a
rocket beside its service tower; three more rockets stand on their stands
about the apron. Every rocket lifts off when a bullet hits it. A fuel farm
lies in the south-east, radar dishes in the west, a bunker in the south-west.
Two defence guns watch the pad and the radar field; a rapid-fire turret by
the road rakes it to and fro. The pad's flame trench bursts into flame when
a car touches it, and the service tower's low gantry arm swings to and fro
across the apron beside it. Fuel drums and two fuel trucks stand by the fuel
farm; three cars wait parked by the gate for a runner.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # running the generator leaves nothing behind
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, armoured, bounds, kit, layout, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# The fence's inner line; the stage bounds (x -170..260, z -200..180) lie outside it.
X0, X1, Z0, Z1 = -110.0, 190.0, -150.0, 120.0
CX, CZ = (X0 + X1) / 2, (Z0 + Z1) / 2
CONCRETE = [0.66, 0.66, 0.63]
CONCRETE_DARK = [0.52, 0.52, 0.5]
JOINT = [0.5, 0.5, 0.48]
ROAD = [0.3, 0.3, 0.32]
YELLOW = [0.95, 0.78, 0.12]
STEEL = [0.55, 0.57, 0.6]
RED = [0.78, 0.16, 0.12]
WHITE = [0.93, 0.93, 0.92]

ROAD_X = 40.0
SPAWN = [ROAD_X, 0, -140]
PAD = (105.0, 30.0)              # the launch pad's centre
TOWER = (PAD[0] + 11, PAD[1])    # the service tower beside the rocket
# Rockets: the one on the pad and three on stands.
ROCKETS = [("Rocket_Pad", PAD), ("Rocket_Stand_West", (-28.0, 22.0)), ("Rocket_Stand_North", (40.0, 85.0)),
           ("Rocket_Stand_East", (150.0, -50.0))]
STAND_RADIUS = 3.4

FUEL_TANKS = [(95, -110), (117, -110), (95, -90), (117, -90)]
RADARS = [(-75, 10), (-75, -35), (-50, -12)]
BUNKER = (-30.0, -115.0)

# Defence guns: one by the pad, one by the radar field. They wait 9 s, then
# fire slowly at a player within 18 m; their shells light the rockets they miss into.
GUN_SPOTS = [("Defence_Gun_Pad", [80, 0, 55], 225), ("Defence_Gun_Radar", [-55, 0, 30], 135)]
GUN_TUNING = {"startDelay": 9, "fireRate": 3.5, "shootDist": 18, "damping": 1.0}
# The rapid-fire turret stands west of the road, raking across it toward the
# east; a round every 0.9 s with gaps of 40 m between tracers, sweeping 50
# degrees every 8 s.
TURRET_AT = [ROAD_X - 14, 0, -55]
TURRET_YAW = 90
TURRET_FIRE_TIME = 0.9
TURRET_ARC = 50.0
TURRET_PERIOD = 8.0

POLICE_SPOTS = [("Police_West", [-95, 0, -70], 90), ("Police_North", [0, 0, 105], 180),
                ("Police_East", [175, 0, 40], -90)]
SWAT_SPOTS = [("Swat_Pad", [140, 0, 100], 200), ("Swat_Bunker", [-80, 0, -130], 60)]
APOCALYPSE_TANK_SPOTS = [(-60, 0, 80), (150, 0, 0), (60, 0, 100)]
# Further police come in along the fence, away from the gate, one every
# 10 s: sooner, they crowd each other into pile-ups on the open apron and
# a round drags on.
POLICE_SPAWNS = [(-100, 60), (-100, -100), (180, 80), (180, -100), (120, 110)]
POLICE_SPAWN_DELAY = 10.0
STEALABLE = [("Parked_POLICE", "POLICE", [26, 0, -140]), ("Parked_SEDAN", "SEDAN", [54, 0, -140]),
             ("Parked_CAR", "CAR", [54, 0, -128])]

# The flame trench runs south from the pad's edge; the gantry arm turns on
# a pivot at the tower's south-east leg, a car's height above the apron,
# between pointing east and pointing south, once every 14 s.
TRENCH_AT = [PAD[0] - 5, 0, PAD[1] - 22]
TRENCH_SIZE = [20.0, 0.7, 3.4]
ARM_PIVOT = [TOWER[0] + 3.5, 1.0, TOWER[1] - 3.5]
ARM_LENGTH = 13.0
ARM_SWING = {"kiertyma": -90.0, "nopeus": round(1 / 14, 4)}
# Fuel drums by the fuel farm and the pad, fuel trucks parked by the farm.
DRUM_STACKS = [(84, -100), (128, -80), (80, 20), (-20, 35)]
DRUM_OFFSETS = ((-0.8, 0.0), (0.0, 0.7), (0.8, 0.0), (0.0, -0.7))
FUEL_TRUCKS = [(84, -118, 0), (128, -100, 180)]
BILLBOARD = ([-20, 0, Z1 + 6], 0)  # beyond the north fence


# --- Models ----------------------------------------------------------------------------------------

def apron_model():
    m = Model("launchsite_apron")
    for x in layout.stepped(X0 + 15, X1 - 15, 15):
        m.box("joint_x", [x, 0.006, CZ], [0.1, 0.01, Z1 - Z0], JOINT)
    for z in layout.stepped(Z0 + 15, Z1 - 15, 15):
        m.box("joint_z", [CX, 0.006, z], [X1 - X0, 0.01, 0.1], JOINT)
    m.box("road", [ROAD_X, 0.008, (Z0 + 10) / 2], [10, 0.012, 10 - Z0], ROAD)
    for z in layout.stepped(Z0 + 4, 4, 8):
        m.box("road_dash", [ROAD_X, 0.012, z], [0.2, 0.01, 3.5], WHITE)
    px, pz = PAD
    m.part("pad", "cylinder", [px, 0.01, pz], [34, 0.016, 34], CONCRETE_DARK, segments=24)
    m.part("pad_ring", "cylinder", [px, 0.014, pz], [24, 0.012, 24], YELLOW, segments=24)
    m.part("pad_core", "cylinder", [px, 0.018, pz], [22, 0.012, 22], CONCRETE_DARK, segments=24)
    for i in range(12):  # hazard stripes round the pad
        a = i * 2 * math.pi / 12
        m.box("stripe", [round(px + 15 * math.cos(a), 3), 0.02, round(pz + 15 * math.sin(a), 3)],
              [3, 0.01, 0.6], YELLOW, [0, round(-math.degrees(a), 3), 0])
    for _, (x, z) in ROCKETS[1:]:
        m.part("stand_mark", "cylinder", [x, 0.01, z], [2 * STAND_RADIUS + 4, 0.014, 2 * STAND_RADIUS + 4], YELLOW,
               segments=16)
    return m


def fence_model():
    m = Model("launchsite_fence")
    grey = [0.6, 0.62, 0.64]
    sides = [((X0, Z0), (ROAD_X - 8, Z0)), ((ROAD_X + 8, Z0), (X1, Z0)), ((X1, Z0), (X1, Z1)), ((X1, Z1), (X0, Z1)),
             ((X0, Z1), (X0, Z0))]
    for (ax, az), (bx, bz) in sides:
        length = math.hypot(bx - ax, bz - az)
        yaw = math.degrees(math.atan2(bx - ax, bz - az))
        mx, mz = (ax + bx) / 2, (az + bz) / 2
        m.box("mesh", [mx, 1.5, mz], [0.05, 2.6, length], [0.62, 0.64, 0.66], [0, round(yaw, 3), 0])
        m.box("rail", [mx, 2.85, mz], [0.1, 0.1, length], grey, [0, round(yaw, 3), 0])
        for p in layout.spaced(0, 1, max(2, int(length // 10) + 1)):
            m.box("post", [round(ax + (bx - ax) * p, 3), 1.5, round(az + (bz - az) * p, 3)], [0.15, 3.0, 0.15], grey)
    for sx in (-1, 1):  # the gate posts and the boom
        m.box("gate_post", [ROAD_X + sx * 8, 1.6, Z0], [0.6, 3.2, 0.6], RED)
    m.box("boom", [ROAD_X - 8, 2.8, Z0 - 1], [0.2, 0.2, 2.0], RED)
    return m


def tower_model():
    m = Model("launchsite_tower")
    h = 30.0
    for sx in (-1, 1):
        for sz in (-1, 1):
            m.box("leg", [sx * 3.5, h / 2, sz * 3.5], [0.5, h, 0.5], RED)
    for y in layout.stepped(3, h - 1, 4):
        for sx in (-1, 1):
            m.box("brace", [sx * 3.5, y, 0], [0.25, 0.25, 7.0], RED)
            m.box("brace", [0, y, sx * 3.5], [7.0, 0.25, 0.25], RED)
        m.box("cross", [3.5, y + 2, 0], [0.2, 0.2, 9.5], STEEL, [45, 0, 0])
    m.box("arm", [-7.5, 14, 0], [8, 0.6, 1.5], STEEL)
    m.box("arm_upper", [-7.5, 22, 0], [8, 0.6, 1.5], STEEL)
    m.box("cabin", [0, h + 1.5, 0], [8, 3, 8], [0.85, 0.85, 0.82])
    m.part("light", "sphere", [0, h + 3.6, 0], [0.8, 0.8, 0.8], RED, segments=8)
    return m


def trench_model():
    """The flame trench: a scorched channel between two concrete lips."""
    m = Model("launchsite_trench")
    w, h, d = TRENCH_SIZE
    for side in (-1, 1):
        m.box("lip", [0, h / 2, side * (d / 2 - 0.3)], [w, h, 0.6], CONCRETE_DARK)
    m.box("channel", [0, 0.05, 0], [w, 0.1, d - 1.2], [0.1, 0.09, 0.08])
    for x in layout.spaced(-w / 2 + 1.5, w / 2 - 1.5, 6):
        m.box("grate", [x, 0.12, 0], [0.3, 0.05, d - 1.2], [0.3, 0.28, 0.26])
    m.box("stripe", [0, h + 0.01, -d / 2 + 0.3], [w, 0.02, 0.6], YELLOW)
    return m


def gantry_arm_model():
    """The low gantry arm along +z from its pivot: a girder with a hose reel."""
    m = Model("launchsite_gantry_arm")
    m.part("pivot", "cylinder", [0, 0.2, 0], [1.4, 2.4, 1.4], STEEL, segments=10)
    m.box("girder", [0, 0.7, ARM_LENGTH / 2 + 0.5], [0.8, 1.0, ARM_LENGTH], RED)
    m.box("girder_top", [0, 1.25, ARM_LENGTH / 2 + 0.5], [1.0, 0.12, ARM_LENGTH], YELLOW)
    m.part("reel", "cylinder", [0, 0.7, ARM_LENGTH + 0.3], [1.2, 0.6, 1.2], [0.15, 0.15, 0.16], [0, 0, 90], 10)
    return m


def stand_model():
    m = Model("rocket_stand")
    r = STAND_RADIUS
    for i in range(4):
        a = math.pi / 4 + i * math.pi / 2
        m.box("strut", [round(r * math.cos(a), 3), 3.0, round(r * math.sin(a), 3)], [0.4, 6.0, 0.4], STEEL)
    m.part("collar", "cylinder", [0, 6.0, 0], [2 * r, 0.4, 2 * r], STEEL, segments=12)
    m.part("collar_low", "cylinder", [0, 1.2, 0], [2 * r, 0.3, 2 * r], STEEL, segments=12)
    return m


def fuel_tank_model():
    m = Model("fuel_tank")
    m.part("tank", "cylinder", [0, 5, 0], [9, 10, 9], WHITE, segments=16)
    m.part("dome", "sphere", [0, 10, 0], [9, 2.4, 9], WHITE, segments=16)
    m.part("band", "cylinder", [0, 7, 0], [9.06, 1.0, 9.06], RED, segments=16)
    m.box("ladder", [4.6, 5, 0], [0.2, 10, 0.8], STEEL)
    return m


def radar_model():
    m = Model("radar_dish")
    m.part("pedestal", "cylinder", [0, 2, 0], [1.6, 4, 1.6], STEEL, segments=10)
    m.box("yoke", [0, 4.3, 0], [2.2, 0.6, 0.8], STEEL)
    m.part("dish", "sphere", [0, 6.2, 0.4], [7, 7, 1.6], WHITE, rotation=[-35, 0, 0], segments=16)
    m.part("feed", "cylinder", [0, 7.4, 2.4], [0.15, 3.2, 0.15], STEEL, rotation=[55, 0, 0], segments=6)
    return m


def bunker_model():
    m = Model("launchsite_bunker")
    m.box("bunker", [0, 2, 0], [24, 4, 14], CONCRETE_DARK)
    m.box("roof", [0, 4.3, 0], [26, 0.6, 16], [0.45, 0.46, 0.44])
    m.box("slit", [0, 2.8, 7.02], [16, 0.6, 0.05], [0.08, 0.08, 0.08])
    m.box("door", [8, 1.3, 7.02], [2.4, 2.6, 0.05], [0.35, 0.38, 0.3])
    m.part("vent", "cylinder", [-6, 5.2, -3], [1.0, 1.2, 1.0], STEEL, segments=8)
    return m


# --- Templates -------------------------------------------------------------------------------------

def write_templates(out):
    t = Scene()
    t.add("Fuel_Tank", tag="Untagged", components=model("fuel_tank") + [
        comp("CapsuleCollider", radius=4.5, height=12.5, center=[0, 6.2, 0])])
    out.template("fuel_tank", t)
    t = Scene()
    t.add("Radar_Dish", tag="Untagged", components=model("radar_dish") + [box_collider([2.2, 5, 2.2], [0, 2.5, 0])])
    out.template("radar_dish", t)
    out.template("launchsite_gun", tanks.gun_template(**GUN_TUNING))
    out.template("launchsite_turret", tanks.rapid_turret_template(TURRET_FIRE_TIME, TURRET_ARC, TURRET_PERIOD))


# --- The scene -------------------------------------------------------------------------------------

def ground_and_fence(s):
    w, d = X1 - X0 + 60, Z1 - Z0 + 60
    s.add("Ground", tag="Ground", layer=8, position=[CX, -0.5, CZ], components=[
        comp("MeshFilter", mesh="box", size=[w, 1, d]),
        comp("MeshRenderer", color=CONCRETE, castShadows=False), box_collider([w, 1, d])])
    s.add("Apron", tag="Ground", layer=8, components=model("launchsite_apron", castShadows=False))
    s.add("Fence", components=model("launchsite_fence"))
    # The fence is solid all round; the gate's boom is down behind the spawn.
    for name, pos, size in (("Fence_S", [CX, 0, Z0 - 0.5], [X1 - X0 + 2, 3, 1]),
                            ("Fence_N", [CX, 0, Z1 + 0.5], [X1 - X0 + 2, 3, 1]),
                            ("Fence_W", [X0 - 0.5, 0, CZ], [1, 3, Z1 - Z0 + 2]),
                            ("Fence_E", [X1 + 0.5, 0, CZ], [1, 3, Z1 - Z0 + 2])):
        s.add(name, tag="Untagged", position=pos, components=[box_collider(size, [0, 1.5, 0])])


def launch_complex(s):
    s.add("Service_Tower", tag="Untagged", position=[TOWER[0], 0, TOWER[1]],
          components=model("launchsite_tower") + [box_collider([8, 33, 8], [0, 16.5, 0])])
    for name, (x, z) in ROCKETS:
        s.add(name, template="launch_rocket", position=[x, 0, z])
        if name != "Rocket_Pad":
            s.add(name + "_Frame", position=[x, 0, z], components=model("rocket_stand"))
    for x, z in FUEL_TANKS:
        s.instance("fuel_tank", [x, 0, z])
    for x, z in RADARS:
        s.instance("radar_dish", [x, 0, z], 200)
    s.add("Bunker", tag="Untagged", position=[BUNKER[0], 0, BUNKER[1]],
          components=model("launchsite_bunker") + [box_collider([24, 4.6, 14], [0, 2.3, 0])])


def pad_mechanics(s):
    w, h, d = TRENCH_SIZE
    s.add("Flame_Trench", tag="Untagged", position=TRENCH_AT, components=model("launchsite_trench") + [
        box_collider([w, h, d], [0, h / 2, 0]), comp("SetFireOnCollisionCS", firePrefab=template_ref("fire"))])
    s.add("Gantry_Arm", tag="Untagged", position=ARM_PIVOT, rotation=[0, 180, 0], components=model(
        "launchsite_gantry_arm") + [box_collider([0.8, 1.2, ARM_LENGTH + 1], [0, 0.7, ARM_LENGTH / 2 + 0.5]),
                                    comp("PlatformMoverCS", yMove=False, yRot=True, **ARM_SWING)])


def fuel_depot(s):
    for x, z in DRUM_STACKS:
        props.cluster(s, "oil_drum", [x, 0, z], DRUM_OFFSETS, 0.45)  # the mesh is centred: half its height up
    for x, z, yaw in FUEL_TRUCKS:
        s.instance("fuel_tanker", [x, 0, z], yaw)


def defences(s):
    for name, pos, yaw in GUN_SPOTS:
        tanks.gun(s, name, pos, yaw, template="launchsite_gun")
    s.add("Road_Turret", template="launchsite_turret", position=TURRET_AT, rotation=[0, TURRET_YAW, 0])
    tanks.bullet_pool(s, amount=12)


def pursuers(s):
    kit.police(s, POLICE_SPOTS)
    armoured.swat(s, SWAT_SPOTS)
    tanks.tank_spawn(s, APOCALYPSE_TANK_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS, delay=POLICE_SPAWN_DELAY)


def build_scene():
    s = Scene()
    ground_and_fence(s)
    launch_complex(s)
    pad_mechanics(s)
    fuel_depot(s)
    defences(s)
    pursuers(s)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "LAUNCHSITE")
    kit.sun(s, rotation=(42, -40, 0))
    weather.dress(s, billboard=BILLBOARD, rain=True)
    marks.skid_pool(s)
    parked.on_foot(s, [(name, key, pos, 0.0, False) for name, key, pos in STEALABLE])
    apocalypse.kit(s, fire_props=("fuel_tank", "radar_dish"), fire_count=6, centre=(CX, CZ), dressing_half=110, seed=14)
    bounds.edge_blockers(s, "launchsite")
    return s


SETTINGS = {
    "ambient": [0.45, 0.46, 0.5],
    "fog": {"mode": "linear", "color": [0.78, 0.82, 0.88], "start": 120, "end": 320},
    "sky": {"mode": "gradient", "top": [0.18, 0.38, 0.75], "horizon": [0.8, 0.85, 0.92], "bottom": [0.45, 0.46, 0.47]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    # --out DIR writes the same files under DIR instead (the tests compare them with the shipped ones).
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    for m in (apron_model(), fence_model(), tower_model(), stand_model(), fuel_tank_model(), radar_model(),
              bunker_model(), trench_model(), gantry_arm_model()):
        out.model(m)
    out.scene("launchsite", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
