#!/usr/bin/env python3
"""Writes the "hockey" stage: assets/scenes/hockey.json, the goal template and
the rink's models (ice and its markings, boards with advert panels, stands,
goal cages, lamp poles), plus the ice rammer's template.

A white rink, long along x, with red and blue lines and face-off circles,
inside boards with advert panels and tiered stands. Two goals with red lamps
on poles behind them; the puck on the centre spot. Blockers just inside the
boards return the puck and stop a car that reaches them. The ice is slippery
and takes no tyre marks (the player's car knows the stage). Police and ice
rammers chase. Run from anywhere: `python3 scripts/gen_hockey.py [--out DIR]`.
"""
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, ice, kit, marks, parked, police_spawner, props, tanks, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 1101

# The rink: 190 x 100 m (a rink at more than twice the usual size, room for
# a chase on slippery ice), corners cut at 45 degrees.
HALF_X, HALF_Z, CORNER = 95.0, 50.0, 18.0
BOARD_HEIGHT, BOARD_THICK = 1.3, 0.5
GOAL_X = 80.0          # goal line
GOAL_WIDTH, GOAL_HEIGHT, GOAL_DEPTH = 6.0, 2.2, 2.4
BLUE_X = 28.0
CIRCLES = [(-58, -24), (-58, 24), (58, -24), (58, 24), (0, 0)]
CIRCLE_R = 9.0
SPAWN = [10, 0, -14]
SPAWN_YAW = 270  # toward the west goal, the police behind

ICE = [0.93, 0.96, 0.99]
RED = [0.85, 0.1, 0.12]
BLUE = [0.1, 0.25, 0.75]
BOARD = [0.97, 0.97, 0.95]
KICK = [0.95, 0.8, 0.1]
ADVERTS = [[0.9, 0.15, 0.15], [0.1, 0.35, 0.8], [0.1, 0.6, 0.3], [0.95, 0.55, 0.1], [0.5, 0.15, 0.6],
           [0.15, 0.15, 0.18]]

POLICE_SPOTS = [("Police_NE", [76, 0, 36], 225), ("Police_SE", [78, 0, -34], 315)]
RAMMER_SPOTS = [("IceRammer_E", [86, 0, 4], 270), ("IceRammer_SE", [60, 0, -44], 300)]
PYLONS = [(-48, 0), (36, -30), (-14, 30), (66, 10), (-40, -34), (20, 20)]
# Further police come in at the rink's corners, behind the start first, one
# every five seconds: on the open ice a car cannot outrun a crowd.
POLICE_SPAWNS = [(70, 36), (70, -36), (-70, 36), (-70, -36)]
SPAWN_DELAY = 5.0
# The ice cleaner and two more cars stand on the ice near the spawn.
STEALABLE = [("Parked_ICE_CLEANER", "ICE CLEANER", [24, 0.05, -30], 90), ("Parked_CAR", "CAR", [-6, 0.05, -32], 90),
             ("Parked_VAN", "VAN", [24, 0.05, 4], 270)]
TANK_SPOTS = [(-60, 0, 0), (60, 0, 24), (0, 0, 36)]
# The rink's police slide on the ice too: they gather speed and turn slowly,
# so a car that swerves late sends them into the boards, the pylons and each
# other (with the kit's grip they caught the slippery car within ten seconds).
ICE_POLICE = "police_car_ice"
ICE_POLICE_AGENT = {"speed": 14, "acceleration": 5}


def board_segments():
    """(centre x, centre z, length, yaw, inward normal x, z) of each board
    piece: four straights and four cut corners."""
    segs = []
    sx, sz = HALF_X - CORNER, HALF_Z - CORNER
    for side in (-1, 1):
        segs.append((0, side * HALF_Z, 2 * sx, 0, 0, -side))        # long sides
        segs.append((side * HALF_X, 0, 2 * sz, 90, -side, 0))       # ends
    d = CORNER * math.sqrt(2)
    for cx in (-1, 1):
        for cz in (-1, 1):
            yaw = 45 if cx == cz else -45
            n = math.sqrt(0.5)
            segs.append((cx * (HALF_X - CORNER / 2), cz * (HALF_Z - CORNER / 2), d, yaw, -cx * n, -cz * n))
    return segs


def ice_model():
    m = Model("hockey_ice")
    m.box("ice", [0, -0.05, 0], [2 * HALF_X, 0.1, 2 * HALF_Z], ICE)
    for x in (-GOAL_X, GOAL_X):
        m.box("goal_line", [x, 0.03, 0], [0.3, 0.01, 2 * HALF_Z - 10], RED)
        m.part("crease", "cylinder", [x - math.copysign(1.6, x), 0.01, 0], [7, 0.01, 7], [0.45, 0.65, 0.95], segments=20)
    m.box("centre_line", [0, 0.03, 0], [0.8, 0.01, 2 * HALF_Z], RED)
    for x in (-BLUE_X, BLUE_X):
        m.box("blue_line", [x, 0.03, 0], [0.8, 0.01, 2 * HALF_Z], BLUE)
    for x, z in CIRCLES:
        colour = BLUE if (x, z) == (0, 0) else RED
        m.part("circle", "cylinder", [x, 0.01, z], [2 * CIRCLE_R, 0.01, 2 * CIRCLE_R], colour, segments=28)
        m.part("circle_in", "cylinder", [x, 0.035, z], [2 * CIRCLE_R - 0.5, 0.01, 2 * CIRCLE_R - 0.5], ICE, segments=28)
        m.part("dot", "cylinder", [x, 0.06, z], [1.2, 0.01, 1.2], colour, segments=12)
        if (x, z) != (0, 0):
            for hx in (-1.2, 1.2):
                m.box("hash", [x + hx, 0.01, z + math.copysign(CIRCLE_R + 0.6, z)], [0.2, 0.01, 1.2], RED)
    for x in (-BLUE_X + 6, BLUE_X - 6):  # neutral-zone dots
        for z in (-18, 18):
            m.part("dot", "cylinder", [x, 0.03, z], [1.2, 0.01, 1.2], RED, segments=12)
    return m


def boards_model(segs):
    m = Model("hockey_boards")
    rng = random.Random(SEED)
    for cx, cz, length, yaw, nx, nz in segs:
        m.box("board", [cx, BOARD_HEIGHT / 2, cz], [length, BOARD_HEIGHT, BOARD_THICK], BOARD, [0, yaw, 0])
        m.box("kick", [cx + nx * 0.26, 0.12, cz + nz * 0.26], [length, 0.24, 0.02], KICK, [0, yaw, 0])
        m.box("cap", [cx, BOARD_HEIGHT + 0.04, cz], [length, 0.08, BOARD_THICK + 0.1], [0.2, 0.2, 0.22], [0, yaw, 0])
        # Advert panels along the inside face.
        n = max(1, int(length // 9))
        ux, uz = math.cos(math.radians(yaw)), -math.sin(math.radians(yaw))
        for i in range(n):
            t = (i - (n - 1) / 2) * (length / n)
            m.box("advert", [cx + ux * t + nx * 0.26, 0.75, cz + uz * t + nz * 0.26], [length / n - 1.0, 0.7, 0.02],
                  rng.choice(ADVERTS), [0, yaw, 0])
    return m


def stands_model():
    """Three tiers of seats with a crowd round the rink, lower on the south
    side so the camera looks over them."""
    m = Model("hockey_stands")
    rng = random.Random(SEED + 1)
    crowd = [[0.8, 0.2, 0.2], [0.2, 0.3, 0.8], [0.95, 0.85, 0.2], [0.9, 0.9, 0.9], [0.2, 0.6, 0.3], [0.15, 0.15, 0.15]]
    for tier in range(3):
        gap = 4 + tier * 3.0
        y = 0.6 + tier * 1.1
        for side, (lx, lz, yaw) in (("n", (2 * HALF_X + 8, HALF_Z + gap, 0)), ("s", (2 * HALF_X + 8, -HALF_Z - gap, 0)),
                                     ("e", (2 * HALF_Z + 8, HALF_X + gap, 90)), ("w", (2 * HALF_Z + 8, -HALF_X - gap, 90))):
            if yaw == 0:
                pos = [0, y / 2, lz]
                size = [lx + tier * 6, y, 3.0]
            else:
                pos = [lz, y / 2, 0]
                size = [3.0, y, lx + tier * 6]
            m.box("tier", pos, size, [0.35, 0.36, 0.42] if tier % 2 else [0.45, 0.46, 0.52])
            along = size[0] if yaw == 0 else size[2]
            for i in range(int(along // 1.6)):
                u = -along / 2 + 0.8 + i * 1.6
                if rng.random() < 0.25:
                    continue
                at = [u, y + 0.45, lz] if yaw == 0 else [lz, y + 0.45, u]
                m.box("fan", at, [0.6, 0.9, 0.6], rng.choice(crowd))
    m.box("floor", [0, -0.11, 0], [2 * HALF_X + 60, 0.1, 2 * HALF_Z + 50], [0.2, 0.2, 0.24])
    return m


def goal_model():
    """A red frame with a white net, drawn bold enough to read from the
    camera's height."""
    m = Model("hockey_goal")
    w, h, d = GOAL_WIDTH, GOAL_HEIGHT, GOAL_DEPTH
    net = [0.95, 0.95, 0.97]
    for z in (-w / 2, w / 2):
        m.part("post", "cylinder", [0, h / 2, z], [0.45, h, 0.45], RED, segments=8)
        m.box("side_net", [-d / 2, h / 2, z], [d, h, 0.08], net)
        m.box("base_side", [-d / 2, 0.06, z], [d, 0.12, 0.3], RED)
    m.part("bar", "cylinder", [0, h, 0], [0.45, w, 0.45], RED, [90, 0, 0], 8)
    m.box("back_net", [-d, h / 2, 0], [0.08, h, w], net)
    m.box("base_back", [-d, 0.06, 0], [0.3, 0.12, w], RED)
    m.box("roof_net", [-d / 2, h, 0], [d, 0.06, w], net)
    return m


def lamp_models():
    pole = Model("hockey_lamp_pole")
    pole.part("pole", "cylinder", [0, 3.5, 0], [0.3, 3.5, 0.3], [0.25, 0.25, 0.28], segments=8)
    pole.box("housing", [0, 7.2, 0], [1.1, 0.5, 1.1], RED)
    return pole


def ice_police_template():
    """The kit's police car with the rink's handling."""
    with open(os.path.join(ASSETS, "templates", "police_car.json"), encoding="utf-8") as f:
        objects = json.load(f)["objects"]
    for o in objects:
        for c in o.get("components", []):
            if c["type"] == "NavMeshAgent":
                c.setdefault("fields", {}).update(ICE_POLICE_AGENT)
    t = Scene()
    t.objects = objects
    return t


def write_templates(out):
    ice.write_templates(out)
    out.template(ICE_POLICE, ice_police_template())
    out.model(goal_model())
    # The goal cage faces -x from its goal line (posts at x 0); its nets stop
    # the puck, the mouth is open.
    g = Scene()
    root = g.add("Goal", components=model("hockey_goal"))
    w, h, d = GOAL_WIDTH, GOAL_HEIGHT, GOAL_DEPTH
    g.add("Net_Back", parent=root, position=[-d, 0, 0], components=[box_collider([0.2, h, w], [0, h / 2, 0])])
    for z in (-w / 2, w / 2):
        g.add("Net_Side", parent=root, position=[-d / 2, 0, z], components=[box_collider([d, h, 0.2], [0, h / 2, 0])])
    g.add("Crossbar", parent=root, position=[0, h, 0], components=[box_collider([0.3, 0.3, w])])
    out.template("hockey_goal", g)
    out.template("hockey_pylon", props.breakable("Pylon", [
        comp("MeshFilter", mesh="cylinder", radius=0.3, height=0.9), comp("MeshRenderer", color=[1, 0.45, 0.05]),
        comp("CapsuleCollider", radius=0.3, height=0.9)]))


def goals(s):
    """A goal at each end, its trigger inside the cage with the horn, and a
    lamp on a pole outside the boards behind it."""
    for name, side in (("East", 1), ("West", -1)):
        x = side * GOAL_X
        yaw = 0 if side < 0 else 180  # the cage opens toward the centre
        s.instance("hockey_goal", [x, 0, 0], yaw, name="Goal_" + name)
        lamp = s.add("GoalLamp_" + name, position=[side * (HALF_X + 2.5), 0, 0], components=model("hockey_lamp_pole"))
        bulb = s.add("Lamp", parent=lamp, position=[0, 7.8, 0], components=[
            comp("MeshFilter", mesh="sphere", radius=0.55), comp("MeshRenderer", color=[1, 1, 1], castShadows=False)])
        cone = s.add("Light_Cone", parent=lamp, position=[0, 4.2, 0], components=[
            comp("MeshFilter", mesh="cylinder", radius=2.2, height=7.0),
            comp("MeshRenderer", surface="Additive", color=[0.9, 0.3, 0.1, 0.35], castShadows=False,
                 receiveShadows=False)])
        lamp["components"].append(comp("Maalilamppu", lamppuRendi=ref(bulb), valo=ref(cone)))
        s.add("GoalTrigger_" + name, position=[x + side * GOAL_DEPTH / 2, 0, 0], components=[
            comp("BoxCollider", size=[GOAL_DEPTH - 0.5, GOAL_HEIGHT - 0.3, GOAL_WIDTH - 0.5],
                 center=[0, (GOAL_HEIGHT - 0.3) / 2, 0], isTrigger=True),
            comp("AudioSource", clip="siren", volume=0.8, pitch=0.6, loop=False, playOnAwake=False),
            comp("HockeyGoal", lamppu=ref(lamp))])


def puck(s):
    s.add("kiekko", tag="Score", layer=11, position=[0, 0.2, 0], components=[
        comp("MeshFilter", mesh="cylinder", radius=0.6, height=0.35), comp("MeshRenderer", color=[0.06, 0.06, 0.07]),
        comp("Rigidbody", mass=2, drag=0.15, angularDrag=0.5, constraints=80),
        comp("CapsuleCollider", radius=0.6, height=1.2, friction=0.02, bounciness=0.6),
        comp("AudioSource", volume=0.7, loop=False, playOnAwake=False, spatialBlend=1, minDistance=5, maxDistance=80),
        comp("KiekkoCS", clips=["click", "crash"])])


def rink_blockers(s, segs):
    """Blockers just inside the boards: the puck comes back to the centre
    spot, a car that slides into the boards is stopped there."""
    for i, (cx, cz, length, yaw, nx, nz) in enumerate(segs):
        inset = BOARD_THICK / 2 + 0.6
        bounds.blocker(s, "Board_Blocker_%d" % i, [round(cx + nx * inset, 3), 0, round(cz + nz * inset, 3)],
                       [round(length, 3), 3.0, 0.6], yaw=yaw)


def build_scene(segs):
    s = Scene()
    s.add("Ice", tag="Snow", layer=8, components=model("hockey_ice", castShadows=False) + [
        box_collider([2 * HALF_X, 0.1, 2 * HALF_Z], [0, -0.05, 0], friction=0.05)])
    s.add("Arena_Floor", components=model("hockey_stands"))
    s.add("Boards", components=model("hockey_boards"))
    for i, (cx, cz, length, yaw, _, _) in enumerate(segs):
        s.add("Board_%d" % i, position=[round(cx, 3), 0, round(cz, 3)], rotation=[0, yaw, 0],
              components=[box_collider([round(length, 3), BOARD_HEIGHT, BOARD_THICK], [0, BOARD_HEIGHT / 2, 0])])
    goals(s)
    puck(s)
    for x, z in PYLONS:  # the mesh is centred: half its height up
        s.instance("hockey_pylon", [x, 0.45, z])
    rink_blockers(s, segs)
    parked.on_foot(s, STEALABLE)
    kit.police(s, POLICE_SPOTS, template=ICE_POLICE)
    police_spawner.spawner(s, POLICE_SPAWNS, max_enemies=8, delay=SPAWN_DELAY, template=ICE_POLICE)
    ice.rammers(s, RAMMER_SPOTS)
    kit.round_start(s, SPAWN, SPAWN_YAW)
    rig = kit.camera_rig(s, SPAWN)
    kit.interface(s, rig, "HOCKEY")
    kit.sun(s, rotation=(70, 20, 0))
    weather.dress(s, billboard=([40, 2.8, HALF_Z + 10], 0), rain=False)  # on the north stand: it hides no ice
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("hockey_pylon",), fire_count=4, fire_height=0.6, dressing_half=HALF_Z - 10,
                   keep_clear=lambda x, z: abs(x) > GOAL_X - 6, seed=SEED)
    tanks.tank_spawn(s, TANK_SPOTS)
    for x in (-60, 0, 60):  # the arena's floodlights
        s.add("Floodlight", position=[x, 18, 0], components=[
            comp("Light", type="Point", color=[1, 0.97, 0.92], intensity=1.1, range=55)])
    bounds.edge_blockers(s, "hockey")
    return s


SETTINGS = {
    "ambient": [0.55, 0.57, 0.62],
    "fog": {"mode": "linear", "color": [0.12, 0.12, 0.16], "start": 120, "end": 300},
    "sky": {"mode": "gradient", "top": [0.05, 0.05, 0.08], "horizon": [0.16, 0.16, 0.2], "bottom": [0.1, 0.1, 0.12]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    segs = board_segments()
    write_templates(out)
    for m in (ice_model(), boards_model(segs), stands_model(), lamp_models()):
        out.model(m)
    out.scene("hockey", build_scene(segs), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
