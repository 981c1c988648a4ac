#!/usr/bin/env python3
"""Writes the "square" stage: assets/scenes/square.json, the templates of its
props (café tables, sandbag barricades, the tuned gun emplacement), its
layout models, and the tank kit's models and templates. Run from anywhere:
`python3 scripts/gen_square.py [--out DIR]`; each run writes the same files
and prints their paths under the asset folder.

The square: a paved city square 200 m across inside a ring of tall facades,
a columned town hall against the north side with two gun emplacements on
its steps, a fountain with a statue in the middle, café terraces in the east
and west, flag poles before the town hall and sandbag barricades about, with
fuel drums stacked beside some of them. Two tanks roll in from the north
corners and fire whenever the player comes within range; police, SWAT vans
and armoured trucks chase; pedestrians cross the square; three cars wait
parked south of the start for a runner.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # running the generator leaves nothing behind
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, armoured, bounds, civilians, kit, layout, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

HALF = 100.0                 # the facades' inner faces
PAVING = [0.6, 0.57, 0.52]
PAVING_LINE = [0.5, 0.47, 0.43]
PAVING_LIGHT = [0.72, 0.69, 0.63]
STONE = [0.82, 0.79, 0.72]
ROOF = [0.45, 0.25, 0.2]
SANDBAG = [0.7, 0.62, 0.45]
FACADE_COLOURS = [[0.85, 0.74, 0.58], [0.78, 0.6, 0.5], [0.9, 0.85, 0.72], [0.7, 0.72, 0.66], [0.86, 0.68, 0.45]]
WINDOW = [0.2, 0.24, 0.3]

SPAWN = [0, 0, -72]
FOUNTAIN = (0.0, 6.0)
FOUNTAIN_RADIUS = 6.2
HALL_FRONT_Z = 76.0
HALL_HALF_WIDTH = 40.0
STEPS_DEPTH = 6.0

# The emplacements stand on the town hall's steps, looking south over the
# square; they fire from 9 s on, slowly, at a player closer than
# 18 m, which only the north strip of the square brings about.
GUN_SPOTS = [("Gun_West", [-26, 0, HALL_FRONT_Z - 3.5]), ("Gun_East", [26, 0, HALL_FRONT_Z - 3.5])]
GUN_TUNING = {"startDelay": 9, "fireRate": 3.5, "shootDist": 18, "damping": 1.0}
# The tanks start in the north corners, facing the square.
TANK_SPOTS = [("Tank_West", [-78, 0, 58], 135), ("Tank_East", [78, 0, 58], -135)]
# The Zuvocalypse tank's spots: open paving away from the start.
APOCALYPSE_TANK_SPOTS = [(-70, 0, 0), (70, 0, -20), (0, 0, 45)]

POLICE_SPOTS = [("Police_West", [-92, 0, -60], 90), ("Police_East", [92, 0, -30], -90),
                ("Police_North", [62, 0, 68], 225)]
SWAT_SPOTS = [("Swat_SouthWest", [-70, 0, -92], 45), ("Swat_SouthEast", [70, 0, -92], -45)]
HEAVY_SPOTS = [("Armoured_Truck", [-88, 0, 88], 135)]
# Further police come in along the sides and behind the town hall's wings,
# one every 8 s, at most six at once: with the tanks, guns, SWAT vans and the
# armoured truck about, more end every round within seconds.
POLICE_SPAWNS = [(-92, 55), (92, 55), (60, 92), (-55, 92)]
POLICE_SPAWN_DELAY = 8.0
POLICE_AT_ONCE = 6
# The stealable cars wait by the south facades, a short run from the start.
STEALABLE = [("Parked_POLICE", "POLICE", [-16, 0, -88]), ("Parked_SEDAN", "SEDAN", [16, 0, -88]),
             ("Parked_CAR", "CAR", [-28, 0, -88])]
# Pedestrians step out of the café fronts and the town hall's steps and
# cross the square (x, z, the way they face).
PEDESTRIANS = [(-80, 30, 100), (80, -2, 260), (-20, 66, 170), (20, 66, 190), (-60, -92, 20), (60, -92, -20)]
# Fuel drums stacked beside barricades: (barricade x, z) and offsets round it.
DRUM_STACKS = [(-40, -27.6), (40, -27.6), (-52, 46.4), (52, 46.4), (-62.4, -64)]
DRUM_OFFSETS = ((-1.3, 0.0), (0.0, 0.2), (1.3, 0.0))
BILLBOARD = ([70, 14, HALF + 3], 0)  # on the north block's roof: it hides no paving

FLAG_X = [-34, -17, 17, 34]
FLAG_Z = HALL_FRONT_Z - STEPS_DEPTH - 3.5
FLAG_COLOURS = [[0.85, 0.12, 0.15], [0.95, 0.95, 0.95], [0.12, 0.3, 0.7], [0.95, 0.75, 0.1]]

# Café terraces: (centre, tables across, tables deep); the café fronts are
# on the facades behind them.
TERRACES = [((-84, 22), 2, 4), ((84, 10), 2, 4)]
TABLE_STEP = 4.5

# Sandbag barricades (x, z, yaw): short walls that break up the open square
# without closing any lane narrower than two car widths.
BARRICADES = [(-40, -30, 0), (40, -30, 0), (-28, 32, 60), (28, 32, -60), (-60, -64, 90), (60, -64, 90),
              (0, -40, 90), (-52, 44, 0), (52, 44, 0)]
LAMPS = [(-22, -18), (22, -18), (-22, 30), (22, 30), (-60, -10), (60, -10)]


# --- Models ----------------------------------------------------------------------------------------

def paving_model():
    m = Model("square_paving")
    for x in layout.stepped(-HALF + 10, HALF - 10, 10):
        m.box("joint_x", [x, 0.006, 0], [0.12, 0.01, 2 * HALF], PAVING_LINE)
    for z in layout.stepped(-HALF + 10, HALF - 10, 10):
        m.box("joint_z", [0, 0.006, z], [2 * HALF, 0.01, 0.12], PAVING_LINE)
    cx, cz = FOUNTAIN
    for r in (14.0, 22.0):  # two rings of light stone round the fountain
        for i in range(32):
            a = i * 2 * math.pi / 32
            m.box("ring", [round(cx + r * math.cos(a), 3), 0.008, round(cz + r * math.sin(a), 3)],
                  [1.6, 0.012, round(2 * math.pi * r / 32 + 0.1, 3)], PAVING_LIGHT, [0, round(-math.degrees(a), 3), 0])
    m.box("avenue", [0, 0.008, -50], [8, 0.012, 90], PAVING_LIGHT)  # the light avenue from the south
    return m


def fountain_model():
    m = Model("square_fountain")
    r = FOUNTAIN_RADIUS
    m.part("basin", "cylinder", [0, 0.45, 0], [2 * r, 0.9, 2 * r], STONE, rotation=[0, 22.5, 0], segments=8)
    m.part("water", "cylinder", [0, 0.86, 0], [2 * r - 0.8, 0.04, 2 * r - 0.8], [0.3, 0.55, 0.75],
           rotation=[0, 22.5, 0], segments=8)
    m.part("plinth", "box", [0, 2.0, 0], [2.4, 3.0, 2.4], STONE)
    m.part("cornice", "box", [0, 3.55, 0], [2.8, 0.25, 2.8], STONE)
    bronze = [0.35, 0.42, 0.33]
    m.part("horse", "box", [0, 4.7, 0], [0.9, 1.2, 2.6], bronze)
    m.part("horse_neck", "box", [0, 5.6, 1.1], [0.6, 1.2, 0.6], bronze, rotation=[-30, 0, 0])
    m.part("horse_head", "box", [0, 6.1, 1.6], [0.5, 0.5, 1.0], bronze)
    for sx in (-0.3, 0.3):
        for sz in (-0.9, 0.9):
            m.part("leg", "box", [sx, 3.95, sz], [0.22, 0.9, 0.22], bronze)
    m.part("rider", "capsule", [0, 6.1, -0.1], [0.6, 1.6, 0.5], bronze, segments=8)
    m.part("rider_head", "sphere", [0, 7.05, -0.1], [0.42, 0.42, 0.42], bronze, segments=8)
    m.part("sword", "box", [0.45, 7.2, 0.4], [0.08, 1.6, 0.08], bronze, rotation=[-40, 0, 0])
    return m


def town_hall_model():
    m = Model("square_town_hall")
    w = 2 * HALL_HALF_WIDTH
    depth = HALF + 2 - HALL_FRONT_Z
    zc = HALL_FRONT_Z + depth / 2
    m.box("hall", [0, 8, zc], [w, 16, depth], [0.88, 0.84, 0.74])
    m.box("roof", [0, 16.6, zc], [w + 1, 1.2, depth + 1], ROOF)
    m.box("pediment", [0, 19.0, HALL_FRONT_Z - 1.2], [30, 3.6, 1.0], STONE)
    m.box("tower", [0, 22, zc + 2], [8, 12, 8], [0.88, 0.84, 0.74])
    m.box("tower_roof", [0, 28.8, zc + 2], [9, 1.6, 9], ROOF)
    m.part("clock", "cylinder", [0, 24, zc - 2.05], [3.2, 0.1, 3.2], [0.95, 0.93, 0.85], rotation=[90, 0, 0], segments=16)
    m.box("portico", [0, 14.5, HALL_FRONT_Z - 2.5], [32, 1.2, 5], STONE)
    for x in layout.spaced(-14, 14, 8):  # the columns
        m.part("column", "cylinder", [x, 7, HALL_FRONT_Z - 4.2], [1.2, 14, 1.2], [0.93, 0.91, 0.84], segments=10)
    for i in range(3):  # the steps, drawn flush with the paving
        z = HALL_FRONT_Z - 5.0 - i * 1.0
        m.box("step", [0, 0.02 + 0.004 * (2 - i), z], [w - 8 - i * 4, 0.03, 1.0], [0.78 - i * 0.04, 0.75 - i * 0.04, 0.68])
    for x in layout.stepped(-HALL_HALF_WIDTH + 4, HALL_HALF_WIDTH - 4, 5):
        if abs(x) < 17:
            continue
        for y in (4.5, 10.5):
            m.box("window", [x, y, HALL_FRONT_Z - 0.02], [2.2, 3.0, 0.05], WINDOW)
    return m


def facades_model():
    """The blocks round the square: facades with windows, shop fronts and
    awnings on the café sides."""
    m = Model("square_facades")
    i = 0

    def block(x, z, along_x, length, height, face_sign):
        nonlocal i
        colour = FACADE_COLOURS[i % len(FACADE_COLOURS)]
        i += 1
        size = [length, height, 6] if along_x else [6, height, length]
        centre = [x, height / 2, z]
        m.box("block", centre, size, colour)
        m.box("roof", [x, height + 0.4, z], [size[0] + 0.6, 0.8, size[2] + 0.6], ROOF)
        for k in layout.stepped(-length / 2 + 3, length / 2 - 3, 4):
            for y in layout.stepped(4, height - 2, 3.5):
                if along_x:
                    m.box("window", [x + k, y, z - face_sign * 3.02], [1.6, 2.0, 0.05], WINDOW)
                else:
                    m.box("window", [x - face_sign * 3.02, y, z + k], [0.05, 2.0, 1.6], WINDOW)

    for x0 in layout.stepped(-HALF + 12, HALF - 12, 24):
        block(x0, -HALF - 3, True, 24, 12 + (int(x0) // 24 % 3) * 2, -1)
    for z0 in layout.stepped(-HALF + 12, HALF - 12, 24):
        block(-HALF - 3, z0, False, 24, 13 + (int(z0) // 24 % 2) * 3, -1)
        block(HALF + 3, z0, False, 24, 12 + (int(z0) // 24 % 3) * 2, 1)
    for (cx, cz), _, deep in TERRACES:  # the cafés' awnings over the terraces
        side = 1 if cx > 0 else -1
        m.box("awning", [side * (HALF - 1.2), 4.2, cz], [2.4, 0.2, deep * TABLE_STEP + 4], [0.75, 0.15, 0.15], [0, 0, side * 15])
    return m


def flags_model():
    m = Model("square_flags")
    for x, colour in zip(FLAG_X, FLAG_COLOURS):
        m.part("pole", "cylinder", [x, 5, FLAG_Z], [0.18, 10, 0.18], [0.8, 0.8, 0.82], segments=6)
        m.part("finial", "sphere", [x, 10.1, FLAG_Z], [0.35, 0.35, 0.35], [0.9, 0.75, 0.2], segments=6)
        m.box("flag", [x + 1.3, 8.9, FLAG_Z], [2.4, 1.6, 0.04], colour)
    return m


def table_model():
    m = Model("cafe_table")
    m.part("top", "cylinder", [0, 0.75, 0], [1.0, 0.06, 1.0], [0.95, 0.95, 0.93], segments=10)
    m.part("leg", "cylinder", [0, 0.38, 0], [0.08, 0.75, 0.08], [0.3, 0.3, 0.3], segments=6)
    for a in (0, 180):
        x = 0.75 if a == 0 else -0.75
        m.box("chair", [x, 0.45, 0], [0.45, 0.06, 0.45], [0.55, 0.3, 0.15])
        m.box("chair_back", [x * 1.25, 0.75, 0], [0.06, 0.55, 0.45], [0.55, 0.3, 0.15])
    m.part("umbrella_pole", "cylinder", [0, 1.5, 0], [0.05, 1.5, 0.05], [0.3, 0.3, 0.3], segments=6)
    m.part("umbrella", "sphere", [0, 2.3, 0], [2.6, 0.5, 2.6], [0.9, 0.3, 0.25], segments=8)
    return m


def barricade_model():
    m = Model("sandbag_barricade")
    for row, y in enumerate((0.25, 0.7, 1.12)):
        n = 6 - row
        for k in range(n):
            x = (k - (n - 1) / 2) * 1.0
            m.part("bag", "capsule", [x, y, 0], [0.95, 0.48, 0.55], [c * (0.95 + 0.05 * (k % 2)) for c in SANDBAG],
                   rotation=[0, 0, 90], segments=6)
    return m


# --- Templates -------------------------------------------------------------------------------------

def write_templates(out):
    t = Scene()
    t.add("Cafe_Table", tag="Breakable", components=model("cafe_table") + [
        box_collider([1.6, 1.0, 1.0], [0, 0.5, 0]), comp("Obstacle", heavy=False)])
    out.template("cafe_table", t)
    t = Scene()
    t.add("Sandbags", tag="Breakable", components=model("sandbag_barricade") + [
        box_collider([6.0, 1.4, 1.1], [0, 0.7, 0]), comp("Obstacle", heavy=True)])
    out.template("sandbag_barricade", t)
    out.template("square_gun", tanks.gun_template(**GUN_TUNING))


# --- The scene -------------------------------------------------------------------------------------

def ground_and_walls(s):
    s.add("Ground", tag="Ground", layer=8, position=[0, -0.5, 0], components=[
        comp("MeshFilter", mesh="box", size=[2 * HALF + 20, 1, 2 * HALF + 20]),
        comp("MeshRenderer", color=PAVING, castShadows=False), box_collider([2 * HALF + 20, 1, 2 * HALF + 20])])
    s.add("Paving", tag="Ground", layer=8, components=model("square_paving", castShadows=False))
    s.add("Facades", components=model("square_facades"))
    for name, pos, size in (("Block_S", [0, 0, -HALF - 3], [2 * HALF + 12, 14, 6]),
                            ("Block_W", [-HALF - 3, 0, 0], [6, 14, 2 * HALF + 12]),
                            ("Block_E", [HALF + 3, 0, 0], [6, 14, 2 * HALF + 12]),
                            ("Block_N", [0, 0, HALF + 3], [2 * HALF + 12, 14, 6])):
        s.add(name, tag="Untagged", position=pos, components=[box_collider(size, [0, 7, 0])])


def town_hall(s):
    depth = HALF + 2 - HALL_FRONT_Z
    s.add("Town_Hall", components=model("square_town_hall"))
    s.add("Town_Hall_Block", tag="Untagged", position=[0, 0, HALL_FRONT_Z + depth / 2],
          components=[box_collider([2 * HALL_HALF_WIDTH, 16, depth], [0, 8, 0])])
    s.add("Town_Hall_Columns", tag="Untagged", position=[0, 0, HALL_FRONT_Z - 4.2],
          components=[box_collider([30, 14, 1.4], [0, 7, 0])])
    for name, pos in GUN_SPOTS:
        tanks.gun(s, name, pos, 180, template="square_gun")
    s.add("Flags", components=model("square_flags"))
    for x in FLAG_X:
        s.add("Flag_Pole", tag="Untagged", position=[x, 0, FLAG_Z],
              components=[comp("CapsuleCollider", radius=0.2, height=10, center=[0, 5, 0])])


def fountain(s):
    x, z = FOUNTAIN
    s.add("Fountain", position=[x, 0, z], components=model("square_fountain"))
    side = 2 * FOUNTAIN_RADIUS * math.cos(math.pi / 8)  # the octagon's width across flats
    for k, yaw in enumerate((0, 45)):
        s.add("Fountain_Basin_%d" % k, tag="Untagged", position=[x, 0, z], rotation=[0, 22.5 + yaw, 0],
              components=[box_collider([side, 0.9, side], [0, 0.45, 0])])
    s.add("Statue", tag="Untagged", position=[x, 0, z], components=[box_collider([2.4, 7, 2.4], [0, 3.5, 0])])


def dressing(s):
    for (cx, cz), across, deep in TERRACES:
        side = 1 if cx > 0 else -1
        for i in range(across):
            for j in range(deep):
                x = cx - side * i * TABLE_STEP
                zz = cz + (j - (deep - 1) / 2) * TABLE_STEP
                s.instance("cafe_table", [x, 0, zz], 90 * (i + j) % 180)
    for x, z, yaw in BARRICADES:
        s.instance("sandbag_barricade", [x, 0, z], yaw)
    for x, z in LAMPS:
        s.instance("lamp_post", [x, 0, z])
    for x, z in DRUM_STACKS:
        props.cluster(s, "oil_drum", [x, 0, z], DRUM_OFFSETS, 0.45)  # the mesh is centred: half its height up


def pursuers(s):
    kit.police(s, POLICE_SPOTS)
    armoured.swat(s, SWAT_SPOTS)
    armoured.heavy(s, HEAVY_SPOTS)
    for name, pos, yaw in TANK_SPOTS:
        tanks.tank(s, name, pos, yaw)
    tanks.tank_spawn(s, APOCALYPSE_TANK_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=POLICE_AT_ONCE, delay=POLICE_SPAWN_DELAY)


def build_scene():
    s = Scene()
    ground_and_walls(s)
    town_hall(s)
    fountain(s)
    dressing(s)
    pursuers(s)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "SQUARE")
    kit.sun(s, rotation=(50, -30, 0))
    weather.dress(s, billboard=BILLBOARD, rain=True)
    marks.skid_pool(s)
    parked.on_foot(s, [(name, key, pos, 0.0, False) for name, key, pos in STEALABLE])
    civilians.shoppers(s, PEDESTRIANS)
    apocalypse.kit(s, fire_props=("cafe_table", "sandbag_barricade"), fire_count=6, dressing_half=90, seed=5)
    bounds.edge_blockers(s, "square")
    return s


SETTINGS = {
    "ambient": [0.46, 0.45, 0.44],
    "fog": {"mode": "linear", "color": [0.8, 0.78, 0.74], "start": 110, "end": 280},
    "sky": {"mode": "gradient", "top": [0.32, 0.5, 0.78], "horizon": [0.86, 0.8, 0.7], "bottom": [0.5, 0.47, 0.43]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    # --out DIR writes the same files under DIR instead (the tests compare them with the shipped ones).
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    tanks.write(out)
    write_templates(out)
    for m in (paving_model(), fountain_model(), town_hall_model(), facades_model(), flags_model(), table_model(),
              barricade_model()):
        out.model(m)
    out.scene("square", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
