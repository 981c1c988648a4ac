#!/usr/bin/env python3
"""Writes the "rallycross" lap stage: assets/scenes/rallycross.json, the
templates of its repeated props (tyre walls, hay bales) and its models (track
surface, kerbs, start gantry, grandstand, spectators, jump ramp).

The circuit: a stadium loop driven anticlockwise, tarmac on the straights and
grey gravel in the curves, tyre walls along both edges, ten gates with gate 0
under the start gantry on the south straight, a grandstand behind it and a
tabletop jump on the back straight. Rally cars and police join from eight
spawn points round the track. Run from anywhere:
`python3 scripts/gen_rallycross.py [--out DIR]`.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import apocalypse, bounds, kit, rally, weather  # noqa: E402
from stagekit.circuit import Circuit, stadium  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, model  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

HALF_STRAIGHT = 50.0
RADIUS = 36.0
WIDTH = 22.0
# Turned half round, so the start straight, its gantry and the grandstand lie
# on the north side, beyond the track as the camera looks (north), and
# nothing tall stands between the camera and the cars.
CIRCUIT = Circuit([(-x, -z) for x, z in stadium(HALF_STRAIGHT, RADIUS)], WIDTH)
GATES = 10
FIELD = 150.0  # the perimeter fence

TARMAC = [0.24, 0.24, 0.26]
GRAVEL = [0.55, 0.54, 0.5]
GRASS = [0.42, 0.55, 0.28]
TYRES = ([0.1, 0.1, 0.11], [0.9, 0.9, 0.9], [0.1, 0.1, 0.11], [0.85, 0.15, 0.1])

SPAWN_S = CIRCUIT.length - 22.0  # 22 m before the start line
JUMP_S = CIRCUIT.length * 0.5    # the middle of the back straight
RAMP_LENGTH, RAMP_TOP, PLATEAU = 9.0, 1.1, 5.0
# Catch fences stand behind the tyre walls along the jump and the landing:
# a car leaving the plateau at an angle flies higher than the tyres.
CATCH_FENCE_HEIGHT, CATCH_FENCE_PIECE = 2.6, 6.0
CATCH_FENCE_SPAN = (-(PLATEAU / 2 + RAMP_LENGTH) - 6.0, PLATEAU / 2 + RAMP_LENGTH + 24.0)


def on_straight(s):
    """True on the two straights (tarmac), false in the curves (gravel)."""
    x, z, _ = CIRCUIT.at(s)
    return abs(x) <= HALF_STRAIGHT + 0.01


def catch_fence_model():
    """Posts and a wire net, tall enough to stop a car in flight."""
    m = Model("rallycross_catch_fence")
    m.box("net", [0, CATCH_FENCE_HEIGHT / 2 + 0.2, 0], [0.04, CATCH_FENCE_HEIGHT - 0.4, CATCH_FENCE_PIECE],
          [0.55, 0.6, 0.55])
    for z in (-CATCH_FENCE_PIECE / 2 + 0.1, CATCH_FENCE_PIECE / 2 - 0.1):
        m.box("post", [0, CATCH_FENCE_HEIGHT / 2, z], [0.12, CATCH_FENCE_HEIGHT, 0.12], [0.3, 0.3, 0.32])
    return m


def write_templates(out):
    out.model(rally.tyre_wall_model("rally_tyre_wall", 6.0, TYRES))
    out.template("rally_tyre_wall", rally.tyre_wall_template("rally_tyre_wall", "rally_tyre_wall", 6.0))
    out.model(catch_fence_model())
    out.template("rallycross_catch_fence", rally.border_template("Catch_Fence", "rallycross_catch_fence",
                                                                 CATCH_FENCE_PIECE, CATCH_FENCE_HEIGHT))
    out.model(rally.hay_bale_model())
    out.template("rally_hay_bale", rally.hay_bale_template())


def curve_ranges():
    """Distance ranges of the two curves."""
    ranges, inside, start = [], False, 0.0
    steps = int(CIRCUIT.length)
    for i in range(steps + 1):
        s = CIRCUIT.length * i / steps
        curve = not on_straight(s)
        if curve and not inside:
            start, inside = s, True
        elif not curve and inside:
            ranges.append((start, s))
            inside = False
    return ranges


def gantry_model():
    """The start gantry over gate 0: two trusses and a chequered board."""
    m = Model("rallycross_gantry")
    w = WIDTH + 4
    for x in (-w / 2, w / 2):
        m.box("truss", [x, 3.8, 0], [0.6, 7.6, 0.6], [0.85, 0.85, 0.88])
    m.box("beam", [0, 7.4, 0], [w + 0.6, 0.8, 0.8], [0.85, 0.85, 0.88])
    for i in range(12):
        for row in range(2):
            dark = (i + row) % 2 == 0
            m.box("chequer", [-w / 2 + 0.9 + i * (w - 1.8) / 11, 6.6 + row * 0.55, -0.45], [(w - 1.8) / 11, 0.55, 0.05],
                  [0.08, 0.08, 0.08] if dark else [0.97, 0.97, 0.97])
    for x in (-2.4, -0.8, 0.8, 2.4):
        m.part("start_light", "sphere", [x, 7.4, -0.5], [0.45, 0.45, 0.2], [0.9, 0.1, 0.1], segments=8)
    return m


def grandstand_model():
    m = Model("rallycross_grandstand")
    for i in range(5):
        m.box("tier", [0, 0.5 + i * 0.8, -1.2 * i], [60, 1.0, 1.4], [0.62, 0.63, 0.66])
    m.box("back", [0, 3.2, -6.2], [60, 6.4, 0.4], [0.2, 0.3, 0.55])
    m.box("roof", [0, 7.0, -3.2], [62, 0.3, 7.5], [0.85, 0.85, 0.88], rotation=[-6, 0, 0])
    for x in (-29, -10, 10, 29):
        m.box("column", [x, 3.5, -0.2], [0.35, 7.0, 0.35], [0.5, 0.5, 0.55])
    m.box("banner", [0, 1.2, 0.75], [58, 0.9, 0.05], [0.95, 0.8, 0.1])
    return m


def ramp_model():
    m = Model("rallycross_jump")
    pitch = math.degrees(math.atan2(RAMP_TOP, RAMP_LENGTH))
    half = PLATEAU / 2 + RAMP_LENGTH / 2
    for z, p in ((-half, -pitch), (half, pitch)):
        m.box("ramp", [0, RAMP_TOP / 2 - 0.5, z], [WIDTH - 2, 1.0, RAMP_LENGTH + 0.2], [0.5, 0.36, 0.22], rotation=[p, 0, 0])
    m.box("plateau", [0, RAMP_TOP - 0.5, 0], [WIDTH - 2, 1.0, PLATEAU], [0.5, 0.36, 0.22])
    for side in (-1, 1):
        m.box("chevron", [side * (WIDTH / 2 - 1.4), RAMP_TOP + 0.01, 0], [0.8, 0.02, PLATEAU], [0.95, 0.8, 0.1])
    return m


def jump(s):  # noqa: C901
    """The tabletop jump: an up ramp, a plateau and a down ramp, all ground."""
    x, z, yaw = CIRCUIT.at(JUMP_S)
    pitch = math.degrees(math.atan2(RAMP_TOP, RAMP_LENGTH))
    jump_obj = s.add("Jump", tag="Ground", layer=8, position=[round(x, 3), 0, round(z, 3)], rotation=[0, round(yaw, 3), 0],
                     components=model("rallycross_jump"))
    half = PLATEAU / 2 + RAMP_LENGTH / 2
    for name, dz, p in (("Jump_Up", -half, -pitch), ("Jump_Down", half, pitch)):
        s.add(name, tag="Ground", layer=8, parent=jump_obj, position=[0, RAMP_TOP / 2 - 0.5, dz], rotation=[round(p, 3), 0, 0],
              components=[box_collider([WIDTH - 2, 1.0, RAMP_LENGTH + 0.2])])
    s.add("Jump_Top", tag="Ground", layer=8, parent=jump_obj, position=[0, RAMP_TOP - 0.5, 0],
          components=[box_collider([WIDTH - 2, 1.0, PLATEAU])])


def catch_fences(s):
    """Fences a metre behind both tyre walls over the jump's stretch."""
    first, last = CATCH_FENCE_SPAN
    count = int(math.ceil((last - first) / CATCH_FENCE_PIECE))
    for side in (-1, 1):
        for i in range(count):
            at = JUMP_S + first + (i + 0.5) * CATCH_FENCE_PIECE
            x, z, yaw = CIRCUIT.offset(at, side * (WIDTH / 2 + 1.6))
            s.instance("rallycross_catch_fence", [round(x, 3), 0, round(z, 3)], round(yaw, 3))


def ground(s):
    rally.field(s, FIELD, "Sand", GRASS, fence_colour=[0.35, 0.37, 0.4])
    # Tarmac on the straights: its own ground kind, a hair above the gravel.
    for name, z in (("Tarmac_South", -RADIUS), ("Tarmac_North", RADIUS)):
        s.add(name, tag="Ground", layer=8, position=[0, -0.245, z],
              components=[box_collider([2 * HALF_STRAIGHT, 0.5, WIDTH])])
    s.add("Track", components=model("rallycross_track", castShadows=False))
    s.add("Kerbs", components=model("rallycross_kerbs", castShadows=False))


def dressing(s):
    # The start gantry over gate 0 and the grandstand behind the start straight.
    x, z, yaw = CIRCUIT.at(0)
    s.add("Start_Gantry", position=[x, 0, z], rotation=[0, yaw, 0], components=model("rallycross_gantry"))
    stand_z = RADIUS + WIDTH / 2 + 9
    s.add("Grandstand", position=[0, 0, stand_z], components=model("rallycross_grandstand") + [
        box_collider([62, 7, 8], [0, 3.5, -3])])
    shirts = [[0.9, 0.2, 0.2], [0.2, 0.4, 0.9], [0.95, 0.85, 0.2], [0.2, 0.7, 0.3], [0.95, 0.95, 0.95], [0.6, 0.2, 0.7]]
    for row in range(5):
        for k in range(4):
            sx = -22 + k * 14 + (row % 2) * 5
            s.add("Spectators", layer=14, position=[sx, 1.0 + row * 0.8, stand_z + 1.2 * row + 0.1], rotation=[0, 180, 0],
                  components=model("rallycross_spectators"))
    # Spectators round the outside of the west curve, facing the track.
    r = RADIUS + WIDTH / 2 + 6
    for deg in (120, 150, 180, 210, 240):
        a = math.radians(deg)
        facing = math.degrees(math.atan2(-math.cos(a), -math.sin(a)))
        s.add("Spectators", layer=14, position=[round(-HALF_STRAIGHT + r * math.cos(a), 3), 0, round(r * math.sin(a), 3)],
              rotation=[0, round(facing, 3), 0], components=model("rallycross_spectators"))


def hay_bales(s):
    """Bales at the outside of each curve exit, where a wide car lands."""
    for start, end in curve_ranges():
        for s_at in (end - 8, end - 4, end):
            x, z, yaw = CIRCUIT.offset(s_at, WIDTH / 2 - 1.0)
            s.instance("rally_hay_bale", [round(x, 3), 0, round(z, 3)], round(yaw, 3))


def billboard_spot():
    """Beside the track a third of the way round, clear of its border."""
    x, z, _ = CIRCUIT.offset(CIRCUIT.length / 3, -(WIDTH / 2 + 11))
    return [round(x, 2), 0, round(z, 2)], 0


def build_scene():
    s = Scene()
    ground(s)
    rally.borders(s, CIRCUIT, "rally_tyre_wall", 6.0)
    jump(s)
    catch_fences(s)
    dressing(s)
    hay_bales(s)
    rally.lap_stage_kit(s, CIRCUIT, "RALLYCROSS", spawn_before=CIRCUIT.length - SPAWN_S, gates_count=GATES)
    apocalypse.kit(s, fire_props=("rally_hay_bale",), fire_count=6, fire_height=1.0, dressing_half=FIELD - 10, seed=34)
    bounds.edge_blockers(s, "rallycross")
    weather.dress(s, billboard=billboard_spot(), rain=False)
    return s


SETTINGS = {
    "ambient": [0.48, 0.47, 0.44],
    "fog": {"mode": "linear", "color": [0.82, 0.8, 0.72], "start": 120, "end": 320},
    "sky": {"mode": "gradient", "top": [0.3, 0.52, 0.85], "horizon": [0.86, 0.82, 0.7], "bottom": [0.45, 0.5, 0.3]},
    "navmesh": kit.CAR_STAGE_NAVMESH,
}


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    write_templates(out)
    colour = lambda d: TARMAC if on_straight(d) else GRAVEL  # noqa: E731
    out.model(rally.track_surface_model("rallycross_track", CIRCUIT, colour))
    out.model(rally.kerbs_model("rallycross_kerbs", CIRCUIT, curve_ranges(), -(WIDTH / 2 + 0.5)))
    out.model(gantry_model())
    out.model(grandstand_model())
    out.model(ramp_model())
    out.model(rally.spectator_model("rallycross_spectators", [[0.9, 0.2, 0.2], [0.2, 0.4, 0.9], [0.95, 0.85, 0.2],
                                                             [0.2, 0.7, 0.3], [0.95, 0.95, 0.95]]))
    out.scene("rallycross", build_scene(), SETTINGS)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
