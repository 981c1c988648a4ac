#!/usr/bin/env python3
"""Writes the "aftermath" stage: assets/scenes/aftermath.json, the templates
of its ruins, burned-out hulks and smoking craters, and their models.

Scorched ash-grey sand under a rust-red sky, ruined concrete walls and
blocks, burned-out car hulks and craters that still smoke. Raiders (rammers)
roam and charge the player, more coming in from the edges; two police cars
hunt too. A ruined wall that is hit bursts into flying rubble, a hulk that is
hit is thrown aside, burning barrels flare up and throw what is near when
touched, fuel drums blow up. The light, fog and sky are in the same rust
tone in every mode. Run from anywhere:
`python3 scripts/gen_aftermath.py [--out DIR]`.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, kit, marks, police_spawner, props, rally, tanks, weather  # noqa: E402
from stagekit.layout import Area, clear_of  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

FIELD = 150.0
SPAWN = (0.0, -95.0)
ASH = [0.5, 0.5, 0.5]
CONCRETE = [0.58, 0.57, 0.54]
CONCRETE_DARK = [0.4, 0.39, 0.37]
REBAR = [0.45, 0.22, 0.12]
SCORCH = [0.12, 0.11, 0.1]
RUST = [0.5, 0.24, 0.12]
RAIDERS = [("Raider_0", [-90, 0, 60], 120), ("Raider_1", [95, 0, -10], 250), ("Raider_2", [10, 0, 115], 180)]
POLICE = [("Police_0", [-60, 0, -40], 60), ("Police_1", [70, 0, 55], 200)]
# More raiders come in from the field's sides, one every 6 s, at most six of
# them on the field besides the placed ones: with more, the rammers mostly
# wreck each other and a round drags on.
RAIDER_SPAWNS = [(-138, 90), (138, 90), (-138, -60), (138, -60)]
RAIDER_SPAWN_DELAY = 6.0
RAIDERS_AT_ONCE = 6
# The Zuvocalypse tank's spots, in the open away from the start.
TANK_SPOTS = [(-80, 0, 40), (85, 0, 75), (60, 0, -40)]
BILLBOARD = ([30, 0, 142], 0)  # on the north edge, behind the ruin blocks
BURNING_BARRELS = 8
DRUM_STACKS = 4
DRUM_OFFSETS = ((-0.8, 0.0), (0.0, 0.7), (0.8, 0.0))
# Rubble chunks either side of the wall, clear of its collider (0.7 m thick),
# so the burst throws them free rather than out of the wall's inside.
DEBRIS = [(-3.5, 1.0, 0.9), (-1.5, 1.8, -0.9), (0.5, 0.8, 0.9), (2.5, 1.5, -0.9), (4.0, 0.6, 0.9), (-0.5, 2.6, -0.9)]

SMOKE = {"shape": "Sphere", "radius": 1.2, "duration": 4, "looping": True, "rateOverTime": 3,
         "startLifetime": [3, 5], "startSize": [2.5, 4.5], "startSpeed": [0.6, 1.4],
         "startColor": [0.16, 0.15, 0.15, 0.7], "colorOverLifetime": True, "lifetimeStartColor": [1, 1, 1, 1],
         "lifetimeEndColor": [0.7, 0.6, 0.55, 0], "gravityModifier": -0.03, "maxParticles": 20, "worldSpace": True,
         "playOnAwake": True, "blend": "Transparent"}


# --- Models and templates --------------------------------------------------------------

def ruin_wall_model():
    """A broken concrete wall: uneven slabs, a gap and rebar sticking out."""
    m = Model("aftermath_ruin_wall")
    for x, h in ((-4.5, 3.2), (-2.2, 4.4), (0.3, 2.1), (3.6, 3.6)):
        m.box("slab", [x, h / 2, 0], [2.3, h, 0.6], CONCRETE if x < 0 else CONCRETE_DARK)
    m.box("scorch", [0, 0.6, -0.31], [9.5, 1.2, 0.02], SCORCH)
    for x in (-3.4, -1.1, 1.7, 4.4):
        m.box("rebar", [x, 4.6 if x < 0 else 3.8, 0], [0.06, 1.0, 0.06], REBAR, rotation=[0, 0, 12 if x < 0 else -15])
    m.box("rubble", [1.8, 0.3, 0.9], [1.8, 0.6, 1.1], CONCRETE_DARK, rotation=[0, 20, 8])
    return m


def ruin_block_model():
    """The shell of a concrete building: two walls at a corner and a sagging slab."""
    m = Model("aftermath_ruin_block")
    m.box("wall_a", [0, 3.0, 3.5], [8, 6, 0.7], CONCRETE)
    m.box("wall_b", [-3.65, 2.2, 0], [0.7, 4.4, 7.6], CONCRETE_DARK)
    m.box("slab", [-0.5, 5.6, 1.8], [6.5, 0.4, 3.6], CONCRETE, rotation=[14, 0, -6])
    m.box("window", [1.5, 3.5, 3.16], [1.6, 1.4, 0.02], SCORCH)
    m.box("window", [-1.6, 3.5, 3.16], [1.6, 1.4, 0.02], SCORCH)
    m.box("rubble", [1.5, 0.35, -0.5], [3, 0.7, 2.2], CONCRETE_DARK, rotation=[0, 30, 5])
    return m


def hulk_model():
    """A burned-out car: a blackened, rusted shell on its rims."""
    m = Model("aftermath_hulk")
    m.box("body", [0, 0.5, 0], [1.9, 0.55, 4.4], RUST)
    m.box("cabin", [0, 1.0, -0.4], [1.6, 0.5, 1.9], SCORCH)
    m.part("hood", "wedge", [0, 0.85, 1.4], [1.8, 0.18, 1.3], [0.35, 0.18, 0.1], rotation=[0, 180, 0])
    for x in (-0.9, 0.9):
        for z in (1.4, -1.4):
            m.part("rim", "cylinder", [x, 0.3, z], [0.5, 0.1, 0.5], [0.2, 0.19, 0.18], rotation=[0, 0, 90], segments=8)
    return m


def crater_model():
    m = Model("aftermath_crater")
    m.part("rim", "cylinder", [0, 0.05, 0], [9, 0.1, 9], [0.3, 0.28, 0.26], segments=14)
    m.part("pit", "cylinder", [0, 0.08, 0], [6, 0.1, 6], SCORCH, segments=12)
    for a in range(0, 360, 60):
        r = math.radians(a)
        m.box("clod", [4.4 * math.cos(r), 0.2, 4.4 * math.sin(r)], [1.2, 0.4, 0.9], [0.36, 0.34, 0.31], rotation=[0, a, 0])
    return m


def barrel_model():
    m = Model("aftermath_barrel")
    m.part("drum", "cylinder", [0, 0.45, 0], [0.62, 0.9, 0.62], RUST, segments=10)
    for y in (0.2, 0.7):
        m.part("hoop", "cylinder", [0, y, 0], [0.66, 0.06, 0.66], [0.3, 0.16, 0.1], segments=10)
    m.part("embers", "cylinder", [0, 0.91, 0], [0.5, 0.02, 0.5], [1, 0.45, 0.1], segments=10)
    return m


def burning_barrel_template():
    """A barrel with a fire in it; a car touching it sets the ground alight
    and throws what is near."""
    t = Scene()
    root = t.add("Burning_Barrel", tag="Untagged", components=model("aftermath_barrel") + [
        comp("CapsuleCollider", radius=0.31, height=0.9, center=[0, 0.45, 0]),
        comp("SetFireOnCollisionCS", firePrefab=template_ref("fire"))])
    t.add("Fire", parent=root, position=[0, 0.9, 0], template="fire")
    return t


def ruin_wall_template():
    """A ruined wall that lets a burst of rubble fly when it is hit."""
    t = solid_template("Ruin_Wall", "aftermath_ruin_wall", [([10, 4.4, 0.7], [0, 2.2, 0])])
    t.objects[0]["components"].append(
        comp("SpawnOnCollisionCS", spawnablePrefab=template_ref("aftermath_ruin_debris"), heightOffset=0.0))
    return t


def ruin_debris_template():
    """Concrete chunks the burst throws out from its centre; harmless wreckage.
    The burst is a single push of a few newtons, so the chunks weigh a kilo
    each: heavier ones would barely stir."""
    t = Scene()
    root = t.add("Ruin_Debris", tag="Score", layer=11, components=[comp("HouseExploderCS"), comp("Destroy10")])
    for i, (x, y, z) in enumerate(DEBRIS):
        size = [1.2 - 0.1 * (i % 3), 0.8 + 0.1 * (i % 2), 0.6]
        t.add("Chunk", parent=root, tag="Score", layer=11, position=[x, y, z], rotation=[0, i * 35, i * 20], components=[
            comp("MeshFilter", mesh="box", size=size), comp("MeshRenderer", color=CONCRETE_DARK),
            comp("Rigidbody", mass=1, angularDrag=0.4), box_collider(size)])
    return t


def solid_template(name, model_name, colliders):
    t = Scene()
    root = t.add(name, components=model(model_name))
    for size, centre in colliders:
        root["components"].append(box_collider(size, centre))
    return t


def crater_template():
    """A smoking crater: ground-level dressing on the ground layer, no collider."""
    t = Scene()
    root = t.add("Crater", tag="Sand", layer=8, components=model("aftermath_crater", castShadows=False))
    t.add("Smoke", parent=root, position=[0, 0.5, 0], components=[comp("ParticleSystem", **SMOKE)])
    return t


# --- Scene -----------------------------------------------------------------------------

def dressing(s, rng):
    """Ruins, hulks and craters, seeded, clear of the start and of each other;
    the tall ruin blocks stand along the far (north) edge, where they never
    hide the car from the camera."""
    keep_out = [Area(SPAWN[0] - 14, SPAWN[1] - 10, SPAWN[0] + 14, SPAWN[1] + 40)]
    keep_out += [Area(p[0] - 6, p[2] - 6, p[0] + 6, p[2] + 6) for _, p, _ in RAIDERS + POLICE]
    keep_out += [Area(x - 6, z - 6, x + 6, z + 6) for x, _, z in TANK_SPOTS]
    keep_out += [Area(x - 6, z - 6, x + 6, z + 6) for x, z in RAIDER_SPAWNS]
    placed = []

    def spot(x0, x1, z0, z1, spacing):
        while True:
            x, z = rng.uniform(x0, x1), rng.uniform(z0, z1)
            if clear_of(x, z, keep_out) and all(math.hypot(x - a, z - b) > spacing for a, b in placed):
                placed.append((x, z))
                return round(x, 2), round(z, 2)

    for _ in range(6):
        x, z = spot(-130, 130, 105, 135, 16)
        s.instance("aftermath_ruin_block", [x, 0, z], round(rng.uniform(-25, 25), 1))
    for _ in range(30):
        x, z = spot(-130, 130, -130, 100, 16)
        s.instance("aftermath_ruin_wall", [x, 0, z], round(rng.uniform(0, 180), 1))
    for _ in range(20):
        x, z = spot(-135, 135, -135, 135, 10)
        s.instance("aftermath_hulk", [x, 0, z], round(rng.uniform(0, 360), 1))
    for _ in range(14):
        x, z = spot(-130, 130, -130, 130, 12)
        s.instance("aftermath_crater", [x, 0, z])
    for _ in range(BURNING_BARRELS):
        x, z = spot(-120, 120, -120, 100, 10)
        s.instance("aftermath_burning_barrel", [x, 0, z])
    for _ in range(DRUM_STACKS):
        x, z = spot(-120, 120, -120, 100, 10)
        props.cluster(s, "oil_drum", [x, 0, z], DRUM_OFFSETS, 0.45)  # the mesh is centred: half its height up


def build_scene():
    rng = random.Random(20)
    s = Scene()
    rally.field(s, FIELD, "Sand", ASH, fence_colour=[0.3, 0.22, 0.18])
    dressing(s, rng)
    kit.police(s, POLICE)
    for name, position, yaw in RAIDERS:
        s.add(name, template="raider", position=position, rotation=[0, yaw, 0])
    police_spawner.spawner(s, RAIDER_SPAWNS, max_enemies=RAIDERS_AT_ONCE, delay=RAIDER_SPAWN_DELAY,
                           template="raider", name="Raider")
    tanks.tank_spawn(s, TANK_SPOTS)
    spawn = [SPAWN[0], 0, SPAWN[1]]
    kit.round_start(s, spawn, 0)
    rig = kit.camera_rig(s, spawn)
    kit.interface(s, rig, "AFTERMATH")
    s.add("Sun", position=[0, 60, 0], rotation=[32, 60, 0], components=[
        comp("Light", type="Directional", color=[1, 0.66, 0.5], intensity=1.0, shadows=True, shadowStrength=0.7)])
    weather.dress(s, billboard=BILLBOARD, rain=False)
    marks.skid_pool(s)
    apocalypse.kit(s, fire_props=("aftermath_hulk", "aftermath_ruin_wall"), fire_count=6, dressing_half=130, seed=20)
    bounds.edge_blockers(s, "aftermath")
    return s


SETTINGS = {
    "ambient": [0.44, 0.36, 0.33],
    "fog": {"mode": "linear", "color": [0.62, 0.3, 0.18], "start": 90, "end": 280},
    "sky": {"mode": "gradient", "top": [0.36, 0.12, 0.08], "horizon": [0.78, 0.38, 0.2], "bottom": [0.42, 0.22, 0.14]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    out.model(ruin_wall_model())
    out.template("aftermath_ruin_wall", ruin_wall_template())
    out.template("aftermath_ruin_debris", ruin_debris_template())
    out.model(ruin_block_model())
    out.template("aftermath_ruin_block", solid_template("Ruin_Block", "aftermath_ruin_block", [
        ([8, 6, 0.8], [0, 3, 3.5]), ([0.8, 4.4, 7.6], [-3.65, 2.2, 0])]))
    out.model(hulk_model())
    out.template("aftermath_hulk", props.parked_car("Burned_Hulk", "aftermath_hulk", [1.9, 1.3, 4.4]))
    out.model(barrel_model())
    out.template("aftermath_burning_barrel", burning_barrel_template())
    out.model(crater_model())
    out.template("aftermath_crater", crater_template())
    out.scene("aftermath", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
