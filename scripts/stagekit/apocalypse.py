"""The Zuvocalypse kit every stage carries, and the templates it uses. Each
piece removes itself (or stays dark) while the mode is off: the meteor and
police rain, the mode's zombies, the ash, fires on some of the stage's props,
a red fill light riding with the camera rig (never the sun) and mode-only
dressing (scorched craters and burning heaps, harmless: they have no
colliders).

`kit(scene, ...)` adds the stage's pieces; `write_templates(out)` writes the
shared templates and models (zombie, blood stains, fire, ash, dressing, the
menu meteor); the cemetery's generator writes them.
"""
import json
import random

from .scene import Model, Scene, comp, model, template_ref

# Lives longer than any round: mode-only dressing never puts itself away by age.
FOREVER = 100000.0
ASH_AREA = 240.0  # the ash falls over this square round the stage's centre

RED_FILL = [0.749, 0.349, 0.259, 1]
SKIN = [0.45, 0.55, 0.38]
RAGS = [0.3, 0.27, 0.3]
TROUSERS = [0.22, 0.22, 0.3]
BLOOD = [0.45, 0.02, 0.02]
BLOOD_DARK = [0.2, 0.03, 0.03]


def _props(scene, names, count):
    """Up to `count` of the scene's top-level objects named (or instancing a
    template named) one of `names`, spread evenly through the file order."""
    found = [o for o in scene.objects if "parent" not in o and (o.get("name") in names or o.get("template") in names)]
    if len(found) <= count:
        return found
    step = len(found) / count
    return [found[int(i * step)] for i in range(count)]


def kit(scene, fire_props=(), fire_count=6, fire_height=1.5, centre=(0.0, 0.0), dressing_half=80.0, seed=0,
        keep_clear=None):
    """The mode's pieces for one stage. Fires go on `fire_count` of the props
    named in `fire_props`; craters and burning heaps are strewn within
    `dressing_half` of `centre`, skipping points where `keep_clear(x, z)`
    says so."""
    scene.add("ZuvocalypseSpawner", components=[comp("ZuvocalypseSpawner")])
    scene.add("ZombieSpawn", components=[comp("ZombieSpawnCS", vihu=template_ref("zombie"))])
    scene.add("Ash", components=[comp("SetZuvocalypse", ashParticles=template_ref("ash"),
                                      ashParticlesOffset=[centre[0], 0, centre[1]])])
    rig = next((o for o in scene.objects if o.get("name") == "mainCamRoot"), None)
    scene.add("Fill_Light", parent=rig, position=[0, 30, 0], components=[
        comp("Light", type="Point", color=[1, 1, 1], intensity=0, range=95),
        comp("ZuvocalypseLight", origIntensity=0, zuvocalypseIntensity=0.9, zuvocalypseColor=RED_FILL)])
    for prop in _props(scene, set(fire_props), fire_count):
        scene.add("Fire_Spot", parent=prop, components=[comp("Tulessa", firePrefab=template_ref("fire"), height=fire_height)])
    rng = random.Random(seed)
    placed, tries = 0, 0
    while placed < 12 and tries < 400:
        tries += 1
        x = round(centre[0] + rng.uniform(-dressing_half, dressing_half), 2)
        z = round(centre[1] + rng.uniform(-dressing_half, dressing_half), 2)
        if keep_clear and keep_clear(x, z):
            continue
        scene.instance("mode_heap" if placed % 3 == 0 else "mode_crater", [x, 0, z], round(rng.uniform(0, 360), 1))
        placed += 1


# --- Templates ------------------------------------------------------------------------------------

def _clip(name, length, wrap, bones):
    return {"name": name, "length": length, "wrap": wrap, "bones": bones}


def _swing(path, base, amount, length, axis=0):
    """A bone swinging about one axis round `base` (Euler degrees)."""
    def rot(t, k):
        r = list(base)
        r[axis] += k
        return [t] + r
    return {"path": path, "rotation": [rot(0, -amount), rot(length / 2, amount), rot(length, -amount)]}


ARM_FORWARD = [-75, 0, 0]


def zombie_clips():
    hips = "Armature/hips"
    gaits = []
    for name, length, stride, arms in (("zom2_walk", 1.3, 22, 6), ("zom2_jog", 0.9, 32, 10), ("zom2_run", 0.65, 42, 14)):
        gaits.append(_clip(name, length, "loop", [
            _swing(hips + "/leg_l", [0, 0, 0], stride, length), _swing(hips + "/leg_r", [0, 0, 0], -stride, length),
            _swing(hips + "/arm_l", ARM_FORWARD, arms, length), _swing(hips + "/arm_r", ARM_FORWARD, -arms, length),
            _swing(hips, [8, 0, 0], 5, length, axis=2)]))
    idle = _clip("zom2_idle", 2.4, "loop", [
        _swing(hips, [4, 0, 0], 4, 2.4, axis=2), _swing(hips + "/arm_l", ARM_FORWARD, 4, 2.4),
        _swing(hips + "/arm_r", ARM_FORWARD, -4, 2.4), _swing(hips + "/head", [10, 0, 0], 8, 2.4, axis=2)])
    rise = _clip("zom2_resurrection", 2.0, "once", [
        {"path": "Armature", "position": [[0, 0, -1.75, 0], [1.4, 0, -0.3, 0], [2.0, 0, 0, 0]],
         "rotation": [[0, 35, 0, 0], [1.4, 20, 0, 0], [2.0, 0, 0, 0]]}])
    return {"clips": gaits + [idle, rise]}


def zombie_models():
    torso = Model("zombie_torso")
    torso.box("chest", [0, 0.35, 0], [0.5, 0.6, 0.28], RAGS)
    torso.box("belt", [0, 0.02, 0], [0.48, 0.1, 0.27], [0.2, 0.16, 0.1])
    head = Model("zombie_head")
    head.box("skull", [0, 0.14, 0], [0.3, 0.3, 0.3], SKIN)
    head.box("eye_l", [-0.07, 0.18, 0.151], [0.06, 0.05, 0.01], [0.9, 0.85, 0.2])
    head.box("eye_r", [0.07, 0.18, 0.151], [0.06, 0.05, 0.01], [0.9, 0.85, 0.2])
    head.box("jaw", [0, 0.03, 0.12], [0.22, 0.05, 0.08], [0.3, 0.1, 0.1])
    arm = Model("zombie_arm")
    arm.box("sleeve", [0, -0.18, 0], [0.14, 0.36, 0.14], RAGS)
    arm.box("hand", [0, -0.47, 0], [0.12, 0.22, 0.12], SKIN)
    leg = Model("zombie_leg")
    leg.box("thigh", [0, -0.2, 0], [0.18, 0.42, 0.18], TROUSERS)
    leg.box("shin", [0, -0.6, 0], [0.16, 0.4, 0.16], TROUSERS)
    leg.box("foot", [0, -0.82, 0.05], [0.16, 0.08, 0.26], [0.15, 0.12, 0.1])
    return [torso, head, arm, leg]


def zombie_template():
    t = Scene()
    root = t.add("Zombie", tag="Score", layer=11, components=[
        comp("Rigidbody", isKinematic=True, useGravity=False),
        comp("CapsuleCollider", isTrigger=True, radius=0.45, height=1.8, center=[0, 0.9, 0]),
        comp("NavMeshAgent", speed=0, acceleration=8, angularSpeed=220, radius=0.4, height=1.8, stoppingDistance=0.5),
        comp("ZombieCtrl", bloodStain=template_ref("blood_stain"), bloodStain2=template_ref("blood_stain_dark")),
        comp("DestinationCS"),
        comp("Animation", inlineClips=json.dumps(zombie_clips(), separators=(",", ":")), clip="zom2_idle",
             playAutomatically=False)])
    armature = t.add("Armature", layer=11, parent=root)
    hips = t.add("hips", layer=11, parent=armature, position=[0, 0.95, 0], rotation=[8, 0, 0],
                 components=model("zombie_torso"))
    t.add("head", layer=11, parent=hips, position=[0, 0.68, 0.04], rotation=[10, 0, 0], components=model("zombie_head"))
    for side, x in (("l", -0.33), ("r", 0.33)):
        t.add("arm_" + side, layer=11, parent=hips, position=[x, 0.6, 0], rotation=ARM_FORWARD, components=model("zombie_arm"))
        t.add("leg_" + side, layer=11, parent=hips, position=[x * 0.4, 0, 0], components=model("zombie_leg"))
    return t


def stain_template(name, colour, splash):
    """A flat stain: the spawner turns it 90 degrees about X, so the disc is
    authored upright and lies on the ground once turned; a short splash; it
    clears itself away after 10 s."""
    t = Scene()
    root = t.add(name, tag="Score", layer=11, components=[comp("Destroy10")])
    t.add("Stain", layer=11, parent=root, rotation=[-90, 0, 0], components=[
        comp("MeshFilter", mesh="cylinder", radius=0.9, height=0.01),
        comp("MeshRenderer", color=colour, castShadows=False, receiveShadows=False)])
    t.add("Splash", layer=11, parent=root, components=[
        comp("ParticleSystem", shape="Sphere", radius=0.3, duration=0.4, looping=False, rateOverTime=0,
             burstTimes=[0], burstCounts=[splash], startLifetime=[0.3, 0.6], startSize=[0.15, 0.4],
             startSpeed=[2, 5], startColor=colour + [1], gravityModifier=1.0, maxParticles=splash,
             worldSpace=True, playOnAwake=True, blend="Transparent")])
    return t


def _flames(t, parent, radius, rate, size):
    t.add("Flames", parent=parent, rotation=[-90, 0, 0], components=[
        comp("ParticleSystem", shape="Cone", radius=radius, coneAngle=12, looping=True, rateOverTime=rate,
             startLifetime=[0.4, 0.9], startSize=[size * 0.6, size], startSpeed=[1.2, 2.6],
             startColor=[1, 0.7, 0.2, 0.9], randomStartColor=True, startColor2=[1, 0.3, 0.05, 0.8],
             colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1], lifetimeEndColor=[0.4, 0.1, 0.05, 0],
             maxParticles=int(rate * 1.2), worldSpace=False, playOnAwake=True, blend="Additive")])
    t.add("Smoke", parent=parent, position=[0, 1.2, 0], rotation=[-90, 0, 0], components=[
        comp("ParticleSystem", shape="Cone", radius=radius, coneAngle=15, looping=True, rateOverTime=rate / 3,
             startLifetime=[1.5, 2.5], startSize=[size, size * 2], startSpeed=[0.8, 1.6],
             startColor=[0.15, 0.14, 0.14, 0.6], colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1],
             lifetimeEndColor=[1, 1, 1, 0], maxParticles=int(rate), worldSpace=True, playOnAwake=True,
             blend="Transparent")])


def fire_template():
    t = Scene()
    root = t.add("Fire", components=[comp("Light", type="Point", color=[1, 0.55, 0.2], intensity=1.3, range=9)])
    _flames(t, root, 0.4, 30, 0.9)
    return t


def ash_template():
    t = Scene()
    t.add("Ash", components=[
        comp("ParticleSystem", shape="Box", boxSize=[ASH_AREA, 1, ASH_AREA], looping=True, rateOverTime=90,
             startLifetime=[7, 10], startSize=[0.12, 0.3], startSpeed=[0, 0.2], startColor=[0.55, 0.52, 0.5, 0.85],
             randomStartColor=True, startColor2=[0.25, 0.22, 0.2, 0.8], gravityModifier=0.02,
             colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1], lifetimeEndColor=[1, 1, 1, 0],
             maxParticles=1000, worldSpace=True, playOnAwake=True, blend="Transparent")])
    return t


def dressing_models():
    crater = Model("mode_crater")
    crater.part("scorch", "cylinder", [0, 0.01, 0], [5.0, 0.01, 5.0], [0.08, 0.07, 0.07], segments=12)
    crater.part("pit", "cylinder", [0, 0.02, 0], [2.6, 0.01, 2.6], [0.03, 0.03, 0.03], segments=10)
    for i in range(5):
        crater.box("rock", [1.9 * (i % 3 - 1), 0.12, 1.6 * (i // 3 * 2 - 1) * 0.8], [0.5, 0.25, 0.4], [0.2, 0.17, 0.15],
                   rotation=[0, 37 * i, 0])
    heap = Model("mode_heap")
    heap.part("ash", "cylinder", [0, 0.01, 0], [4.0, 0.01, 4.0], [0.1, 0.09, 0.08], segments=10)
    heap.box("beam_a", [0, 0.25, 0], [2.6, 0.3, 0.3], [0.12, 0.08, 0.06], rotation=[0, 30, 12])
    heap.box("beam_b", [0.2, 0.35, 0.3], [2.2, 0.3, 0.3], [0.18, 0.1, 0.06], rotation=[0, -50, -10])
    heap.box("tyre_pile", [-0.6, 0.3, -0.5], [0.9, 0.6, 0.9], [0.06, 0.06, 0.06])
    return [crater, heap]


def dressing_template(name, burning):
    t = Scene()
    root = t.add(name, components=model(name, castShadows=False) + [
        comp("ObjectDestroyer", lifespan=FOREVER, destroyImmediately=True)])
    if burning:
        _flames(t, root, 0.8, 24, 1.2)
    return t


def menu_meteor_template():
    t = Scene()
    root = t.add("MenuMeteor", components=[
        comp("Rigidbody", mass=200, angularDrag=0.2), comp("SphereCollider", radius=0.45), comp("Destroy10")])
    t.add("rock", parent=root, components=model("meteor"))
    _flames(t, root, 0.3, 20, 0.8)
    return t


def write_templates(out):
    for m in zombie_models() + dressing_models():
        out.model(m)
    out.template("zombie", zombie_template())
    out.template("blood_stain", stain_template("BloodStain", BLOOD, 24))
    out.template("blood_stain_dark", stain_template("BloodStainDark", BLOOD_DARK, 16))
    out.template("fire", fire_template())
    out.template("ash", ash_template())
    out.template("mode_crater", dressing_template("mode_crater", False))
    out.template("mode_heap", dressing_template("mode_heap", True))
    out.template("menu_meteor", menu_meteor_template())
