#!/usr/bin/env python3
"""Writes the crash-test-dummy figure in its four roles: the runner on foot
(the vehicle DUMMY, assets/templates/vehicle_dummy.json), the seated driver
every basic car carries ("seated_driver"), the ragdoll a fallen runner or a
thrown driver becomes ("ragdoll") and the standing figure that replaces a
risen ragdoll ("figure_standing"), plus the on-foot hint of the in-round
interface ("dummy_guide"). Run from anywhere:
`python3 scripts/gen_figures.py [--out DIR]`; each run writes the same files
and prints their paths under the asset folder.

All four share one bone tree: "Armature" holds "hips", which carries the legs,
and "spine/chest" with the arms and head. Each bone's visible piece is a
child mesh named "Driver_<bone>", so the figure's paint reaches it; the
ragdoll gives the bones bodies, box colliders, ball joints to their parent
bone and the rise behaviour. The clips (idle, walk, jog, sit, riding) turn
the bones; their first frames are the poses the figure stands and sits in.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # running the generator leaves nothing behind
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit.scene import AssetWriter, Model, Scene, comp, ref, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

SUIT = [0.96, 0.78, 0.12]   # crash-test yellow
JOINT = [0.16, 0.16, 0.18]  # black hips, feet and hands
HEAD = [0.97, 0.85, 0.3]
HIP_HEIGHT = 1.0            # the bone root above the feet when standing

# Bones: name, parent, local position, visible box (size, offset), mass, joint limits (swing, twist).
# "Armature" holds "hips" (legs) and "spine" (chest, arms, head) side by side;
# the spine's joint holds it to the hips, the one body the bone root lacks.
BONES = [
    ("hips", "Armature", [0, 0, 0], ([0.36, 0.2, 0.24], [0, 0, 0]), 10, None),
    ("thigh_l", "hips", [-0.1, -0.06, 0], ([0.15, 0.42, 0.16], [0, -0.21, 0]), 6, (75, 15)),
    ("shin_l", "thigh_l", [0, -0.44, 0], ([0.13, 0.44, 0.14], [0, -0.22, 0]), 4, (70, 10)),
    ("thigh_r", "hips", [0.1, -0.06, 0], ([0.15, 0.42, 0.16], [0, -0.21, 0]), 6, (75, 15)),
    ("shin_r", "thigh_r", [0, -0.44, 0], ([0.13, 0.44, 0.14], [0, -0.22, 0]), 4, (70, 10)),
    ("spine", "Armature", [0, 0.1, 0], ([0.34, 0.28, 0.21], [0, 0.14, 0]), 8, (30, 20)),
    ("chest", "spine", [0, 0.28, 0], ([0.44, 0.32, 0.25], [0, 0.16, 0]), 12, (30, 20)),
    ("head", "chest", [0, 0.33, 0], ([0.26, 0.28, 0.27], [0, 0.14, 0]), 4, (40, 30)),
    ("upperarm_l", "chest", [-0.28, 0.27, 0], ([0.11, 0.3, 0.11], [0, -0.15, 0]), 2.5, (80, 20)),
    ("forearm_l", "upperarm_l", [0, -0.3, 0], ([0.1, 0.3, 0.1], [0, -0.15, 0]), 2, (70, 10)),
    ("upperarm_r", "chest", [0.28, 0.27, 0], ([0.11, 0.3, 0.11], [0, -0.15, 0]), 2.5, (80, 20)),
    ("forearm_r", "upperarm_r", [0, -0.3, 0], ([0.1, 0.3, 0.1], [0, -0.15, 0]), 2, (70, 10)),
]
FEET = {"shin_l": ([0.13, 0.08, 0.26], [0, -0.46, 0.05]), "shin_r": ([0.13, 0.08, 0.26], [0, -0.46, 0.05])}
HANDS = {"forearm_l": ([0.1, 0.1, 0.1], [0, -0.33, 0]), "forearm_r": ([0.1, 0.1, 0.1], [0, -0.33, 0])}


def _colour(bone):
    if bone == "hips":
        return JOINT
    return HEAD if bone == "head" else SUIT


def _paths():
    """Each bone's path below the figure's root ("Armature/hips/spine")."""
    parents = {name: parent for name, parent, *_ in BONES}
    out = {}
    for name in parents:
        chain, at = [name], parents[name]
        while at != "Armature":
            chain.insert(0, at)
            at = parents[at]
        out[name] = "Armature/" + "/".join(chain)
    return out


# --- Clips ---------------------------------------------------------------------------------------
# Rotations are Euler degrees; x turns a limb forward when negative.

def _swing(path, keys):
    return {"path": path, "rotation": [[t, x, 0, z] for t, x, z in keys]}


def _clip(name, length, wrap, poses):
    """`poses`: bone -> list of (time, x, z)."""
    paths = _paths()
    return {"name": name, "length": length, "wrap": wrap,
            "bones": [_swing(paths[bone], keys) for bone, keys in poses.items()]}


def _gait(name, length, stride, knee, arm, lean):
    h, q = length / 2, length / 4
    return _clip(name, length, "loop", {
        "thigh_l": [(0, -stride, 0), (h, stride, 0), (length, -stride, 0)],
        "thigh_r": [(0, stride, 0), (h, -stride, 0), (length, stride, 0)],
        "shin_l": [(0, 5, 0), (q, knee, 0), (h, 5, 0), (length, 5, 0)],
        "shin_r": [(0, 5, 0), (h, 5, 0), (h + q, knee, 0), (length, 5, 0)],
        "upperarm_l": [(0, arm, -6), (h, -arm, -6), (length, arm, -6)],
        "upperarm_r": [(0, -arm, 6), (h, arm, 6), (length, -arm, 6)],
        "forearm_l": [(0, -25, 0), (length, -25, 0)],
        "forearm_r": [(0, -25, 0), (length, -25, 0)],
        "spine": [(0, lean, 0), (length, lean, 0)],
    })


def _held(name, poses):
    return _clip(name, 1.0, "loop", {bone: [(0, x, z), (1.0, x, z)] for bone, (x, z) in poses.items()})


def clips():
    idle = _clip("driver_idle", 2.0, "loop", {
        "spine": [(0, 0, 0), (1.0, 2, 0), (2.0, 0, 0)],
        "upperarm_l": [(0, 0, -6), (2.0, 0, -6)],
        "upperarm_r": [(0, 0, 6), (2.0, 0, 6)],
    })
    sit = _held("driver_sit", {"thigh_l": (-88, 0), "thigh_r": (-88, 0), "shin_l": (85, 0), "shin_r": (85, 0),
                               "upperarm_l": (-55, -4), "upperarm_r": (-55, 4), "forearm_l": (-30, 0),
                               "forearm_r": (-30, 0)})
    ride = _held("driver_motorbike", {"thigh_l": (-60, -12), "thigh_r": (-60, 12), "shin_l": (75, 0),
                                      "shin_r": (75, 0), "spine": (18, 0), "upperarm_l": (-70, -6),
                                      "upperarm_r": (-70, 6)})
    return [idle, _gait("driver_walk", 1.0, 24, 35, 18, 2), _gait("driver_jog", 0.6, 38, 70, 34, 8), sit, ride]


def clips_text():
    return json.dumps({"clips": clips()}, separators=(",", ":"))


# --- The figure ------------------------------------------------------------------------------------

def _meshes(s, bone_obj, bone, layer):
    size, offset = BONES_BY_NAME[bone][3]
    s.add("Driver_" + bone, parent=bone_obj, position=offset, layer=layer, components=[
        comp("MeshFilter", mesh="box", size=size), comp("MeshRenderer", color=_colour(bone))])
    for extra, colour in ((FEET, JOINT), (HANDS, JOINT)):
        if bone in extra:
            size, offset = extra[bone]
            s.add("Driver_%s_end" % bone, parent=bone_obj, position=offset, layer=layer, components=[
                comp("MeshFilter", mesh="box", size=size), comp("MeshRenderer", color=colour)])


BONES_BY_NAME = {b[0]: b for b in BONES}


def figure(s, root, armature_y, layer=None, tag=None, ragdoll=False):
    """The bone tree under `root`, with "Armature" at `armature_y`; with
    `ragdoll` every bone gets a body, a box collider, a ball joint to its
    parent bone and the rise. Returns the "Armature" object."""
    armature = s.add("Armature", parent=root, position=[0, armature_y, 0], layer=layer, tag=tag)
    objects = {"Armature": armature}
    for name, parent, position, (size, offset), mass, limits in BONES:
        parts = []
        if ragdoll:
            parts = [comp("Rigidbody", mass=mass, drag=0.05, angularDrag=0.8),
                     comp("BoxCollider", size=size, center=offset, friction=0.8)]
            if limits:
                swing, twist = limits
                held_by = objects["hips" if parent == "Armature" else parent]
                parts.append(comp("CharacterJoint", connectedBody=ref(held_by), axis=[0, 1, 0],
                                  swing1Limit=swing, swing2Limit=swing, twistLimit=twist))
            parts.append(comp("RagdollRiseCS"))
        bone = s.add(name, parent=objects[parent], position=position, layer=layer, tag=tag, components=parts)
        objects[name] = bone
        _meshes(s, bone, name, layer)
    if ragdoll:
        armature["components"] = [comp("RagdollRiseCS")]
    return armature


def _dust(s, root, name, x):
    return s.add(name, parent=root, position=[x, 0.05, -0.1], components=[comp("ParticleSystem", **{
        "shape": "Sphere", "radius": 0.1, "looping": True, "rateOverTime": 6, "startLifetime": [0.3, 0.6],
        "startSize": [0.15, 0.3], "startSpeed": [0.1, 0.4], "startColor": [0.75, 0.72, 0.66, 0.5],
        "maxParticles": 12, "worldSpace": True, "playOnAwake": True, "blend": "Transparent"})])


def runner_template():
    s = Scene()
    root = s.add("DUMMY", tag="Player", layer=0, components=[
        comp("Rigidbody", mass=70, angularDrag=0.5, constraints=112),
        comp("CapsuleCollider", radius=0.35, height=1.8, center=[0, 0.9, 0], friction=0.2),
        comp("Animation", inlineClips=clips_text(), clip="driver_idle", playAutomatically=False)])
    figure(s, root, HIP_HEIGHT)
    right = _dust(s, root, "skidRight", 0.12)
    left = _dust(s, root, "skidLeft", -0.12)
    root["components"].append(comp("HumanCtrlCS", ragdoll=template_ref("ragdoll"), skidRight=ref(right),
                                   skidLeft=ref(left), myType="DUMMY"))
    return s


def ragdoll_template():
    s = Scene()
    root = s.add("Ragdoll", tag="Score", layer=11)
    armature = figure(s, root, HIP_HEIGHT, layer=11, tag="Score", ragdoll=True)
    root["components"] = [
        comp("Animation", inlineClips=clips_text(), clip="driver_idle", playAutomatically=False),
        comp("RagdollCS", armature=ref(armature), driver=template_ref("figure_standing"))]
    return s


def standing_template():
    """Pivot at the hips, where the risen ragdoll's bone root stands; the
    body settles it on the ground."""
    s = Scene()
    root = s.add("Figure_Standing", tag="Score", layer=11, components=[
        comp("Rigidbody", mass=60, angularDrag=0.5, constraints=112),
        comp("CapsuleCollider", radius=0.3, height=1.9, center=[0, -0.03, 0]),
        comp("Animation", inlineClips=clips_text(), clip="driver_idle")])
    figure(s, root, 0.0, layer=11, tag="Score")
    return s


def _turn_x(v, degrees):
    """`v` turned about +x as the engine turns it: a negative angle swings -y forward."""
    a = math.radians(degrees)
    return [v[0], v[1] * math.cos(a) - v[2] * math.sin(a), v[1] * math.sin(a) + v[2] * math.cos(a)]


def seated_model():
    """The seated figure as one model in the sitting pose (the first frame
    of "driver_sit", turns about x only): one draw for a driver nobody sees
    much of, while the bones beside it keep the pose the ragdoll takes over."""
    sit = {bone: keys[0][1] for bone, keys in ((b["path"].split("/")[-1], b["rotation"])
                                               for b in clips()[3]["bones"])}
    m = Model("figure_seated")
    placed = {"Armature": ([0.0, 0.0, 0.0], 0.0)}
    for name, parent, position, (size, offset), _, _ in BONES:
        at, angle = placed[parent]
        local = _turn_x(position, angle)
        here = [at[i] + local[i] for i in range(3)]
        angle_here = angle + sit.get(name, 0)
        placed[name] = (here, angle_here)
        pieces = [(size, offset, _colour(name))] + [(sz, off, JOINT) for extra in (FEET, HANDS)
                                                    for b, (sz, off) in extra.items() if b == name]
        for k, (sz, off, colour) in enumerate(pieces):
            o = _turn_x(off, angle_here)
            m.box("Driver_%s_%d" % (name, k), [here[i] + o[i] for i in range(3)], sz, colour, [angle_here, 0, 0])
    return m


def seated_template():
    """The driver in a car's seat: pivot at the hips, no collider (the car's
    own box holds it), thrown out as a ragdoll when the round ends. Its mesh
    is named "figure", not "Driver...", so the car neither paints it nor
    breaks it off with its own parts."""
    s = Scene()
    root = s.add("driver", components=[
        comp("Animation", inlineClips=clips_text(), clip="driver_sit", playAutomatically=False),
        comp("HumanCtrlDriverCS", ragdoll=template_ref("ragdoll"), measureVelocity=True)])
    s.add("Armature", parent=root)
    bones = {"Armature": s.objects[-1]}
    for name, parent, position, *_ in BONES:
        bones[name] = s.add(name, parent=bones[parent], position=position)
    s.add("figure", parent=root, components=[comp("MeshFilter", model="figure_seated"), comp("MeshRenderer")])
    return s


def guide_template():
    s = Scene()
    # Shown for the first seconds on foot, about the run to the nearest car.
    root = s.add("Dummy_Guide", layer=9, components=[comp("HideInGameOver"), comp("DestroySoonCS")])
    s.add("Guide_Text", layer=9, parent=root, position=[0, 2.6, 0], components=[
        comp("Lokalisaattori"),
        comp("TextMesh", text="RUN INTO A PARKED CAR TO STEAL IT", characterSize=0.42, anchor="MiddleCenter",
             alignment="Center", color=[1, 0.92, 0.4])])
    return s


def main():
    # --out DIR writes the same files under DIR instead (the tests compare them with the shipped ones).
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    out.template("vehicle_dummy", runner_template())
    out.template("ragdoll", ragdoll_template())
    out.template("figure_standing", standing_template())
    out.template("seated_driver", seated_template())
    out.template("dummy_guide", guide_template())
    out.model(seated_model())
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
