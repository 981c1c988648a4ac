#!/usr/bin/env python3
"""Writes the "airport" stage: assets/scenes/airport.json, its hangar
template and its layout models. Run from anywhere: `python3
scripts/gen_airport.py [--out DIR]`; each run writes the same files and
prints their paths under the asset folder.

The field: a walled lot of grass and taxiways round a wide concrete apron
before the glass terminal in the north, the control tower beside it and a
row of hangars along the east side. The runway runs north-south just beyond
the west fence, so the jumbo jet that rolls down it (along world z, again
and again) is seen over the fence from the west taxiway but never meets the
lot's walls; its edge lights and markings run the stage's length.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, civilians, kit, lot, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# The drivable lot (inside the walls) and the runway beyond its west wall.
LOT = (-100.0, 150.0, -140.0, 97.5)  # x0, x1, z0, z1
RUNWAY_X, RUNWAY_HALF_WIDTH = -128.0, 22.0
APRON = (-70.0, 90.0, -92.0, 66.0)
TERMINAL = (-80.0, 60.0, 70.0, 96.0)  # x0, x1, z front, z back
TOWER = (84.0, 88.0)
HANGARS = [(128.0, -112.0), (128.0, -68.0), (128.0, -24.0)]
WINDSOCK = (-92.0, -128.0)
JET_BRIDGES = (-57.0, -5.0, 47.0)
LIGHT_MASTS = [(-60.0, 20.0), (0.0, 20.0), (60.0, 20.0)]
SPAWN = [-40, 0, 44]
POLICE_SPOTS = [("Police_Apron", [85, 0, 45], 270), ("Police_South", [-80, 0, -125], 90),
                ("Police_Hangars", [95, 0, -125], 270)]
# Further police come in along the lot's edges, away from the stands where the round starts.
POLICE_SPAWNS = [(-90, -60), (-90, 82), (140, 30), (40, -132), (140, -90)]
TANK_SPOTS = [(60, 0, -60), (-40, 0, -60), (100, 0, 10)]

# The stealable plane waits before the northern hangar's door; two more cars
# stand at the stands behind the spawn, a short run away.
PLANE_SPOT = ([104, 0.05, -24], 270.0)
STEALABLE = [("Parked_SEDAN", "SEDAN", [-50, 0.05, 58], 90.0), ("Parked_VAN", "VAN", [-50, 0.05, 52], 90.0)]

# Terminal windows in the bays between the jet bridges, just before the glass face.
GLASS_FRONT_Z = 69.6
TERMINAL_PANES_X = [x + 2.5 for x in range(-80, 60, 5)
                    if all(abs(x + 2.5 - b) > 4.5 for b in JET_BRIDGES) and -30 < x + 2.5 < 30]
# Luggage carts in short trains beside the jet bridges, clear of the stand lines.
CART_TRAINS = [((-52, 61), 3), ((0, 61), 3), ((52, 61), 3), ((-20, -60), 2), ((40, -20), 2)]
FUEL_TRUCK = ([73, 0, 52], 180)
DRUM_STACKS = [(106, -88), (106, -48), (66, 60), (-88, -100)]
DRUM_OFFSETS = ((-0.7, -0.4), (0.0, 0.3), (0.7, -0.4), (0.0, -1.1))
# Baggage tractors cross the apron east and west below the stands and north
# and south by the hangars, between spawn and end points on the lot.
TRACTOR_ROUTES = [((-66, -40), (86, -40)), ((86, -70), (-66, -70)), ((72, -88), (72, 10)), ((-30, 10), (-30, -88))]

GRASS = [0.42, 0.55, 0.32]
ASPHALT = [0.3, 0.31, 0.33]
CONCRETE = [0.56, 0.57, 0.56]
JOINT = [0.42, 0.43, 0.43]
PAINT = [0.95, 0.95, 0.92]
TAXI_YELLOW = [0.95, 0.78, 0.15]
GLASS = [0.45, 0.68, 0.82]


def runway_model():
    m = Model("airport_runway")
    m.box("runway", [RUNWAY_X, 0.01, 0], [2 * RUNWAY_HALF_WIDTH, 0.02, 560], ASPHALT)
    for i in range(-13, 14):  # centre-line dashes
        m.box("dash_%d" % i, [RUNWAY_X, 0.025, i * 20], [0.9, 0.01, 10], PAINT)
    for end in (-1, 1):  # threshold bars and the edge lines
        for k in range(8):
            m.box("threshold_%d_%d" % (end, k), [RUNWAY_X - 19.25 + k * 5.5, 0.025, end * 262], [2.5, 0.01, 18], PAINT)
    for side in (-1, 1):
        m.box("edge_%d" % side, [RUNWAY_X + side * (RUNWAY_HALF_WIDTH - 1), 0.025, 0], [0.6, 0.01, 560], PAINT)
        for i in range(-14, 15):  # edge lights every 20 m
            m.box("light_%d_%d" % (side, i), [RUNWAY_X + side * (RUNWAY_HALF_WIDTH + 1.2), 0.3, i * 20 + 10],
                  [0.45, 0.6, 0.45], [1.0, 0.85, 0.3])
    return m


def apron_model():
    m = Model("airport_apron")
    x0, x1, z0, z1 = APRON
    m.box("apron", [(x0 + x1) / 2, 0.01, (z0 + z1) / 2], [x1 - x0, 0.02, z1 - z0], CONCRETE)
    for i, x in enumerate(range(int(x0) + 12, int(x1), 12)):  # expansion joints
        m.box("joint_x_%d" % i, [x, 0.022, (z0 + z1) / 2], [0.25, 0.01, z1 - z0], JOINT)
    for i, z in enumerate(range(int(z0) + 12, int(z1), 12)):
        m.box("joint_z_%d" % i, [(x0 + x1) / 2, 0.022, z], [x1 - x0, 0.01, 0.25], JOINT)
    # Taxiways: along the west fence, across the south and up to the hangars.
    m.box("taxi_west", [-84, 0.012, -10], [26, 0.02, 256], ASPHALT)
    m.box("taxi_south", [25, 0.012, -105], [250, 0.02, 26], ASPHALT)
    m.box("taxi_hangars", [103, 0.012, -60], [26, 0.02, 110], ASPHALT)
    m.box("line_west", [-84, 0.03, -10], [0.5, 0.01, 256], TAXI_YELLOW)
    m.box("line_south", [25, 0.03, -105], [250, 0.01, 0.5], TAXI_YELLOW)
    m.box("line_hangars", [103, 0.03, -60], [0.5, 0.01, 110], TAXI_YELLOW)
    # Blue edge lights along the taxiways, and yellow direction boards on the grass.
    for i, z in enumerate(range(-130, 110, 16)):
        for side in (-1, 1):
            m.box("taxi_light_w_%d_%d" % (i, side), [-84 + side * 14, 0.2, z], [0.35, 0.4, 0.35], [0.2, 0.45, 1.0])
    for i, x in enumerate(range(-90, 150, 16)):
        for side in (-1, 1):
            m.box("taxi_light_s_%d_%d" % (i, side), [x, 0.2, -105 + side * 14], [0.35, 0.4, 0.35], [0.2, 0.45, 1.0])
    for i, (x, z) in enumerate(((-66, -80), (0, -80), (60, -80), (-66, -130), (80, -130))):
        m.box("board_%d" % i, [x, 0.7, z], [3.2, 1.0, 0.3], TAXI_YELLOW)
        m.box("board_text_%d" % i, [x, 0.7, z - 0.16], [2.2, 0.3, 0.02], [0.1, 0.1, 0.1])
    for k in range(-3, 4):  # hold-short bars where the west taxiway meets the apron
        m.box("hold_%d" % k, [-84 + k * 3.2, 0.03, -90], [1.6, 0.01, 0.5], TAXI_YELLOW)
    for i, x in enumerate(range(-70, 60, 26)):  # stands before the terminal
        m.box("stand_%d" % i, [x, 0.03, 33], [0.5, 0.01, 60], TAXI_YELLOW)
        m.box("stop_%d" % i, [x, 0.03, 62], [8, 0.01, 0.6], PAINT)
    return m


def terminal_model():
    m = Model("airport_terminal")
    x0, x1, zf, zb = TERMINAL
    cx, depth, width = (x0 + x1) / 2, zb - zf, x1 - x0
    m.box("base", [cx, 0.6, (zf + zb) / 2], [width, 1.2, depth], [0.55, 0.55, 0.56])
    m.box("glass", [cx, 6.2, (zf + zb) / 2], [width - 1, 10, depth - 1], GLASS)
    m.box("roof", [cx, 11.6, (zf + zb) / 2], [width + 3, 0.8, depth + 4], [0.85, 0.86, 0.88])
    for i in range(18):  # mullions on the apron face
        x = x0 + 4 + i * (width - 8) / 17
        m.box("mullion_%d" % i, [x, 6.2, zf + 0.1], [0.5, 10, 0.4], [0.8, 0.82, 0.85])
    m.box("band", [cx, 8.5, zf + 0.15], [width, 0.6, 0.4], [0.8, 0.82, 0.85])
    for i, x in enumerate(JET_BRIDGES):  # jet bridges reaching onto the apron
        m.box("bridge_%d" % i, [x, 4.5, zf - 7], [3.2, 3, 14], [0.8, 0.8, 0.78])
        m.box("bridge_leg_%d" % i, [x, 1.5, zf - 12], [1.2, 3, 1.2], [0.4, 0.4, 0.42])
    return m


def tower_model():
    m = Model("airport_tower")
    m.part("shaft", "cylinder", [0, 11, 0], [5, 22, 5], [0.86, 0.86, 0.84])
    m.part("cab_floor", "cylinder", [0, 22.6, 0], [10, 1.2, 10], [0.7, 0.7, 0.72])
    m.part("cab", "cylinder", [0, 25, 0], [9, 3.6, 9], GLASS)
    m.part("cab_roof", "cylinder", [0, 27.2, 0], [10.5, 0.8, 10.5], [0.3, 0.3, 0.32])
    m.box("antenna", [0, 29.5, 0], [0.3, 4, 0.3], [0.9, 0.2, 0.15])
    return m


def hangar_model():
    m = Model("airport_hangar")
    m.box("walls", [0, 4.5, 0], [30, 9, 36], [0.72, 0.74, 0.76])
    m.part("roof", "cylinder", [0, 9, 0], [30, 36, 7], [0.6, 0.62, 0.65], rotation=[90, 0, 0])
    m.box("door", [-15.1, 4, 0], [0.3, 8, 30], [0.45, 0.5, 0.55])
    for k in range(6):
        m.box("door_line_%d" % k, [-15.3, 4, -12.5 + k * 5], [0.1, 8, 0.25], [0.35, 0.38, 0.42])
    return m


def windsock_model():
    m = Model("airport_windsock")
    m.part("pole", "cylinder", [0, 3, 0], [0.25, 6, 0.25], [0.85, 0.85, 0.85])
    for k, colour in enumerate(([1, 0.45, 0.05], [1, 1, 1], [1, 0.45, 0.05], [1, 1, 1])):
        m.part("sock_%d" % k, "cylinder", [0.6 + k * 0.9, 5.8 - k * 0.12, 0], [1.1 - k * 0.18, 0.9, 1.1 - k * 0.18],
               colour, rotation=[0, 0, 90])
    return m


def light_mast_model():
    m = Model("airport_light_mast")
    m.part("mast", "cylinder", [0, 8, 0], [0.6, 16, 0.6], [0.7, 0.7, 0.72])
    m.box("head", [0, 16.3, 0], [3.2, 0.9, 1.2], [0.3, 0.3, 0.32])
    m.box("lamps", [0, 15.9, -0.62], [2.8, 0.5, 0.1], [1, 0.95, 0.75])
    return m


def luggage_cart_model():
    m = Model("airport_luggage_cart")
    m.box("bed", [0, 0.5, 0], [1.4, 0.12, 2.4], [0.35, 0.36, 0.4])
    m.box("rail", [0, 1.2, 1.15], [1.4, 1.4, 0.06], [0.35, 0.36, 0.4])
    for k, (z, colour) in enumerate(((-0.7, [0.15, 0.25, 0.6]), (0.0, [0.7, 0.2, 0.15]), (0.65, [0.2, 0.2, 0.22]))):
        m.box("case_%d" % k, [0, 0.85, z], [1.1, 0.6, 0.6], colour)
    for x in (-0.6, 0.6):
        for z in (-0.9, 0.9):
            m.part("wheel", "cylinder", [x, 0.22, z], [0.4, 0.12, 0.4], [0.1, 0.1, 0.1], [0, 0, 90], 8)
    return m


def baggage_tractor_model():
    m = Model("airport_baggage_tractor")
    m.box("body", [0, 0.7, 0.3], [1.5, 0.7, 2.4], TAXI_YELLOW)
    m.box("seat", [0, 1.25, -0.4], [1.0, 0.5, 0.6], [0.15, 0.15, 0.16])
    m.box("roof", [0, 2.1, -0.4], [1.5, 0.1, 1.2], [0.3, 0.3, 0.32])
    for x in (-0.7, 0.7):
        m.box("post", [x, 1.6, -0.9], [0.08, 1.0, 0.08], [0.3, 0.3, 0.32])
        for z in (-0.6, 1.1):
            m.part("wheel", "cylinder", [x, 0.35, z], [0.7, 0.25, 0.7], [0.1, 0.1, 0.1], [0, 0, 90], 8)
    m.box("beacon", [0, 2.25, -0.4], [0.25, 0.2, 0.25], [1.0, 0.55, 0.1])
    return m


def write_templates(out):
    out.template("luggage_cart", props.breakable("Luggage_Cart", model("airport_luggage_cart") + [
        box_collider([1.4, 1.9, 2.4], [0, 0.95, 0])]))
    out.template("baggage_tractor", civilians.car_template("Baggage_Tractor", "airport_baggage_tractor", [1.5, 2.2, 2.6], speed=8))
    t = Scene()
    t.add("Hangar", components=model("airport_hangar") + [box_collider([30, 12, 36], [0, 6, 0])])
    out.template("airport_hangar", t)


def apron_props(s):
    props.glass_front(s, TERMINAL_PANES_X, GLASS_FRONT_Z)
    for (x, z), count in CART_TRAINS:
        for k in range(count):
            s.instance("luggage_cart", [x + 3.2 + k * 1.8, 0, z], 0)
    s.instance("fuel_tanker", list(FUEL_TRUCK[0]), FUEL_TRUCK[1], name="Fuel_Truck")
    for x, z in DRUM_STACKS:
        props.cluster(s, "oil_drum", [x, 0, z], DRUM_OFFSETS, 0.45)


def stealables(s):
    cars = parked.on_foot(s, [(name, key, pos, yaw, False) for name, key, pos, yaw in STEALABLE] +
                          [("Parked_PLANE", "PLANE", PLANE_SPOT[0], PLANE_SPOT[1], False)])
    # The parked plane's propeller stands still until the plane is taken.
    plane = cars[-1]
    blade = next(o for o in s.objects if o.get("parent") == plane["id"] and o["name"] == "propelli")
    blade["components"] = [c for c in blade["components"] if c["type"] != "PropelliCS"]
    plane["components"].append(comp("AirplaneFlyCS", propelli=ref(blade)))


def build_scene():
    s = Scene()
    x0, x1, z0, z1 = LOT
    lot.ground(s, "Ground", -280, 280, -280, 280, "Ground", GRASS)
    lot.walls(s, "airport_walls", x0, x1, z0, z1)
    s.add("Runway", components=model("airport_runway", castShadows=False))
    s.add("Apron", components=model("airport_apron", castShadows=False))
    tx0, tx1, zf, zb = TERMINAL
    s.add("Terminal", position=[0, 0, 0], components=model("airport_terminal"))
    s.add("Terminal_Block", position=[(tx0 + tx1) / 2, 0, (zf + zb) / 2],
          components=[box_collider([tx1 - tx0, 12, zb - zf], [0, 6, 0])])
    for x in JET_BRIDGES:
        s.add("Jet_Bridge", position=[x, 0, zf - 7], components=[box_collider([3.2, 6, 14], [0, 3, 0])])
    s.add("Tower", position=[TOWER[0], 0, TOWER[1]], components=model("airport_tower") + [
        comp("CapsuleCollider", radius=5, height=28, center=[0, 14, 0])])
    for x, z in HANGARS:
        s.instance("airport_hangar", [x, 0, z])
    for x, z in LIGHT_MASTS:
        s.add("Light_Mast", position=[x, 0, z], components=model("airport_light_mast") + [
            comp("CapsuleCollider", radius=0.5, height=16, center=[0, 8, 0])])
    s.add("Windsock", position=[WINDSOCK[0], 0, WINDSOCK[1]], components=model("airport_windsock") + [
        comp("CapsuleCollider", radius=0.4, height=6, center=[0, 3, 0])])
    # The jet waits at the south end of the runway, rolls north and comes back.
    s.instance("jumbo_jet", [RUNWAY_X, 0, -600], name="Jumbo_Jet")
    apron_props(s)
    stealables(s)
    civilians.spawner(s, TRACTOR_ROUTES, ["baggage_tractor"], name="Baggage_Tractors", delay=4.0, max_civilians=4)
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS)
    kit.round_start(s, SPAWN, spawn_yaw=90)  # east along the stands, the terminal on the left
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "AIRPORT")
    kit.sun(s, rotation=(50, 25, 0))
    weather.dress(s, billboard=([30, 0, -134], 0), rain=True)
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("luggage_cart", "oil_drum"), fire_count=6, centre=(25, -30), dressing_half=70, seed=9,
                   keep_clear=lambda x, z: abs(x - SPAWN[0]) < 30 and abs(z - SPAWN[2]) < 20)
    tanks.tank_spawn(s, TANK_SPOTS)
    bounds.edge_blockers(s, "airport")
    return s


SETTINGS = {
    "ambient": [0.46, 0.47, 0.52],
    "fog": {"mode": "linear", "color": [0.82, 0.86, 0.9], "start": 110, "end": 300},
    "sky": {"mode": "gradient", "top": [0.28, 0.52, 0.86], "horizon": [0.85, 0.9, 0.95], "bottom": [0.45, 0.47, 0.48]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    x0, x1, z0, z1 = LOT
    for m in (runway_model(), apron_model(), terminal_model(), tower_model(), hangar_model(), windsock_model(), light_mast_model(),
              luggage_cart_model(), baggage_tractor_model(),
              lot.walls_model("airport_walls", x0, x1, z0, z1, [0.7, 0.7, 0.68], [0.85, 0.85, 0.82])):
        out.model(m)
    out.scene("airport", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
