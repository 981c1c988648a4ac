#!/usr/bin/env python3
"""Writes the "finland" stage: assets/scenes/finland.json, its cottage, sauna
and moose templates and its models (snowfield, spruce and birch stands, the
frozen lake's ice sheets and basin, the jetty, snowbanks).

Deep snow between dark spruces and white birches, red wooden cottages with
white trim, a sauna with a jetty on the shore of a frozen lake. The lake is
twelve ice sheets over a basin six metres deep: a sheet the player drives
onto cracks and gives way 1.6 s later; breaking them all is a feat, and so is
reaching the shore. Snowbanks mark the play area's edge, with blockers just
inside the catalogue bounds behind them. Police and ice rammers (on the lake)
chase; a moose watches near the start. Run from anywhere:
`python3 scripts/gen_finland.py [--out DIR]`.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, ice, kit, layout, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, ref, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 1917

TOP, BOTTOM, LEFT, RIGHT = bounds.BOUNDS["finland"]
EDGE = 6.0  # the snowbanks stand this far inside the bounds

# The lake: a 4 x 3 grid of 12 m ice sheets, centred north of the middle.
LAKE_X, LAKE_Z = 0.0, 95.0
SHEET = 12.0
COLS, ROWS = 4, 3
LAKE_HALF_X, LAKE_HALF_Z = COLS * SHEET / 2, ROWS * SHEET / 2
BASIN_DEPTH = 6.0

SPAWN = [0, 0, -55]
SNOW = [0.93, 0.95, 0.98]
RED_WOOD = [0.62, 0.1, 0.08]
TRIM = [0.96, 0.96, 0.94]
ICE = [0.72, 0.86, 0.95]

COTTAGES = [(-95, -30, 20), (-60, 30, -10), (85, -40, -25), (110, 40, 15), (-110, 120, 5), (70, 150, -15),
            (-30, 165, 0)]
SAUNA = (38, 80, -90)  # x, z, yaw: on the east shore
POLICE_SPOTS = [("Police_NW", [-125, 0, 165], 135), ("Police_W", [-80, 0, -75], 60), ("Police_E", [75, 0, -85], 300),
                ("Police_S", [-20, 0, -88], 30)]
RAMMER_SPOTS = [("IceRammer_W", [-12, 0.05, 95], 180), ("IceRammer_E", [12, 0.05, 101], 180)]
# Further police come out of the corners and sides of the open ground, one
# every 1.5 s: on the wide snowfield fewer never closed in on the car.
POLICE_SPAWNS = [(-100, -65), (100, -65), (-100, 140), (100, 140), (-100, 20), (100, 20)]
SPAWN_DELAY = 1.5
# Three cars parked beside the start.
STEALABLE = [("Parked_CAR", "CAR", [-14, 0.05, -62], 0), ("Parked_WAGON", "WAGON", [14, 0.05, -62], 0),
             ("Parked_PICKUP", "PICKUP", [-24, 0.05, -48], 90)]
TANK_SPOTS = [(-50, 0, 10), (50, 0, 10), (10, 0, 140)]
# Log piles in the open, where a chase runs past them.
LOG_PILES = [(-45, -25, 30), (38, -36, -20), (-40, 58, 80), (60, 40, 10)]
# Garden fences in front of three cottages (their index in COTTAGES).
FENCED = [0, 1, 2]
SAUNA_BARREL = (44, 76)
BILLBOARD = ([-40, 0, -92], 0)
MOOSE = (-22, -38, 120)
BIRDS = [(30, -20), (-45, 10), (60, 30), (-80, -60)]
KEEP_OUT = [layout.Area(LAKE_X - LAKE_HALF_X - 8, LAKE_Z - LAKE_HALF_Z - 8, LAKE_X + LAKE_HALF_X + 8,
                        LAKE_Z + LAKE_HALF_Z + 8),
            layout.Area(SPAWN[0] - 25, SPAWN[2] - 25, SPAWN[0] + 25, SPAWN[2] + 40)]


def log_model():
    m = Model("finland_log")
    m.part("log", "cylinder", [0, 0, 0], [0.6, 2.0, 0.6], [0.45, 0.3, 0.18], segments=8)
    m.part("end", "cylinder", [0, 2.0, 0], [0.5, 0.02, 0.5], [0.85, 0.7, 0.48], segments=8)
    m.part("end", "cylinder", [0, -2.0, 0], [0.5, 0.02, 0.5], [0.85, 0.7, 0.48], segments=8)
    return m


# Logs of a pile: (y, z) of each, lying along x; three, two, one.
PILE_LOGS = [(0.3, -0.62), (0.3, 0), (0.3, 0.62), (0.84, -0.31), (0.84, 0.31), (1.38, 0)]


def log_pile_template():
    """A pile of six logs: the pile's own box blocks until something runs
    into it; then the logs come loose and roll."""
    t = Scene()
    root = t.add("Log_Pile", components=[box_collider([4.0, 1.7, 1.9], [0, 0.85, 0])])
    logs = []
    for y, z in PILE_LOGS:
        logs.append(t.add("Log", parent=root, position=[0, y, z], rotation=[0, 0, 90], components=model("finland_log") + [
            comp("Rigidbody", mass=250, isKinematic=True, angularDrag=0.4),
            comp("BoxCollider", enabled=False, size=[0.6, 4.0, 0.6])]))
    root["components"].append(comp("Tukkikasa", tukit=[ref(o) for o in logs]))
    return t


def cottage_model():
    m = Model("finland_cottage")
    m.box("walls", [0, 1.6, 0], [8, 3.2, 6], RED_WOOD)
    for x in (-4.02, 4.02):
        m.box("corner", [x, 1.6, 0], [0.2, 3.2, 6.1], TRIM)
    m.box("roof_l", [0, 3.9, -1.6], [8.6, 0.25, 3.7], [0.2, 0.2, 0.22], [-32, 0, 0])
    m.box("roof_r", [0, 3.9, 1.6], [8.6, 0.25, 3.7], [0.2, 0.2, 0.22], [32, 0, 0])
    m.box("snow_l", [0, 4.05, -1.6], [8.6, 0.12, 3.7], SNOW, [-32, 0, 0])
    m.box("snow_r", [0, 4.05, 1.6], [8.6, 0.12, 3.7], SNOW, [32, 0, 0])
    for x in (-2.2, 2.2):
        m.box("window", [x, 1.8, -3.02], [1.2, 1.1, 0.04], [0.95, 0.85, 0.5])
        m.box("window_trim", [x, 1.8, -3.01], [1.45, 1.35, 0.03], TRIM)
    m.box("door", [0, 1.0, 3.02], [1.0, 2.0, 0.04], TRIM)
    m.box("chimney", [2.4, 4.6, 0.8], [0.6, 1.2, 0.6], [0.5, 0.48, 0.45])
    return m


def sauna_model():
    m = Model("finland_sauna")
    m.box("walls", [0, 1.2, 0], [5, 2.4, 4], [0.45, 0.3, 0.18])
    m.box("roof", [0, 2.6, 0], [5.6, 0.3, 4.6], [0.2, 0.2, 0.22])
    m.box("roof_snow", [0, 2.8, 0], [5.6, 0.12, 4.6], SNOW)
    m.box("chimney", [1.6, 3.3, -1], [0.5, 1.2, 0.5], [0.3, 0.3, 0.3])
    m.box("door", [0, 0.9, 2.02], [0.8, 1.8, 0.04], [0.3, 0.2, 0.12])
    # The jetty runs from the sauna's front onto the lake (local +z).
    for i in range(7):
        m.box("plank", [0, 0.1, 3.5 + i * 1.2], [2.2, 0.12, 1.0], [0.55, 0.42, 0.28])
    for z in (4, 7, 10):
        for x in (-1.0, 1.0):
            m.part("pile", "cylinder", [x, -0.2, z], [0.25, 0.8, 0.25], [0.3, 0.22, 0.15], segments=6)
    return m


def moose_model():
    m = Model("finland_moose")
    brown = [0.32, 0.22, 0.14]
    m.box("body", [0, 1.6, 0], [0.9, 0.9, 2.2], brown)
    for x in (-0.3, 0.3):
        for z in (-0.8, 0.8):
            m.box("leg", [x, 0.6, z], [0.18, 1.2, 0.18], [0.25, 0.17, 0.1])
    m.box("neck", [0, 2.0, 1.15], [0.4, 0.6, 0.5], brown, [30, 0, 0])
    m.box("head", [0, 2.15, 1.55], [0.4, 0.4, 0.8], brown)
    for x in (-1, 1):
        m.box("antler", [x * 0.45, 2.55, 1.35], [0.6, 0.08, 0.5], [0.85, 0.78, 0.6], [0, 0, x * 20])
    return m


def spruce_parts(m, x, z, height, shade):
    m.part("trunk", "cylinder", [x, height * 0.15, z], [0.35, height * 0.15, 0.35], [0.28, 0.2, 0.13], segments=5)
    for i, (y, w) in enumerate(((0.3, 3.2), (0.5, 2.5), (0.7, 1.7))):
        m.part("boughs", "cylinder", [x, height * y, z], [w, height * 0.17, w], [0.05, shade + 0.03 * i, 0.09], segments=7)
    m.part("snowcap", "sphere", [x, height * 0.86, z], [0.9, height * 0.14, 0.9], SNOW, segments=6)


def birch_parts(m, x, z, height):
    m.part("trunk", "cylinder", [x, height * 0.4, z], [0.3, height * 0.4, 0.3], [0.93, 0.92, 0.88], segments=6)
    for y in (0.25, 0.45, 0.65):
        m.box("bark", [x, height * y, z], [0.32, 0.08, 0.32], [0.12, 0.12, 0.12])
    m.part("crown", "sphere", [x, height * 0.85, z], [2.6, height * 0.4, 2.6], [0.55, 0.55, 0.42], segments=7)


STAND = 80.0


# Forest round the edges and a few groves; open snowfields between them.
GROVES = [(-70, 60, 24), (75, 85, 22), (62, -8, 18), (-62, -42, 16)]
OPEN = (-105, -70, 105, 150)  # x0, z0, x1, z1 of the open middle


def in_woods(x, z):
    x0, z0, x1, z1 = OPEN
    if not (x0 < x < x1 and z0 < z < z1):
        return True
    return any((x - gx) ** 2 + (z - gz) ** 2 < r * r for gx, gz, r in GROVES)


def trees():
    """Seeded spruces and birches off the lake, the start and the cottages:
    [(x, z, kind, height, shade)]."""
    rng = random.Random(SEED)
    taken = KEEP_OUT + [layout.Area(x - 9, z - 9, x + 9, z + 9) for x, z, _ in COTTAGES]
    taken.append(layout.Area(SAUNA[0] - 9, SAUNA[1] - 6, SAUNA[0] + 6, SAUNA[1] + 6))
    out, tries = [], 0
    while len(out) < 230 and tries < 20000:
        tries += 1
        x = rng.uniform(LEFT + EDGE + 6, RIGHT - EDGE - 6)
        z = rng.uniform(BOTTOM + EDGE + 6, TOP - EDGE - 6)
        if not layout.clear_of(x, z, taken) or any((x - a) ** 2 + (z - b) ** 2 < 64 for a, b, *_ in out):
            continue
        if not in_woods(x, z):
            continue
        kind = "spruce" if rng.random() < 0.65 else "birch"
        out.append((round(x, 2), round(z, 2), kind, rng.choice((6.5, 8.0, 10.0)), round(rng.uniform(0.2, 0.27), 3)))
    return out


def stand_models(tree_list):
    stands = {}
    for t in tree_list:
        key = (int((t[0] - LEFT) // STAND), int((t[1] - BOTTOM) // STAND))
        stands.setdefault(key, []).append(t)
    out = []
    for (i, j), group in sorted(stands.items()):
        m = Model("finland_trees_%d_%d" % (i, j))
        for x, z, kind, height, shade in group:
            if kind == "spruce":
                spruce_parts(m, x, z, height, shade)
            else:
                birch_parts(m, x, z, height)
        out.append(m)
    return out


def lake_models():
    sheet = Model("finland_ice_sheet")
    sheet.box("ice", [0, -0.25, 0], [SHEET - 0.15, 0.5, SHEET - 0.15], ICE)
    rng = random.Random(SEED + 2)
    for _ in range(5):  # cracks
        sheet.box("crack", [rng.uniform(-4, 4), 0.005, rng.uniform(-4, 4)], [rng.uniform(2, 6), 0.01, 0.08],
                  [0.9, 0.96, 1.0], [0, rng.uniform(0, 180), 0])
    basin = Model("finland_basin")
    w, d = 2 * LAKE_HALF_X, 2 * LAKE_HALF_Z
    basin.box("water", [0, -BASIN_DEPTH + 0.05, 0], [w, 0.1, d], [0.05, 0.12, 0.2])
    for x in (-1, 1):
        basin.box("bank", [x * (LAKE_HALF_X + 0.5), -BASIN_DEPTH / 2, 0], [1, BASIN_DEPTH, d + 2], [0.3, 0.32, 0.35])
    for z in (-1, 1):
        basin.box("bank", [0, -BASIN_DEPTH / 2, z * (LAKE_HALF_Z + 0.5)], [w + 2, BASIN_DEPTH, 1], [0.3, 0.32, 0.35])
    return [sheet, basin]


def snowbank_model():
    m = Model("finland_snowbanks")
    for name, x, z, sx, sz in _banks():
        m.box(name, [x, 0.9, z], [sx, 1.8, sz], [0.97, 0.98, 1.0])
    return m


def _banks():
    w, d = RIGHT - LEFT, TOP - BOTTOM
    cx, cz = (LEFT + RIGHT) / 2, (TOP + BOTTOM) / 2
    return [("bank_n", cx, TOP - EDGE, w, 3), ("bank_s", cx, BOTTOM + EDGE, w, 3),
            ("bank_w", LEFT + EDGE, cz, 3, d), ("bank_e", RIGHT - EDGE, cz, 3, d)]


def write_templates(out):
    ice.write_templates(out)
    for m in (cottage_model(), sauna_model(), moose_model()):
        out.model(m)
    c = Scene()
    c.add("Cottage", components=model("finland_cottage") + [box_collider([8.2, 4.5, 6.2], [0, 2.25, 0])])
    out.template("finland_cottage", c)
    sauna = Scene()
    sauna.add("Sauna", components=model("finland_sauna") + [box_collider([5.2, 3, 4.2], [0, 1.5, 0])])
    out.template("finland_sauna", sauna)
    moose = Scene()
    moose.add("Moose", components=model("finland_moose") + [box_collider([1.0, 2.6, 2.6], [0, 1.3, 0.2]),
                                                            comp("VisiCheckCS")])
    out.template("finland_moose", moose)
    out.model(log_model())
    out.template("finland_log_pile", log_pile_template())
    out.template("finland_fuel_barrel", props.explodable("Sauna_Fuel_Barrel", [
        comp("MeshFilter", mesh="cylinder", radius=0.4, height=1.1), comp("MeshRenderer", color=[0.75, 0.2, 0.1]),
        comp("CapsuleCollider", radius=0.4, height=1.1)]))


def ground(s):
    """Snow on the ground layer everywhere but over the lake's basin."""
    x0, x1, z0, z1 = LEFT - 20, RIGHT + 20, BOTTOM - 20, TOP + 20
    lx0, lx1 = LAKE_X - LAKE_HALF_X, LAKE_X + LAKE_HALF_X
    lz0, lz1 = LAKE_Z - LAKE_HALF_Z, LAKE_Z + LAKE_HALF_Z
    pieces = [("Snow_S", x0, x1, z0, lz0), ("Snow_N", x0, x1, lz1, z1), ("Snow_W", x0, lx0, lz0, lz1),
              ("Snow_E", lx1, x1, lz0, lz1)]
    for name, a, b, c, d in pieces:
        s.add(name, tag="Snow", layer=8, position=[(a + b) / 2, -0.5, (c + d) / 2], components=[
            comp("MeshFilter", mesh="box", size=[b - a, 1, d - c]),
            comp("MeshRenderer", color=SNOW, castShadows=False), box_collider([b - a, 1, d - c])])
    # The basin: a floor six metres down and walls a car wrecks on.
    s.add("Basin", position=[LAKE_X, 0, LAKE_Z], components=model("finland_basin", castShadows=False))
    s.add("Basin_Floor", tag="Ground", layer=8, position=[LAKE_X, -BASIN_DEPTH - 0.5, LAKE_Z],
          components=[box_collider([2 * LAKE_HALF_X, 1, 2 * LAKE_HALF_Z])])
    for x in (-1, 1):
        s.add("Basin_Wall", position=[LAKE_X + x * (LAKE_HALF_X + 0.5), -BASIN_DEPTH, LAKE_Z],
              components=[box_collider([1, BASIN_DEPTH - 0.6, 2 * LAKE_HALF_Z + 2], [0, (BASIN_DEPTH - 0.6) / 2, 0])])
    for z in (-1, 1):
        s.add("Basin_Wall", position=[LAKE_X, -BASIN_DEPTH, LAKE_Z + z * (LAKE_HALF_Z + 0.5)],
              components=[box_collider([2 * LAKE_HALF_X + 2, BASIN_DEPTH - 0.6, 1], [0, (BASIN_DEPTH - 0.6) / 2, 0])])


def lake(s):
    counter = s.add("Frozen_Lake", position=[LAKE_X, 0, LAKE_Z], components=[
        comp("AudioSource", clip="crash", volume=0.8, loop=False, playOnAwake=False),
        comp("IceCounterCS")])
    for row in range(ROWS):
        for col in range(COLS):
            x = (col - (COLS - 1) / 2) * SHEET
            z = (row - (ROWS - 1) / 2) * SHEET
            s.add("Ice_Sheet", tag="Snow", layer=8, parent=counter, position=[x, 0, z], components=model(
                "finland_ice_sheet", castShadows=False) + [
                comp("Rigidbody", mass=400, isKinematic=True, useGravity=False),
                box_collider([SHEET - 0.15, 0.5, SHEET - 0.15], [0, -0.25, 0], friction=0.05),
                comp("IceDropCS", achieveCounter=ref(counter))])
    # The shore feat: reaching the lake's south shore.
    s.add("Shore_Feat", position=[LAKE_X, 0, LAKE_Z - LAKE_HALF_Z - 4], components=[
        comp("BoxCollider", size=[2 * LAKE_HALF_X, 3, 4], center=[0, 1.5, 0], isTrigger=True),
        comp("AchievementCS", onTriggerEnter=True)])


def dressing(s, tree_list):
    for i, j in sorted({(int((t[0] - LEFT) // STAND), int((t[1] - BOTTOM) // STAND)) for t in tree_list}):
        s.add("Trees", components=model("finland_trees_%d_%d" % (i, j)))
    for x, z, kind, height, _ in tree_list:  # each trunk is solid
        s.add("Trunk", position=[x, 0, z], components=[
            comp("CapsuleCollider", radius=0.6 if kind == "spruce" else 0.4, height=height, center=[0, height / 2, 0])])
    for x, z, yaw in COTTAGES:
        s.instance("finland_cottage", [x, 0, z], yaw)
    x, z, yaw = SAUNA
    s.instance("finland_sauna", [x, 0, z], yaw)
    s.add("Snowbanks", components=model("finland_snowbanks", castShadows=False))
    for name, bx, bz, sx, sz in _banks():
        s.add("Snowbank", position=[bx, 0, bz], components=[box_collider([sx, 1.8, sz], [0, 0.9, 0])])
    for x, z, yaw in LOG_PILES:
        s.instance("finland_log_pile", [x, 0, z], yaw)
    for i in FENCED:
        x, z, _ = COTTAGES[i]
        props.row(s, "picket_fence", [x - 5, 0, z - 6.5], [x + 5, 0, z - 6.5], 4)
    s.instance("finland_fuel_barrel", [SAUNA_BARREL[0], 0.55, SAUNA_BARREL[1]])  # the mesh is centred
    x, z, yaw = MOOSE
    s.instance("finland_moose", [x, 0, z], yaw)
    for x, z in BIRDS:
        s.instance("bird", [x, 0.2, z])


def check_clear(tree_list):
    """Every placed piece stands clear of the trunks (an authoring check)."""
    spots = ([(x, z) for x, z, _ in LOG_PILES] + POLICE_SPAWNS + [(p[0], p[2]) for _, _, p, _ in STEALABLE]
             + [(x, z) for x, _, z in TANK_SPOTS] + [SAUNA_BARREL, (BILLBOARD[0][0], BILLBOARD[0][2])])
    for x, z in spots:
        near = min(((x - a) ** 2 + (z - b) ** 2) ** 0.5 for a, b, *_ in tree_list)
        if near < 5:
            raise ValueError("(%s, %s) stands %.1f m from a trunk" % (x, z, near))


def build_scene(tree_list):
    check_clear(tree_list)
    s = Scene()
    ground(s)
    lake(s)
    dressing(s, tree_list)
    parked.on_foot(s, STEALABLE)
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=8, delay=SPAWN_DELAY)
    ice.rammers(s, RAMMER_SPOTS)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "FINLAND")
    kit.sun(s, rotation=(25, -30, 0))
    weather.dress(s, billboard=BILLBOARD, rain=False, snow=True)
    marks.skid_pool(s)
    lake_area = KEEP_OUT[0]
    apocalypse.kit(s, fire_props=("finland_cottage",), fire_count=6, centre=(0, 50), dressing_half=100,
                   keep_clear=lambda x, z: not layout.clear_of(x, z, [lake_area]), seed=SEED)
    tanks.tank_spawn(s, TANK_SPOTS)
    bounds.edge_blockers(s, "finland")
    return s


SETTINGS = {
    "ambient": [0.55, 0.58, 0.66],
    "fog": {"mode": "linear", "color": [0.82, 0.86, 0.92], "start": 80, "end": 240},
    "sky": {"mode": "gradient", "top": [0.45, 0.58, 0.78], "horizon": [0.85, 0.88, 0.93], "bottom": [0.8, 0.82, 0.86]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    tree_list = trees()
    write_templates(out)
    for m in lake_models() + [snowbank_model()] + stand_models(tree_list):
        out.model(m)
    out.scene("finland", build_scene(tree_list), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
