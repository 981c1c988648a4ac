"""Bystanders: straight-line walkers, joggers and cars (CivilianAI), the
civilian drivers that follow waypoint loops (CarControl + NPC, root tagged
"Civilian"), and the scene pieces that bring them in: SpawnerCivilian with
paired spawn and end points, SpawnSystem with a CivilianPooler, and the
waypoint loop.

Walkers and joggers are harmless bodies ("Score", layer 11): the player's
car runs them down and drives on. Bystander cars are hazards (layer 0).
"""
from dataclasses import replace

from .scene import Model, Scene, box_collider, comp, model, ref, template_ref
from .wheeled import Spec, Wheel, vehicle_models, vehicle_template

FREEZE_ROTATION = 112
PUFF = "civilian_puff"

# (template, model, shirt, trousers, skin, hair, speed m/s, bob cycles per second)
FIGURES = [
    ("civilian_walker_0", "civilian_figure_0", [0.85, 0.3, 0.3], [0.2, 0.25, 0.45], [0.93, 0.76, 0.6], [0.3, 0.2, 0.1], 2.0, 1.8),
    ("civilian_walker_1", "civilian_figure_1", [0.3, 0.6, 0.85], [0.3, 0.3, 0.32], [0.75, 0.55, 0.4], [0.12, 0.1, 0.08], 1.8, 1.7),
    ("civilian_walker_2", "civilian_figure_2", [0.95, 0.8, 0.3], [0.45, 0.3, 0.2], [0.55, 0.38, 0.27], [0.9, 0.85, 0.8], 1.6, 1.6),
]
JOGGERS = [
    ("civilian_jogger_0", "civilian_jogger_figure_0", [0.95, 0.45, 0.1], [0.1, 0.1, 0.12], [0.93, 0.76, 0.6], [0.6, 0.4, 0.15], 4.5, 2.8),
    ("civilian_jogger_1", "civilian_jogger_figure_1", [0.2, 0.85, 0.45], [0.15, 0.15, 0.35], [0.6, 0.42, 0.3], [0.1, 0.08, 0.06], 4.2, 2.7),
]
WALKERS = [f[0] for f in FIGURES]
JOGGER_TEMPLATES = [f[0] for f in JOGGERS]

# Straight-line cars reuse the parked-car models: (template, model, body size).
CARS = [
    ("civilian_car_sedan", "prop_sedan", [1.95, 1.4, 4.9]),
    ("civilian_car_wagon", "prop_wagon", [1.9, 1.5, 5.2]),
    ("civilian_car_van", "prop_van", [2.0, 2.25, 5.2]),
]
CAR_TEMPLATES = [c[0] for c in CARS]

DARK = [0.14, 0.14, 0.16]
GLASS = [0.55, 0.75, 0.85]
LAMP = [1.0, 0.97, 0.8]
TAIL = [0.85, 0.1, 0.1]
DRIVER_COLOURS = [("civilian_driver_blue", (0.3, 0.5, 0.85)), ("civilian_driver_cream", (0.93, 0.88, 0.7)),
                  ("civilian_driver_green", (0.35, 0.65, 0.4))]
DRIVER_TEMPLATES = [d[0] for d in DRIVER_COLOURS]


def figure_model(name, shirt, trousers, skin, hair, jogger=False):
    """A simple standing figure about 1.75 m tall, facing +z."""
    m = Model(name)
    stride = 12 if jogger else 6
    for side, swing in ((-1, stride), (1, -stride)):
        m.box("leg", [side * 0.11, 0.45, 0], [0.16, 0.9, 0.18], trousers, rotation=[swing, 0, 0])
        m.box("shoe", [side * 0.11, 0.05, 0.05], [0.17, 0.1, 0.28], DARK)
        m.box("arm", [side * 0.3, 1.18, 0], [0.12, 0.6, 0.14], shirt if not jogger else skin, rotation=[-swing, 0, 0])
    m.box("torso", [0, 1.2, 0], [0.46, 0.62, 0.26], shirt)
    m.part("head", "sphere", [0, 1.62, 0], [0.28, 0.3, 0.28], skin, segments=8)
    m.part("hair", "sphere", [0, 1.7, -0.02], [0.3, 0.16, 0.3], hair, segments=8)
    if jogger:
        m.box("headband", [0, 1.66, 0], [0.3, 0.05, 0.3], [1, 1, 1])
    return m


def puff_template():
    """A small dust burst where a bystander is knocked down; gone after 10 s."""
    t = Scene()
    t.add("Civilian_Puff", components=[
        comp("ParticleSystem", shape="Hemisphere", radius=0.4, duration=0.4, looping=False, rateOverTime=0,
             burstTimes=[0], burstCounts=[18], startLifetime=[0.4, 0.9], startSize=[0.4, 0.9], startSpeed=[1, 3],
             startColor=[0.8, 0.78, 0.72, 0.7], colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1],
             lifetimeEndColor=[1, 1, 1, 0], maxParticles=20, worldSpace=True, playOnAwake=True, blend="Transparent"),
        comp("Destroy10")])
    return t


def pedestrian_template(name, model_name, speed, bob):
    """A walker or jogger: harmless ("Score", layer 11), a capsule on a body
    with gravity off, moving straight on at `speed`; the figure bobs."""
    t = Scene()
    root = t.add(name, tag="Score", layer=11, components=[
        comp("Rigidbody", mass=600, useGravity=False, constraints=FREEZE_ROTATION),
        comp("CapsuleCollider", radius=0.35, height=1.8, center=[0, 0.9, 0]),
        comp("CivilianAI", moveSpeed=speed, exploPrefab=template_ref(PUFF))])
    t.add("Figure", parent=root, tag="Score", layer=11, components=model(model_name) + [
        comp("MoverCS", ySiirtyma=0.08, yNopeus=bob)])
    return t


def car_template(name, model_name, size, speed=12):
    """A straight-line bystander car: a hazard ("Civilian", layer 0) with its own explosion."""
    t = Scene()
    t.add(name, tag="Civilian", layer=0, components=model(model_name) + [
        comp("Rigidbody", mass=600, useGravity=False, constraints=FREEZE_ROTATION),
        box_collider(size, [0, size[1] / 2, 0]),
        comp("CivilianAI", moveSpeed=speed, exploPrefab=template_ref("explosion"))])
    return t


def family_car_body(colour):
    def build(m):
        m.box("body", [0, 0.62, 0], [1.76, 0.55, 4.1], colour)
        m.box("cabin", [0, 1.1, -0.25], [1.6, 0.5, 2.1], colour)
        m.box("glass", [0, 1.12, -0.25], [1.64, 0.36, 1.9], GLASS)
        m.box("bumper_front", [0, 0.45, 2.07], [1.7, 0.2, 0.1], DARK)
        m.box("bumper_rear", [0, 0.45, -2.07], [1.7, 0.2, 0.1], DARK)
        for x in (-0.6, 0.6):
            m.box("headlight", [x, 0.7, 2.06], [0.3, 0.14, 0.04], LAMP)
            m.box("taillight", [x, 0.7, -2.06], [0.3, 0.14, 0.04], TAIL)
    return build


def driver_rider(m):
    m.box("Driver_torso", [0, 0.3, 0], [0.4, 0.5, 0.26], [0.5, 0.5, 0.55])
    m.part("Driver_head", "sphere", [0, 0.72, 0.02], [0.28, 0.3, 0.28], [0.9, 0.75, 0.6], segments=8)


def driver_spec(key, colour):
    wheels = [Wheel(n, x, z, 0.34, 0.22, c, hub=(0.7, 0.7, 0.72)) for n, x, z, c in (
        ("fl", -0.82, 1.35, "axle_front_left"), ("fr", 0.82, 1.35, "axle_front_right"),
        ("rl", -0.82, -1.35, "axle_rear_left"), ("rr", 0.82, -1.35, "axle_rear_right"))]
    return Spec(key=key, top_speed=16, mass=900, body_centre=(0, 0.85, 0), body_size=(1.8, 1.1, 4.2), track=0.82,
                front_z=1.35, rear_z=-1.35, wheel_radius=0.34, wheels=wheels, body=family_car_body(list(colour)),
                rider=driver_rider, rider_at=(0, 0.75, -0.3), tilt_angle=12, car_type="CAR")


def driver_template(name, colour):
    """A civilian driver: the wheel-physics car with its NPC driver, root
    retagged "Civilian" so the waypoints hand it its next target; it keeps
    one metre to the side of each waypoint."""
    spec = driver_spec(name.upper(), colour)
    t = vehicle_template(spec, player=False, name=name)
    root = t.objects[0]
    root["tag"] = "Civilian"
    for c in root["components"]:
        if c["type"] == "NPC":
            c["fields"]["randomPosi"] = 1
    return t, vehicle_models(spec)


def write_templates(out):
    """Every bystander template and its models."""
    out.template(PUFF, puff_template())
    for name, model_name, shirt, trousers, skin, hair, speed, bob in FIGURES:
        out.model(figure_model(model_name, shirt, trousers, skin, hair))
        out.template(name, pedestrian_template(name, model_name, speed, bob))
    for name, model_name, shirt, trousers, skin, hair, speed, bob in JOGGERS:
        out.model(figure_model(model_name, shirt, trousers, skin, hair, jogger=True))
        out.template(name, pedestrian_template(name, model_name, speed, bob))
    for name, model_name, size in CARS:
        out.template(name, car_template(name, model_name, size))
    for name, colour in DRIVER_COLOURS:
        t, models = driver_template(name, colour)
        out.template(name, t)
        for m in models:
            out.model(m)


# --- Scene pieces ------------------------------------------------------------------------

def spawner(scene, routes, templates, name="SpawnerCivilian", delay=1.5, max_civilians=8, height=0.0):
    """A SpawnerCivilian over `routes`, each ((x, z) start, (x, z) end): the
    start becomes a spawn point and the end its paired end point."""
    starts, ends = [], []
    for i, ((x0, z0), (x1, z1)) in enumerate(routes):
        starts.append(scene.add("%s_Start_%d" % (name, i), position=[x0, height, z0]))
        ends.append(scene.add("%s_End_%d" % (name, i), position=[x1, height, z1]))
    return scene.add(name, components=[comp(
        "SpawnerCivilian", vihu=[template_ref(t) for t in templates], delay=delay,
        spawnPoints=[ref(p) for p in starts], endPoints=[ref(p) for p in ends], maxCivilians=max_civilians)])


def shoppers(scene, points, templates=None, pooled=12):
    """A SpawnSystem at `points` ((x, z, yaw): where a walker appears and the
    way it faces) with the scene's CivilianPooler of walkers."""
    spots = [scene.add("Shopper_Spawn_%d" % i, position=[x, 0, z], rotation=[0, yaw, 0])
             for i, (x, z, yaw) in enumerate(points)]
    scene.add("CivilianPooler", components=[comp(
        "CivilianPooler", prefabs=[template_ref(t) for t in (templates or WALKERS)], pooledAmount=pooled,
        willGrow=False)])
    return scene.add("SpawnSystem", components=[comp("SpawnSystem", spawnpoints=[ref(p) for p in spots])])


def waypoint_loop(scene, points, name="Waypoint", size=(10, 4, 10)):
    """Waypoint triggers at (x, z), each handing on to the next, the last to
    the first. Returns the waypoint objects in order."""
    objs = [scene.add("%s_%d" % (name, i), tag="Waypoint", position=[x, 1, z],
                      components=[box_collider(list(size), isTrigger=True)]) for i, (x, z) in enumerate(points)]
    for i, o in enumerate(objs):
        o["components"].append(comp("waypoint", nextTarget=ref(objs[(i + 1) % len(objs)])))
    return objs


def _remap(value, ids):
    if isinstance(value, dict):
        if set(value) == {"ref"} and value["ref"] in ids:
            return {"ref": ids[value["ref"]]}
        return {k: _remap(v, ids) for k, v in value.items()}
    if isinstance(value, list):
        return [_remap(v, ids) for v in value]
    return value


def embed(scene, template, name, position, yaw, root_fields):
    """The objects of a template Scene written into `scene` under new ids,
    the root at the pose and renamed, and `root_fields` ({component type:
    {field: value}}) set on the root's components: how a scene gives one
    car its own waypoints or target. Returns the new root."""
    ids = {}
    for o in template.objects:
        ids[o["id"]] = scene._next + len(ids)
    root = None
    for o in template.objects:
        parent = o.get("parent")
        new = scene.add(o["name"] if parent else name, parent={"id": ids[parent]} if parent else None,
                        position=position if not parent else o.get("position"),
                        rotation=[0, yaw, 0] if not parent else o.get("rotation"), tag=o.get("tag"),
                        layer=o.get("layer"), components=_remap(o.get("components", []), ids))
        if root is None:
            root = new
    for c in root.get("components", []):
        extra = root_fields.get(c["type"])
        if extra:
            c.setdefault("fields", {}).update(extra)
    return root


def drivers(scene, loop, starts):
    """Civilian drivers placed at (index into `loop`, yaw), each driving for
    the waypoint after the one it starts at."""
    for n, (at, yaw) in enumerate(starts):
        name, colour = DRIVER_COLOURS[n % len(DRIVER_COLOURS)]
        t, _ = driver_template(name, colour)
        x, _, z = loop[at]["position"]
        embed(scene, t, "Civilian_Driver_%d" % n, [x, 0.3, z], yaw, {"NPC": {"target": ref(loop[(at + 1) % len(loop)])}})


# --- Loop traffic: respawning cars on a waypoint loop, their wrecks in a HylytCivilian ring --

TRAFFIC_KINDS = [("traffic_sedan", "prop_sedan", [1.95, 1.4, 4.9]), ("traffic_wagon", "prop_wagon", [1.9, 1.5, 5.2]),
                 ("traffic_van", "prop_van", [2.0, 2.25, 5.2])]


def traffic_template(name, model_name, size, speed=14):
    t = Scene()
    root = t.add(name.upper(), tag="Enemy", layer=0, components=[
        comp("NavMeshAgent", speed=speed, acceleration=18, angularSpeed=200, radius=1.0, height=1.5, autoBraking=False),
        comp("Rigidbody", mass=1200, drag=2, angularDrag=0.5, useGravity=False, constraints=FREEZE_ROTATION),
        box_collider(size, [0, size[1] / 2, 0], friction=0.2),
        comp("CarAINavmeshPoolWaypoints", moveSpeed=speed, closeDist=6)])
    t.add("kori", parent=root, components=model(model_name))
    return t


def traffic_wreck_template():
    t = Scene()
    t.add("TRAFFIC_WRECK", tag="Score", layer=11, components=model("prop_scrap") + [
        comp("Rigidbody", mass=900, drag=0.4, angularDrag=0.8), box_collider([1.9, 1.5, 4.4], [0, 0.75, 0], friction=0.8),
        comp("ParticleSystem", shape="Sphere", radius=0.8, duration=3, looping=False, rateOverTime=10, burstTimes=[0],
             burstCounts=[30], startLifetime=[1.2, 2.8], startSize=[1.0, 2.6], startSpeed=[1, 4],
             startColor=[0.2, 0.19, 0.18, 0.85], gravityModifier=-0.06, maxParticles=60, worldSpace=True,
             playOnAwake=False, blend="Transparent")])
    return t


def write_traffic_templates(out):
    out.template("traffic_wreck", traffic_wreck_template())


def loop_traffic(scene, waypoints, starts):
    """The HylytCivilian ring and a loop car at each (index into
    `waypoints`, yaw), driving the loop from its own start."""
    ring = scene.add("HylytCivilian", components=[comp("HylytCivilian", hylky=template_ref("traffic_wreck"), hylkyCount=8)])
    for n, (at, yaw) in enumerate(starts):
        name, model_name, size = TRAFFIC_KINDS[n % len(TRAFFIC_KINDS)]
        x, _, z = waypoints[at]["position"]
        order = waypoints[at + 1:] + waypoints[:at + 1]
        embed(scene, traffic_template(name, model_name, size), "Traffic_%d" % n, [x, 0, z], yaw, {
            "CarAINavmeshPoolWaypoints": {"hylyt": ref(ring), "waypoints": [ref(w) for w in order]}})
    return ring
