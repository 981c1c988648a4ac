#!/usr/bin/env python3
"""Writes the "beach" stage: assets/scenes/beach.json, its hotel, palm,
lifeguard-tower, umbrella and buoy templates and its models.

A long strip: blue sea to the south, yellow sand with lifeguard towers and
umbrellas, a palm-lined boulevard, and hotels against the north edge. A speed
radar over the boulevard shows the player's speed as it passes. The sea edge
(and every other edge) is a blocker just inside the catalogue bounds. A
pelican crosses, gulls sit on the sand, buoys bob off the shore. Run from
anywhere: `python3 scripts/gen_beach.py [--out DIR]`.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, civilians, kit, layout, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 90210

TOP, BOTTOM, LEFT, RIGHT = bounds.BOUNDS["beach"]
WATERLINE = -28.0                 # sand gives way to the sea here: the sea edge is a blocker
BOULEVARD = (22.0, 44.0)          # z range of the road
PROMENADE = (44.0, 52.0)          # paved walk in front of the hotels
HOTEL_Z = 62.0
SPAWN = [-20, 0, 33]
SPAWN_YAW = 90

SAND = [0.86, 0.72, 0.42]
ROAD = [0.3, 0.3, 0.33]
PAVING = [0.78, 0.74, 0.66]
SEA = [0.1, 0.42, 0.75]
SHALLOW = [0.3, 0.7, 0.85]
HOTEL_COLOURS = [[0.95, 0.9, 0.8], [0.98, 0.75, 0.65], [0.7, 0.88, 0.9], [0.95, 0.95, 0.97], [0.98, 0.88, 0.55]]

POLICE_SPOTS = [("Police_W", [-100, 0, 30], 90), ("Police_E", [110, 0, 38], 270), ("Police_Sand", [60, 0, -8], 300)]
RADAR_X = 70.0
# Further police come in at the strip's far ends, on the boulevard, the sand and the promenade.
POLICE_SPAWNS = [(LEFT + 15, 33), (RIGHT - 15, 33), (LEFT + 60, -10), (RIGHT - 60, -10), (LEFT + 40, 48)]
TANK_SPOTS = [(-150, 0, 5), (150, 0, 5), (250, 0, 33)]
# Three cars to steal wait on the promenade behind the spawn, the classic
# convertible among them.
STEALABLE = [("Parked_CLASSIC", "CLASSIC", [-42, 0.05, 48], 90.0, True),
             ("Parked_GROOVEBUS", "GROOVEBUS", [-56, 0.05, 48], 90.0, False),
             ("Parked_COUPE", "COUPE", [-70, 0.05, 48], 90.0, False)]
# Beachgoers stroll along the sand, east or west, from these spots.
BEACHGOERS = [(-140, 2, 90), (-60, -10, 270), (20, 6, 90), (90, -14, 270), (160, 0, 90), (240, -8, 270)]
# Deck chairs in pairs beside some umbrellas; a grill with its gas bottle at some towers.
CHAIR_CHANCE = 0.5


def palm_model():
    m = Model("beach_palm")
    for i in range(6):  # a leaning trunk in segments
        m.part("trunk", "cylinder", [i * 0.08, 0.6 + i * 1.1, 0], [0.45 - i * 0.03, 0.6, 0.45 - i * 0.03],
               [0.55, 0.42, 0.28] if i % 2 else [0.48, 0.36, 0.24], segments=6)
    for k in range(7):
        m.box("frond", [0.5, 6.8, 0], [3.6, 0.12, 0.8], [0.18, 0.55, 0.2], [0, k * 360 / 7, -18])
    m.part("coconuts", "sphere", [0.45, 6.5, 0], [0.7, 0.5, 0.7], [0.4, 0.28, 0.12], segments=6)
    return m


def tower_model():
    m = Model("beach_lifeguard_tower")
    for x in (-1, 1):
        for z in (-1, 1):
            m.box("leg", [x * 1.1, 1.5, z * 1.1], [0.2, 3.0, 0.2], [0.95, 0.95, 0.95])
    m.box("cabin", [0, 3.6, 0], [2.8, 1.6, 2.8], [0.9, 0.15, 0.12])
    m.box("roof", [0, 4.6, 0], [3.4, 0.3, 3.4], [0.95, 0.95, 0.95])
    m.box("ramp", [0, 1.5, -2.6], [1.0, 0.15, 3.6], [0.85, 0.8, 0.7], [40, 0, 0])
    return m


def umbrella_model():
    m = Model("beach_umbrella")
    m.part("pole", "cylinder", [0, 1.1, 0], [0.1, 1.1, 0.1], [0.9, 0.9, 0.9], segments=5)
    for i, c in enumerate(([0.95, 0.2, 0.2], [0.98, 0.98, 0.98], [0.15, 0.4, 0.9], [0.98, 0.98, 0.98])):
        m.box("canopy", [0, 2.25, 0], [2.6, 0.25, 0.9], c, [0, i * 45, 0])
    m.box("towel", [1.5, 0.02, 0.4], [0.9, 0.02, 1.8], [0.2, 0.7, 0.6])
    return m


def hotel_model(name, width, height, colour):
    m = Model(name)
    m.box("block", [0, height / 2, 0], [width, height, 16], colour)
    floors = int(height // 3.2)
    for f in range(1, floors):
        m.box("balcony", [0, f * 3.2, -8.3], [width - 1, 0.2, 0.8], [0.95, 0.95, 0.95])
        for x in layout.stepped(-width / 2 + 2, width / 2 - 2, 3.5):
            m.box("window", [x, f * 3.2 + 1.5, -8.05], [1.8, 1.5, 0.05], [0.35, 0.55, 0.75])
    m.box("roof", [0, height + 0.3, 0], [width + 0.6, 0.6, 16.6], [0.5, 0.48, 0.45])
    return m


def deck_chair_model():
    m = Model("beach_deck_chair")
    stripes = [0.95, 0.35, 0.2]
    m.box("seat", [0, 0.35, 0.2], [0.65, 0.06, 1.0], stripes, [-12, 0, 0])
    m.box("back", [0, 0.65, -0.45], [0.65, 0.06, 0.8], stripes, [55, 0, 0])
    for x in (-0.32, 0.32):
        m.box("frame", [x, 0.3, 0], [0.05, 0.05, 1.5], [0.75, 0.6, 0.4], [-20, 0, 0])
    return m


def grill_model():
    m = Model("beach_grill")
    m.part("bowl", "cylinder", [0, 0.85, 0], [0.8, 0.3, 0.8], [0.12, 0.12, 0.13], segments=8)
    m.box("grate", [0, 1.01, 0], [0.7, 0.02, 0.7], [0.5, 0.5, 0.52])
    for x in (-0.3, 0.3):
        m.box("leg", [x, 0.35, 0], [0.06, 0.7, 0.06], [0.3, 0.3, 0.32])
    return m


def buoy_model():
    m = Model("beach_buoy")
    m.part("float", "sphere", [0, 0.3, 0], [1.0, 0.8, 1.0], [1.0, 0.45, 0.05], segments=8)
    m.part("mast", "cylinder", [0, 0.9, 0], [0.12, 0.5, 0.12], [0.95, 0.95, 0.95], segments=5)
    return m


def ground_model():
    m = Model("beach_ground")
    w = RIGHT - LEFT + 60
    cx = (LEFT + RIGHT) / 2
    # The water lies on the sand's collider, which runs on under it to the
    # south edge; the sand itself is drawn only down to the waterline.
    m.box("sand", [cx, -0.01, (WATERLINE + BOULEVARD[0]) / 2], [w, 0.02, BOULEVARD[0] - WATERLINE], SAND)
    m.box("sea", [cx, 0.01, (BOTTOM - 60 + WATERLINE - 8) / 2], [w, 0.02, WATERLINE - 8 - (BOTTOM - 60)], SEA)
    m.box("shallow", [cx, 0.012, WATERLINE - 4], [w, 0.02, 8], SHALLOW)
    m.box("surf", [cx, 0.015, WATERLINE + 0.3], [w, 0.02, 0.6], [0.97, 0.98, 1.0])
    m.box("promenade", [cx, 0.01, sum(PROMENADE) / 2], [w, 0.02, PROMENADE[1] - PROMENADE[0]], PAVING)
    m.box("kerb", [cx, 0.02, BOULEVARD[0]], [w, 0.04, 0.4], [0.85, 0.85, 0.82])
    for x in layout.stepped(LEFT + 4, RIGHT - 4, 12):
        m.box("dash", [x, 0.015, sum(BOULEVARD) / 2], [4, 0.01, 0.25], [0.95, 0.95, 0.9])
    return m


def hotels():
    """(model name, x, width, height, colour), seeded, end to end along the north edge."""
    rng = random.Random(SEED)
    out, x, i = [], LEFT + 12, 0
    while x < RIGHT - 30:
        width = rng.choice((24, 30, 36))
        height = rng.choice((12.8, 16.0, 19.2))
        out.append(("beach_hotel_%d" % i, x + width / 2, width, height, rng.choice(HOTEL_COLOURS)))
        x += width + rng.choice((6, 10))
        i += 1
    return out


def write_templates(out, hotel_list):
    for m in (palm_model(), tower_model(), umbrella_model(), buoy_model(), deck_chair_model(), grill_model()):
        out.model(m)
    for name, _, width, height, colour in hotel_list:
        out.model(hotel_model(name, width, height, colour))
    palm = Scene()
    palm.add("Palm", components=model("beach_palm") + [comp("CapsuleCollider", radius=0.45, height=7, center=[0, 3.5, 0])])
    out.template("beach_palm", palm)
    tower = Scene()
    tower.add("Lifeguard_Tower", components=model("beach_lifeguard_tower") + [box_collider([2.8, 4.8, 2.8], [0, 2.4, 0])])
    out.template("beach_lifeguard_tower", tower)
    out.template("beach_umbrella", props.breakable("Umbrella", model("beach_umbrella") + [
        comp("CapsuleCollider", radius=0.3, height=2.4, center=[0, 1.2, 0])]))
    out.template("beach_deck_chair", props.breakable("Deck_Chair", model("beach_deck_chair") + [
        box_collider([0.7, 0.9, 1.4], [0, 0.45, 0])]))
    out.template("beach_grill", props.breakable("Grill", model("beach_grill") + [box_collider([0.8, 1.1, 0.8], [0, 0.55, 0])]))
    out.template("grill_gas", props.explodable("Grill_Gas", [
        comp("MeshFilter", mesh="cylinder", radius=0.2, height=0.7),
        comp("MeshRenderer", color=[0.2, 0.45, 0.85]),
        comp("CapsuleCollider", radius=0.2, height=0.7)]))
    buoy = Scene()
    buoy.add("Buoy", components=model("beach_buoy") + [comp("MoverCS", ySiirtyma=0.35, yNopeus=0.35)])
    out.template("beach_buoy", buoy)


def ground(s):
    w = RIGHT - LEFT + 60
    cx = (LEFT + RIGHT) / 2
    sand_z0, sand_z1 = BOTTOM - 10, BOULEVARD[0]
    s.add("Sand", tag="Sand", layer=8, position=[cx, -0.5, (sand_z0 + sand_z1) / 2],
          components=[box_collider([w, 1, sand_z1 - sand_z0])])
    road_z1 = TOP + 10
    s.add("Boulevard", tag="Ground", layer=8, position=[cx, -0.5, (BOULEVARD[0] + road_z1) / 2], components=[
        comp("MeshFilter", mesh="box", size=[w, 1, road_z1 - BOULEVARD[0]]),
        comp("MeshRenderer", color=ROAD, castShadows=False), box_collider([w, 1, road_z1 - BOULEVARD[0]])])
    s.add("Sea_And_Lines", components=model("beach_ground", castShadows=False))


def dressing(s, hotel_list):
    for name, x, width, height, _ in hotel_list:
        s.add("Hotel", position=[round(x, 2), 0, HOTEL_Z], components=model(name) + [
            box_collider([width, height, 16], [0, height / 2, 0])])
    for x in layout.stepped(LEFT + 10, RIGHT - 10, 18):  # palms either side of the boulevard
        if abs(x - RADAR_X) < 8:
            continue
        s.instance("beach_palm", [x, 0, BOULEVARD[0] - 2.5])
        s.instance("beach_palm", [x + 9, 0, PROMENADE[0] + 2])
    rng = random.Random(SEED + 1)
    for i, x in enumerate(layout.stepped(LEFT + 40, RIGHT - 40, 90)):
        s.instance("beach_lifeguard_tower", [x, 0, WATERLINE + 14], 180)
        if i % 2 == 0:  # a grill and its gas bottle beside every other tower
            s.instance("beach_grill", [x + 4, 0, WATERLINE + 16])
            s.instance("grill_gas", [x + 5.2, 0.35, WATERLINE + 16])
    placed = 0
    for x in layout.stepped(LEFT + 20, RIGHT - 20, 14):
        if rng.random() < 0.45:
            continue
        ux, z = round(x + rng.uniform(-4, 4), 2), round(rng.uniform(WATERLINE + 8, BOULEVARD[0] - 6), 2)
        s.instance("beach_umbrella", [ux, 0, z], round(rng.uniform(0, 90), 1))
        if rng.random() < CHAIR_CHANCE:  # two deck chairs facing the sea
            for dx in (-1.6, -0.7):
                s.instance("beach_deck_chair", [round(ux + dx, 2), 0, round(z - 1.2, 2)], 0)
        placed += 1
    for x in layout.stepped(LEFT + 30, RIGHT - 30, 60):
        s.instance("beach_buoy", [x, -0.2, WATERLINE - 22])
    s.instance("pelican", [-40, 14, -100])
    for x, z in ((-60, -5), (-20, -20), (30, -12), (110, 5), (-120, -15), (200, -8)):
        s.instance("bird", [x, 0.2, z])


def radar(s):
    """A gantry over the boulevard with its display; the trigger spans the road."""
    z = sum(BOULEVARD) / 2
    width = BOULEVARD[1] - BOULEVARD[0]
    s.add("Radar_Gantry", position=[RADAR_X, 0, z], components=[
        comp("MeshFilter", mesh="box", size=[0.6, 0.6, width + 2]), comp("MeshRenderer", color=[0.3, 0.32, 0.36])])
    for side in (-1, 1):
        s.add("Radar_Post", position=[RADAR_X, 3.2, z + side * (width / 2 + 1.5)], components=[
            comp("MeshFilter", mesh="box", size=[0.5, 6.4, 0.5]), comp("MeshRenderer", color=[0.3, 0.32, 0.36]),
            box_collider([0.5, 6.4, 0.5])])
    s.add("Radar_Board", position=[RADAR_X - 0.35, 6.6, z], components=[
        comp("MeshFilter", mesh="box", size=[0.3, 2.4, 8]), comp("MeshRenderer", color=[0.05, 0.05, 0.06])])
    display = s.add("Radar_Display", position=[RADAR_X - 0.52, 6.6, z], rotation=[0, 90, 0], components=[
        comp("TextMesh", text=". . .", characterSize=1.6, anchor="MiddleCenter", alignment="Center",
             color=[1.0, 0.55, 0.1])])
    s.add("Speed_Radar", position=[RADAR_X, 0, z], components=[
        comp("BoxCollider", size=[2, 4, width], center=[0, 2, 0], isTrigger=True),
        comp("SpeedRadarCS", teksti=ref(display))])


def build_scene(hotel_list):
    s = Scene()
    ground(s)
    dressing(s, hotel_list)
    radar(s)
    parked.on_foot(s, STEALABLE)
    civilians.shoppers(s, BEACHGOERS, templates=civilians.WALKERS + civilians.JOGGER_TEMPLATES)
    kit.police(s, POLICE_SPOTS)
    police_spawner.spawner(s, POLICE_SPAWNS)
    kit.round_start(s, SPAWN, SPAWN_YAW)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "BEACH")
    kit.sun(s, rotation=(55, -25, 0))
    weather.dress(s, billboard=([-12, 0, 53], 0), rain=False)  # between the promenade and the hotels
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("beach_umbrella", "beach_palm"), fire_count=6, centre=(0, 0), dressing_half=110,
                   seed=SEED, keep_clear=lambda x, z: z > BOULEVARD[0] - 2 or z < WATERLINE + 2)
    tanks.tank_spawn(s, TANK_SPOTS)
    bounds.edge_blockers(s, "beach")
    # The sea edge: a car that drives into the water is stopped there.
    bounds.blocker(s, "Sea_Blocker", [(LEFT + RIGHT) / 2, 0, WATERLINE - 3], [RIGHT - LEFT, bounds.HEIGHT, 2])
    return s


SETTINGS = {
    "ambient": [0.5, 0.5, 0.52],
    "fog": {"mode": "linear", "color": [0.75, 0.86, 0.95], "start": 110, "end": 300},
    "sky": {"mode": "gradient", "top": [0.2, 0.5, 0.9], "horizon": [0.75, 0.86, 0.95], "bottom": [0.5, 0.6, 0.7]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    hotel_list = hotels()
    write_templates(out, hotel_list)
    out.model(ground_model())
    out.scene("beach", build_scene(hotel_list), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
