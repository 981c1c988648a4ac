"""What the lap stages carry on top of the stage kit: numbered lap gates, the
lap time display, borders along both edges of the circuit (tagged
"TrackBorder", harmless to wheel vehicles), the rally spawner with its spawn
points, and the templates these use.
"""
import math

from .scene import Model, Scene, box_collider, comp, model, ref, template_ref

GATE_HEIGHT = 5.0
GATE_COLOUR = [1, 0, 0]  # the round manager recolours the gates at once


def gates(scene, circuit, count, start=0.0, banner=(0.95, 0.95, 0.95)):
    """`count` gates numbered 0..count-1 in driving order from `start` (gate
    0 is the start and finish line): a trigger across the track and the
    banner above it, whose renderer shows green for the gate to take next."""
    out = []
    w = circuit.width
    for number, s in enumerate(circuit.even(count, start)):
        x, z, yaw = circuit.at(s)
        gate = scene.add("Gate_%d" % number, tag="Checkpoint", position=[x, GATE_HEIGHT, z], rotation=[0, yaw, 0],
                         components=[comp("MeshFilter", mesh="box", size=[w + 1.0, 0.3, 1.4]),
                                     comp("MeshRenderer", color=GATE_COLOUR, castShadows=False),
                                     box_collider([w + 2.0, 8.0, 2.0], [0, -GATE_HEIGHT / 2 + 0.5, 0], isTrigger=True),
                                     comp("CheckpointCS", porttinumero=number)])
        for side in (-1, 1):
            scene.add("Gate_Post", parent=gate, position=[side * (w / 2 + 0.9), -GATE_HEIGHT / 2, 0],
                      components=[comp("MeshFilter", mesh="box", size=[0.3, GATE_HEIGHT, 0.3]),
                                  comp("MeshRenderer", color=list(banner))])
        out.append(gate)
    return out


def lap_time_text(scene, gui):
    """The lap time flash under the clock, in the in-round interface."""
    return scene.add("Lap_Time", layer=9, parent=gui, position=[0, 3.7, 0], components=[
        comp("TextMesh", text="", characterSize=0.7, anchor="UpperCenter", alignment="Center", color=[1, 0.92, 0.4, 0]),
        comp("LapTimeText"), comp("HideInGameOver")])


def borders(scene, circuit, template, piece, margin=0.6, inner=True, outer=True):
    """Border pieces of `template` (each `piece` metres long along its z)
    along the edges, `margin` beyond the track's width; each piece is
    stretched to its stretch of edge with a little overlap, so the border has
    no gap a car could slip through, on the outside of a curve too."""
    sides = ([-(circuit.width / 2 + margin)] if inner else []) + ([circuit.width / 2 + margin] if outer else [])
    for side in sides:
        for x, z, yaw, length in circuit.edge_segments(side, piece):
            stretch = round((length + 0.3) / piece, 3)
            scene.instance(template, [round(x, 3), 0, round(z, 3)], round(yaw, 3), scale=[1, 1, stretch])


def spawner(scene, circuit, opponents, cops, count=8, start=0.0, delay=3, max_enemies=8):
    """The rally spawner and its `count` spawn points on the track, spread
    round the circuit from `start` and set near alternate edges, clear of the
    racing line: a car set off there comes at the player from the side of
    the track rather than out of its middle."""
    points = []
    for i, s in enumerate(circuit.even(count, start)):
        side = (circuit.width / 2 - 2.5) * (1 if i % 2 else -1)
        x, z, yaw = circuit.offset(s, side)
        points.append(scene.add("Spawnpoint_%d" % i, position=[round(x, 3), 0.05, round(z, 3)],
                                rotation=[0, round(yaw, 3), 0], components=[
                                    comp("MeshFilter", mesh="cylinder", radius=0.9, height=0.04),
                                    comp("MeshRenderer", surface="Transparent", color=[1, 1, 1, 0.18],
                                         castShadows=False),
                                    comp("CurrentVisibility"), comp("ObstacleSpawnpoint")]))
    scene.add("SpawnerRally", components=[comp(
        "SpawnerRallyCS", vihuRandom=[template_ref(t) for t in opponents], cops=[template_ref(t) for t in cops],
        delay=delay, maxEnemies=max_enemies, spawnPoints=[ref(p) for p in points])])
    return points


# --- Templates -----------------------------------------------------------------------------

def tyre_wall_model(name, length, colours):
    """A stack of tyres two high along local z, bands of alternating colour."""
    m = Model(name)
    count = max(2, int(round(length / 0.75)))
    for i in range(count):
        z = -length / 2 + (i + 0.5) * length / count
        for row, y in enumerate((0.22, 0.62)):
            m.part("tyre", "cylinder", [0, y, z], [0.72, 0.2, 0.72], colours[(i + row) % len(colours)], segments=10)
    return m


# A border's collider reaches higher than its look: a car riding up on a bale,
# a kerb or another car must not vault a knee-high wall and leave the circuit.
BORDER_COLLIDER_HEIGHT = 3.0


def tyre_wall_template(name, model_name, length):
    t = Scene()
    t.add("Tyre_Wall", tag="TrackBorder", components=model(model_name) + [
        box_collider([0.8, BORDER_COLLIDER_HEIGHT, length], [0, BORDER_COLLIDER_HEIGHT / 2, 0])])
    return t


def rail_model(name, length, post, rail):
    """A guard rail along local z: posts and a steel band."""
    m = Model(name)
    m.box("rail", [0, 0.6, 0], [0.08, 0.32, length], rail)
    for z in (-length / 2 + 0.2, 0, length / 2 - 0.2):
        m.box("post", [0.1, 0.4, z], [0.12, 0.8, 0.12], post)
    return m


def fence_model(name, length, colour):
    """A timber fence along local z: posts and two rails."""
    m = Model(name)
    for y in (0.45, 0.95):
        m.box("rail", [0, y, 0], [0.08, 0.12, length], colour)
    for z in (-length / 2 + 0.15, length / 2 - 0.15):
        m.box("post", [0, 0.6, z], [0.16, 1.2, 0.16], [c * 0.8 for c in colour])
    return m


def border_template(name, model_name, length, height):
    t = Scene()
    height = max(height, BORDER_COLLIDER_HEIGHT)
    t.add(name, tag="TrackBorder", components=model(model_name) + [box_collider([0.5, height, length], [0, height / 2, 0])])
    return t


def hay_bale_model():
    m = Model("rally_hay_bale")
    m.part("bale", "cylinder", [0, 0.6, 0], [1.2, 0.7, 1.2], [0.86, 0.74, 0.38], rotation=[0, 0, 90], segments=12)
    m.part("band", "cylinder", [0, 0.6, 0], [1.22, 0.05, 1.22], [0.6, 0.48, 0.22], rotation=[0, 0, 90], segments=12)
    return m


def hay_bale_template():
    t = Scene()
    t.add("Hay_Bale", tag="Breakable", components=model("rally_hay_bale") + [
        box_collider([1.4, 1.2, 1.2], [0, 0.6, 0]), comp("Obstacle", heavy=False, hitpoints=3)])
    return t


def spectator_model(name, shirts):
    """A row of standing spectators along local x."""
    m = Model(name)
    for i, shirt in enumerate(shirts):
        x = (i - (len(shirts) - 1) / 2) * 0.7
        m.box("legs", [x, 0.45, 0], [0.3, 0.9, 0.22], [0.2, 0.22, 0.3])
        m.box("shirt", [x, 1.2, 0], [0.42, 0.6, 0.26], shirt)
        m.part("head", "sphere", [x, 1.68, 0], [0.26, 0.28, 0.26], [0.88, 0.7, 0.55], segments=8)
    return m


def track_surface_model(name, circuit, colour_of, pieces_per_metre=0.5, y=0.006):
    """The drawn surface of the circuit: one quad strip piece per step,
    coloured by `colour_of(distance)`, plus nothing below it."""
    m = Model(name)
    n = max(12, int(circuit.length * pieces_per_metre))
    for i in range(n):
        s0 = circuit.length * i / n
        s1 = circuit.length * (i + 1) / n
        x0, z0, _ = circuit.at(s0)
        x1, z1, _ = circuit.at(s1)
        length = math.hypot(x1 - x0, z1 - z0) + 1.2
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        m.box("surface", [(x0 + x1) / 2, y, (z0 + z1) / 2], [circuit.width, 0.012, length], colour_of((s0 + s1) / 2),
              rotation=[0, yaw, 0])
    return m


def kerbs_model(name, circuit, ranges, side, colours=([0.9, 0.12, 0.1], [0.95, 0.95, 0.95]), piece=2.0):
    """Alternating kerb stones along the edge `side` over the distance ranges."""
    m = Model(name)
    k = 0
    for s0, s1 in ranges:
        s = s0
        while s < s1:
            x, z, yaw = circuit.offset(s + piece / 2, side)
            m.box("kerb", [x, 0.02, z], [1.0, 0.04, piece], colours[k % 2], rotation=[0, yaw, 0])
            k += 1
            s += piece
    return m


def lap_stage_kit(scene, circuit, title, spawn_before=22.0, police_at=(0.7, 0.8), gates_count=10,
                  opponents=("rally_npc_bubble", "rally_npc_buggy"), cops=("police_car",), sun_rotation=(50, 30, 0)):
    """What every lap stage holds besides its ground and dressing: the gates,
    two placed police some way behind the start along the inner edge (a
    police car waiting there to set off leaves the player room to pass),
    with the wreck ring,
    the rally spawner, the round start `spawn_before` metres before gate 0,
    the camera rig, the interface with the lap time, the sun and the tyre-mark
    pool. Returns the interface root."""
    from . import kit, marks
    gates(scene, circuit, gates_count)
    spots = []
    for i, frac in enumerate(police_at):
        x, z, yaw = circuit.offset(circuit.length * frac, -(circuit.width / 2 - 2.5))
        spots.append(("Police_%d" % i, [round(x, 3), 0, round(z, 3)], round(yaw, 3)))
    kit.police(scene, spots)
    spawner(scene, circuit, list(opponents), list(cops), start=circuit.length * 0.1)
    x, z, yaw = circuit.at(circuit.length - spawn_before)
    spawn = [round(x, 3), 0, round(z, 3)]
    kit.round_start(scene, spawn, round(yaw, 3))
    rig = kit.camera_rig(scene, spawn)
    gui = kit.interface(scene, rig, title)
    lap_time_text(scene, gui)
    kit.sun(scene, rotation=sun_rotation)
    marks.skid_pool(scene)
    return gui


def field(scene, half, ground_tag, colour, fence_colour=None):
    """The stage's ground, a square `half` metres either way (plus a margin),
    on the ground layer with its kind tag, and the fence round it: drawn in
    `fence_colour`, or an unseen edge when that is None."""
    size = 2 * half + 20
    scene.add("Ground", tag=ground_tag, layer=8, position=[0, -0.5, 0], components=[
        comp("MeshFilter", mesh="box", size=[size, 1, size]),
        comp("MeshRenderer", color=colour, castShadows=False), box_collider([size, 1, size])])
    for name, pos, extent in (("Fence_N", [0, 0, half], [2 * half, 2.0, 1.0]), ("Fence_S", [0, 0, -half], [2 * half, 2.0, 1.0]),
                              ("Fence_E", [half, 0, 0], [1.0, 2.0, 2 * half]), ("Fence_W", [-half, 0, 0], [1.0, 2.0, 2 * half])):
        looks = [comp("MeshFilter", mesh="box", size=extent), comp("MeshRenderer", color=fence_colour)] if fence_colour else []
        scene.add(name, position=pos, components=looks + [box_collider(extent)])
