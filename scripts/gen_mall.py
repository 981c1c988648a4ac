#!/usr/bin/env python3
"""Writes the "mall" stage: assets/scenes/mall.json, the templates of its
repeated props and the layout models (bay markings, pavement, lamps, islands,
canopy). Run from anywhere: `python3 scripts/gen_mall.py [--out DIR]`; each
run writes the same files (seeded choices, fixed order), and prints their
paths under the asset folder.

The lot: a square car park inside walls at +-107.75, eight double rows of
bays on islands with lamp posts, a central boulevard from the drop-off lot in
the south (where the player starts) to the mall's entrance. The mall stands
against the north wall, so no drivable ground lies behind it, with wide yards
either side; its pavement is paint on the lot, drivable, lined with bollards,
and a raised flower bed closes the boulevard's head before the entrance.
"""
import os
import random
import sys

sys.dont_write_bytecode = True  # running the generator leaves nothing behind
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, civilians, kit, layout, marks, parked, police_spawner, props, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 2027

PAINT = [0.93, 0.93, 0.88]
YELLOW = [0.95, 0.8, 0.15]
KERB = [0.8, 0.79, 0.76]

# The mall: 100 x 52 x 12 m, back face on the north wall's inner face (z 107),
# with open yards of 57 m either side, wide enough to turn in.
MALL_HALF_WIDTH = 50.0
MALL_FRONT_Z = 55.0
MALL_DEPTH = 52.0
PAVEMENT_Z = (42.0, MALL_FRONT_Z)
PAVEMENT_HALF_WIDTH = MALL_HALF_WIDTH + 2
# The boulevard from the spawn ends at a raised flower bed before the
# entrance: a car left alone meets it after about six seconds, and there is
# room to turn either way along the front aisle.
ENTRANCE_BED_HALF_WIDTH = 15.0
ENTRANCE_BED_DEPTH = 3.0

ISLAND_ROWS_Z = [22.0, 0.0, -22.0, -44.0]
ISLAND_X = [-55.0, 55.0]  # island centres; each island is 90 m long
ISLAND_LENGTH = 90.0
BAY_X = {-55.0: (-99.2, -10.8), 55.0: (10.8, 99.2)}
BAY_WIDTH = 2.6
BAY_DEPTH = 5.5
LAMP_X = [21.25, 43.75, 66.25, 88.75]

SPAWN = [0, 0, -84]

# Shop windows of breakable glass in the bays between the front's pillars
# (5.714 m apart from x -48.571), on the aisle side of the entrance.
PILLAR_PITCH = 5.714
SHOP_WINDOWS_X = [round(-48.571 + PILLAR_PITCH * (k + 0.5), 3) for k in range(17)
                  if 17 < abs(-48.571 + PILLAR_PITCH * (k + 0.5)) < 42]
GLASS_FRONT_Z = 53.95

# Shopper cars: template suffix (the prop model's name), body size and weight.
SHOPPER_KINDS = {
    "car": ([1.9, 1.5, 4.3], 45), "wagon": ([1.9, 1.5, 5.2], 28), "sedan": ([1.95, 1.4, 4.9], 22),
    "pickup": ([2.0, 1.6, 5.2], 22), "muscle": ([2.0, 1.3, 5.0], 21), "coupe": ([1.95, 1.25, 4.6], 19),
    "van": ([2.0, 2.25, 5.2], 19), "classic": ([2.05, 1.35, 5.5], 19), "suv": ([2.1, 2.3, 5.1], 18),
    "oldie": ([1.75, 2.35, 4.1], 18), "scrap": ([1.9, 1.65, 4.4], 18),
}
SHOPPER_FILL = 0.46
YARD_FILL = 0.3
DOCK_FACE_X = MALL_HALF_WIDTH + 5.714  # the loading dock's outer edge

# The three stealable cars wait in bays of the southern rows, a short run from the spawn.
STEALABLE = [
    ("Parked_POLICE", "POLICE", [-19.9, 0.05, -47.25], [1.95, 1.6, 5.0], 0.8, "vehicle_police", 0.88, 1.5, "r037"),
    ("Parked_SEDAN", "SEDAN", [19.9, 0.05, -47.25], [1.95, 1.4, 4.9], 0.7, "vehicle_sedan", 0.87, 1.5, "r037"),
    ("Parked_CAR", "CAR", [-30.3, 0.05, -47.25], [1.9, 1.5, 4.3], 0.75, "vehicle_car", 0.86, 1.3, "r036"),
]

# Two police cars wait at the lot's edges, the third in the west yard beside
# the mall, so none meets the player head-on in the first seconds.
POLICE_SPOTS = [("Police_Yard", [-80, 0, 75], 180), ("Police_West", [-103.5, 0, -11], 180),
                ("Police_East", [103.5, 0, 11], 180)]
# Further police come in along the side aisles, away from the spawn.
POLICE_SPAWNS = [(-103.5, 45), (103.5, -45), (-103.5, -70), (103.5, 70)]

# Loose trolleys and signs keep clear of the boulevard's head, where a car
# coming up from the spawn turns along the front aisle.
TROLLEYS = [(41, 32, -65), (-44, -8, 120), (64, 29, 200), (30, -33, 75), (-70, -31, 10)]
# Trolleys returned beside the two shelters, end on to them along the aisle.
SHELTERS = [(-58, 11.0), (58, -11.0)]
SHELTER_TROLLEYS = [(cx + side * 4.6, cz, 90) for cx, cz in SHELTERS for side in (-1, 1)]
SOUTH_PLANTERS = [(-70, -84), (70, -84), (-58, -100), (58, -100), (-88, -66), (88, -66), (-96, -96), (96, -96)]
PARKING_SIGNS = [(-11, -60), (11, -60), (-14.5, 22), (14.5, 22)]


# --- Templates of the repeated props -------------------------------------------------------------

def prop_template(name, tag, parts_of_root, children=()):
    t = Scene()
    root = t.add(name, tag=tag, components=parts_of_root)
    for child in children:
        child(t, root)
    return t


def write_templates(out):
    for kind, (size, _) in SHOPPER_KINDS.items():
        out.template("prop_car_" + kind, props.parked_car("Shopper_Car", "prop_" + kind, size))
    out.template("delivery_truck", props.parked_truck("Delivery_Truck", "prop_truck", [2.5, 3.5, 7.4], [0, 3.5, -1.4]))
    out.template("lamp_post", prop_template(
        "Lamp_Post", None, model("mall_lamp") + [box_collider([0.5, 8.0, 0.5], [0, 4.0, 0])]))
    # The hedge makes the island taller than a pursuer's climb, so paths go round it.
    out.template("parking_island", prop_template(
        "Island", None, model("mall_island") + [box_collider([ISLAND_LENGTH, 0.65, 1.0], [0, 0.325, 0])]))
    out.template("island_planter", prop_template(
        "Planter", None, model("mall_island_planter") + [box_collider([2.6, 0.9, 2.6], [0, 0.45, 0])]))
    out.template("planter", prop_template(
        "Planter", None, model("mall_planter") + [box_collider([3.0, 1.0, 3.0], [0, 0.5, 0])]))
    out.template("bollard", props.breakable("Bollard", [
        comp("MeshFilter", mesh="cylinder", radius=0.16, height=1.0),
        comp("MeshRenderer", color=[0.95, 0.75, 0.1]),
        comp("CapsuleCollider", radius=0.16, height=1.0)]))
    out.template("trolley", props.breakable("Trolley", model("prop_trolley") + [box_collider([1.1, 1.5, 2.0], [0, 0.75, 0])]))
    out.template("gas_cylinder", props.explodable("Gas_Cylinder", [
        comp("MeshFilter", mesh="cylinder", radius=0.3, height=1.4),
        comp("MeshRenderer", color=[0.85, 0.15, 0.1]),
        comp("CapsuleCollider", radius=0.3, height=1.4)]))

    def sign_face(t, root):
        face = t.add("Parking_Sign_Face", parent=root, position=[0, 3.6, 0], components=[
            comp("MeshFilter", mesh="quad", size=[1.2, 1.2, 1]),
            comp("MeshRenderer", color=[0.1, 0.3, 0.8], castShadows=False), comp("BillboardCS")])
        t.add("Parking_Sign_Letter", parent=face, position=[0, 0, -0.02], components=[
            comp("TextMesh", text="P", characterSize=1.0, anchor="MiddleCenter", alignment="Center")])
    out.template("parking_sign", prop_template(
        "Parking_Sign", None, model("mall_sign_post") + [box_collider([0.3, 3.2, 0.3], [0, 1.6, 0])], [sign_face]))


# --- Layout models -------------------------------------------------------------------------------

def bay_rows():
    rows = []
    for z in ISLAND_ROWS_Z:
        for cx in ISLAND_X:
            x0, x1 = BAY_X[cx]
            for facing in (1, -1):
                rows.append(layout.BayRow(x0, x1, z + facing * 0.5, facing, BAY_WIDTH, BAY_DEPTH))
    return rows


def yard_rows():
    """Staff bays along the outer walls of the yards beside the mall."""
    return [layout.BayRow(46, 100, -107, 1, BAY_WIDTH, BAY_DEPTH, axis="z"),
            layout.BayRow(46, 92, 107, -1, BAY_WIDTH, BAY_DEPTH, axis="z")]


def loading_zone(m):
    """Yellow hatching in front of the dock, where nobody may park."""
    x0, x1, z0, z1 = DOCK_FACE_X + 0.4, DOCK_FACE_X + 6.4, 62.0, 94.0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    for x, z, sx, sz in ((cx, z0, x1 - x0, 0.15), (cx, z1, x1 - x0, 0.15), (x1, cz, 0.15, z1 - z0)):
        m.box("hatch_frame", [x, 0.012, z], [sx, 0.02, sz], YELLOW)
    for z in layout.stepped(z0 + 3.5, z1 - 3.5, 3):
        m.box("hatch", [cx, 0.012, z], [0.3, 0.02, 8.0], YELLOW, [0, 45, 0])


def markings_model(rows):
    m = Model("mall_markings")
    for row in rows:
        row.paint(m, PAINT)
    loading_zone(m)
    for z in layout.stepped(-100, 38, 6):  # the boulevard's centre line
        m.box("dash", [0, 0.01, z], [0.15, 0.02, 3.0], YELLOW)
    for z, north in ((-70, True), (-30, True), (10, True)):  # one arrow each way per lane
        for x, up in ((4.5, north), (-4.5, not north)):
            tip = 1.2 if up else -1.2
            m.box("arrow_shaft", [x, 0.01, z], [0.35, 0.02, 3.0], PAINT)
            m.box("arrow_head", [x - 0.38, 0.011, z + tip], [0.3, 0.02, 1.2], PAINT, [0, 40 if up else -40, 0])
            m.box("arrow_head", [x + 0.38, 0.011, z + tip], [0.3, 0.02, 1.2], PAINT, [0, -40 if up else 40, 0])
    for side in (-1, 1):  # crossings either side of the entrance bed
        for x in layout.stepped(ENTRANCE_BED_HALF_WIDTH + 1, ENTRANCE_BED_HALF_WIDTH + 5, 1):
            m.box("zebra", [side * x, 0.01, PAVEMENT_Z[0] - 2.5], [0.55, 0.02, 4.5], PAINT)
    for x in layout.stepped(-40, 40, 20):  # the drop-off lot
        m.box("lot_line", [x, 0.01, -84], [0.12, 0.02, 30], [0.85, 0.85, 0.8])
    m.box("lot_frame_n", [0, 0.01, -69], [80, 0.02, 0.12], [0.85, 0.85, 0.8])
    m.box("lot_frame_s", [0, 0.01, -99], [80, 0.02, 0.12], [0.85, 0.85, 0.8])
    return m


def pavement_model():
    """Paving flush with the lot: a paler surface with tile joints and a
    kerb-stone edge, so it reads as ground a car can cross."""
    z0, z1 = PAVEMENT_Z
    w = 2 * PAVEMENT_HALF_WIDTH
    m = Model("mall_pavement")
    m.box("pavement", [0, 0.01, (z0 + z1) / 2], [w, 0.02, z1 - z0], [0.62, 0.61, 0.58])
    m.box("kerb", [0, 0.015, z0 + 0.2], [w, 0.03, 0.4], KERB)
    m.box("kerb_shadow", [0, 0.012, z0 - 0.1], [w, 0.02, 0.2], [0.2, 0.2, 0.21])
    for x in layout.stepped(-PAVEMENT_HALF_WIDTH + 3, PAVEMENT_HALF_WIDTH - 3, 4):
        m.box("tile_line", [x, 0.022, (z0 + z1) / 2], [0.05, 0.01, z1 - z0], [0.55, 0.54, 0.51])
    return m


def lamp_model():
    m = Model("mall_lamp")
    grey = [0.35, 0.36, 0.4]
    m.part("pole", "cylinder", [0, 4.0, 0], [0.28, 4.0, 0.28], grey, [0, 0, 0], 8)
    m.box("arm", [0, 7.9, 0], [0.12, 0.12, 3.0], grey)
    m.box("lamp_n", [0, 7.75, 1.45], [0.5, 0.2, 0.8], [1, 0.95, 0.75])
    m.box("lamp_s", [0, 7.75, -1.45], [0.5, 0.2, 0.8], [1, 0.95, 0.75])
    m.box("base", [0, 0.35, 0], [0.5, 0.5, 0.5], grey)
    return m


def island_models():
    island = Model("mall_island")
    island.box("island", [0, 0.125, 0], [ISLAND_LENGTH, 0.25, 1.0], [0.74, 0.73, 0.7])
    island.box("hedge", [0, 0.45, 0], [ISLAND_LENGTH - 0.4, 0.4, 0.7], [0.26, 0.47, 0.22])
    planter = Model("mall_island_planter")
    planter.box("planter", [0, 0.45, 0], [2.6, 0.9, 2.6], [0.66, 0.65, 0.62])
    planter.part("shrub", "sphere", [0, 1.3, 0], [2.5, 2.5, 2.5], [0.2, 0.42, 0.18], segments=8)
    return island, planter


def entrance_bed_model():
    """The raised flower bed that closes the boulevard's head: a kerb a knee
    high, soil and shrubs, plainly something to steer around."""
    m = Model("mall_entrance_bed")
    w, d = 2 * ENTRANCE_BED_HALF_WIDTH, ENTRANCE_BED_DEPTH
    m.box("bed_kerb", [0, 0.3, 0], [w, 0.6, d], [0.72, 0.71, 0.68])
    m.box("bed_band", [0, 0.45, -d / 2 - 0.01], [w, 0.12, 0.02], YELLOW)
    m.box("bed_soil", [0, 0.61, 0], [w - 0.4, 0.02, d - 0.4], [0.3, 0.2, 0.12])
    for i, x in enumerate(layout.spaced(-w / 2 + 1.4, w / 2 - 1.4, 10)):
        size = 1.6 if i % 2 else 2.0
        m.part("shrub", "sphere", [x, 0.6 + size * 0.35, 0], [size, size * 0.8, size], [0.22, 0.46, 0.2], segments=8)
    for x in layout.spaced(-w / 2 + 2.4, w / 2 - 2.4, 9):
        m.part("flowers", "sphere", [x, 0.75, -d / 2 + 0.45], [0.7, 0.35, 0.5], [0.92, 0.35, 0.55], segments=6)
    return m


def canopy_model():
    """The glass entrance canopy over the pavement; drawn see-through, so a
    car under it stays in view."""
    m = Model("mall_canopy")
    z = (PAVEMENT_Z[0] + 1 + MALL_FRONT_Z) / 2
    depth = MALL_FRONT_Z - PAVEMENT_Z[0] - 1
    m.box("canopy", [0, 5.4, z], [24, 0.3, depth], [0.55, 0.72, 0.85])
    for x in (-6, 0, 6):
        m.box("canopy_rib", [x, 5.6, z], [0.3, 0.15, depth], [0.85, 0.2, 0.2])
    m.box("canopy_edge", [0, 5.3, PAVEMENT_Z[0] + 1.1], [24.2, 0.4, 0.3], [0.85, 0.2, 0.2])
    return m


# --- The scene -----------------------------------------------------------------------------------

def ground_and_walls(s):
    s.add("Ground", tag="Ground", layer=8, position=[0, -0.5, 0], components=[
        comp("MeshFilter", mesh="box", size=[230, 1, 230]),
        comp("MeshRenderer", color=[0.27, 0.28, 0.3], castShadows=False), box_collider([230, 1, 230])])
    s.add("Verge", tag="Ground", layer=8, components=model("mall_verge"))
    for name, pos, size in (("Wall_N", [0, 0, 107.75], [217, 1.4, 1.5]), ("Wall_S", [0, 0, -107.75], [217, 1.4, 1.5]),
                            ("Wall_E", [107.75, 0, 0], [1.5, 1.4, 217]), ("Wall_W", [-107.75, 0, 0], [1.5, 1.4, 217])):
        s.add(name, tag="Untagged", position=pos, components=[box_collider(size, [0, 0.7, 0])])
    s.add("Walls", components=model("mall_walls"))


def mall_building(s):
    centre = MALL_FRONT_Z + MALL_DEPTH / 2
    s.add("Mall", components=model("mall_building"))
    s.add("Mall_Block", tag="Untagged", position=[0, 0, centre], components=[box_collider([2 * MALL_HALF_WIDTH, 12, MALL_DEPTH], [0, 6.0, 0])])
    s.add("Mall_Pillars", tag="Untagged", position=[0, 0, MALL_FRONT_Z - 0.45],
          components=[box_collider([2 * MALL_HALF_WIDTH, 6, 0.9], [0, 3.0, 0])])
    # The dock runs on to the north wall: a gap behind it would be a dead end
    # too narrow to turn in.
    dock_width = DOCK_FACE_X - MALL_HALF_WIDTH
    s.add("Loading_Dock", tag="Untagged", position=[MALL_HALF_WIDTH + dock_width / 2, 0, 83.5],
          components=[box_collider([dock_width, 1.2, 47], [0, 0.6, 0])])
    s.add("Mall_Sign_Text", position=[0, 15.35, MALL_FRONT_Z + 0.9], components=[
        comp("TextMesh", text="MALL", characterSize=3.6, anchor="MiddleCenter", alignment="Center", color=[1, 0.97, 0.9])])
    s.add("Canopy", components=[comp("MeshFilter", model="mall_canopy"),
                                comp("MeshRenderer", surface="TransparentLit", color=[1, 1, 1, 0.45], castShadows=False)])
    for x in (-11, -4, 4, 11):
        s.add("Canopy_Column", position=[x, 0, PAVEMENT_Z[0] + 2.2],
              components=[comp("CapsuleCollider", radius=0.35, height=5.2, center=[0, 2.6, 0])])
    z0, z1 = PAVEMENT_Z
    s.add("Pavement", tag="Ground", layer=8, components=model("mall_pavement", castShadows=False))
    s.add("Entrance_Bed", tag="Untagged", position=[0, 0, z0 - ENTRANCE_BED_DEPTH / 2 + 0.5],
          components=model("mall_entrance_bed") + [box_collider([2 * ENTRANCE_BED_HALF_WIDTH, 0.6, ENTRANCE_BED_DEPTH],
                                                                [0, 0.3, 0])])
    for x in layout.stepped(ENTRANCE_BED_HALF_WIDTH + 9, MALL_HALF_WIDTH, 6):  # gaps by the crossings
        for side in (-1, 1):
            s.instance("bollard", [side * x, 0.5, z0 - 0.6])  # the mesh is centred: half its height up
    s.instance("vending_machine", [16, 0, z0 + 5])
    props.glass_front(s, SHOP_WINDOWS_X, GLASS_FRONT_Z)
    for pos in ([-6, 4.6, 48], [6, 4.6, 48], [-30, 4.6, 52], [30, 4.6, 52]):
        s.add("Entrance_Light", position=pos, components=[
            comp("Light", type="Point", color=[1, 0.85, 0.6], intensity=1.2, range=12)])


def service_yard(s):
    """East of the mall: the dock, the delivery truck and the gas cage, all
    backed against the north wall."""
    s.instance("delivery_truck", [87, 0, 102.6], 180)
    cage = [96.1, 0, 104.2]
    s.add("Gas_Cage", position=cage, components=model("mall_cage") + [box_collider([3.6, 2.0, 0.2], [0, 1.0, 1.35])])
    props.cluster(s, "gas_cylinder", cage, ((-1.1, -0.6), (-0.3, 0.0), (0.5, -0.6), (-0.7, 0.7), (0.1, 0.9), (1.1, 0.5)), 0.7)


def car_park(s, rows):
    for z in ISLAND_ROWS_Z:
        for cx in ISLAND_X:
            s.instance("parking_island", [cx, 0, z])
            for x in (cx - 43.5, cx + 43.5):  # a planter on each end
                s.instance("island_planter", [x, 0, z])
            for lx in LAMP_X:
                s.instance("lamp_post", [lx if cx > 0 else -lx, 0, z])
    s.add("Trolley_Shelter", position=[-58, 0, 11.0], components=model("mall_trolley_shelter") + [
        box_collider([6.4, 2.4, 2.6], [0, 1.2, 0])])
    s.add("Trolley_Shelter", position=[58, 0, -11.0], components=model("mall_trolley_shelter") + [
        box_collider([6.4, 2.4, 2.6], [0, 1.2, 0])])
    for x, z, yaw in TROLLEYS + SHELTER_TROLLEYS:
        s.instance("trolley", [x, 0, z], yaw)
    for x, z in PARKING_SIGNS:
        s.instance("parking_sign", [x, 0, z])
    for x, z in SOUTH_PLANTERS:
        s.instance("planter", [x, 0, z])

    rng = random.Random(SEED)
    taken = [layout.Area(p[0] - 1.5, p[2] - 3, p[0] + 1.5, p[2] + 3) for _, _, p, *_ in STEALABLE]
    taken += [layout.Area(p[0] - 3, p[2] - 3, p[0] + 3, p[2] + 3) for _, p, _ in POLICE_SPOTS]
    weights = {kind: w for kind, (_, w) in SHOPPER_KINDS.items()}
    for row in rows:
        fill = YARD_FILL if row.axis == "z" else SHOPPER_FILL
        for slot in layout.fill_slots(rng, row.slots(), fill, lambda x, z: layout.clear_of(x, z, taken)):
            x, z, yaw = layout.jittered(rng, slot)
            s.instance("prop_car_" + layout.weighted_choice(rng, weights), [round(x, 3), 0, round(z, 3)], round(yaw, 3))


def build_scene(rows):
    s = Scene()
    ground_and_walls(s)
    mall_building(s)
    service_yard(s)
    s.add("Markings", components=model("mall_markings", castShadows=False))
    car_park(s, rows)
    parked.on_foot(s, [(name, key, pos, 180.0, key == "POLICE") for name, key, pos, *_ in STEALABLE])
    civilians.shoppers(s, [(x, 49.5, 90 if x < 0 else 270) for x in (-45, -30, -15, 15, 30, 45)])
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=6)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "MALL")
    kit.sun(s)
    weather.dress(s, billboard=([30, 12, MALL_FRONT_Z + 3], 0), rain=True)  # on the roof: it hides no ground
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("prop_car_car", "prop_car_wagon"), fire_count=8, dressing_half=95, seed=SEED)
    bounds.edge_blockers(s, "mall")
    return s


SETTINGS = {
    "ambient": [0.44, 0.45, 0.5],
    "fog": {"mode": "linear", "color": [0.77, 0.82, 0.87], "start": 90, "end": 260},
    "sky": {"mode": "gradient", "top": [0.24, 0.46, 0.8], "horizon": [0.77, 0.82, 0.87], "bottom": [0.42, 0.42, 0.44]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    # --out DIR writes the same files under DIR instead (the tests compare them with the shipped ones).
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    rows = bay_rows() + yard_rows()
    write_templates(out)
    for m in (markings_model(rows), pavement_model(), lamp_model(), *island_models(), entrance_bed_model(), canopy_model()):
        out.model(m)
    out.scene("mall", build_scene(rows), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
