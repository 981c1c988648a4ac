"""Tanks and what fires: the tank, its shell, the gun emplacement, the
rapid-fire turret with its pooled bullets, and the rocket that lifts off when
a bullet hits it. `write(out)` writes their models and templates; the
placing functions add them to a stage scene.

The tank carries one collider only (its shells pass through the hull's and
nothing else), its muzzle `gunEnd` more than a shell's sweep radius ahead of
the hull. Shells and bullets are tagged "Bullet", so they light rockets.
"""
from .scene import Model, Scene, box_collider, comp, model, ref, template_ref

OLIVE = [0.33, 0.37, 0.22]
DARK_OLIVE = [0.24, 0.27, 0.16]
TRACK = [0.12, 0.12, 0.12]
STEEL = [0.42, 0.44, 0.46]
CONCRETE = [0.62, 0.61, 0.58]
WHITE = [0.93, 0.93, 0.92]
ROCKET_RED = [0.82, 0.16, 0.12]

HULL = [3.4, 1.5, 6.2]            # the tank's one collider
TURRET_HEIGHT = 1.55              # turret pivot above the ground
MUZZLE_AHEAD = 5.6                # gunEnd ahead of the turret pivot: 2.5 past the hull's nose
MUZZLE_UP = 0.35

# Shells: the default push of 12000 N for one step on 8 kg gives 30 m/s, and
# gravity drops them about a metre over 11 m, so they meet a car's roof or
# the ground short of the 24 m range. A car on the move is mostly missed.
SHELL_MASS = 8.0
# The tank fires more slowly and from closer than it could, and its turret
# lags behind a moving car: at the defaults (1.6 s, 24 m, damping 3) the two
# tanks on the square ended most rounds themselves.
TANK_FIRE_RATE = 4.5
TANK_RANGE = 18.0
# Shells detonate by themselves after a second (30 m), not 1.8 s: one that
# grazes the ground rolls on, and a long roll found cars far past the aim.
SHELL_TIMER = 1.0
TANK_DAMPING = 0.9
# Pooled bullets: a forward thrust against drag gives about 45 m/s in half
# a second; they live 2 s.
BULLET_MASS = 0.2
BULLET_DRAG = 1.5
BULLET_THRUST = 13.5

ROCKET_HEIGHT = 16.0
ROCKET_RADIUS = 1.1
ROCKET_MASS = 20000


def _trail(color, rate=40, size=(0.25, 0.5), life=(0.2, 0.45), play=True, looping=True):
    return comp("ParticleSystem", shape="Point", looping=looping, rateOverTime=rate, startLifetime=list(life),
                startSize=list(size), startSpeed=[0, 0.6], startColor=color, maxParticles=60, worldSpace=True,
                playOnAwake=play, blend="Transparent")


def _burst(color, count, size, speed, life, blend="Additive", shape="Sphere", radius=0.3, gravity=0.0):
    return comp("ParticleSystem", shape=shape, radius=radius, duration=0.3, looping=False, rateOverTime=0,
                burstTimes=[0], burstCounts=[count], startLifetime=list(life), startSize=list(size),
                startSpeed=list(speed), startColor=color, gravityModifier=gravity, maxParticles=count + 10,
                worldSpace=True, playOnAwake=False, blend=blend)


# --- Models ----------------------------------------------------------------------------------------

def hull_model():
    m = Model("tank_hull")
    w, h, d = HULL
    m.box("hull", [0, 0.95, 0], [w - 0.9, 0.8, d], OLIVE)
    m.box("glacis", [0, 1.2, d / 2 - 0.3], [w - 0.9, 0.5, 0.8], DARK_OLIVE, [25, 0, 0])
    for sx in (-1, 1):
        m.box("track", [sx * (w / 2 - 0.42), 0.5, 0], [0.8, 1.0, d], TRACK)
        m.box("skirt", [sx * (w / 2 - 0.4), 1.05, 0], [0.9, 0.25, d - 0.2], DARK_OLIVE)
        for i in range(5):
            m.part("wheel", "cylinder", [sx * (w / 2 - 0.42), 0.42, -2.2 + i * 1.1], [0.75, 0.86, 0.75], STEEL,
                   rotation=[0, 0, 90], segments=10)
    m.box("engine_deck", [0, 1.38, -d / 2 + 0.9], [w - 1.2, 0.1, 1.4], DARK_OLIVE)
    return m


def turret_model():
    m = Model("tank_turret")
    m.box("turret", [0, 0.35, -0.3], [2.3, 0.75, 2.8], OLIVE)
    m.box("mantlet", [0, 0.35, 1.2], [1.0, 0.55, 0.5], DARK_OLIVE)
    m.part("barrel", "cylinder", [0, MUZZLE_UP, 3.2], [0.24, 4.0, 0.24], DARK_OLIVE, rotation=[90, 0, 0], segments=8)
    m.part("muzzle_brake", "cylinder", [0, MUZZLE_UP, MUZZLE_AHEAD - 0.25], [0.36, 0.5, 0.36], TRACK,
           rotation=[90, 0, 0], segments=8)
    m.part("hatch", "cylinder", [0.5, 0.8, -0.6], [0.7, 0.12, 0.7], DARK_OLIVE, segments=10)
    m.box("star", [-0.9, 0.45, -0.3], [0.02, 0.45, 0.45], WHITE)
    return m


def shell_model():
    m = Model("tank_shell")
    m.part("shell", "capsule", [0, 0, 0], [0.3, 0.3, 0.7], [0.85, 0.7, 0.3], rotation=[90, 0, 0], segments=8)
    return m


def gun_base_model():
    m = Model("gun_emplacement_base")
    m.part("ring", "cylinder", [0, 0.45, 0], [3.4, 0.9, 3.4], CONCRETE, segments=12)
    m.part("sandbags", "cylinder", [0, 0.75, 0], [3.8, 0.35, 3.8], [0.7, 0.62, 0.45], segments=12)
    return m


def gun_turret_model():
    m = Model("gun_emplacement_turret")
    m.box("cradle", [0, 0.3, 0], [1.2, 0.7, 1.6], DARK_OLIVE)
    m.box("shield", [0, 0.55, 0.7], [1.9, 1.0, 0.12], OLIVE)
    m.part("barrel", "cylinder", [0, 0.35, 1.9], [0.2, 2.6, 0.2], DARK_OLIVE, rotation=[90, 0, 0], segments=8)
    return m


def rapid_turret_model():
    m = Model("rapid_turret_head")
    m.box("housing", [0, 0, 0], [1.1, 0.8, 1.3], STEEL)
    for x in (-0.25, 0.25):
        m.part("barrel", "cylinder", [x, 0, 1.2], [0.12, 1.4, 0.12], TRACK, rotation=[90, 0, 0], segments=6)
    m.box("stripe", [0, 0.42, 0], [1.12, 0.06, 1.32], [0.95, 0.75, 0.1])
    return m


def rapid_base_model():
    m = Model("rapid_turret_base")
    m.part("post", "cylinder", [0, 0.3, 0], [0.7, 0.6, 0.7], STEEL, segments=10)
    m.box("plinth", [0, 0.08, 0], [1.6, 0.16, 1.6], CONCRETE)
    return m


def rocket_model():
    m = Model("launch_rocket")
    r = ROCKET_RADIUS
    m.part("body", "cylinder", [0, ROCKET_HEIGHT * 0.45, 0], [2 * r, ROCKET_HEIGHT * 0.8, 2 * r], WHITE, segments=14)
    m.part("band", "cylinder", [0, ROCKET_HEIGHT * 0.62, 0], [2 * r + 0.04, 0.6, 2 * r + 0.04], ROCKET_RED, segments=14)
    m.part("nose", "sphere", [0, ROCKET_HEIGHT * 0.86, 0], [2 * r, 3.2, 2 * r], ROCKET_RED, segments=14)
    m.part("nozzle", "cylinder", [0, 0.5, 0], [1.4, 1.0, 1.4], TRACK, segments=10)
    for yaw in (0, 90, 180, 270):
        x = {0: 1, 90: 0, 180: -1, 270: 0}[yaw]
        z = {0: 0, 90: 1, 180: 0, 270: -1}[yaw]
        m.box("fin", [x * (r + 0.5), 1.6, z * (r + 0.5)], [0.12 if x == 0 else 1.1, 3.0, 1.1 if x == 0 else 0.12],
              ROCKET_RED)
    return m


MODELS = (hull_model, turret_model, shell_model, gun_base_model, gun_turret_model, rapid_turret_model,
          rapid_base_model, rocket_model)


# --- Templates -------------------------------------------------------------------------------------

def tank_template():
    t = Scene()
    w, h, d = HULL
    root = t.add("Tank", tag="Tank", layer=0)
    t.add("kori", parent=root, components=model("tank_hull"))
    turret = t.add("tykki", parent=root, position=[0, TURRET_HEIGHT, 0], components=model("tank_turret"))
    muzzle = t.add("gunEnd", parent=turret, position=[0, MUZZLE_UP, MUZZLE_AHEAD])
    flash = t.add("suuliekki", parent=muzzle, components=[
        _burst([1, 0.8, 0.35], 24, (0.5, 1.2), (2, 7), (0.08, 0.2), shape="Cone", radius=0.2)])
    root["components"] = [
        comp("NavMeshAgent", speed=4, acceleration=6, angularSpeed=70, radius=1.3, height=2.6, autoBraking=True,
             stoppingDistance=3),
        comp("Rigidbody", mass=30000, drag=2, angularDrag=0.5, useGravity=False, constraints=112),
        box_collider(HULL, [0, h / 2 + 0.05, 0], friction=0.3),
        _burst([0.25, 0.24, 0.22, 0.8], 30, (1.2, 2.6), (0.5, 2.5), (1.2, 2.4), blend="Transparent", gravity=-0.05),
        comp("TankCtrl", tykki=ref(turret), gunEnd=ref(muzzle), suuliekki=ref(flash), ammus=template_ref("tank_shell"),
             fireRate=TANK_FIRE_RATE, shootDist=TANK_RANGE, damping=TANK_DAMPING),
    ]
    return t


def shell_template():
    t = Scene()
    t.add("Shell", tag="Bullet", layer=0, components=model("tank_shell", castShadows=False) + [
        comp("Rigidbody", mass=SHELL_MASS, drag=0, angularDrag=0.05, continuousCollision=True),
        comp("SphereCollider", radius=0.2),
        _trail([0.8, 0.8, 0.78, 0.6]),
        comp("BulletCS", explosionPrefab=template_ref("explosion"), timer=SHELL_TIMER),
    ])
    return t


def gun_template(**tuning):
    """The gun emplacement: a sandbagged ring with a turning gun. Its base
    collider is the `colli` the shells pass through; `tuning` sets TankGun
    fields (startDelay, fireRate, shootDist, damping)."""
    t = Scene()
    root = t.add("Gun_Emplacement", layer=0, components=model("gun_emplacement_base") + [
        box_collider([3.2, 1.1, 3.2], [0, 0.55, 0])])
    turret = t.add("tykki", parent=root, position=[0, 1.1, 0], components=model("gun_emplacement_turret"))
    muzzle = t.add("gunEnd", parent=turret, position=[0, 0.35, 3.4])
    root["components"].append(comp("TankGun", tykki=ref(turret), gunEnd=ref(muzzle), colli=ref(root),
                                   ammus=template_ref("tank_shell"), **tuning))
    return t


def bullet_template():
    """A pooled tracer round: thrust forward against drag, no gravity."""
    t = Scene()
    root = t.add("Tracer", tag="Bullet", layer=0, components=[
        comp("MeshFilter", mesh="sphere", radius=0.14), comp("MeshRenderer", color=[1, 0.85, 0.3], castShadows=False),
        comp("Rigidbody", mass=BULLET_MASS, drag=BULLET_DRAG, useGravity=False, continuousCollision=True),
        comp("SphereCollider", radius=0.14),
        comp("ConstantForce", relativeForce=[0, 0, BULLET_THRUST]),
        _trail([1, 0.8, 0.3, 0.7], rate=50, size=(0.12, 0.22), life=(0.08, 0.16), play=False)])
    root["components"].append(comp("BulletDestroyScript", partikkeli=ref(root)))
    return t


def rapid_turret_template(fire_time, arc, period):
    t = Scene()
    root = t.add("Rapid_Turret", layer=0, components=model("rapid_turret_base") + [
        box_collider([1.6, 0.6, 1.6], [0, 0.3, 0])])
    head = t.add("Turret_Head", parent=root, position=[0, 0.95, 0], components=model("rapid_turret_head") + [
        comp("TurretSweep", arc=arc, period=period)])
    t.add("Muzzle", parent=head, position=[0, 0, 2.1], components=[comp("BulletFireScript", fireTime=fire_time)])
    return t


def rocket_template():
    """A rocket standing on its fins. Rotation and sideways motion are frozen,
    so shots and bumps never tip it; it rises straight up."""
    t = Scene()
    root = t.add("Rocket", layer=0)
    flame = t.add("Flame", parent=root, position=[0, 0, 0], rotation=[90, 0, 0], components=[
        comp("ParticleSystem", shape="Cone", radius=0.5, looping=True, rateOverTime=80, startLifetime=[0.3, 0.6],
             startSize=[1.2, 2.4], startSpeed=[8, 14], startColor=[1, 0.75, 0.25], randomStartColor=True,
             startColor2=[1, 0.4, 0.1], maxParticles=80, worldSpace=True, playOnAwake=True, blend="Additive")])
    smokes = []
    for i, (x, z) in enumerate(((1.6, 0), (-1.6, 0), (0, 1.6))):
        smokes.append(t.add("Smoke_%d" % i, parent=root, position=[x, 0.3, z], rotation=[-90, 0, 0], components=[
            comp("ParticleSystem", shape="Hemisphere", radius=1.0, looping=True, rateOverTime=25,
                 startLifetime=[1.5, 3.0], startSize=[2.0, 4.0], startSpeed=[1, 4], startColor=[0.85, 0.84, 0.82, 0.7],
                 maxParticles=70, worldSpace=True, playOnAwake=True, blend="Transparent")]))
    root["components"] = model("launch_rocket") + [
        comp("Rigidbody", mass=ROCKET_MASS, drag=0.2, angularDrag=0.5, constraints=122),
        comp("CapsuleCollider", radius=ROCKET_RADIUS, height=ROCKET_HEIGHT, center=[0, ROCKET_HEIGHT / 2, 0]),
        comp("ConstantForce"),
        comp("AudioSource", clip="engine_hum", volume=0.5, pitch=0.6, loop=True, playOnAwake=False),
        comp("RocketCS", cf=ref(root), fire=[ref(flame)], smoke=[ref(s) for s in smokes]),
    ]
    return t


def write(out):
    """The models and the shared templates (a stage writes its own tuned
    gun and turret templates with `gun_template` and `rapid_turret_template`)."""
    for make in MODELS:
        out.model(make())
    out.template("tank", tank_template())
    out.template("tank_shell", shell_template())
    out.template("tank_gun", gun_template())
    out.template("turret_bullet", bullet_template())
    out.template("launch_rocket", rocket_template())


# --- Placing ---------------------------------------------------------------------------------------

def tank(scene, name, position, yaw=0.0):
    """A tank that drives and fires in every mode."""
    return scene.add(name, template="tank", position=list(position), rotation=[0, yaw, 0])


def gun(scene, name, position, yaw=0.0, template="tank_gun"):
    """A gun emplacement (a stage may write its own tuned `gun_template`)."""
    return scene.add(name, template=template, position=list(position), rotation=[0, yaw, 0])


def bullet_pool(scene, amount=30):
    """The scene's pool of tracer rounds the rapid-fire turrets take from."""
    return scene.add("Bullet_Pool", components=[
        comp("ObjectPooler", pooledObject=template_ref("turret_bullet"), pooledAmount=amount, willGrow=False)])


def tank_spawn(scene, spots):
    """The Zuvocalypse tank: one of the (x, y, z) `spots`, chosen at random,
    in the mode only (the spawner removes itself otherwise)."""
    refs = []
    for i, spot in enumerate(spots):
        refs.append(ref(scene.add("Tank_Spot_%d" % i, position=list(spot))))
    return scene.add("TankSpawn", components=[comp("TankSpawn", tank=template_ref("tank"), possibleSpots=refs)])
