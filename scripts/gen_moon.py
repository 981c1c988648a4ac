#!/usr/bin/env python3
"""Writes the "moon" stage: assets/scenes/moon.json, the moon buggy, its crash
dummy, the UFOs and their laser impact, the floor tile, the stage's props and
models, and the templates of the flying and rail actors other stages place
(train, wagons, jumbo jet, bird, pelican). Run from anywhere:
`python3 scripts/gen_moon.py [--out DIR]`; each run writes the same files
(seeded choices, fixed order) and prints their paths under the asset folder.

The stage: a grey cratered plain inside a ring of boulders (the play area of
the stage catalogue, x -75..75, z -70..80), floored by endless tiles laid
around the buggy as it drives. A lander and a flag stand by the start;
boulders and craters lie about; four UFOs hunt the buggy with lasers and two
friendly ones drift along as scenery. The classic camera shows the black sky
with stars and the Earth in a band across the top of its view.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # running the generator leaves nothing behind
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, endless, kit, space, weather  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, comp, model, ref, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SEED = 1969

START = (0.0, -30.0)        # a tile centre: the tile grid runs through it
TILE_ORIGIN = START
BOUNDS = {"top": 80, "bottom": -70, "left": -75, "right": 75}
RIM = 4.0                   # the boulder ring stands this far outside the bounds

REGOLITH = [0.47, 0.47, 0.46]
DARK_REGOLITH = [0.33, 0.33, 0.33]
ROCK = [0.42, 0.41, 0.4]
GOLD = [0.85, 0.66, 0.2]
SILVER = [0.78, 0.79, 0.8]
WHITE = [0.93, 0.93, 0.92]

# Buggy handling on our wheel model under the moon's gravity: 420 kg, wheels
# of 0.42 m on soft springs; the motor's 800 N*m a wheel pushes about 9 m/s^2
# and the drag holds the top speed near 12 m/s, past the grip-loss speed of 10.
BUGGY_MASS = 420
BUGGY_DRAG = 0.7
WHEEL_RADIUS = 0.42
WHEEL_X, WHEEL_Z = 0.98, 1.15
SUSPENSION = 0.35
SPRING, DAMPER = 12000, 1400


# --- Models ----------------------------------------------------------------------------------------

def buggy_model():
    m = Model("moon_buggy")
    m.box("chassis", [0, 0.62, 0], [1.5, 0.12, 3.0], [0.3, 0.3, 0.32])
    m.box("deck", [0, 0.72, -0.2], [1.4, 0.08, 2.2], [0.55, 0.56, 0.58])
    for sx in (-1, 1):
        for sz in (-1, 1):
            m.box("fender", [sx * WHEEL_X, 0.98, sz * WHEEL_Z], [0.42, 0.05, 1.0], SILVER)
    m.box("console", [0, 0.98, 0.95], [0.9, 0.45, 0.35], GOLD)
    m.box("console_screen", [0, 1.1, 0.77], [0.6, 0.22, 0.02], [0.12, 0.16, 0.2])
    for x in (-0.38, 0.38):
        m.box("seat", [x, 0.86, 0.15], [0.55, 0.12, 0.6], [0.22, 0.34, 0.6])
        m.box("seat_back", [x, 1.15, -0.12], [0.55, 0.55, 0.08], [0.22, 0.34, 0.6])
    m.box("pack", [0, 0.92, -1.05], [1.2, 0.35, 0.7], GOLD)
    m.part("mast", "cylinder", [0.5, 1.55, 0.95], [0.05, 1.1, 0.05], SILVER, segments=6)
    m.part("dish", "sphere", [0.5, 2.15, 0.95], [0.75, 0.16, 0.75], WHITE, rotation=[20, 0, 0], segments=12)
    m.part("camera", "box", [-0.45, 1.35, 1.0], [0.18, 0.18, 0.25], [0.15, 0.15, 0.16])
    return m


def buggy_wheel_model():
    m = Model("moon_buggy_wheel")
    d = WHEEL_RADIUS * 2
    m.part("tyre", "cylinder", [0, 0, 0], [d, 0.26, d], [0.62, 0.6, 0.55], rotation=[0, 0, 90], segments=14)
    m.part("chevrons", "cylinder", [0, 0, 0], [d + 0.02, 0.12, d + 0.02], [0.4, 0.38, 0.34], rotation=[0, 0, 90], segments=14)
    m.part("hub", "cylinder", [0, 0, 0], [0.34, 0.3, 0.34], [0.2, 0.2, 0.22], rotation=[0, 0, 90], segments=10)
    return m


def astronaut_model():
    m = Model("astronaut")
    m.part("torso", "capsule", [0, 0.95, 0], [0.55, 0.75, 0.42], WHITE, segments=10)
    m.part("helmet", "sphere", [0, 1.55, 0], [0.42, 0.42, 0.42], WHITE, segments=12)
    m.part("visor", "sphere", [0, 1.56, 0.1], [0.32, 0.24, 0.26], GOLD, segments=12)
    m.box("backpack", [0, 1.05, -0.3], [0.45, 0.6, 0.22], [0.85, 0.85, 0.84])
    for sx in (-1, 1):
        m.part("arm", "capsule", [sx * 0.36, 1.0, 0.02], [0.16, 0.62, 0.16], WHITE, rotation=[0, 0, sx * 12], segments=8)
        m.part("leg", "capsule", [sx * 0.14, 0.36, 0], [0.19, 0.72, 0.19], WHITE, segments=8)
        m.box("boot", [sx * 0.14, 0.05, 0.05], [0.2, 0.1, 0.3], [0.6, 0.6, 0.6])
    return m


def ufo_model(name, hull, lights):
    m = Model(name)
    m.part("saucer", "sphere", [0, 0, 0], [4.4, 0.8, 4.4], hull, segments=20)
    m.part("rim", "cylinder", [0, 0, 0], [4.0, 0.12, 4.0], [0.45, 0.46, 0.5], segments=20)
    m.part("dome", "sphere", [0, 0.35, 0], [1.7, 1.2, 1.7], [0.45, 0.85, 0.9], segments=14)
    m.part("belly", "cylinder", [0, -0.38, 0], [1.5, 0.12, 1.5], lights, segments=14)
    for i in range(8):
        a = i * math.pi / 4
        m.part("light", "sphere", [round(1.85 * math.cos(a), 3), 0.0, round(1.85 * math.sin(a), 3)],
               [0.28, 0.22, 0.28], lights, segments=6)
    return m


def lander_model():
    m = Model("moon_lander")
    m.part("descent", "cylinder", [0, 1.6, 0], [3.4, 1.3, 3.4], GOLD, segments=8)
    m.box("ascent", [0, 2.9, 0], [2.2, 1.5, 2.0], [0.8, 0.8, 0.78])
    m.box("window", [0, 3.0, 1.01], [0.9, 0.5, 0.02], [0.1, 0.12, 0.15])
    m.part("nozzle", "cylinder", [0, 0.85, 0], [0.9, 0.5, 0.9], [0.3, 0.3, 0.32], segments=10)
    m.part("antenna", "cylinder", [0.7, 4.0, 0.3], [0.05, 0.9, 0.05], SILVER, segments=6)
    m.part("antenna_dish", "sphere", [0.7, 4.5, 0.3], [0.6, 0.14, 0.6], WHITE, segments=10)
    for i in range(4):
        a = math.pi / 4 + i * math.pi / 2
        x, z = math.cos(a), math.sin(a)
        m.part("leg", "cylinder", [round(2.0 * x, 3), 1.0, round(2.0 * z, 3)], [0.12, 2.2, 0.12], SILVER,
               rotation=[round(-25 * z, 3), 0, round(25 * x, 3)], segments=6)
        m.part("pad", "cylinder", [round(2.45 * x, 3), 0.05, round(2.45 * z, 3)], [0.7, 0.08, 0.7], SILVER, segments=8)
    return m


def flag_model():
    m = Model("moon_flag")
    m.part("pole", "cylinder", [0, 1.4, 0], [0.06, 2.8, 0.06], SILVER, segments=6)
    m.part("bar", "cylinder", [0.6, 2.75, 0], [0.04, 1.2, 0.04], SILVER, rotation=[0, 0, 90], segments=6)
    m.box("cloth", [0.62, 2.32, 0], [1.2, 0.8, 0.02], [0.95, 0.45, 0.1])
    m.box("z_top", [0.62, 2.58, 0.015], [0.7, 0.1, 0.02], WHITE)
    m.box("z_mid", [0.62, 2.32, 0.015], [0.75, 0.1, 0.02], WHITE, rotation=[0, 0, 35])
    m.box("z_bottom", [0.62, 2.06, 0.015], [0.7, 0.1, 0.02], WHITE)
    return m


def boulder_model(name, rng, lumps):
    m = Model(name)
    for i in range(lumps):
        a = rng.uniform(0, 2 * math.pi)
        r = 0 if i == 0 else rng.uniform(0.2, 0.45)
        s = 1.0 if i == 0 else rng.uniform(0.5, 0.8)
        shade = rng.uniform(0.88, 1.08)
        color = [round(c * shade, 3) for c in ROCK]
        m.part("lump", "sphere", [round(r * math.cos(a), 3), round(0.6 * s, 3), round(r * math.sin(a), 3)],
               [round(s * 2.2, 3), round(s * 1.6, 3), round(s * 2.0, 3)], color, segments=7)
    return m


def crater_model():
    """A unit crater: a dark floor in a raised rim; scaled per crater."""
    m = Model("moon_crater")
    m.part("floor", "cylinder", [0, 0.005, 0], [1.7, 0.01, 1.7], DARK_REGOLITH, segments=24)
    m.part("inner", "cylinder", [0, 0.008, 0], [1.2, 0.01, 1.2], [0.29, 0.29, 0.29], segments=20)
    for i in range(16):
        a = i * math.pi / 8
        m.part("rim", "sphere", [round(0.95 * math.cos(a), 3), 0.0, round(0.95 * math.sin(a), 3)],
               [0.5, 0.12, 0.5], [0.55, 0.55, 0.54], segments=6)
    return m


def ground_model(rng):
    """The plain under the tiles: regolith with darker patches (no collider: the tiles are the floor)."""
    m = Model("moon_ground")
    m.box("plain", [0, -0.06, 0], [900, 0.1, 900], REGOLITH)
    for _ in range(40):
        x, z = rng.uniform(-160, 160), rng.uniform(-160, 160)
        s = rng.uniform(8, 30)
        shade = rng.uniform(0.8, 0.95)
        m.part("mare", "cylinder", [round(x, 3), -0.005, round(z, 3)], [round(s, 3), 0.01, round(s * rng.uniform(0.6, 1), 3)],
               [round(c * shade, 3) for c in REGOLITH], rotation=[0, round(rng.uniform(0, 180), 3), 0], segments=16)
    return m


def tile_glow_model():
    """The tile's overlay, drawn additively: a faint light that the tile's tint scales."""
    m = Model("moon_tile_glow")
    m.box("glow", [0, 0.004, 0], [9.94, 0.004, 9.94], [0.14, 0.14, 0.15])
    return m


# Other stages' actors: simple bodies, coloured boxes.
def train_models():
    loco = Model("train_locomotive")
    loco.box("body", [0, 1.9, 0], [18, 3.2, 3.0], [0.75, 0.15, 0.12])
    loco.box("cab", [6.5, 3.9, 0], [4.5, 1.0, 2.9], [0.2, 0.2, 0.22])
    loco.box("stripe", [0, 1.4, 0], [18.05, 0.3, 3.05], [0.95, 0.85, 0.2])
    wagons = []
    for name, color in (("train_wagon_box", [0.35, 0.25, 0.18]), ("train_wagon_tank", [0.2, 0.2, 0.22]),
                        ("train_wagon_flat", [0.45, 0.42, 0.38])):
        w = Model(name)
        w.box("frame", [0, 0.9, 0], [24, 0.5, 2.9], [0.18, 0.18, 0.19])
        if name.endswith("tank"):
            w.part("tank", "cylinder", [0, 2.4, 0], [2.8, 21, 2.8], color, rotation=[0, 0, 90], segments=12)
        elif name.endswith("flat"):
            w.box("load", [0, 1.6, 0], [20, 0.9, 2.6], color)
        else:
            w.box("box", [0, 2.5, 0], [23, 2.9, 2.9], color)
        wagons.append(w)
    return [loco] + wagons


def jet_model():
    m = Model("jumbo_jet")
    m.part("fuselage", "capsule", [0, 4, 0], [5.5, 60, 5.5], WHITE, rotation=[90, 0, 0], segments=12)
    m.box("wing", [0, 3.5, 2], [58, 0.6, 9], [0.85, 0.85, 0.86])
    m.box("tail", [0, 9, -26], [0.6, 9, 6], [0.2, 0.35, 0.75])
    m.box("stabiliser", [0, 5, -26], [20, 0.4, 4], [0.85, 0.85, 0.86])
    for x in (-18, -9, 9, 18):
        m.part("engine", "cylinder", [x, 2.2, 4], [2.2, 4.5, 2.2], [0.6, 0.6, 0.62], rotation=[90, 0, 0], segments=10)
    m.box("gear", [0, 0.9, 0], [6, 1.8, 2], [0.2, 0.2, 0.2])
    return m


def bird_models():
    bird = Model("bird")
    bird.part("body", "sphere", [0, 0.15, 0], [0.22, 0.2, 0.34], [0.3, 0.28, 0.26], segments=8)
    bird.part("head", "sphere", [0, 0.25, 0.18], [0.13, 0.13, 0.13], [0.25, 0.22, 0.2], segments=8)
    bird.box("beak", [0, 0.24, 0.27], [0.04, 0.04, 0.08], [0.9, 0.7, 0.2])
    pelican = Model("pelican")
    pelican.part("body", "sphere", [0, 0, 0], [0.6, 0.5, 1.1], WHITE, segments=10)
    pelican.box("wings", [0, 0.05, 0], [2.6, 0.06, 0.5], [0.9, 0.9, 0.88])
    pelican.box("beak", [0, 0.05, 0.8], [0.1, 0.12, 0.6], [0.95, 0.7, 0.2])
    return [bird, pelican]


# --- Templates -------------------------------------------------------------------------------------

def buggy_template():
    t = Scene()
    root = t.add("MOON_BUGGY", tag="Player", layer=0)
    kori = t.add("kori", parent=root, components=model("moon_buggy"))
    wheels = []
    for label, sx, sz in (("FL", -1, 1), ("FR", 1, 1), ("BL", -1, -1), ("BR", 1, -1)):
        # The suspension's top: the wheel hangs from here, resting near the visible tyre.
        wheel = t.add("Wheel_" + label, parent=root, position=[sx * WHEEL_X, WHEEL_RADIUS + 0.1, sz * WHEEL_Z],
                      components=[comp("WheelCollider", radius=WHEEL_RADIUS, suspensionDistance=SUSPENSION,
                                       mass=20, spring=SPRING, damper=DAMPER, targetPosition=0.5)])
        wheels.append(wheel)
        # The visible tyre rides its physics wheel and spins with it (no marks on the dust).
        t.add("rengas_" + label, parent=root, position=[sx * WHEEL_X, WHEEL_RADIUS, sz * WHEEL_Z],
              components=model("moon_buggy_wheel") + [comp("WheelAlign", CorrespondingCollider=ref(wheel),
                                                           rotateWheels=True)])
    root["components"] = [
        comp("Rigidbody", mass=BUGGY_MASS, drag=BUGGY_DRAG, angularDrag=0.8),
        comp("BoxCollider", center=[0, 0.95, 0], size=[1.7, 0.7, 2.9], friction=0.3),
        comp("MoonCarCtrl", crashDummy=template_ref("crash_dummy"), colli=ref(root), carBody=ref(kori),
             FrontLeftWheel=ref(wheels[0]), FrontRightWheel=ref(wheels[1]),
             BackLeftWheel=ref(wheels[2]), BackRightWheel=ref(wheels[3]))]
    return t


def crash_dummy_template():
    t = Scene()
    t.add("Crash_Dummy", tag="Score", layer=11, components=model("astronaut") + [
        comp("Rigidbody", mass=60, angularDrag=0.3),
        comp("CapsuleCollider", radius=0.35, height=1.8, center=[0, 0.9, 0]),
        comp("CrashDummy", throwUp=6, throwForward=3, tumble=5)])
    return t


def add_ufo(t, name, friendly, height, position=None):
    """A UFO object: hull on layer 12 without gravity, the beam, the hunter (or
    friendly drifter) hovering `height` above the buggy."""
    ufo = t.add(name, tag="Enemy", layer=12, position=position, components=model(
        "ufo_friendly" if friendly else "ufo") + [
        comp("Rigidbody", mass=500, drag=1.0, angularDrag=2.0, useGravity=False),
        comp("AudioSource", clip="laser", volume=0.6, playOnAwake=False, spatialBlend=1.0),
        comp("BoxCollider", size=[4.2, 1.0, 4.2]),
        comp("LineRenderer", blend="Additive", startColor=[0.4, 1.0, 0.5, 1], endColor=[0.8, 1.0, 0.6, 1],
             startWidth=0.2, endWidth=0.95),
        comp("UfoAI", exploPrefab=template_ref("explosion"), ammus=template_ref("ufo_laser_impact"),
             friendly=friendly, height=height, unsharpFactor=UFO_SCATTER, aimRate=UFO_AIM_RATE,
             fireRate=UFO_FIRE_RATE)])
    ufo["components"][-1]["fields"]["myAudio"] = ref(ufo)  # the shot's zap
    return ufo


def ufo_template(friendly):
    t = Scene()
    add_ufo(t, "UFO", friendly, 7)
    return t


def impact_template():
    t = Scene()
    t.add("Laser_Impact", components=[comp("UfoBulletCS", damageRadius=0.85)])
    return t


def tile_template():
    t = Scene()
    endless.tile_template(t, "Moon_Tile", "moon_tile_glow")
    return t


def boulder_template(model_name, radius):
    """A boulder of unit model size, scaled to `radius`."""
    t = Scene()
    t.add("Boulder", tag="Untagged", scale=[radius] * 3, components=model(model_name) + [
        comp("SphereCollider", radius=1.0, center=[0, 0.55, 0])])
    return t


def prop_template(name, model_name, collider):
    t = Scene()
    t.add(name, tag="Untagged", components=model(model_name) + [collider])
    return t


def train_template():
    t = Scene()
    root = t.add("Train", tag="Untagged", components=[
        comp("Rigidbody", mass=80000, useGravity=False, constraints=FREEZE_HEIGHT_AND_TURN),
        comp("AudioSource", clip="engine_hum", volume=0.4, playOnAwake=False)])
    loco = t.add("veturi", parent=root, components=model("train_locomotive") + [
        comp("BoxCollider", size=[18, 3.6, 3.0], center=[0, 2.1, 0])])
    root["components"].append(comp("TrainCtrl", veturi=ref(loco), vaunut=[
        template_ref("train_wagon_box"), template_ref("train_wagon_tank"), template_ref("train_wagon_flat")],
        pituusMin=1, pituusMax=6))
    return t


def wagon_template(name):
    t = Scene()
    t.add("Wagon", tag="Untagged", components=model(name) + [
        comp("BoxCollider", size=[24, 3.6, 3.0], center=[0, 2.1, 0])])
    return t


def jet_template():
    t = Scene()
    t.add("Jumbo_Jet", tag="Untagged", components=model("jumbo_jet") + [
        comp("Rigidbody", mass=150000, useGravity=False, constraints=FREEZE_HEIGHT_AND_TURN),
        comp("BoxCollider", size=[58, 8, 62], center=[0, 4, 0]),
        comp("AudioSource", clip="engine_hum", volume=0.5, pitch=0.6, playOnAwake=False),
        comp("BigPlaneCtrl")])
    return t


BIRD_CLIPS = ('{"clips": [{"name": "bird_idle", "length": 1.0, "wrap": "loop", "bones": [{"path": "",'
              ' "rotation": [[0, 0, 0, 0], [0.5, 6, 0, 0], [1.0, 0, 0, 0]]}]},'
              ' {"name": "bird_fly", "length": 0.4, "wrap": "loop", "bones": [{"path": "",'
              ' "rotation": [[0, 0, 0, -12], [0.2, 0, 0, 12], [0.4, 0, 0, -12]]}]}]}')


def bird_template():
    t = Scene()
    t.add("Bird", tag="Untagged", components=model("bird") + [
        comp("SphereCollider", isTrigger=True, radius=4.0),
        comp("Animation", inlineClips=BIRD_CLIPS, clip="bird_idle"),
        comp("BirdFlyer")])
    return t


def pelican_template():
    t = Scene()
    t.add("Pelican", tag="Untagged", components=model("pelican") + [
        comp("Rigidbody", mass=8, useGravity=False, constraints=112),
        comp("SphereCollider", isTrigger=True, radius=0.8),
        comp("FlyingCreature", speed=17)])
    return t


def write_templates(out):
    out.template("vehicle_moon_buggy", buggy_template())
    out.template("crash_dummy", crash_dummy_template())
    for friendly in (False, True):
        out.template("ufo_friendly" if friendly else "ufo", ufo_template(friendly))
    out.template("ufo_laser_impact", impact_template())
    out.template("moon_tile", tile_template())
    for i, radius in enumerate(BOULDER_SIZES):
        out.template("moon_boulder_%d" % i, boulder_template("moon_boulder_%d" % i, radius))
    out.template("moon_lander", prop_template("Lander", "moon_lander", comp("BoxCollider", size=[4.2, 4.6, 4.2], center=[0, 2.3, 0])))
    out.template("moon_flag", prop_template("Flag", "moon_flag", comp("CapsuleCollider", radius=0.12, height=2.8, center=[0, 1.4, 0])))
    out.template("train", train_template())
    for name in ("train_wagon_box", "train_wagon_tank", "train_wagon_flat"):
        out.template(name, wagon_template(name))
    out.template("jumbo_jet", jet_template())
    out.template("bird", bird_template())
    out.template("pelican", pelican_template())


BOULDER_SIZES = [0.9, 1.4, 2.2]
# Rigidbody constraints of the crossing actors: height and every rotation frozen
# (4 + 16 + 32 + 64), so they roll on a level line.
FREEZE_HEIGHT_AND_TURN = 116
# The hunters' aim: scattered 2.5 either way on x and z, renewed every 1.6 s,
# a shot every 1.8 s. With the defaults (1, 1 s, 1.15 s) four UFOs hit a
# buggy driving flat out within seconds; with these a round lasts about half
# a minute and ends as often on a boulder as by a laser now and then.
UFO_SCATTER = 2.5
UFO_AIM_RATE = 1.6
UFO_FIRE_RATE = 1.8


# --- The scene -------------------------------------------------------------------------------------

def clear_spot(x, z, radius, taken):
    if not endless.clear_of_tile_centres(x, z, radius, TILE_ORIGIN):
        return False
    return all((x - tx) ** 2 + (z - tz) ** 2 > (radius + tr + 2.5) ** 2 for tx, tz, tr in taken)


def boulder_ring(s, rng, taken):
    """Big boulders shoulder to shoulder just outside the play area: the stage's edge."""
    x0, x1 = BOUNDS["left"] - RIM, BOUNDS["right"] + RIM
    z0, z1 = BOUNDS["bottom"] - RIM, BOUNDS["top"] + RIM
    edge = []
    for a, b, fixed, along in ((x0, x1, z0, "x"), (x0, x1, z1, "x"), (z0, z1, x0, "z"), (z0, z1, x1, "z")):
        v = a
        while v <= b:
            x, z = (v, fixed) if along == "x" else (fixed, v)
            edge.append((x, z))
            v += 3.6
    for x, z in edge:
        size = 2
        jx, jz = x + rng.uniform(-0.6, 0.6), z + rng.uniform(-0.6, 0.6)
        s.instance("moon_boulder_%d" % size, [round(jx, 3), 0, round(jz, 3)], round(rng.uniform(0, 360), 3))
        taken.append((jx, jz, BOULDER_SIZES[size]))


def scatter(s, rng, taken):
    """Boulders and craters on the plain, clear of the start and of the tile centres."""
    placed = 0
    tries = 0
    while placed < 46 and tries < 5000:
        tries += 1
        size = rng.choice((0, 0, 1, 1, 2))
        radius = BOULDER_SIZES[size]
        x = rng.uniform(BOUNDS["left"] + 4, BOUNDS["right"] - 4)
        z = rng.uniform(BOUNDS["bottom"] + 4, BOUNDS["top"] - 4)
        if (x - START[0]) ** 2 + (z - START[1] - 20) ** 2 < 26 ** 2:  # the way out of the start stays open
            continue
        if not clear_spot(x, z, radius, taken):
            continue
        s.instance("moon_boulder_%d" % size, [round(x, 3), 0, round(z, 3)], round(rng.uniform(0, 360), 3))
        taken.append((x, z, radius))
        placed += 1
    for _ in range(34):
        x = rng.uniform(BOUNDS["left"] - 40, BOUNDS["right"] + 40)
        z = rng.uniform(BOUNDS["bottom"] - 40, BOUNDS["top"] + 40)
        r = rng.uniform(2.5, 9)
        s.add("Crater", position=[round(x, 3), 0, round(z, 3)], scale=[round(r, 3), 1, round(r, 3)],
              components=model("moon_crater", castShadows=False))


# The hunters hover at heights 2.5 apart, more than a hull and its bobbing, so
# however they crowd over the buggy they never ram each other; the friendly
# pair drifts above them.
HUNTERS = [("UFO_1", (-45, 10), 6.0), ("UFO_2", (45, 20), 8.5), ("UFO_3", (-30, 70), 11.0), ("UFO_4", (35, -65), 13.5)]
FRIENDLIES = [("UFO_Friendly_1", (60, 60), 16.0), ("UFO_Friendly_2", (-60, -60), 18.5)]


def ufos(s):
    for group, friendly in ((HUNTERS, False), (FRIENDLIES, True)):
        for name, (x, z), height in group:
            add_ufo(s, name, friendly, height, position=[x, height + 4, z])


def build_scene(rng):
    s = Scene()
    s.add("Moon_Ground", components=model("moon_ground", castShadows=False))
    endless.floor(s, "moon_tile", [START[0], 0, START[1]])
    taken = [(START[0], START[1], 6.0)]
    # The landing site beside the start: the lander on a tile corner, the flag off a tile centre.
    lander = (START[0] - 15, START[1] + 5)
    s.instance("moon_lander", [lander[0], 0, lander[1]], 20)
    taken.append((lander[0], lander[1], 3.5))
    flag = (START[0] - 7.5, START[1] + 3.5)
    s.instance("moon_flag", [flag[0], 0, flag[1]], 160)
    taken.append((flag[0], flag[1], 0.5))
    boulder_ring(s, rng, taken)
    scatter(s, rng, taken)
    buggy = s.instance("vehicle_moon_buggy", [START[0], 0.55, START[1]], name="MOON_BUGGY")
    ufos(s)
    s.add("Loader", components=[comp("Loader")])
    s.add("GarbageCollectManager", components=[comp("GarbageCollectManager")])
    rig = kit.camera_rig(s, [START[0], 0, START[1]])
    rig["components"][0]["fields"]["target"] = ref(buggy)
    camera = next(o for o in s.objects if o.get("parent") == rig["id"])
    space.sky_band(s, camera, "moon_sky_band", "earth")
    weather.sky(s)  # no weather on the moon, only its starry sky
    kit.interface(s, rig, "MOON")
    # A low, hard sun from the east: long shadows, a sharp half-lit Earth.
    s.add("Sun", position=[0, 60, 0], rotation=[32, -70, 0], components=[
        comp("Light", type="Directional", color=[1, 0.99, 0.96], intensity=1.15, shadows=True, shadowStrength=0.85)])
    apocalypse.kit(s, fire_props=("moon_lander", "moon_boulder_1"), fire_count=5, dressing_half=60, seed=SEED)
    return s


SETTINGS = {
    "ambient": [0.2, 0.2, 0.23],
    "fog": "off",
    "sky": {"mode": "gradient", "top": [0.0, 0.0, 0.02], "horizon": [0.03, 0.03, 0.06], "bottom": [0.01, 0.01, 0.02]},
}


def main():
    # --out DIR writes the same files under DIR instead (the tests compare them with the shipped ones).
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    rng = random.Random(SEED)
    write_templates(out)
    models = [buggy_model(), buggy_wheel_model(), astronaut_model(),
              ufo_model("ufo", [0.7, 0.72, 0.78], [0.3, 1.0, 0.45]), ufo_model("ufo_friendly", [0.78, 0.7, 0.55], [1.0, 0.75, 0.3]),
              lander_model(), flag_model(), crater_model(), tile_glow_model(), jet_model()]
    models += [boulder_model("moon_boulder_%d" % i, rng, 3 + i) for i in range(len(BOULDER_SIZES))]
    models += [ground_model(rng), space.sky_band_model("moon_sky_band", rng), space.planet_model("earth", rng)]
    models += train_models() + bird_models()
    for m in models:
        out.model(m)
    out.scene("moon", build_scene(rng), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
