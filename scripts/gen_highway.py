#!/usr/bin/env python3
"""Writes the "highway" stage: assets/scenes/highway.json, its divider,
booth, pillar and billboard templates, its road models, and the bystander
and loop-traffic templates (scripts/stagekit/civilians.py). Run from
anywhere: `python3 scripts/gen_highway.py [--out DIR]`; each run writes the
same files.

The motorway: a square loop of six-lane carriageway (centre lines at +-60,
33 m wide) inside walls at +-92, a concrete divider down each straight
(open at the corners and at the toll plaza on the north straight), a rest
area with a car park in the infield, two earth ramps, billboards along the
walls. An overpass carries a straight elevated motorway east to west over
everything, beyond the stage at both ends: the straight-line cars drive it.
Loop cars drive the outer lanes of the loop. Cones (which the heavy police
trucks push through) line the toll islands, whose booths have glass that
shatters; a fuel tanker stands at the rest area with oil drums about, and
three cars there wait for a runner on foot.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, civilians, kit, layout, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

LOOP = 60.0
ROAD_WIDTH = 33.0                          # three lanes each way and the divider
WALL = 92.0
DIVIDER_END = LOOP - ROAD_WIDTH / 2 - 2   # dividers stop short of the corners
TOLL_GAP = 14.0                           # no divider either side of the toll plaza
LANE = 5.2
OUTER_LANE = LOOP + 0.9 + 1.5 * LANE      # the middle lane of the outer carriageway
DECK_Y = 9.0
DECK_HALF = 290.0
DECK_WIDTH = 12.0

ASPHALT = [0.25, 0.26, 0.28]
CONCRETE = [0.72, 0.71, 0.68]
VERGE = [0.45, 0.55, 0.32]

SPAWN = [-LOOP + 0.9 + 1.5 * LANE, 0, -40]
POLICE_SPOTS = [("Police_N", [40, 0, LOOP - 5.5], 270), ("Police_E", [LOOP - 5.5, 0, 40], 180),
                ("Police_S", [10, 0, -LOOP + 5.5], 90)]
HEAVY_SPOTS = [("Police_Heavy_NE", [LOOP + 5.5, 0, LOOP - 30], 180), ("Police_Heavy_SW", [-30, 0, -LOOP - 5.5], 90)]
# Further police come in on the outer carriageway, away from the spawn, never head-on up its straight.
POLICE_SPAWNS = [(20, LOOP + 9), (LOOP + 9, -40), (LOOP + 9, 40), (-40, LOOP + 9), (40, -LOOP - 9)]  # far ones first
APOCALYPSE_TANK_SPOTS = [(LOOP + 9, 0, 0), (-20, 0, LOOP + 9), (20, 0, -LOOP - 9)]

TOLL_BOOTHS_Z = (LOOP - 12.5, LOOP, LOOP + 13.5)
BOOTH_SIZE = [2.0, 3.0, 3.0]
# The runner's cars in the west end of the rest area's north bays, the nearest to the spawn.
STEALABLE = [("Parked_SEDAN", "SEDAN", [-20.5, 0.05, -14], 180.0, False),
             ("Parked_VAN", "VAN", [-17.5, 0.05, -14], 180.0, False),
             ("Parked_CAR", "CAR", [-14.5, 0.05, -14], 180.0, False)]
FUEL_TANKER = ([17, 0, -16], 270)
OIL_DRUMS = [((24, 0, -12), ((0, 0), (0.8, 0.3), (0.2, 0.9), (-0.6, 0.6))),
             ((-24, 0, -12), ((0, 0), (-0.8, 0.4), (0.1, 0.9))),
             ((-13, 0, 14), ((0, 0), (0.8, 0.2), (1.6, 0), (0.5, 0.9)))]


# --- Models and templates ------------------------------------------------------------------

def road_model():
    m = Model("highway_road")
    for side in (-1, 1):
        m.box("carriageway", [0, 0.01, side * LOOP], [2 * LOOP + ROAD_WIDTH, 0.02, ROAD_WIDTH], ASPHALT)
        m.box("carriageway", [side * LOOP, 0.011, 0], [ROAD_WIDTH, 0.02, 2 * LOOP - ROAD_WIDTH], ASPHALT)
        for lane in (-0.9 - LANE, -0.9 - 2 * LANE, 0.9 + LANE, 0.9 + 2 * LANE):
            for u in layout.stepped(-LOOP + 14, LOOP - 14, 9):
                m.box("dash", [u, 0.022, side * LOOP + lane], [4, 0.01, 0.2], [0.95, 0.95, 0.95])
                m.box("dash", [side * LOOP + lane, 0.023, u], [0.2, 0.01, 4], [0.95, 0.95, 0.95])
        for edge in (-ROAD_WIDTH / 2 + 0.5, ROAD_WIDTH / 2 - 0.5):
            m.box("edge_line", [0, 0.021, side * LOOP + edge], [2 * LOOP, 0.01, 0.25], [0.95, 0.85, 0.3])
            m.box("edge_line", [side * LOOP + edge, 0.021, 0], [0.25, 0.01, 2 * LOOP], [0.95, 0.85, 0.3])
    # The rest area's car park in the infield.
    m.box("rest_lot", [0, 0.012, -22], [50, 0.02, 24], [0.33, 0.34, 0.36])
    for x in layout.stepped(-22, 22, 3):
        for z in (-30, -14):
            m.box("bay_line", [x, 0.024, z], [0.12, 0.01, 6], [0.9, 0.9, 0.9])
    return m


def deck_model():
    m = Model("highway_deck")
    m.box("deck", [0, -0.5, 0], [2 * DECK_HALF, 1.0, DECK_WIDTH], CONCRETE)
    m.box("deck_top", [0, 0.01, 0], [2 * DECK_HALF, 0.02, DECK_WIDTH - 1], ASPHALT)
    for side in (-1, 1):
        m.box("parapet", [0, 0.5, side * (DECK_WIDTH / 2 - 0.2)], [2 * DECK_HALF, 1.0, 0.4], CONCRETE)
    for u in layout.stepped(-DECK_HALF + 5, DECK_HALF - 5, 9):
        m.box("dash", [u, 0.03, 0], [4, 0.01, 0.2], [0.95, 0.95, 0.95])
    return m


def booth_model():
    m = Model("highway_booth")
    m.box("booth", [0, 1.5, 0], [2.0, 3.0, 3.0], [0.85, 0.85, 0.88])
    m.box("glass", [0, 1.9, 0], [2.05, 1.2, 2.4], [0.55, 0.75, 0.85])
    m.box("roof", [0, 3.2, 0], [3.0, 0.4, 4.0], [0.9, 0.3, 0.15])
    return m


def billboard_model():
    m = Model("highway_billboard")
    for x in (-3, 3):
        m.box("leg", [x, 3, 0], [0.4, 6, 0.4], [0.4, 0.4, 0.42])
    m.box("board", [0, 7.5, 0], [12, 4, 0.4], [0.95, 0.95, 0.9])
    m.box("picture", [0, 7.5, -0.22], [11, 3.4, 0.05], [0.95, 0.55, 0.15])
    return m


def statics():
    """(template, model, collider size, collider centre)."""
    return [("highway_divider", None, [0.8, 1.0, 10.0], [0, 0.5, 0]),
            ("highway_booth", booth_model(), BOOTH_SIZE, [0, 1.5, 0]),
            ("highway_pillar", None, [2.0, DECK_Y, 2.0], [0, DECK_Y / 2, 0]),
            ("highway_billboard", billboard_model(), [12.6, 2.0, 0.8], [0, 1.0, 0])]


def write_templates(out):
    for name, m, size, centre in statics():
        t = Scene()
        if m is None:  # a plain concrete block, its mesh lifted onto the ground
            root = t.add(name.replace("highway_", "").title(), components=[box_collider(size, centre)])
            t.add("Block", parent=root, position=centre, components=[
                comp("MeshFilter", mesh="box", size=size), comp("MeshRenderer", color=CONCRETE)])
        else:
            out.model(m)
            t.add(name.replace("highway_", "").title(), components=model(m.name) + [box_collider(size, centre)])
        out.template(name, t)
    # Cones break under a car; on layer 12 the heavy trucks drive through them.
    t = props.breakable("Cone", [
        comp("MeshFilter", mesh="cylinder", radius=0.3, height=0.8), comp("MeshRenderer", color=[1, 0.45, 0.05]),
        comp("CapsuleCollider", radius=0.3, height=0.8)])
    t.objects[0]["layer"] = 12
    out.template("highway_cone", t)
    # The booth's window on each lane side: glass that shatters when hit.
    out.template("highway_booth_glass", props.glass_pane("Booth_Glass", width=BOOTH_SIZE[0] - 0.2, height=1.2, cols=2, rows=2))
    civilians.write_templates(out)
    civilians.write_traffic_templates(out)


# --- The scene -----------------------------------------------------------------------------

def ground_and_walls(s):
    s.add("Ground", tag="Ground", layer=8, position=[0, -0.5, 0], components=[
        comp("MeshFilter", mesh="box", size=[2 * WALL + 20, 1, 2 * WALL + 20]),
        comp("MeshRenderer", color=VERGE, castShadows=False), box_collider([2 * WALL + 20, 1, 2 * WALL + 20])])
    s.add("Road", tag="Ground", layer=8, components=model("highway_road", castShadows=False))
    for name, pos, size in (("Wall_N", [0, 0, WALL], [2 * WALL + 2, 1.6, 1.5]), ("Wall_S", [0, 0, -WALL], [2 * WALL + 2, 1.6, 1.5]),
                            ("Wall_E", [WALL, 0, 0], [1.5, 1.6, 2 * WALL + 2]), ("Wall_W", [-WALL, 0, 0], [1.5, 1.6, 2 * WALL + 2])):
        s.add(name, position=pos, components=[comp("MeshFilter", mesh="box", size=size),
                                              comp("MeshRenderer", color=CONCRETE), box_collider(size, [0, 0.8, 0])])


def dividers(s):
    for side in (-1, 1):
        for u in layout.stepped(-DIVIDER_END + 5, DIVIDER_END - 5, 10):
            if not (side == 1 and abs(u) < TOLL_GAP):
                s.instance("highway_divider", [u, 0, side * LOOP], 90)
            s.instance("highway_divider", [side * LOOP, 0, u])


def toll_plaza(s):
    """Booths across the north carriageway, their windows facing the toll
    lanes, and cones running on from each booth along its island."""
    for z in TOLL_BOOTHS_Z:
        s.instance("highway_booth", [0, 0, z])
        for side in (-1, 1):
            s.instance("highway_booth_glass", [0, 1.3, round(z + side * (BOOTH_SIZE[2] / 2 + 0.12), 3)], 0 if side > 0 else 180)
        for x in (-10, -7, -4, 4, 7, 10):
            s.instance("highway_cone", [x, 0.4, z])


def overpass(s):
    # Drawn see-through, so a car under the deck stays in view.
    s.add("Overpass", tag="Ground", layer=8, position=[0, DECK_Y, 0], components=model(
        "highway_deck", surface="TransparentLit", color=[1, 1, 1, 0.6], castShadows=False) + [
        box_collider([2 * DECK_HALF, 1.0, DECK_WIDTH], [0, -0.5, 0])])
    for x in (-180, -120, -30, 30, 120, 180):
        for z in (-DECK_WIDTH / 2 + 1, DECK_WIDTH / 2 - 1):
            s.instance("highway_pillar", [x, 0, z])
    ends = DECK_HALF - 15
    civilians.spawner(s, [((-ends, -2.8), (ends, -2.8)), ((ends, 2.8), (-ends, 2.8))], civilians.CAR_TEMPLATES,
                      name="Overpass_Traffic", delay=1.5, max_civilians=8, height=DECK_Y + 0.05)


def rest_area(s):
    s.add("Rest_Stop", position=[0, 0, 22], components=[
        comp("MeshFilter", mesh="box", size=[24, 5, 10]), comp("MeshRenderer", color=[0.85, 0.75, 0.55]),
        box_collider([24, 5, 10], [0, 2.5, 0])])
    s.add("Rest_Stop_Roof", position=[0, 5.2, 22], components=[
        comp("MeshFilter", mesh="box", size=[26, 0.5, 12]), comp("MeshRenderer", color=[0.2, 0.45, 0.7])])
    for x in (-6, 6):  # either side of the way in from the cafe
        s.instance("highway_cone", [x, 0.4, -8])
    for x, z in ((-30, 30), (30, 30)):
        # An earth ramp rising northward, its collider tilted with it, so cars drive up it.
        s.add("Ramp", tag="Ground", layer=8, position=[x, 0.45, z], rotation=[-8, 0, 0], components=[
            comp("MeshFilter", mesh="box", size=[8, 0.3, 9.0]), comp("MeshRenderer", color=[0.55, 0.45, 0.32]),
            box_collider([8, 0.3, 9.0])])
    tanker, yaw = FUEL_TANKER
    s.instance("fuel_tanker", tanker, yaw)
    for centre, offsets in OIL_DRUMS:
        props.cluster(s, "oil_drum", centre, offsets, 0.45)  # the drum's mesh is centred: half its height up
    parked.on_foot(s, STEALABLE)


def billboards(s):
    for x, z, yaw in ((-60, WALL - 6, 0), (60, WALL - 6, 0), (WALL - 6, -60, 90), (-WALL + 6, 60, 270), (0, -WALL + 6, 180)):
        s.instance("highway_billboard", [x, 0, z], yaw)


def traffic(s):
    o = OUTER_LANE
    points = [(o, -o), (o, 0), (o, o), (0, o), (-o, o), (-o, 0), (-o, -o), (0, -o)]
    waypoints = [s.add("Lane_Waypoint_%d" % i, position=[x, 0, z]) for i, (x, z) in enumerate(points)]
    civilians.loop_traffic(s, waypoints, [(1, 0), (3, 270), (5, 180), (7, 90)])


def build_scene():
    s = Scene()
    ground_and_walls(s)
    dividers(s)
    toll_plaza(s)
    overpass(s)
    rest_area(s)
    billboards(s)
    traffic(s)
    kit.police(s, POLICE_SPOTS)
    for name, pos, yaw in HEAVY_SPOTS:
        s.add(name, template="police_heavy", position=pos, rotation=[0, yaw, 0])
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=8)
    kit.round_start(s, SPAWN)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "HIGHWAY")
    kit.sun(s, rotation=(45, 30, 0))
    weather.dress(s, billboard=([30, 0, WALL + 5], 0), rain=True)  # beyond the north wall: it hides no road
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("highway_billboard", "highway_booth"), fire_count=6, dressing_half=85, seed=4)
    tanks.tank_spawn(s, APOCALYPSE_TANK_SPOTS)
    bounds.edge_blockers(s, "highway")
    return s


SETTINGS = {
    "ambient": [0.47, 0.47, 0.5],
    "fog": {"mode": "linear", "color": [0.8, 0.8, 0.78], "start": 120, "end": 320},
    "sky": {"mode": "gradient", "top": [0.35, 0.52, 0.78], "horizon": [0.85, 0.83, 0.78], "bottom": [0.45, 0.45, 0.4]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    for m in (road_model(), deck_model()):
        out.model(m)
    out.scene("highway", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
