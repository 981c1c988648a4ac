#!/usr/bin/env python3
"""Writes the "arena" stage: assets/scenes/arena.json, the templates of its
props (tyre stacks, crushed-car piles, ramps, show trucks) and its models
(the dirt floor's markings, the stands with their crowd, the floodlight
masts, the turning disc). Run from anywhere: `python3 scripts/gen_arena.py
[--out DIR]`; each run writes the same files and prints their paths under
the asset folder.

The arena: a dirt floor inside a low concrete wall, ringed by tiered stands
(low on the south side, where the camera looks over them) and floodlight
masts at the corners. In the middle a wide disc turns slowly; two posts hold
turning crushed cars up high; two show trucks lap the disc; kicker ramps and
a ramp that tilts up and down stand on the floor, with tyre stacks, barrels
and piles of crushed cars to lure the pursuers into.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, kit, lot, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.layout import Area, clear_of  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 808

FLOOR = (-95.0, 95.0, -75.0, 75.0)  # x0, x1, z0, z1: the wall's inner faces
DIRT = [0.46, 0.33, 0.21]
DIRT_DARK = [0.38, 0.27, 0.17]
CONCRETE = [0.62, 0.6, 0.57]
STEEL = [0.33, 0.34, 0.37]
TYRE = [0.09, 0.09, 0.1]

DISC_CENTRE = (0.0, 8.0)
DISC_RADIUS = 13.0
DISC_SPIN = -9.0          # degrees per second, the rotator's own pace
PIECE_SPIN = 40.0         # the posts' pieces turn faster, so they read as turning

SPAWN = [0, 0, -55]
# The parked cars wait beside the start, a short run for a runner.
STEALABLE = [("Parked_MONSTER", "MONSTER", [-14, 0.05, -60], 0.0, True),
             ("Parked_PICKUP", "PICKUP", [14, 0.05, -60], 0.0, False),
             ("Parked_SCRAP", "SCRAP", [-24, 0.05, -52], 20.0, False)]
POLICE_SPOTS = [("Police_NW", [-84, 0, 66], 135), ("Police_NE", [84, 0, 66], 225)]
RAMMER_SPOTS = [("Road_Warrior_W", [-70, 0, 68], 90), ("Road_Warrior_E", [70, 0, 68], 270)]
POLICE_SPAWNS = [(-88, 62), (88, 62), (-45, 69), (45, 69)]
TANK_SPOTS = [(-60, 0.3, 52), (60, 0.3, 52), (-60, 0.3, -30), (60, 0.3, -30)]

# The show trucks' loop round the disc, anticlockwise seen from above.
TRUCK_LOOP = [(round(40 * math.cos(math.radians(a)), 2), round(DISC_CENTRE[1] + 30 * math.sin(math.radians(a)), 2))
              for a in range(0, 360, 45)]
TRUCKS = [("Show_Truck_Red", "arena_show_truck_red", 0), ("Show_Truck_Blue", "arena_show_truck_blue", 4)]

POSTS = [(-58, 30), (58, 30)]
# Kicker ramps (x, z, yaw) and the tilting ramp's hinge (x, z, yaw).
KICKERS = [(-62, -35, 0), (62, -35, 0), (-30, 55, 90), (30, 55, 270)]
LIFT_RAMP = (0, -30, 0)
LIFT_TILT = -14.0         # degrees: the far end rises about 2.4 m
LIFT_PACE = 0.1           # cycles per second

TYRE_STACKS = [(-70, -55), (-66, -58), (70, -55), (66, -58), (-82, 20), (82, 20), (-82, 26), (82, 26),
               (-75, -35), (75, -35), (-36, 62), (36, 52), (-6, 66), (6, 66)]
BARREL_CLUSTERS = [(-85, -65), (85, -65), (-85, 65), (60, 68)]
BARREL_OFFSETS = ((0, 0), (0.8, 0.3), (-0.6, 0.7), (0.3, -0.8))
CAR_PILES = [(-48, 62, 10), (48, -60, 75), (-88, -10, 90), (40, 62, 170)]

CROWD = [[0.8, 0.2, 0.2], [0.2, 0.3, 0.8], [0.95, 0.85, 0.2], [0.9, 0.9, 0.9], [0.2, 0.6, 0.3], [0.15, 0.15, 0.15]]


# --- Models ----------------------------------------------------------------------------

def markings_model():
    """Tracks churned into the dirt and the painted start box."""
    m = Model("arena_markings")
    rng = random.Random(SEED)
    for i in range(30):
        x, z = rng.uniform(-88, 88), rng.uniform(-68, 68)
        size = rng.uniform(4, 11)
        m.part("patch_%d" % i, "cylinder", [round(x, 2), 0.012, round(z, 2)], [round(size, 2), 0.01, round(size * 0.6, 2)],
               DIRT_DARK if i % 2 else [0.52, 0.38, 0.25], segments=10)
    cx, cz = DISC_CENTRE
    m.part("rut_ring", "cylinder", [cx, 0.01, cz], [2 * 44, 0.01, 2 * 34], DIRT_DARK, segments=24)
    m.part("rut_inner", "cylinder", [cx, 0.011, cz], [2 * 36, 0.01, 2 * 26], DIRT, segments=24)
    for dx, dz, sx, sz in ((0, -6, 14, 0.3), (0, 6, 14, 0.3), (-7, 0, 0.3, 12), (7, 0, 0.3, 12)):
        m.box("start_box", [SPAWN[0] + dx, 0.014, SPAWN[2] + dz], [sx, 0.02, sz], [0.95, 0.95, 0.9])
    return m


def stands_model():
    """Tiers of seats with a crowd behind the wall on every side, lower on
    the south side so the camera looks over them, and a roof over the north
    stand."""
    m = Model("arena_stands")
    rng = random.Random(SEED + 1)
    x0, x1, z0, z1 = FLOOR
    back = lot.WALL_THICKNESS + 0.5
    sides = (("n", 6, 2.2), ("e", 4, 1.8), ("w", 4, 1.8), ("s", 2, 0.9))
    for side, tiers, rise in sides:
        for tier in range(tiers):
            depth = 3.0
            out = back + tier * depth + depth / 2
            y = 0.9 + tier * rise
            if side in "ns":
                along = (x1 - x0) + 2 * out
                pos = [0, y / 2, z1 + out if side == "n" else z0 - out]
                size = [along, y, depth]
            else:
                along = (z1 - z0) + 2 * out
                pos = [x1 + out if side == "e" else x0 - out, y / 2, 0]
                size = [depth, y, along]
            m.box("tier_%s_%d" % (side, tier), pos, size, [0.36, 0.37, 0.42] if tier % 2 else [0.46, 0.47, 0.52])
            for i in range(int(along // 1.7)):
                u = -along / 2 + 0.85 + i * 1.7
                if rng.random() < 0.3:
                    continue
                at = [u, y + 0.45, pos[2]] if side in "ns" else [pos[0], y + 0.45, u]
                m.box("fan", at, [0.65, 0.9, 0.65], rng.choice(CROWD))
    roof_z = z1 + back + 6 * 3.0 / 2
    m.box("roof", [0, 6 * 2.2 + 5.5, roof_z + 1], [x1 - x0 + 30, 0.4, 6 * 3.0 + 4], [0.25, 0.26, 0.3])
    for x in range(-100, 101, 25):
        m.box("roof_column", [x, (6 * 2.2 + 5.5) / 2, z1 + back + 6 * 3.0 + 2], [0.5, 6 * 2.2 + 5.5, 0.5], STEEL)
    # Advert bands along the wall's inner faces.
    bands = ([0.85, 0.15, 0.1], [0.95, 0.8, 0.1], [0.1, 0.35, 0.8], [0.95, 0.95, 0.95])
    for i, x in enumerate(range(int(x0) + 10, int(x1) - 5, 20)):
        m.box("advert_n", [x + 5, 0.8, z1 - 0.01], [16, 0.7, 0.02], bands[i % len(bands)])
    for i, z in enumerate(range(int(z0) + 10, int(z1) - 5, 20)):
        m.box("advert_e", [x1 - 0.01, 0.8, z + 5], [0.02, 0.7, 16], bands[(i + 1) % len(bands)])
        m.box("advert_w", [x0 + 0.01, 0.8, z + 5], [0.02, 0.7, 16], bands[(i + 2) % len(bands)])
    return m


def mast_model():
    """A floodlight mast: a lattice-grey pole with a bank of lamps on top."""
    m = Model("arena_mast")
    m.part("pole", "cylinder", [0, 12, 0], [0.7, 24, 0.7], STEEL, segments=8)
    m.box("head", [0, 24.5, 0], [5, 2.2, 0.6], [0.2, 0.2, 0.22])
    for i in range(4):
        for j in range(2):
            m.box("lamp", [-1.8 + i * 1.2, 24.0 + j * 1.0, -0.32], [1.0, 0.8, 0.05], [1, 0.98, 0.85])
    return m


def disc_paint_model():
    """Stripes on the disc, so its turning shows."""
    m = Model("arena_disc_paint")
    for a in range(0, 180, 30):
        colour = [0.9, 0.15, 0.1] if a % 60 == 0 else [0.95, 0.85, 0.2]
        m.box("stripe", [0, 0.005, 0], [1.2, 0.01, 2 * DISC_RADIUS - 1.0], colour, rotation=[0, a, 0])
    m.part("hub", "cylinder", [0, 0.01, 0], [4, 0.01, 4], [0.95, 0.95, 0.9], segments=16)
    return m


def tyre_stack_model():
    m = Model("arena_tyre_stack")
    for i in range(4):
        m.part("tyre", "cylinder", [0, 0.2 + i * 0.4, 0], [1.1, 0.38, 1.1], TYRE, segments=10)
    m.part("hub", "cylinder", [0, 1.61, 0], [0.5, 0.02, 0.5], [0.85, 0.85, 0.8], segments=8)
    return m


def car_pile_model():
    """Three crushed cars stacked crosswise."""
    m = Model("arena_car_pile")
    colours = ([0.55, 0.2, 0.15], [0.25, 0.35, 0.45], [0.5, 0.48, 0.3])
    for i, (y, yaw, colour) in enumerate(zip((0.4, 1.2, 2.0), (0, 14, -9), colours)):
        m.box("crushed_%d" % i, [0, y, 0], [1.9, 0.75, 4.2], colour, rotation=[0, yaw, 2 * (i - 1)])
        m.box("glass_%d" % i, [0, y + 0.2, 0.6], [1.7, 0.36, 1.0], [0.2, 0.24, 0.28], rotation=[0, yaw, 0])
    return m


def show_truck_model(name, body):
    """A show truck: a high pickup body on four huge tyres."""
    m = Model(name)
    m.box("frame", [0, 1.5, 0], [1.8, 0.4, 4.4], [0.15, 0.15, 0.16])
    m.box("body", [0, 2.3, -0.3], [2.4, 1.0, 4.6], body)
    m.box("cab", [0, 3.1, 0.3], [2.2, 0.8, 1.9], body)
    m.box("screen", [0, 3.15, 1.26], [2.0, 0.6, 0.03], [0.15, 0.2, 0.28])
    m.box("flame", [1.21, 2.3, 0.6], [0.02, 0.5, 2.4], [0.98, 0.75, 0.1])
    m.box("flame", [-1.21, 2.3, 0.6], [0.02, 0.5, 2.4], [0.98, 0.75, 0.1])
    for x in (-1.35, 1.35):
        for z in (-1.55, 1.55):
            m.part("tyre", "cylinder", [x, 0.95, z], [1.9, 0.8, 1.9], TYRE, rotation=[0, 0, 90], segments=12)
    return m


def post_model():
    m = Model("arena_post")
    m.part("post", "cylinder", [0, 3.5, 0], [0.8, 7, 0.8], [0.85, 0.75, 0.15], segments=8)
    m.part("foot", "cylinder", [0, 0.3, 0], [2.2, 0.6, 2.2], CONCRETE, segments=10)
    return m


def post_piece_model():
    """The piece a post holds up: a beam with a crushed car at each end."""
    m = Model("arena_post_piece")
    m.box("beam", [0, 0, 0], [0.4, 0.4, 10], STEEL)
    for z, colour in ((4.2, [0.75, 0.15, 0.12]), (-4.2, [0.2, 0.45, 0.7])):
        m.box("car", [0, 0.55, z], [1.9, 0.9, 3.8], colour)
        m.box("car_glass", [0, 0.9, z], [1.7, 0.3, 1.4], [0.2, 0.24, 0.28])
    return m


def kicker_model():
    m = Model("arena_kicker")
    m.part("slope", "wedge", [0, 0.6, 0], [6, 1.2, 8], [0.55, 0.42, 0.3])
    m.box("edge", [0, 1.21, 3.9], [6, 0.02, 0.2], [0.95, 0.85, 0.2])
    return m


def lift_ramp_model():
    """The tilting ramp: a steel plate hinged at its near end, with hazard
    stripes across its far edge."""
    m = Model("arena_lift_ramp")
    m.box("plate", [0, 0.15, 5], [7, 0.3, 10], [0.42, 0.43, 0.46])
    for i in range(6):
        m.box("stripe", [-3 + i * 1.2, 0.31, 9.5], [0.6, 0.02, 0.8], [0.95, 0.8, 0.1])
    m.box("hinge", [0, 0.2, 0], [7.2, 0.4, 0.4], [0.2, 0.2, 0.22])
    return m


# --- Templates --------------------------------------------------------------------------

def write_templates(out):
    out.template("arena_tyre_stack", props.breakable("Tyre_Stack", model("arena_tyre_stack") + [
        comp("CapsuleCollider", radius=0.55, height=1.6, center=[0, 0.8, 0])]))
    out.template("arena_car_pile", props.parked_car("Car_Pile", "arena_car_pile", [2.2, 2.4, 4.4]))
    # Kicker ramps are ground: the slope's own triangles, so cars run up it.
    t = Scene()
    root = t.add("Kicker", tag="Sand", layer=8, components=model("arena_kicker", castShadows=False))
    t.add("Kicker_Slope", tag="Sand", layer=8, parent=root, position=[0, 0.6, 0], components=[
        comp("MeshFilter", mesh="wedge", size=[6, 1.2, 8]), comp("MeshCollider")])
    out.template("arena_kicker", t)


# --- Scene ------------------------------------------------------------------------------

def floor_and_stands(s):
    x0, x1, z0, z1 = FLOOR
    lot.ground(s, "Ground", -140, 140, -140, 140, "Sand", DIRT)
    lot.walls(s, "arena_wall", x0, x1, z0, z1)
    s.add("Markings", tag="Sand", layer=8, components=model("arena_markings", castShadows=False))
    s.add("Stands", components=model("arena_stands"))
    for x, z in ((-108, 88), (108, 88), (-108, -100), (108, -100)):
        s.add("Floodlight_Mast", position=[x, 0, z], rotation=[0, 180 if z > 0 else 0, 0],
              components=model("arena_mast"))
    for x, z in ((-50, 40), (50, 40), (-50, -35), (50, -35)):
        s.add("Floodlight", position=[x, 22, z], components=[
            comp("Light", type="Point", color=[0.95, 0.95, 1], intensity=0.4, range=60)])


def disc(s):
    cx, cz = DISC_CENTRE
    d = s.add("Turning_Disc", tag="Sand", layer=8, position=[cx, 0.0, cz], components=[
        comp("MeshFilter", mesh="cylinder", radius=DISC_RADIUS, height=0.3),
        comp("MeshRenderer", color=[0.3, 0.3, 0.33], castShadows=False),
        comp("MeshCollider", convex=True),
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("ArenaRotator", spinni=DISC_SPIN)])
    s.add("Disc_Paint", tag="Sand", layer=8, parent=d, position=[0, 0.15, 0],
          components=model("arena_disc_paint", castShadows=False))
    return d


def posts(s):
    for i, (x, z) in enumerate(POSTS):
        post = s.add("Post_%d" % i, position=[x, 0, z], components=model("arena_post") + [
            comp("CapsuleCollider", radius=0.45, height=7, center=[0, 3.5, 0]),
            comp("Rigidbody", isKinematic=True, mass=800)])
        piece = s.add("Post_Piece_%d" % i, parent=post, position=[0, 7.2, 0], components=model("arena_post_piece") + [
            box_collider([1.9, 1.4, 10], [0, 0.4, 0]),
            comp("Rigidbody", isKinematic=True, mass=600),
            comp("ArenaRotator", spinni=PIECE_SPIN if i % 2 else -PIECE_SPIN)])
        post["components"].append(comp("FunnyCarTolppa", kiekko=ref(piece)))


def show_trucks(s):
    points = [s.add("Truck_Waypoint_%d" % i, position=[x, 0, z]) for i, (x, z) in enumerate(TRUCK_LOOP)]
    for name, model_name, start in TRUCKS:
        x, z = TRUCK_LOOP[start]
        nx, nz = TRUCK_LOOP[(start + 1) % len(TRUCK_LOOP)]
        yaw = round(math.degrees(math.atan2(nx - x, nz - z)), 3)
        loop = points[start + 1:] + points[:start + 1]
        # No rotation freezes: the truck turns itself, and a hit may rock it.
        s.add(name, tag="Untagged", position=[x, 0.05, z], rotation=[0, yaw, 0], components=model(model_name) + [
            comp("Rigidbody", mass=4000, drag=0.5, angularDrag=2.0),
            box_collider([3.4, 2.6, 5.0], [0, 1.5, 0]),
            comp("MonsterTruckCtrl", waypoints=[ref(p) for p in loop])])


def ramps(s):
    for x, z, yaw in KICKERS:
        s.instance("arena_kicker", [x, 0, z], yaw)
    x, z, yaw = LIFT_RAMP
    s.add("Lift_Ramp", tag="Sand", layer=8, position=[x, 0, z], rotation=[0, yaw, 0] if yaw else None,
          components=model("arena_lift_ramp", castShadows=False) + [
              box_collider([7, 0.3, 10], [0, 0.15, 5]),
              comp("Rigidbody", isKinematic=True, useGravity=False),
              comp("PlatformMoverCS", kiertyma=LIFT_TILT, nopeus=LIFT_PACE, yMove=False, xRot=True)])


def floor_props(s):
    for x, z in TYRE_STACKS:
        s.instance("arena_tyre_stack", [x, 0, z])
    for x, z in BARREL_CLUSTERS:
        props.cluster(s, "oil_drum", [x, 0, z], BARREL_OFFSETS, 0.45)  # the drum mesh is centred
    for x, z, yaw in CAR_PILES:
        s.instance("arena_car_pile", [x, 0, z], yaw)


def keep_clear(x, z):
    """Mode dressing stays off the disc, the start box and the ramps."""
    areas = [Area(DISC_CENTRE[0] - 16, DISC_CENTRE[1] - 16, DISC_CENTRE[0] + 16, DISC_CENTRE[1] + 16),
             Area(SPAWN[0] - 10, SPAWN[2] - 10, SPAWN[0] + 10, SPAWN[2] + 10)]
    x0, x1, z0, z1 = FLOOR
    return not (x0 + 4 < x < x1 - 4 and z0 + 4 < z < z1 - 4) or not clear_of(x, z, areas)


def build_scene():
    s = Scene()
    floor_and_stands(s)
    disc(s)
    posts(s)
    ramps(s)
    floor_props(s)
    show_trucks(s)
    parked.on_foot(s, STEALABLE)
    kit.police(s, POLICE_SPOTS)
    for name, position, yaw in RAMMER_SPOTS:
        s.add(name, template="road_warrior", position=position, rotation=[0, yaw, 0])
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=8, delay=6.0)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "ARENA")
    kit.sun(s, rotation=(50, -25, 0))
    weather.dress(s, billboard=([0, 12.5, 96], 0), rain=False, thunder=True)  # on the north stand's roof
    apocalypse.kit(s, fire_props=("arena_car_pile", "arena_tyre_stack"), fire_count=6, dressing_half=90, seed=SEED,
                   keep_clear=keep_clear)
    tanks.tank_spawn(s, TANK_SPOTS)
    bounds.edge_blockers(s, "arena")
    return s


SETTINGS = {
    "ambient": [0.42, 0.4, 0.44],
    "fog": {"mode": "linear", "color": [0.3, 0.28, 0.34], "start": 120, "end": 300},
    "sky": {"mode": "gradient", "top": [0.1, 0.1, 0.17], "horizon": [0.45, 0.37, 0.4], "bottom": [0.25, 0.2, 0.18]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    x0, x1, z0, z1 = FLOOR
    models = [markings_model(), stands_model(), mast_model(), disc_paint_model(), tyre_stack_model(), car_pile_model(),
              post_model(), post_piece_model(), kicker_model(), lift_ramp_model(),
              lot.walls_model("arena_wall", x0, x1, z0, z1, CONCRETE, [0.85, 0.2, 0.15])]
    models += [show_truck_model(m, body) for m, body in (("arena_show_truck_red", [0.85, 0.12, 0.1]),
                                                         ("arena_show_truck_blue", [0.12, 0.35, 0.85]))]
    for m in models:
        out.model(m)
    write_templates(out)
    out.scene("arena", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
