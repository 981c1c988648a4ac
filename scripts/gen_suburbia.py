#!/usr/bin/env python3
"""Writes the "suburbia" stage: assets/scenes/suburbia.json, its house,
fence, mailbox and tree templates, its street and park models, and the
bystander templates (scripts/stagekit/civilians.py). Run from anywhere:
`python3 scripts/gen_suburbia.py [--out DIR]`; each run writes the same files.

The suburb: a square inside low walls at +-108, four streets each way (at
+-32 and +-96) around nine blocks. Each block's lots face the streets behind
white picket fences, a lawn strip before them; the middle block is a small
park, the north-east block holds a cul-de-sac with a turning circle.
Civilian drivers circle the park on a loop of waypoints; joggers run along
the lawn strips of the outer streets, in and out through gaps in the walls.
Each lot has a paved driveway beside its fence; some hold a parked car, and
three near the spawn hold the cars a runner on foot can steal. Fences and
mailboxes break, gas bottles by the houses blow up, driveway cars are thrown
aside.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, civilians, kit, layout, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 2031

HALF = 108.0
STREETS = [-96.0, -32.0, 32.0, 96.0]
STREET_WIDTH = 14.0
BLOCKS = [-64.0, 0.0, 64.0]
BLOCK_HALF = 25.0               # a block spans 50 m between the streets' edges
FENCE_INSET = 4.0               # the lawn strip between street and fence
JOG_LINE = 96.0 - STREET_WIDTH / 2 - FENCE_INSET / 2  # 87: middle of the outer lawn strips
GATE = 1.6                      # footpath gaps in the walls: a jogger passes, a car does not

PARK = (0.0, 0.0)
CUL_DE_SAC = (64.0, 64.0)
CIRCLE_RADIUS = 13.0

ASPHALT = [0.3, 0.31, 0.33]
LAWN = [0.36, 0.62, 0.3]
PASTELS = [[0.95, 0.8, 0.82], [0.78, 0.88, 0.95], [0.96, 0.92, 0.7], [0.8, 0.93, 0.8], [0.9, 0.84, 0.95]]

SPAWN = [-32, 0, -70]
POLICE_SPOTS = [("Police_NW", [-96, 0, 80], 180), ("Police_E", [96, 0, -20], 0), ("Police_SW", [-80, 0, -96], 90)]
# Further police come in along the outer streets, away from the spawn.
POLICE_SPAWNS = [(-96, 40), (96, -60), (40, 96), (-40, 96), (96, 60)]
# The Zuvocalypse tank rolls in on a far street.
APOCALYPSE_TANK_SPOTS = [(96, 0, 32), (32, 0, 96), (-96, 0, 32)]

# Driveways: beside each lot's fence, from the street edge to the house front.
DRIVEWAY_ALONG = 7.0            # from the lot's middle along the street
DRIVEWAY_DEPTH = 8.0
DRIVEWAY_WIDTH = 3.6
DRIVEWAY_FILL = 0.35            # the share of driveways with a parked car
# Driveway cars: template suffix, prop model, body size.
DRIVEWAY_CARS = [("sedan", "prop_sedan", [1.95, 1.4, 4.9]), ("wagon", "prop_wagon", [1.9, 1.5, 5.2]),
                 ("suv", "prop_suv", [2.1, 2.3, 5.1]), ("pickup", "prop_pickup", [2.0, 1.6, 5.2])]
# The runner's cars wait on the three driveways nearest the spawn.
STEALABLE = [("Parked_SEDAN", "SEDAN"), ("Parked_WAGON", "WAGON"), ("Parked_SUV", "SUV")]


# --- Models and templates ------------------------------------------------------------------

def house_model(i, colour):
    m = Model("suburb_house_%d" % i)
    m.box("walls", [0, 2.2, 0], [10, 4.4, 8], colour)
    m.box("roof_l", [-2.6, 5.3, 0], [5.9, 0.35, 8.6], [0.55, 0.3, 0.28], rotation=[0, 0, 28])
    m.box("roof_r", [2.6, 5.3, 0], [5.9, 0.35, 8.6], [0.55, 0.3, 0.28], rotation=[0, 0, -28])
    m.box("gable", [0, 5.1, 0], [7.4, 1.6, 7.9], colour)
    m.box("door", [0, 1.1, -4.02], [1.2, 2.2, 0.05], [0.95, 0.95, 0.92])
    for x in (-3, 3):
        m.box("window", [x, 2.6, -4.02], [1.6, 1.3, 0.05], [0.55, 0.72, 0.85])
    m.box("chimney", [3, 6.2, 2], [0.8, 2.0, 0.8], [0.6, 0.35, 0.3])
    return m


def fence_model():
    """Ten metres of white picket fence along local x."""
    m = Model("suburb_fence")
    white = [0.97, 0.97, 0.95]
    for x in layout.stepped(-4.85, 4.85, 0.35):
        m.box("picket", [x, 0.5, 0], [0.12, 1.0, 0.06], white)
    m.box("rail", [0, 0.75, 0], [10, 0.1, 0.05], white)
    m.box("rail", [0, 0.3, 0], [10, 0.1, 0.05], white)
    return m


def mailbox_model():
    m = Model("suburb_mailbox")
    m.box("post", [0, 0.55, 0], [0.1, 1.1, 0.1], [0.45, 0.32, 0.2])
    m.box("box", [0, 1.2, 0], [0.3, 0.3, 0.5], [0.2, 0.35, 0.75])
    m.box("flag", [0.17, 1.32, 0.1], [0.03, 0.2, 0.08], [0.9, 0.15, 0.1])
    return m


def tree_model():
    m = Model("suburb_tree")
    m.part("trunk", "cylinder", [0, 1.5, 0], [0.5, 1.5, 0.5], [0.45, 0.32, 0.2], segments=6)
    m.part("crown", "sphere", [0, 4.2, 0], [4.0, 3.6, 4.0], [0.24, 0.5, 0.22], segments=8)
    return m


def streets_model():
    m = Model("suburb_streets")
    for c in STREETS:
        m.box("street", [c, 0.01, 0], [STREET_WIDTH, 0.02, 2 * HALF], ASPHALT)
        m.box("street", [0, 0.011, c], [2 * HALF, 0.02, STREET_WIDTH], ASPHALT)
        for u in layout.stepped(-HALF + 4, HALF - 4, 8):
            m.box("dash", [c, 0.022, u], [0.15, 0.01, 3], [0.95, 0.9, 0.6])
            m.box("dash", [u, 0.023, c], [3, 0.01, 0.15], [0.95, 0.9, 0.6])
    cx, cz = CUL_DE_SAC
    south = cz - BLOCK_HALF
    m.box("cul_de_sac", [cx, 0.012, south + 12], [10, 0.02, 24], ASPHALT)
    m.part("turning_circle", "cylinder", [cx, 0.012, cz + 2], [2 * CIRCLE_RADIUS, 0.01, 2 * CIRCLE_RADIUS], ASPHALT,
           segments=24)
    return m


def park_model():
    m = Model("suburb_park")
    m.box("paths", [0, 0.015, 0], [44, 0.02, 3], [0.82, 0.76, 0.6])
    m.box("paths", [0, 0.016, 0], [3, 0.02, 44], [0.82, 0.76, 0.6])
    m.part("pond", "cylinder", [12, 0.018, 12], [10, 0.01, 8], [0.3, 0.55, 0.8], segments=20)
    m.part("flowers", "cylinder", [0, 0.05, 0], [6, 0.1, 6], [0.92, 0.4, 0.55], segments=16)
    return m


def mailbox_lid():
    """The lid a hit mailbox lets out, flung up and forward; harmless, gone
    after ten seconds."""
    t = Scene()
    root = t.add("Mailbox_Lid", tag="Score", layer=props.WRECK_LAYER, components=[comp("Destroy10")])
    t.add("Lid", parent=root, tag="Score", layer=props.WRECK_LAYER, rotation=[-55, 0, 0], components=[
        comp("MeshFilter", mesh="box", size=[0.32, 0.06, 0.5]), comp("MeshRenderer", color=[0.2, 0.35, 0.75]),
        comp("Rigidbody", mass=3, angularDrag=0.5), box_collider([0.32, 0.06, 0.5]), comp("AddForceCS", thrust=110)])
    return t


def gas_bottle_model():
    m = Model("suburb_gas_bottle")
    m.part("bottle", "cylinder", [0, 0.4, 0], [0.5, 0.4, 0.5], [0.9, 0.9, 0.88], segments=10)
    m.part("band", "cylinder", [0, 0.55, 0], [0.52, 0.06, 0.52], [0.85, 0.15, 0.1], segments=10)
    m.part("valve", "cylinder", [0, 0.86, 0], [0.14, 0.07, 0.14], [0.4, 0.4, 0.42], segments=6)
    return m


def write_templates(out):
    for i, colour in enumerate(PASTELS):
        out.model(house_model(i, colour))
        t = Scene()
        t.add("House", components=model("suburb_house_%d" % i) + [box_collider([10, 5, 8], [0, 2.5, 0])])
        out.template("suburb_house_%d" % i, t)
    for m in (fence_model(), mailbox_model(), tree_model(), gas_bottle_model()):
        out.model(m)
    out.template("suburb_fence", props.breakable("Fence", model("suburb_fence") + [box_collider([10, 1.0, 0.2], [0, 0.5, 0])]))
    # The lid flies first; then the post is knocked away.
    out.template("suburb_mailbox", props.breakable("Mailbox", model("suburb_mailbox") + [
        box_collider([0.4, 1.4, 0.5], [0, 0.7, 0]),
        comp("SpawnOnCollisionCS", spawnablePrefab=template_ref("suburb_mailbox_lid"), heightOffset=1.4)]))
    out.template("suburb_mailbox_lid", mailbox_lid())
    out.template("suburb_gas_bottle", props.explodable("Gas_Bottle", model("suburb_gas_bottle") + [
        comp("CapsuleCollider", radius=0.25, height=0.9, center=[0, 0.45, 0])]))
    for kind, model_name, size in DRIVEWAY_CARS:
        out.template("suburb_car_" + kind, props.parked_car("Driveway_Car", model_name, size))
    t = Scene()
    t.add("Tree", components=model("suburb_tree") + [box_collider([1.0, 3.0, 1.0], [0, 1.5, 0])])
    out.template("suburb_tree", t)
    civilians.write_templates(out)


# --- The scene -----------------------------------------------------------------------------

def ground_and_walls(s):
    s.add("Ground", tag="Ground", layer=8, position=[0, -0.5, 0], components=[
        comp("MeshFilter", mesh="box", size=[600, 1, 600]),
        comp("MeshRenderer", color=LAWN, castShadows=False), box_collider([600, 1, 600])])
    s.add("Streets", tag="Ground", layer=8, components=model("suburb_streets", castShadows=False))
    # Low walls with footpath gaps where the joggers' lines cross them.
    for axis in ("x", "z"):
        for side in (-1, 1):
            cuts = sorted([-JOG_LINE, JOG_LINE])
            edges = [-HALF - 1] + [v for c in cuts for v in (c - GATE / 2, c + GATE / 2)] + [HALF + 1]
            for a, b in zip(edges[0::2], edges[1::2]):
                mid, length = (a + b) / 2, b - a
                pos = [side * HALF, 0, mid] if axis == "x" else [mid, 0, side * HALF]
                size = [1.0, 1.4, length] if axis == "x" else [length, 1.4, 1.0]
                s.add("Wall", position=pos, components=[
                    comp("MeshFilter", mesh="box", size=size), comp("MeshRenderer", color=[0.75, 0.72, 0.66]),
                    box_collider(size)])


def block_edges(bx, bz):
    """(x, z, yaw of a thing facing the street) of each lot of a block: two
    on the south and north sides, one on the west and east sides."""
    out = []
    for t in (-12.5, 12.5):
        out.append((bx + t, bz - BLOCK_HALF, 180))
        out.append((bx + t, bz + BLOCK_HALF, 0))
    out.append((bx - BLOCK_HALF, bz, 270))
    out.append((bx + BLOCK_HALF, bz, 90))
    return out


INWARD = {180: (0, 1), 0: (0, -1), 270: (1, 0), 90: (-1, 0)}


def lots(s, rng, bx, bz, skip_south=False):
    """Houses set back from the fences, a fence before each and its mailbox;
    returns the lots' driveways as (x, z, yaw of a car facing the street)."""
    driveways = []
    for x, z, yaw in block_edges(bx, bz):
        if skip_south and yaw == 180:
            continue
        inward = INWARD[yaw]
        fx, fz = x + inward[0] * FENCE_INSET, z + inward[1] * FENCE_INSET
        hx, hz = x + inward[0] * 12, z + inward[1] * 12
        s.instance("suburb_house_%d" % rng.randrange(len(PASTELS)), [hx, 0, hz], (yaw + 180) % 360)
        s.instance("suburb_fence", [fx, 0, fz], yaw)
        s.instance("suburb_mailbox", [round(fx + inward[1] * 3.5, 3), 0, round(fz - inward[0] * 3.5, 3)])
        along = (abs(inward[1]), abs(inward[0]))
        middle = DRIVEWAY_DEPTH / 2 + 0.5
        driveways.append((x + inward[0] * middle + along[0] * DRIVEWAY_ALONG,
                          z + inward[1] * middle + along[1] * DRIVEWAY_ALONG, yaw))
    return driveways


def cul_de_sac(s, rng):
    cx, cz = CUL_DE_SAC
    driveways = lots(s, rng, cx, cz, skip_south=True)
    for x in (cx - 14, cx + 14):
        s.instance("suburb_fence", [x, 0, cz - BLOCK_HALF + FENCE_INSET], 0)
    return driveways


def driveways_model(driveways):
    m = Model("suburb_driveways")
    for x, z, yaw in driveways:
        size = [DRIVEWAY_WIDTH, 0.02, DRIVEWAY_DEPTH + 1] if yaw in (0, 180) else [DRIVEWAY_DEPTH + 1, 0.02, DRIVEWAY_WIDTH]
        m.box("driveway", [x, 0.013, z], size, [0.58, 0.57, 0.55])
    return m


def driveway_dressing(s, rng, driveways):
    """The runner's cars on the three driveways nearest the spawn; parked
    cars on a share of the others, and a gas bottle by every third house."""
    by_distance = sorted(driveways, key=lambda d: (d[0] - SPAWN[0]) ** 2 + (d[1] - SPAWN[2]) ** 2)
    runners = by_distance[:len(STEALABLE)]
    parked.on_foot(s, [(name, key, [x, 0.05, z], float(yaw), False) for (name, key), (x, z, yaw) in zip(STEALABLE, runners)])
    for i, (x, z, yaw) in enumerate(driveways):
        inward = INWARD[yaw]
        if i % 3 == 0:
            along = (abs(inward[1]), abs(inward[0]))
            gx = x + inward[0] * (DRIVEWAY_DEPTH / 2 - 0.6) + along[0] * (DRIVEWAY_WIDTH / 2 + 0.6)
            gz = z + inward[1] * (DRIVEWAY_DEPTH / 2 - 0.6) + along[1] * (DRIVEWAY_WIDTH / 2 + 0.6)
            s.instance("suburb_gas_bottle", [round(gx, 3), 0, round(gz, 3)])
        if (x, z, yaw) in runners or rng.random() >= DRIVEWAY_FILL:
            continue
        kind = DRIVEWAY_CARS[rng.randrange(len(DRIVEWAY_CARS))][0]
        s.instance("suburb_car_" + kind, [round(x, 3), 0, round(z, 3)], yaw)


def park(s):
    s.add("Park", tag="Ground", layer=8, components=model("suburb_park", castShadows=False))
    for x, z in ((-15, -15), (-16, 14), (15, -16), (-5, 18), (18, -4), (-19, 0)):
        s.instance("suburb_tree", [x, 0, z])
    for x, z in ((-8, -8), (8, 8)):
        s.add("Bench", position=[x, 0, z], components=[
            comp("MeshFilter", mesh="box", size=[2, 0.5, 0.6]), comp("MeshRenderer", color=[0.5, 0.35, 0.2]),
            box_collider([2, 0.9, 0.6], [0, 0.2, 0])])


def birds(s, rng):
    for x, z in ((-64, -41), (0, -42), (64, -41), (-41, 64), (41, -10), (-10, 41), (-86, 30), (86, -50)):
        s.instance("bird", [x + rng.uniform(-1, 1), 0, z], rng.uniform(0, 360))


def bystanders(s):
    # Clockwise round the park, so on the spawn's street they drive the player's way.
    loop = civilians.waypoint_loop(s, [(-32, -32), (-32, 0), (-32, 32), (0, 32), (32, 32), (32, 0), (32, -32), (0, -32)])
    civilians.drivers(s, loop, [(2, 90), (4, 180), (6, 270)])
    j = JOG_LINE
    far = HALF + 25
    civilians.spawner(s, [((-far, -j), (far, -j)), ((far, j), (-far, j)), ((j, -far), (j, far)), ((-j, far), (-j, -far))],
                      civilians.JOGGER_TEMPLATES, name="Joggers", delay=2.5, max_civilians=6)


def build_scene():
    rng = random.Random(SEED)
    s = Scene()
    ground_and_walls(s)
    driveways = []
    for bx in BLOCKS:
        for bz in BLOCKS:
            if (bx, bz) == PARK:
                park(s)
            elif (bx, bz) == CUL_DE_SAC:
                driveways += cul_de_sac(s, rng)
            else:
                driveways += lots(s, rng, bx, bz)
    s.add("Driveways", tag="Ground", layer=8, components=model("suburb_driveways", castShadows=False))
    driveway_dressing(s, rng, driveways)
    birds(s, rng)
    bystanders(s)
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=8)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "SUBURBIA")
    kit.sun(s, rotation=(52, -30, 0))
    weather.dress(s, billboard=([0, 0, HALF + 6], 0), rain=True)  # beyond the north wall: it hides no street
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=["suburb_car_" + k for k, *_ in DRIVEWAY_CARS], fire_count=8, dressing_half=100, seed=SEED)
    tanks.tank_spawn(s, APOCALYPSE_TANK_SPOTS)
    bounds.edge_blockers(s, "suburbia")
    return s, driveways


SETTINGS = {
    "ambient": [0.5, 0.52, 0.5],
    "fog": {"mode": "linear", "color": [0.8, 0.88, 0.92], "start": 110, "end": 300},
    "sky": {"mode": "gradient", "top": [0.3, 0.55, 0.9], "horizon": [0.82, 0.9, 0.95], "bottom": [0.4, 0.5, 0.35]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    scene, driveways = build_scene()
    for m in (streets_model(), park_model(), driveways_model(driveways)):
        out.model(m)
    out.scene("suburbia", scene, SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
