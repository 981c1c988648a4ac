"""Destructible props and hazards: template builders for props that break,
blow up, get thrown aside, shatter or let something out when hit, the
explosion effect they share, and placement helpers for stage generators.

Every prop here is a hazard to the player's car (it is neither ground nor
"Score"); pursuers wreck on them too, so a stage places them where a chase
can lure the police into them. What is left afterwards (shards, cans,
debris) is tagged "Score" on the wreck layer and harms nobody.
"""
import math

from .scene import Model, Scene, box_collider, comp, model, ref, template_ref

EXPLOSION = "explosion"
WRECK_LAYER = 11

# --- Template builders ---------------------------------------------------------------------------


def _template(name, tag, components, children=()):
    t = Scene()
    root = t.add(name, tag=tag, components=components)
    for child in children:
        child(t, root)
    return t


def breakable(name, parts, children=()):
    """A prop that breaks when the player or a pursuer drives into it."""
    return _template(name, "Breakable", list(parts) + [comp("Breakable")], children)


def explodable(name, parts, value=1, explosion=EXPLOSION):
    """A prop that blows up when touched and scores `value`."""
    return _template(name, "Explodable", list(parts) + [comp("Explodable", exploPrefab=template_ref(explosion), value=value)])


def _waiting_body(mass=500):
    # Switched off until the first hit, so the navigation bake counts the car
    # as a fixed blocker; the hit switches it on.
    return comp("Rigidbody", enabled=False, mass=mass, isKinematic=True, angularDrag=0.5)


def parked_car(name, model_name, size):
    """A parked car that is thrown aside when hit."""
    return _template(name, "Breakable", model(model_name) + [
        box_collider(size, [0, size[1] / 2, 0]), _waiting_body(), comp("CarExploder")])


def parked_truck(name, model_name, size, blast_point, flames="tanker_flames", explosion=EXPLOSION):
    """A truck that goes up in flames and is thrown upward when hit."""
    t = Scene()
    root = t.add(name, tag="Breakable", components=[])
    point = t.add("Blast_Point", parent=root, position=blast_point)
    root["components"] = model(model_name) + [
        box_collider(size, [0, size[1] / 2, 0]), _waiting_body(),
        comp("TruckExploder", explosionPoint=ref(point), rajahdys=template_ref(explosion), liekit=template_ref(flames))]
    return t


GLASS = [0.62, 0.8, 0.9]


def glass_pane(name="Glass_Pane", width=5.0, height=4.4, cols=4, rows=3):
    """A pane made of shards that fall one by one once it is hit. The root is
    at the pane's bottom centre; the shards share one mesh and colour, so a
    whole glass front draws as one batch."""
    t = Scene()
    root = t.add(name, tag="Untagged", components=[])
    sw, sh = width / cols, height / rows
    shards = []
    for r in range(rows):
        for c in range(cols):
            x = -width / 2 + sw * (c + 0.5)
            y = sh * (r + 0.5)
            shards.append(t.add("Shard", parent=root, tag="Score", layer=WRECK_LAYER, position=[x, y, 0], components=[
                comp("MeshFilter", mesh="box", size=[sw - 0.04, sh - 0.04, 0.06]),
                comp("MeshRenderer", color=GLASS), box_collider([sw - 0.04, sh - 0.04, 0.06])]))
    # The top row falls first.
    order = sorted(shards, key=lambda o: (-o["position"][1], o["position"][0]))
    root["components"] = [
        box_collider([width, height, 0.2], [0, height / 2, 0]),
        comp("AudioSource", clip="crash", volume=0.8, loop=False, playOnAwake=False, spatialBlend=1, minDistance=6,
             maxDistance=120),
        comp("PleksiCS", sirpaleet=[ref(o) for o in order])]
    return t


def vending_machine(name="Vending_Machine", cans="vending_cans"):
    """A drinks machine that lets a burst of cans out when hit."""
    return _template(name, "Breakable", model("prop_vending_machine") + [
        box_collider([1.4, 2.2, 1.0], [0, 1.1, 0]),
        comp("SpawnOnCollisionCS", spawnablePrefab=template_ref(cans), heightOffset=2.0)])


def can_burst(name="Vending_Cans", count=6, thrust=60):
    """Cans flung out in a fan, each launched along its own forward axis."""
    t = Scene()
    root = t.add(name, tag="Score", layer=WRECK_LAYER, components=[comp("Destroy10")])
    for i in range(count):
        yaw = round(360.0 * i / count, 3)
        t.add("Can", parent=root, tag="Score", layer=WRECK_LAYER, rotation=[-35, yaw, 0], components=[
            comp("MeshFilter", mesh="cylinder", radius=0.07, height=0.24),
            comp("MeshRenderer", color=[0.85, 0.1, 0.12]),
            comp("Rigidbody", mass=2, angularDrag=0.5),
            comp("CapsuleCollider", radius=0.07, height=0.24),
            comp("AddForceCS", thrust=thrust)])
    return t


# --- The explosion effect --------------------------------------------------------------------------

def _particles(**fields):
    base = {"looping": False, "rateOverTime": 0, "worldSpace": True, "playOnAwake": True}
    base.update(fields)
    return comp("ParticleSystem", **base)


def explosion():
    """The shared explosion: a flash, a push of the bodies close by, then
    smoke (the fireball, smoke and sparks, with the bang) and debris, each
    its own template that clears itself away."""
    return _template("Explosion", "Untagged", [
        _particles(shape="Sphere", radius=0.4, duration=0.1, burstTimes=[0], burstCounts=[10],
                   startLifetime=[0.06, 0.1], startSize=[3.0, 4.5], startSpeed=[0, 0.5], startColor=[1, 0.95, 0.7],
                   maxParticles=10, blend="Additive"),
        comp("ExplosionCS", smoke=template_ref("explosion_smoke"), debris=template_ref("explosion_debris"),
             power=10, powerRadius=3)])


def explosion_smoke():
    def smoke(t, root):
        t.add("Smoke", parent=root, rotation=[-90, 0, 0], components=[_particles(
            shape="Hemisphere", radius=1, duration=1.5, burstTimes=[0.05, 0.3], burstCounts=[30, 20],
            startLifetime=[1.6, 3], startSize=[1.5, 3.5], startSpeed=[1, 3.5], startColor=[0.22, 0.21, 0.2, 0.8],
            randomStartColor=True, startColor2=[0.4, 0.38, 0.36, 0.7], gravityModifier=-0.05, colorOverLifetime=True,
            lifetimeStartColor=[1, 1, 1, 1], lifetimeEndColor=[1, 1, 1, 0], maxParticles=60, blend="Transparent")])

    def sparks(t, root):
        t.add("Sparks", parent=root, rotation=[-90, 0, 0], components=[_particles(
            shape="Hemisphere", radius=0.3, duration=0.5, burstTimes=[0], burstCounts=[40], startLifetime=[0.6, 1.2],
            startSize=[0.1, 0.25], startSpeed=[8, 16], startColor=[1, 0.9, 0.5], gravityModifier=1.2, maxParticles=40,
            blend="Additive")])

    return _template("Explosion_Smoke", "Untagged", [
        _particles(shape="Sphere", radius=0.6, duration=0.6, burstTimes=[0], burstCounts=[60], startLifetime=[0.35, 0.7],
                   startSize=[1.2, 2.6], startSpeed=[4, 11], startColor=[1, 0.85, 0.3], randomStartColor=True,
                   startColor2=[1, 0.35, 0.05], colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1],
                   lifetimeEndColor=[1, 0.3, 0, 0], maxParticles=80, blend="Additive"),
        comp("AudioSource", clip="explosion", volume=0.9, loop=False, playOnAwake=True, spatialBlend=1, minDistance=8,
             maxDistance=160),
        comp("Destroy10")], [smoke, sparks])


# Debris chunks: one mesh and colour, so they draw as one batch.
DEBRIS = [(0.3, 0.2, 0.1), (-0.3, 0.25, 0.15), (0.1, 0.3, -0.3), (-0.15, 0.15, -0.2)]


def explosion_debris():
    def chunks(t, root):
        for i, (x, y, z) in enumerate(DEBRIS):
            t.add("Chunk", parent=root, tag="Score", layer=WRECK_LAYER, position=[x, y, z], rotation=[i * 25, i * 40, 0],
                  components=[comp("MeshFilter", mesh="box", size=[0.35, 0.2, 0.3]),
                              comp("MeshRenderer", color=[0.18, 0.17, 0.16]),
                              comp("Rigidbody", mass=20, angularDrag=0.5), box_collider([0.35, 0.2, 0.3])])
    t = _template("Explosion_Debris", "Score", [comp("AddExploForce"), comp("Destroy10")], [chunks])
    t.objects[0]["layer"] = WRECK_LAYER
    return t


def tanker_flames():
    """Flames and black smoke that burn on a blown-up truck."""
    def smoke(t, root):
        t.add("Flame_Smoke", parent=root, rotation=[-90, 0, 0], components=[_particles(
            shape="Cone", radius=0.6, looping=True, rateOverTime=10, startLifetime=[1.5, 2.5], startSize=[1.2, 2.4],
            startSpeed=[1.5, 3], startColor=[0.12, 0.11, 0.1, 0.7], gravityModifier=-0.05, colorOverLifetime=True,
            lifetimeStartColor=[1, 1, 1, 1], lifetimeEndColor=[1, 1, 1, 0], maxParticles=30, blend="Transparent")])

    return _template("Tanker_Flames", "Untagged", [_particles(
        shape="Sphere", radius=0.8, looping=True, rateOverTime=30, startLifetime=[0.4, 0.8], startSize=[0.8, 1.6],
        startSpeed=[0.5, 1.5], startColor=[1, 0.6, 0.15, 0.9], randomStartColor=True, startColor2=[1, 0.3, 0.05, 0.8],
        gravityModifier=-0.3, colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1], lifetimeEndColor=[0.4, 0.1, 0, 0],
        maxParticles=40, blend="Additive")], [smoke])


# --- Models of the shared props ----------------------------------------------------------------------

def vending_machine_model():
    m = Model("prop_vending_machine")
    m.box("cabinet", [0, 1.1, 0], [1.4, 2.2, 1.0], [0.8, 0.12, 0.15])
    m.box("window", [-0.15, 1.35, -0.51], [0.9, 1.2, 0.02], [0.7, 0.85, 0.92])
    m.box("buttons", [0.5, 1.35, -0.51], [0.25, 0.9, 0.02], [0.92, 0.92, 0.9])
    m.box("slot", [0, 0.35, -0.51], [0.9, 0.25, 0.02], [0.1, 0.1, 0.1])
    return m


def picket_fence_model(length=2.5):
    m = Model("prop_picket_fence")
    white = [0.95, 0.95, 0.93]
    for y in (0.35, 0.8):
        m.box("rail", [0, y, 0], [length, 0.08, 0.05], white)
    n = 9
    for i in range(n):
        x = -length / 2 + length * (i + 0.5) / n
        m.box("picket", [x, 0.55, -0.04], [0.12, 1.1, 0.03], white)
    return m


def fuel_tanker_model():
    m = Model("prop_fuel_tanker")
    m.box("chassis", [0, 0.75, -0.4], [2.3, 0.4, 8.4], [0.17, 0.17, 0.19])
    m.box("cab", [0, 1.7, 3.0], [2.4, 1.9, 1.9], [0.85, 0.2, 0.15])
    m.box("screen", [0, 2.1, 3.96], [2.1, 0.8, 0.04], [0.16, 0.21, 0.3])
    m.box("bumper", [0, 0.75, 4.05], [2.4, 0.35, 0.25], [0.75, 0.76, 0.8])
    m.part("tank", "cylinder", [0, 2.1, -1.2], [2.3, 2.9, 2.3], [0.88, 0.88, 0.86], [90, 0, 0], 12)
    m.box("tank_band", [0, 2.1, -1.2], [2.35, 0.5, 0.3], [0.85, 0.2, 0.15])
    m.box("hatch", [0, 3.3, -1.2], [0.6, 0.12, 0.6], [0.5, 0.5, 0.52])
    for z in (-3.2, -2.0, 2.0, 3.0):
        for x in (-1.05, 1.05):
            m.part("tyre", "cylinder", [x, 0.5, z], [1.0, 0.15, 1.0], [0.1, 0.1, 0.1], [0, 0, 90], 10)
    return m


def oil_drum():
    return explodable("Oil_Drum", [
        comp("MeshFilter", mesh="cylinder", radius=0.3, height=0.9),
        comp("MeshRenderer", color=[0.15, 0.35, 0.6]),
        comp("CapsuleCollider", radius=0.3, height=0.9)])


def picket_fence():
    return breakable("Picket_Fence", model("prop_picket_fence") + [box_collider([2.5, 1.1, 0.2], [0, 0.55, 0])])


def fuel_tanker():
    return parked_truck("Fuel_Tanker", "prop_fuel_tanker", [2.5, 3.4, 8.6], [0, 3.4, -1.2])


def shared_templates():
    """Name to template of everything stages share."""
    return {
        "explosion": explosion(), "explosion_smoke": explosion_smoke(), "explosion_debris": explosion_debris(),
        "tanker_flames": tanker_flames(), "oil_drum": oil_drum(), "picket_fence": picket_fence(),
        "fuel_tanker": fuel_tanker(), "glass_pane": glass_pane(), "vending_machine": vending_machine(),
        "vending_cans": can_burst(),
    }


def shared_models():
    return [vending_machine_model(), picket_fence_model(), fuel_tanker_model()]


# --- Placement helpers ---------------------------------------------------------------------------------

def cluster(s, template, centre, offsets, y=0.0):
    """Instances at centre + each (dx, dz) offset."""
    for dx, dz in offsets:
        s.instance(template, [round(centre[0] + dx, 3), y, round(centre[2] + dz, 3)])


def row(s, template, start, end, count, y=0.0):
    """`count` instances evenly along the line from start to end, turned to
    run along it (for fences)."""
    dx, dz = end[0] - start[0], end[2] - start[2]
    yaw = round(math.degrees(math.atan2(dx, dz)) - 90, 3)
    for i in range(count):
        t = (i + 0.5) / count
        s.instance(template, [round(start[0] + dx * t, 3), y, round(start[2] + dz * t, 3)], yaw)


def glass_front(s, xs, z, yaw=0.0, template="glass_pane"):
    """Glass panes standing along a shop front at z, one at each x."""
    for x in xs:
        s.instance(template, [round(x, 3), 0, z], yaw)
