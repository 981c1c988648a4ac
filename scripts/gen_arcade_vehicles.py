#!/usr/bin/env python3
"""Writes the wheel-physics vehicles of the rally set (BUBBLE, ATV,
CROSSBIKE, STREETBIKE) and the aftermath set (WRECK, DUNE, TRIKE): each
player template assets/templates/vehicle_<key>.json, its body, rider and wheel
models, and the computer-driven rally cars the rally stages spawn
(assets/templates/rally_npc_*.json).

Run from anywhere: python3 scripts/gen_arcade_vehicles.py [--out DIR]
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit.scene import AssetWriter  # noqa: E402
from stagekit.wheeled import Spec, Wheel, rider_parts, vehicle_models, vehicle_template  # noqa: E402

DARK = [0.14, 0.14, 0.16]
CHROME = [0.78, 0.79, 0.82]
GLASS = [0.55, 0.75, 0.85, 0.6]
LAMP = [1.0, 0.97, 0.8]
TAIL = [0.85, 0.1, 0.1]
RUST = [0.55, 0.3, 0.16]


# --- BUBBLE: a round two-seat bubble car with a glass dome ------------------------------

def bubble_body(colour):
    def build(m):
        m.part("shell", "sphere", [0, 0.72, 0], [1.55, 0.95, 2.3], colour, segments=16)
        m.box("skirt", [0, 0.42, 0], [1.5, 0.22, 2.1], DARK)
        m.part("dome", "sphere", [0, 1.12, -0.1], [1.15, 0.8, 1.35], GLASS, segments=14)
        m.box("bumper_front", [0, 0.42, 1.12], [1.2, 0.14, 0.12], CHROME)
        m.box("bumper_rear", [0, 0.42, -1.12], [1.2, 0.14, 0.12], CHROME)
        m.part("headlight_l", "sphere", [-0.42, 0.75, 1.08], [0.22, 0.22, 0.1], LAMP)
        m.part("headlight_r", "sphere", [0.42, 0.75, 1.08], [0.22, 0.22, 0.1], LAMP)
        m.box("taillight_l", [-0.45, 0.7, -1.12], [0.18, 0.1, 0.05], TAIL)
        m.box("taillight_r", [0.45, 0.7, -1.12], [0.18, 0.1, 0.05], TAIL)
        m.box("number", [0, 0.82, 1.0], [0.5, 0.28, 0.3], [1, 1, 1], rotation=[-30, 0, 0])
        m.box("stripe", [0, 1.2, 0.55], [0.22, 0.05, 0.8], [1, 1, 1], rotation=[-35, 0, 0])
    return build


def bubble_rider(m):
    m.box("Driver_torso", [0, 0.3, 0], [0.4, 0.5, 0.26], [0.2, 0.3, 0.75])
    m.part("Driver_helmet", "sphere", [0, 0.72, 0.02], [0.32, 0.34, 0.34], [1, 1, 1], segments=10)
    m.box("Driver_visor", [0, 0.74, 0.16], [0.24, 0.09, 0.05], [0.12, 0.14, 0.2])


def bubble_spec(key="BUBBLE", colour=(0.95, 0.45, 0.1), car_type="", top_speed=23):
    wheels = [Wheel(n, x, z, 0.3, 0.2, c) for n, x, z, c in (
        ("fl", -0.68, 0.72, "axle_front_left"), ("fr", 0.68, 0.72, "axle_front_right"),
        ("rl", -0.68, -0.72, "axle_rear_left"), ("rr", 0.68, -0.72, "axle_rear_right"))]
    return Spec(key=key, top_speed=top_speed, mass=600, body_centre=(0, 0.8, 0), body_size=(1.5, 0.9, 2.2), track=0.68,
                front_z=0.72, rear_z=-0.72, wheel_radius=0.3, wheels=wheels, body=bubble_body(list(colour)),
                rider=bubble_rider, rider_at=(0, 0.62, -0.1), tilt_angle=25, car_type=car_type)


# --- ATV: a four-wheeled quad with a standing rider ---------------------------------------

def atv_body(m):
    red = [0.85, 0.12, 0.1]
    m.box("frame", [0, 0.55, 0], [0.7, 0.25, 1.5], DARK)
    m.box("fender_front", [0, 0.82, 0.62], [1.25, 0.12, 0.6], red)
    m.box("fender_rear", [0, 0.82, -0.6], [1.25, 0.12, 0.65], red)
    m.box("tank", [0, 0.88, 0.2], [0.5, 0.25, 0.5], red)
    m.box("seat", [0, 0.92, -0.25], [0.45, 0.14, 0.7], DARK)
    m.box("rack_front", [0, 0.92, 0.85], [0.9, 0.05, 0.3], CHROME)
    m.box("rack_rear", [0, 0.92, -0.88], [0.9, 0.05, 0.3], CHROME)
    m.box("bar_post", [0, 1.05, 0.48], [0.08, 0.35, 0.08], DARK, rotation=[-20, 0, 0])
    m.box("handlebar", [0, 1.2, 0.42], [0.8, 0.06, 0.06], CHROME)
    m.box("headlight", [0, 0.78, 0.95], [0.34, 0.14, 0.06], LAMP)
    m.box("number_plate", [0, 0.88, -0.92], [0.3, 0.2, 0.04], [1, 1, 1])


def atv_rider(m):
    rider_parts(m, [0.15, 0.4, 0.15], [0.95, 0.85, 0.1], lean=0.35, legs_apart=0.2)


def atv_spec():
    wheels = [Wheel(n, x, z, 0.34, 0.3, c, hub=(0.85, 0.12, 0.1), knobbly=True) for n, x, z, c in (
        ("fl", -0.55, 0.58, "axle_front_left"), ("fr", 0.55, 0.58, "axle_front_right"),
        ("rl", -0.55, -0.58, "axle_rear_left"), ("rr", 0.55, -0.58, "axle_rear_right"))]
    return Spec(key="ATV", top_speed=24, mass=450, body_centre=(0, 0.85, 0), body_size=(1.2, 0.6, 1.9), track=0.55,
                front_z=0.58, rear_z=-0.58, wheel_radius=0.34, wheels=wheels, body=atv_body, rider=atv_rider,
                rider_at=(0, 0.95, -0.2), tilt_angle=20)


# --- Bikes: two visible wheels over four hidden physics wheels -----------------------------

def crossbike_body(m):
    yellow = [0.98, 0.82, 0.08]
    m.box("frame", [0, 0.68, 0], [0.16, 0.2, 1.1], DARK, rotation=[-8, 0, 0])
    m.box("engine", [0, 0.55, 0.05], [0.3, 0.32, 0.4], CHROME)
    m.box("tank", [0, 0.95, 0.25], [0.32, 0.22, 0.45], yellow)
    m.box("seat", [0, 1.0, -0.3], [0.26, 0.1, 0.7], DARK)
    m.box("fender_front", [0, 0.98, 0.82], [0.2, 0.05, 0.55], yellow, rotation=[10, 0, 0])
    m.box("fender_rear", [0, 1.02, -0.78], [0.2, 0.05, 0.5], yellow, rotation=[-15, 0, 0])
    m.box("fork_l", [-0.1, 0.7, 0.72], [0.05, 0.65, 0.05], CHROME, rotation=[-25, 0, 0])
    m.box("fork_r", [0.1, 0.7, 0.72], [0.05, 0.65, 0.05], CHROME, rotation=[-25, 0, 0])
    m.box("handlebar", [0, 1.15, 0.55], [0.75, 0.05, 0.05], DARK)
    m.box("number_board", [0, 1.0, 0.68], [0.3, 0.3, 0.04], [1, 1, 1], rotation=[-20, 0, 0])
    m.box("exhaust", [0.18, 0.7, -0.45], [0.08, 0.08, 0.6], CHROME, rotation=[-15, 0, 0])


def crossbike_rider(m):
    rider_parts(m, [0.2, 0.25, 0.8], [0.98, 0.82, 0.08], lean=0.5, legs_apart=0.18)


def streetbike_body(m):
    blue = [0.1, 0.3, 0.85]
    m.box("frame", [0, 0.55, 0], [0.2, 0.2, 1.2], DARK)
    m.box("engine", [0, 0.45, 0.05], [0.32, 0.32, 0.5], CHROME)
    m.part("fairing", "wedge", [0, 0.72, 0.55], [0.5, 0.45, 0.7], blue)
    m.box("tank", [0, 0.82, 0.12], [0.4, 0.24, 0.5], blue)
    m.box("seat", [0, 0.82, -0.38], [0.3, 0.1, 0.55], DARK)
    m.box("tail", [0, 0.88, -0.72], [0.26, 0.16, 0.35], blue)
    m.box("screen", [0, 1.02, 0.62], [0.36, 0.22, 0.04], GLASS, rotation=[-40, 0, 0])
    m.box("headlight", [0, 0.72, 0.92], [0.22, 0.12, 0.05], LAMP)
    m.box("taillight", [0, 0.9, -0.9], [0.18, 0.07, 0.04], TAIL)
    m.box("exhaust", [0.18, 0.55, -0.6], [0.1, 0.1, 0.5], CHROME)


def streetbike_rider(m):
    rider_parts(m, [0.12, 0.12, 0.14], [0.1, 0.3, 0.85], lean=0.8, legs_apart=0.17)


def bike_spec(key, body, rider, top_speed, radius, width, knobbly, wheelbase, rider_at, hub):
    z = wheelbase / 2
    wheels = [Wheel("front", 0, z, radius, width, "axle_front_left", hub=hub, knobbly=knobbly),
              Wheel("rear", 0, -z, radius, width, "axle_rear_left", hub=hub, knobbly=knobbly)]
    return Spec(key=key, top_speed=top_speed, mass=380, body_centre=(0, 0.8, 0), body_size=(0.7, 0.7, wheelbase + 0.4),
                track=0.15, front_z=z, rear_z=-z, wheel_radius=radius, wheels=wheels, body=body, rider=rider,
                rider_at=rider_at, tilt_angle=35, turn_speed=3.2)


# --- WRECK: a battered, rusty sedan with plated windows --------------------------------------

def wreck_body(m):
    m.box("body", [0, 0.65, 0], [1.8, 0.55, 3.9], RUST)
    m.box("hood_patch", [0.2, 0.95, 1.2], [1.0, 0.06, 1.0], [0.45, 0.48, 0.42], rotation=[0, 8, 3])
    m.box("door_patch", [-0.91, 0.7, -0.2], [0.04, 0.4, 1.0], [0.62, 0.6, 0.3])
    m.box("cabin", [0, 1.15, -0.35], [1.6, 0.5, 1.9], [0.42, 0.25, 0.15])
    m.box("plate_front", [0, 1.2, 0.64], [1.4, 0.36, 0.05], [0.35, 0.36, 0.38], rotation=[-30, 0, 0])
    m.box("slit", [0, 1.23, 0.67], [1.0, 0.06, 0.04], [0.05, 0.05, 0.05], rotation=[-30, 0, 0])
    m.box("plate_rear", [0, 1.2, -1.32], [1.4, 0.36, 0.05], [0.35, 0.36, 0.38], rotation=[30, 0, 0])
    m.box("ram", [0, 0.5, 2.05], [1.9, 0.3, 0.2], DARK)
    for i, x in enumerate((-0.7, -0.25, 0.25, 0.7)):
        m.part("spike_%d" % i, "wedge", [x, 0.5, 2.25], [0.14, 0.2, 0.3], CHROME)
    m.box("tyre_spare", [0, 1.45, -0.9], [0.7, 0.18, 0.7], TYRE_DARK)
    m.box("exhaust", [0.6, 1.3, -1.6], [0.1, 0.8, 0.1], DARK)


TYRE_DARK = [0.08, 0.08, 0.09]


def cabin_rider(colour):
    def build(m):
        m.box("Driver_torso", [0, 0.3, 0], [0.42, 0.5, 0.26], colour)
        m.part("Driver_head", "sphere", [0, 0.72, 0.02], [0.28, 0.3, 0.3], [0.85, 0.66, 0.5], segments=10)
        m.box("Driver_goggles", [0, 0.75, 0.15], [0.24, 0.07, 0.05], [0.1, 0.1, 0.1])
    return build


def wreck_spec():
    wheels = [Wheel(n, x, z, 0.38, 0.28, c, hub=(0.4, 0.3, 0.2)) for n, x, z, c in (
        ("fl", -0.85, 1.25, "axle_front_left"), ("fr", 0.85, 1.25, "axle_front_right"),
        ("rl", -0.85, -1.25, "axle_rear_left"), ("rr", 0.85, -1.25, "axle_rear_right"))]
    return Spec(key="WRECK", top_speed=23, mass=900, body_centre=(0, 0.95, 0), body_size=(1.8, 1.0, 4.0), track=0.85,
                front_z=1.25, rear_z=-1.25, wheel_radius=0.38, wheels=wheels, body=wreck_body,
                rider=cabin_rider([0.3, 0.28, 0.2]), rider_at=(-0.35, 0.75, -0.3), tilt_angle=15)


# --- DUNE: an open dune buggy with a roll cage and fat rear tyres --------------------------

def dune_body(colour):
    def build(m):
        m.box("tub", [0, 0.6, 0.1], [1.3, 0.35, 2.7], colour)
        m.part("nose", "wedge", [0, 0.6, 1.55], [1.2, 0.35, 0.6], colour)
        m.box("engine", [0, 0.85, -1.15], [0.8, 0.45, 0.6], CHROME)
        m.box("seat", [0, 0.85, -0.35], [0.9, 0.12, 0.55], DARK)
        for side in (-1, 1):
            m.box("cage_post_f%d" % side, [0.55 * side, 1.3, 0.25], [0.07, 0.95, 0.07], DARK, rotation=[-20, 0, 0])
            m.box("cage_post_r%d" % side, [0.55 * side, 1.3, -0.8], [0.07, 0.95, 0.07], DARK)
            m.box("cage_side%d" % side, [0.55 * side, 1.78, -0.35], [0.07, 0.07, 1.0], DARK)
        m.box("cage_top_f", [0, 1.78, 0.15], [1.17, 0.07, 0.07], DARK)
        m.box("cage_top_r", [0, 1.78, -0.8], [1.17, 0.07, 0.07], DARK)
        m.box("spotlight_bar", [0, 1.84, 0.15], [0.9, 0.08, 0.08], DARK)
        for i, x in enumerate((-0.3, 0, 0.3)):
            m.box("spot_%d" % i, [x, 1.9, 0.2], [0.14, 0.14, 0.08], LAMP)
        m.box("flag_pole", [0.5, 2.3, -1.0], [0.03, 1.1, 0.03], DARK)
        m.box("flag", [0.64, 2.7, -1.0], [0.28, 0.2, 0.02], [0.95, 0.35, 0.05])
    return build


def dune_spec(key="DUNE", colour=(0.95, 0.75, 0.15), car_type="", top_speed=25):
    wheels = [Wheel("fl", -0.78, 1.15, 0.36, 0.26, "axle_front_left", knobbly=True),
              Wheel("fr", 0.78, 1.15, 0.36, 0.26, "axle_front_right", knobbly=True),
              Wheel("rl", -0.82, -1.05, 0.42, 0.38, "axle_rear_left", knobbly=True),
              Wheel("rr", 0.82, -1.05, 0.42, 0.38, "axle_rear_right", knobbly=True)]
    return Spec(key=key, top_speed=top_speed, mass=650, body_centre=(0, 0.85, 0), body_size=(1.4, 0.8, 3.3), track=0.8,
                front_z=1.15, rear_z=-1.05, wheel_radius=0.38, wheels=wheels, body=dune_body(list(colour)),
                rider=cabin_rider([0.2, 0.22, 0.25]), rider_at=(0, 0.9, -0.3), tilt_angle=20, car_type=car_type)


# --- TRIKE: a chopper trike, one front wheel on a long fork and two at the back -----------

def trike_body(m):
    maroon = [0.5, 0.08, 0.12]
    m.box("frame", [0, 0.6, 0.3], [0.2, 0.18, 1.5], DARK, rotation=[-6, 0, 0])
    m.box("fork_l", [-0.09, 0.85, 1.15], [0.05, 0.95, 0.05], CHROME, rotation=[-35, 0, 0])
    m.box("fork_r", [0.09, 0.85, 1.15], [0.05, 0.95, 0.05], CHROME, rotation=[-35, 0, 0])
    m.box("ape_bars", [0, 1.45, 0.85], [0.7, 0.05, 0.05], CHROME)
    m.box("ape_l", [-0.33, 1.3, 0.85], [0.05, 0.3, 0.05], CHROME)
    m.box("ape_r", [0.33, 1.3, 0.85], [0.05, 0.3, 0.05], CHROME)
    m.box("tank", [0, 0.92, 0.45], [0.34, 0.22, 0.55], maroon)
    m.box("engine", [0, 0.6, 0.1], [0.34, 0.4, 0.45], CHROME)
    m.box("seat", [0, 0.9, -0.35], [0.42, 0.12, 0.55], DARK)
    m.box("sissy_bar", [0, 1.25, -0.66], [0.3, 0.6, 0.05], CHROME)
    m.box("rear_body", [0, 0.7, -0.95], [1.3, 0.45, 0.8], maroon)
    m.box("axle_cover", [0, 0.48, -1.0], [1.55, 0.1, 0.12], DARK)
    m.box("headlight", [0, 1.05, 1.32], [0.2, 0.18, 0.1], LAMP)
    m.box("taillight_l", [-0.45, 0.78, -1.36], [0.16, 0.08, 0.04], TAIL)
    m.box("taillight_r", [0.45, 0.78, -1.36], [0.16, 0.08, 0.04], TAIL)


def trike_rider(m):
    rider_parts(m, [0.12, 0.1, 0.08], [0.2, 0.2, 0.2], lean=-0.1, legs_apart=0.2)
    m.box("Driver_beard", [0, 0.78, 0.2], [0.2, 0.16, 0.06], [0.55, 0.5, 0.45])


def trike_spec():
    wheels = [Wheel("front", 0, 1.45, 0.34, 0.14, "axle_front_left", hub=CHROME),
              Wheel("rl", -0.7, -1.0, 0.4, 0.32, "axle_rear_left", hub=CHROME),
              Wheel("rr", 0.7, -1.0, 0.4, 0.32, "axle_rear_right", hub=CHROME)]
    return Spec(key="TRIKE", top_speed=24, mass=500, body_centre=(0, 0.85, 0.1), body_size=(1.2, 0.8, 2.9),
                track=0.45, front_z=1.45, rear_z=-1.0, wheel_radius=0.38, wheels=wheels, body=trike_body,
                rider=trike_rider, rider_at=(0, 0.95, -0.3), tilt_angle=20)


PLAYER_SPECS = [
    bubble_spec(),
    atv_spec(),
    bike_spec("CROSSBIKE", crossbike_body, crossbike_rider, 25, 0.4, 0.14, True, 1.5, (0, 1.0, -0.2), (0.9, 0.9, 0.9)),
    bike_spec("STREETBIKE", streetbike_body, streetbike_rider, 27, 0.34, 0.2, False, 1.5, (0, 0.85, -0.3), CHROME),
    wreck_spec(),
    dune_spec(),
    trike_spec(),
]

# The rally stages' computer-driven cars: their own liveries, and a little
# slower than the player's vehicles, so a clean line keeps ahead of them.
NPC_SPECS = [
    ("rally_npc_bubble", bubble_spec("RALLY_BUBBLE", (0.15, 0.55, 0.95), "BUBBLE", 18)),
    ("rally_npc_buggy", dune_spec("RALLY_BUGGY", (0.2, 0.75, 0.3), "DUNE", 19)),
]


def main():
    assets = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else assets
    out = AssetWriter(root)
    for spec in PLAYER_SPECS:
        out.template("vehicle_" + spec.lower, vehicle_template(spec))
        for m in vehicle_models(spec):
            out.model(m)
    for name, spec in NPC_SPECS:
        out.template(name, vehicle_template(spec, player=False, name=name))
        for m in vehicle_models(spec):
            out.model(m)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
