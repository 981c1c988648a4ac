#!/usr/bin/env python3
"""Writes the "oldtown" stage: assets/scenes/oldtown.json, the templates of
its market furniture (stalls, cafe sets, flower carts) and its models (the
cobbles, the house blocks, the church). Run from anywhere:
`python3 scripts/gen_oldtown.py [--out DIR]`; each run writes the same files
(seeded choices, fixed order) and prints their paths under the asset folder.

The town: a walled square of 200 m with a cobbled market in the middle,
half-timbered house blocks round it and cobbled lanes of 14 m between them,
and a row of tall houses with the church and its tower along the north wall.
The classic camera looks north, so only the north row (with nothing drivable
behind it) stands tall; the blocks inside the town keep their eaves low
under steep red roofs, so that a car in the lane north of a block stays in
view. The player starts in the lane south of the market; three cars stand
parked at the market's south edge for the runner on foot. Walkers cross the
market; its stalls, cafe sets and flower carts break (and count toward the
hooligan's feat), the shops round it have glass windows, and wine barrels
stand stacked at its corners.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # running the generator leaves nothing behind
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, civilians, kit, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 1483

HALF = 100.0                  # the town wall's inner faces
COBBLES = [0.47, 0.44, 0.41]
COBBLE_JOINT = [0.36, 0.33, 0.31]
PLASTER = [[0.93, 0.89, 0.8], [0.95, 0.92, 0.85], [0.9, 0.84, 0.72], [0.93, 0.86, 0.78]]
TIMBER = [0.33, 0.2, 0.12]
ROOF = [[0.62, 0.19, 0.13], [0.55, 0.16, 0.12], [0.68, 0.25, 0.15], [0.5, 0.2, 0.15]]
STONE = [0.62, 0.6, 0.56]

# House blocks (x0, x1, z0, z1): lanes of 14 m between them, the market in
# the middle (x and z -37..37), open ground to the east, south and west walls.
INNER_BLOCKS = [(-82, -51, -82, -51), (-37, -7, -82, -51), (7, 37, -82, -51), (51, 82, -82, -51),
                (-82, -51, -37, 37), (51, 82, -37, 37)]
NORTH_ROW = (-HALF, HALF, 51, HALF)
EAVES_INNER = 4.6             # low eaves inside the town (the lane to the north stays in view)
EAVES_NORTH = (11.0, 15.0)    # the tall row against the north wall
CHURCH_X = (-16, 16)          # the church fills the middle of the north row
TOWER = (0.0, 88.0, 9.0, 34.0)  # centre x, z, width, height

SPAWN = [0, 0, -66]

# The market: stalls, cafe sets and flower carts, each a hooligan's target.
MARKET = [("stall", -24, -14, 0), ("stall", 24, -14, 0), ("stall", -24, 16, 180), ("stall", 24, 16, 180),
          ("cafe_set", -10, 26, 0), ("cafe_set", 10, 26, 0), ("flower_cart", -30, 2, 90), ("flower_cart", 30, 2, -90)]
FOUNTAIN = (0, 6, 3.2)        # x, z, radius

# The runner's cars, at the market's south edge, nose to the open market.
STEALABLE = [("Parked_SEDAN", "SEDAN", [-8, 0.05, -30], 0.0, False),
             ("Parked_CLASSIC", "CLASSIC", [8, 0.05, -30], 0.0, False),
             ("Parked_WAGON", "WAGON", [-16, 0.05, -30], 0.0, False)]

POLICE_SPOTS = [("Police_West", [-91, 0, 20], 180), ("Police_East", [91, 0, -20], 0),
                ("Police_North", [66, 0, 44], 270)]
# Further police come in over the open ground by the town walls, away from the spawn.
POLICE_SPAWNS = [(-91, -30), (91, 30), (91, -70), (-70, -91), (60, -91)]
APOCALYPSE_TANK_SPOTS = [(91, 0, 0), (-91, 0, -60), (44, 0, 44)]

# Shop windows on the house fronts facing the market and the lane south of
# it: (x, z, yaw), the glass facing the street.
SHOP_WINDOW = (3.0, 2.2)      # width, height
SHOP_WINDOWS = ([(-51 + 0.12, z, 90) for z in (-30, -18, -6, 6, 18, 30)] +
                [(51 - 0.12, z, 270) for z in (-30, -18, -6, 6, 18, 30)] +
                [(x, -51 + 0.12, 0) for x in (-30, -21, -12, 12, 21, 30)])
# Stacks of wine barrels at the market's corners.
WINE_BARRELS = [((-33, 0, -33), ((0, 0), (0.9, 0), (0.45, 0.8))), ((33, 0, 33), ((0, 0), (-0.9, 0), (-0.45, -0.8))),
                ((33, 0, -22), ((0, 0), (0, 0.9), (0.8, 0.45)))]
# Walkers cross the market between the lanes round it.
MARKET_CROSSINGS = [((-44, -25), (44, -25)), ((44, 22), (-44, 22)), ((-20, -44), (-20, 44)), ((20, 44), (20, -44))]


# --- Market furniture ------------------------------------------------------------------------------

def stall_model():
    m = Model("oldtown_stall")
    wood = [0.5, 0.33, 0.18]
    m.box("counter", [0, 0.5, 0], [3.2, 1.0, 1.4], wood)
    for x in (-1.5, 1.5):
        for z in (-0.6, 0.6):
            m.box("post", [x, 1.4, z], [0.1, 2.8, 0.1], wood)
    m.box("awning", [0, 2.85, 0.1], [3.5, 0.12, 1.9], [0.8, 0.15, 0.15], [-12, 0, 0])
    m.box("awning_stripe", [0, 2.92, 0.1], [1.0, 0.12, 1.92], [0.95, 0.93, 0.88], [-12, 0, 0])
    for i, colour in enumerate(([0.9, 0.55, 0.1], [0.3, 0.6, 0.2], [0.85, 0.2, 0.2], [0.95, 0.85, 0.2])):
        m.part("produce", "sphere", [-1.1 + i * 0.73, 1.12, 0], [0.55, 0.25, 0.9], colour, segments=6)
    return m


def cafe_model():
    m = Model("oldtown_cafe_set")
    metal = [0.2, 0.22, 0.24]
    m.part("table", "cylinder", [0, 0.74, 0], [0.9, 0.05, 0.9], [0.92, 0.92, 0.9], segments=10)
    m.part("table_leg", "cylinder", [0, 0.37, 0], [0.1, 0.37, 0.1], metal, segments=6)
    for x, z in ((-0.75, 0), (0.75, 0), (0, -0.75), (0, 0.75)):
        m.box("chair", [x, 0.45, z], [0.42, 0.06, 0.42], metal)
    m.part("parasol_pole", "cylinder", [0, 1.3, 0], [0.05, 1.3, 0.05], metal, segments=6)
    m.part("parasol", "cylinder", [0, 2.5, 0], [2.4, 0.12, 2.4], [0.15, 0.35, 0.6], segments=10)
    return m


def flower_cart_model():
    m = Model("oldtown_flower_cart")
    wood = [0.45, 0.3, 0.16]
    m.box("bed", [0, 0.75, 0], [1.4, 0.5, 2.4], wood)
    for z in (-0.8, 0.8):
        m.part("wheel", "cylinder", [0.8, 0.45, z], [0.9, 0.08, 0.9], [0.25, 0.17, 0.1], [0, 0, 90], 10)
        m.part("wheel", "cylinder", [-0.8, 0.45, z], [0.9, 0.08, 0.9], [0.25, 0.17, 0.1], [0, 0, 90], 10)
    for i, colour in enumerate(([0.9, 0.3, 0.5], [0.95, 0.8, 0.2], [0.6, 0.3, 0.8], [0.95, 0.45, 0.2], [0.9, 0.9, 0.9])):
        m.part("flowers", "sphere", [(-0.4, 0.4)[i % 2], 1.15, -0.9 + i * 0.45], [0.6, 0.45, 0.5], colour, segments=6)
    m.box("handle", [0, 0.85, 1.45], [0.9, 0.06, 0.6], wood)
    return m


FURNITURE = {"stall": ([3.2, 1.4, 1.4], "Stall"), "cafe_set": ([2.0, 1.0, 2.0], "Cafe_Set"),
             "flower_cart": ([1.8, 1.4, 2.6], "Flower_Cart")}


def wine_barrel_model():
    m = Model("oldtown_wine_barrel")
    m.part("barrel", "cylinder", [0, 0.5, 0], [0.8, 0.5, 0.8], [0.5, 0.3, 0.15], segments=10)
    for y in (0.2, 0.8):
        m.part("hoop", "cylinder", [0, y, 0], [0.83, 0.05, 0.83], [0.25, 0.25, 0.27], segments=10)
    return m


def write_templates(out):
    for kind, (size, name) in FURNITURE.items():
        # The feat counts the hit before the prop breaks (a broken prop hears no more contacts).
        out.template("oldtown_" + kind, props.breakable(name, model("oldtown_" + kind) + [
            box_collider(size, [0, size[1] / 2, 0]), comp("AchHooligan")]))
    out.template("oldtown_shop_window", props.glass_pane("Shop_Window", *SHOP_WINDOW, cols=3, rows=2))
    out.template("oldtown_wine_barrel", props.explodable("Wine_Barrel", model("oldtown_wine_barrel") + [
        comp("CapsuleCollider", radius=0.4, height=1.0, center=[0, 0.5, 0])]))
    civilians.write_templates(out)


# --- The houses ------------------------------------------------------------------------------------

def _roof(m, x, z, w, d, eaves, along_x, colour):
    """A steep gable roof over a house of w (x) by d (z), ridge along the longer side."""
    pitch = 50.0
    span = d if along_x else w
    rise = span / 2 * math.tan(math.radians(pitch))
    slope = span / 2 / math.cos(math.radians(pitch)) + 0.3
    for side in (-1, 1):
        off = side * span / 4
        if along_x:
            m.box("roof", [x, eaves + rise / 2, z + off], [w + 0.4, 0.22, slope], colour, [side * pitch, 0, 0])
        else:
            m.box("roof", [x + off, eaves + rise / 2, z], [slope, 0.22, d + 0.4], colour, [0, 0, -side * pitch])
    return rise


def _timbers(m, x, z, w, d, eaves):
    """Dark beams on the two long faces: sills at each floor, posts and braces."""
    floors = max(2, int(eaves / 3.2))
    for face in (-1, 1):
        fz = z + face * (d / 2 + 0.03)
        for k in range(1, floors + 1):
            m.box("beam", [x, k * eaves / floors - 0.1, fz], [w, 0.22, 0.08], TIMBER)
        posts = max(2, int(w / 2.6))
        for i in range(posts + 1):
            px = x - w / 2 + 0.15 + i * (w - 0.3) / posts
            m.box("post", [px, eaves / 2, fz], [0.2, eaves, 0.08], TIMBER)
        for i in range(posts):
            px = x - w / 2 + 0.15 + (i + 0.5) * (w - 0.3) / posts
            m.box("brace", [px, eaves * 0.75, fz], [0.14, eaves / floors * 1.1, 0.08], TIMBER, [0, 0, 38 if i % 2 else -38])
    for face in (-1, 1):  # windows on the long faces
        fz = z + face * (d / 2 + 0.05)
        for k in range(floors):
            y = (k + 0.55) * eaves / floors
            for i in range(max(1, int(w / 3.2))):
                wx = x - w / 2 + (i + 0.5) * w / max(1, int(w / 3.2))
                m.box("window", [wx, y, fz], [0.8, 1.0, 0.06], [0.22, 0.3, 0.38])


def _house(m, rng, x, z, w, d, eaves):
    m.box("walls", [x, eaves / 2, z], [w, eaves, d], rng.choice(PLASTER))
    _timbers(m, x, z, w, d, eaves)
    rise = _roof(m, x, z, w, d, eaves, True, rng.choice(ROOF))
    m.box("ridge", [x, eaves + rise + 0.05, z], [w + 0.4, 0.3, 0.45], [0.3, 0.12, 0.09])
    m.box("gable_edge", [x - w / 2 + 0.1, eaves + rise / 2, z], [0.25, rise, 0.3], TIMBER)
    cx = x + rng.uniform(-w / 4, w / 4)
    cz = z + rng.choice([-1, 1]) * d / 8  # where the roof stands at three quarters of its rise
    m.box("chimney", [cx, eaves + rise * 0.75 + 0.4, cz], [0.9, 1.8, 0.9], [0.55, 0.45, 0.4])


def block_model(name, rng, block, eaves_range):
    """A block of houses side by side in rows facing the lanes north and south."""
    x0, x1, z0, z1 = block
    m = Model(name)
    rows = max(1, round((z1 - z0) / 16))  # houses some 16 m deep, so the roofs stay modest
    depth = (z1 - z0) / rows
    for r in range(rows):
        cz = z0 + depth * (r + 0.5)
        x = x0
        while x < x1 - 0.1:
            w = min(x1 - x, rng.choice([6.0, 7.0, 8.0, 9.0]))
            if x1 - (x + w) < 5:
                w = x1 - x
            _house(m, rng, x + w / 2, cz, w, depth - 0.2, rng.uniform(*eaves_range))
            x += w
    return m


def north_row_models(rng):
    """The tall houses along the north wall either side of the church."""
    west = block_model("oldtown_north_west", rng, (-HALF, CHURCH_X[0] - 2, NORTH_ROW[2], HALF), EAVES_NORTH)
    east = block_model("oldtown_north_east", rng, (CHURCH_X[1] + 2, HALF, NORTH_ROW[2], HALF), EAVES_NORTH)
    return west, east


def church_model():
    m = Model("oldtown_church")
    x0, x1 = CHURCH_X
    nave_z0, nave_z1 = 54.0, 80.0
    m.box("nave", [(x0 + x1) / 2, 7.0, (nave_z0 + nave_z1) / 2], [x1 - x0, 14.0, nave_z1 - nave_z0], STONE)
    _roof(m, (x0 + x1) / 2, (nave_z0 + nave_z1) / 2, x1 - x0, nave_z1 - nave_z0, 14.0, False, ROOF[1])
    for z in (58, 64, 70, 76):
        for x in (x0 - 0.05, x1 + 0.05):
            m.box("church_window", [x, 8.0, z], [0.1, 4.5, 1.4], [0.35, 0.45, 0.7])
    m.part("rose_window", "cylinder", [(x0 + x1) / 2, 10.5, nave_z0 - 0.05], [3.0, 0.1, 3.0], [0.6, 0.3, 0.45],
           [90, 0, 0], 12)
    m.box("door", [(x0 + x1) / 2, 2.2, nave_z0 - 0.05], [2.4, 4.4, 0.1], TIMBER)
    tx, tz, tw, th = TOWER
    m.box("tower", [tx, th / 2, tz], [tw, th, tw], STONE)
    m.box("belfry", [tx, th - 3.0, tz - tw / 2 - 0.05], [2.2, 3.2, 0.1], [0.15, 0.13, 0.12])
    m.part("clock", "cylinder", [tx, th - 8.0, tz - tw / 2 - 0.06], [3.0, 0.1, 3.0], [0.95, 0.93, 0.85], [90, 0, 0], 12)
    m.part("spire", "cylinder", [tx, th + 7.0, tz], [tw * 0.9, 7.0, tw * 0.9], [0.35, 0.22, 0.16], segments=4)
    m.box("cross", [tx, th + 15.0, tz], [0.25, 2.0, 0.25], [0.85, 0.75, 0.3])
    return m


def cobbles_model():
    """Joints of the cobbled ground in a 1.5 m grid, and the market's paving ring."""
    m = Model("oldtown_cobbles")
    step = 1.5
    n = int(2 * HALF / step)
    for i in range(n + 1):
        v = -HALF + i * step
        m.box("joint", [v, 0.006, 0], [0.08, 0.012, 2 * HALF], COBBLE_JOINT)
        m.box("joint", [0, 0.006, v], [2 * HALF, 0.012, 0.08], COBBLE_JOINT)
    for side in (-1, 1):
        m.box("market_edge", [0, 0.01, side * 37.5], [76, 0.02, 1.0], [0.7, 0.66, 0.6])
        m.box("market_edge", [side * 37.5, 0.01, 0], [1.0, 0.02, 76], [0.7, 0.66, 0.6])
    return m


def fountain_model():
    m = Model("oldtown_fountain")
    _, _, r = FOUNTAIN
    m.part("basin", "cylinder", [0, 0.45, 0], [2 * r, 0.45, 2 * r], STONE, segments=12)
    m.part("water", "cylinder", [0, 0.86, 0], [2 * r - 0.5, 0.04, 2 * r - 0.5], [0.3, 0.5, 0.7], segments=12)
    m.part("column", "cylinder", [0, 1.6, 0], [0.6, 1.2, 0.6], STONE, segments=8)
    m.part("bowl", "cylinder", [0, 2.8, 0], [1.8, 0.2, 1.8], STONE, segments=10)
    return m


def wall_model():
    m = Model("oldtown_walls")
    for x, z, sx, sz in ((0, -HALF - 0.75, 2 * HALF + 3, 1.5), (-HALF - 0.75, 0, 1.5, 2 * HALF + 3),
                         (HALF + 0.75, 0, 1.5, 2 * HALF + 3)):
        m.box("town_wall", [x, 1.2, z], [sx, 2.4, sz], STONE)
    return m


# --- The scene -------------------------------------------------------------------------------------

def build_scene():
    s = Scene()
    s.add("Ground", tag="Ground", layer=8, position=[0, -0.5, 0], components=[
        comp("MeshFilter", mesh="box", size=[2 * HALF + 40, 1, 2 * HALF + 40]),
        comp("MeshRenderer", color=COBBLES, castShadows=False), box_collider([2 * HALF + 40, 1, 2 * HALF + 40])])
    s.add("Cobbles", components=model("oldtown_cobbles", castShadows=False))
    for name, pos, size in (("Wall_N", [0, 0, HALF + 0.75], [2 * HALF + 3, 16, 1.5]),
                            ("Wall_S", [0, 0, -HALF - 0.75], [2 * HALF + 3, 2.4, 1.5]),
                            ("Wall_E", [HALF + 0.75, 0, 0], [1.5, 2.4, 2 * HALF + 3]),
                            ("Wall_W", [-HALF - 0.75, 0, 0], [1.5, 2.4, 2 * HALF + 3])):
        s.add(name, position=pos, components=[box_collider(size, [0, size[1] / 2, 0])])
    s.add("Town_Walls", components=model("oldtown_walls"))
    # The blocks' solid boxes stop at the eaves (taller than any vehicle), so
    # what hides a lane from the camera is what the camera sees: the eaves.
    for i, (x0, x1, z0, z1) in enumerate(INNER_BLOCKS):
        s.add("Houses", components=model("oldtown_block_%d" % i))
        s.add("Houses_Block", position=[(x0 + x1) / 2, 0, (z0 + z1) / 2],
              components=[box_collider([x1 - x0, EAVES_INNER, z1 - z0], [0, EAVES_INNER / 2, 0])])
    for name, (x0, x1) in (("oldtown_north_west", (-HALF, CHURCH_X[0] - 2)), ("oldtown_north_east", (CHURCH_X[1] + 2, HALF))):
        s.add("Houses", components=model(name))
        s.add("Houses_Block", position=[(x0 + x1) / 2, 0, (NORTH_ROW[2] + HALF) / 2],
              components=[box_collider([x1 - x0, 16, HALF - NORTH_ROW[2]], [0, 8, 0])])
    s.add("Church", components=model("oldtown_church"))
    s.add("Church_Block", position=[0, 0, (54 + HALF) / 2],
          components=[box_collider([CHURCH_X[1] - CHURCH_X[0] + 4, 16, HALF - 54], [0, 8, 0])])
    fx, fz, fr = FOUNTAIN
    s.add("Fountain", position=[fx, 0, fz], components=model("oldtown_fountain") + [
        comp("CapsuleCollider", radius=fr, height=2 * fr, center=[0, 0.9, 0])])
    for kind, x, z, yaw in MARKET:
        s.instance("oldtown_" + kind, [x, 0, z], yaw)
    for x, z, yaw in SHOP_WINDOWS:
        s.instance("oldtown_shop_window", [round(x, 3), 0.4, round(z, 3)], yaw)
    for centre, offsets in WINE_BARRELS:
        props.cluster(s, "oldtown_wine_barrel", centre, offsets)
    civilians.spawner(s, MARKET_CROSSINGS, civilians.WALKERS, name="Market_Walkers", delay=2.0, max_civilians=6)
    parked.on_foot(s, STEALABLE)
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=8)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "OLDTOWN")
    kit.sun(s, rotation=(52, -28, 0))
    weather.dress(s, billboard=([-60, 20, HALF - 1], 0), rain=True)  # over the north row's roofs: it hides no lane
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("oldtown_stall", "oldtown_flower_cart"), fire_count=6, dressing_half=90, seed=SEED,
                   keep_clear=_built_on)
    tanks.tank_spawn(s, APOCALYPSE_TANK_SPOTS)
    bounds.edge_blockers(s, "oldtown")
    return s


def _built_on(x, z):
    """Inside a house block, the north row or the church: no mode dressing there."""
    return z > NORTH_ROW[2] - 1 or any(x0 - 1 < x < x1 + 1 and z0 - 1 < z < z1 + 1 for x0, x1, z0, z1 in INNER_BLOCKS)


SETTINGS = {
    "ambient": [0.47, 0.44, 0.42],
    "fog": {"mode": "linear", "color": [0.86, 0.8, 0.72], "start": 100, "end": 280},
    "sky": {"mode": "gradient", "top": [0.33, 0.52, 0.78], "horizon": [0.9, 0.82, 0.7], "bottom": [0.45, 0.4, 0.36]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    # --out DIR writes the same files under DIR instead (the tests compare them with the shipped ones).
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    rng = random.Random(SEED)
    models = [stall_model(), cafe_model(), flower_cart_model(), wine_barrel_model(), cobbles_model(), fountain_model(), wall_model(),
              church_model()]
    models += [block_model("oldtown_block_%d" % i, rng, b, (EAVES_INNER, EAVES_INNER)) for i, b in enumerate(INNER_BLOCKS)]
    models += list(north_row_models(rng))
    for m in models:
        out.model(m)
    out.scene("oldtown", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
