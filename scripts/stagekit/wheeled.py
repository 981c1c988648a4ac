"""Wheel-physics vehicles (CarControl): the template with its body, two
axles of wheel colliders, visible wheels riding on them (WheelAlign with both
skid-puff emitters), the seated driver and the parts that fly apart, plus the
low-poly models of the body, the wheels and the rider.

A vehicle is described by a Spec; the same spec makes the player's template
and a computer-driven copy (tag "Enemy", with an NPC driver).
"""
from dataclasses import dataclass, field

from .scene import Model, Scene, comp, ref, template_ref

# The motor is friction x speed x wheelCount at full throttle, and the
# controller pulls the velocity toward it: this grip makes the top speed
# 4 x GRIP x speed for four wheels.
GRIP = 3.0
WHEELS = 4

TYRE = [0.08, 0.08, 0.09]


@dataclass
class Wheel:
    """One visible wheel: its centre (x, z), size, look, and which physics
    wheels it rides on (the name of the collider object)."""
    name: str
    x: float
    z: float
    radius: float
    width: float
    collider: str
    hub: tuple = (0.62, 0.63, 0.66)
    knobbly: bool = False


@dataclass
class Spec:
    key: str                    # catalogue key, upper case
    top_speed: float            # wanted top speed, m/s
    mass: float
    body_centre: tuple          # the body's box collider
    body_size: tuple
    track: float                # half width between the physics wheels
    front_z: float
    rear_z: float
    wheel_radius: float
    wheels: list                # visible Wheel entries
    body: object                # function(Model) adding the body parts
    rider: object               # function(Model) adding the rider's parts
    rider_at: tuple = (0, 0, 0)
    turn_speed: float = 3.0
    side_friction: float = 2.5  # grip while steering hard: keeps most of the speed through a curve
    tilt_angle: float = 30.0
    extra_parts: list = field(default_factory=list)  # (name, model function, position)
    car_type: str = ""          # the CarType spelling when the key is not a catalogue key

    @property
    def lower(self):
        return self.key.lower().replace(" ", "_")

    @property
    def speed(self):
        return round(self.top_speed / (WHEELS * GRIP), 3)


def wheel_model_name(w):
    kind = "knobbly" if w.knobbly else "rally"
    return "wheel_%s_r%03d_w%03d" % (kind, round(w.radius * 100), round(w.width * 100))


def wheel_model(w):
    m = Model(wheel_model_name(w))
    d = w.radius * 2
    m.part("tyre", "cylinder", [0, 0, 0], [d, w.width / 2, d], TYRE, rotation=[0, 0, 90], segments=14)
    m.part("hub", "cylinder", [0, 0, 0], [d * 0.55, w.width / 2 + 0.01, d * 0.55], list(w.hub),
           rotation=[0, 0, 90], segments=10)
    if w.knobbly:
        for i in range(8):
            m.box("knob_%d" % i, [0, 0, 0], [w.width * 1.05, d * 1.04, 0.07], TYRE, rotation=[i * 22.5, 0, 0])
    return m


def rider_parts(m, suit, helmet, lean=0.0, legs_apart=0.22, seat_y=0.0):
    """A seated rider in a suit and helmet, hands forward."""
    m.box("Driver_legs_l", [-legs_apart, seat_y + 0.05, 0.25], [0.16, 0.16, 0.55], suit)
    m.box("Driver_legs_r", [legs_apart, seat_y + 0.05, 0.25], [0.16, 0.16, 0.55], suit)
    m.box("Driver_torso", [0, seat_y + 0.42, 0.02 + lean * 0.3], [0.42, 0.6, 0.26], suit, rotation=[lean * 40, 0, 0])
    m.box("Driver_arm_l", [-0.26, seat_y + 0.5, 0.3 + lean * 0.2], [0.11, 0.11, 0.5], suit, rotation=[20, 0, 0])
    m.box("Driver_arm_r", [0.26, seat_y + 0.5, 0.3 + lean * 0.2], [0.11, 0.11, 0.5], suit, rotation=[20, 0, 0])
    m.part("Driver_helmet", "sphere", [0, seat_y + 0.9, 0.06 + lean * 0.45], [0.34, 0.34, 0.36], helmet, segments=10)
    m.box("Driver_visor", [0, seat_y + 0.92, 0.2 + lean * 0.45], [0.24, 0.1, 0.06], [0.12, 0.14, 0.2])


def _emitters(scene, wheel_obj):
    """The two skid-puff emitters under a visible wheel: dust and sand."""
    normal = scene.add("skidPuff", parent=wheel_obj, components=[comp("ParticleSystem", **_puff([0.75, 0.75, 0.72, 0.6]))])
    sand = scene.add("sandPuff", parent=wheel_obj, components=[comp("ParticleSystem", **_puff([0.82, 0.67, 0.42, 0.7]))])
    return normal, sand


def _puff(colour):
    return {"shape": "Sphere", "radius": 0.2, "looping": True, "rateOverTime": 30, "startLifetime": [0.4, 0.8],
            "startSize": [0.3, 0.7], "startSpeed": [0.3, 1.0], "startColor": colour, "gravityModifier": -0.02,
            "colorOverLifetime": True, "lifetimeStartColor": [1, 1, 1, 1], "lifetimeEndColor": [1, 1, 1, 0],
            "maxParticles": 40, "worldSpace": True, "playOnAwake": False, "blend": "Transparent"}


def vehicle_template(spec, player=True, name=None):
    """The vehicle's template as a Scene; `player` False makes the
    computer-driven copy (tag "Enemy", NPC driver, no gun)."""
    s = Scene()
    root_name = name or spec.key
    root = s.add(root_name, tag="Player" if player else "Enemy", layer=0, components=[
        comp("Rigidbody", mass=spec.mass, angularDrag=0.5, drag=0.05),
        comp("BoxCollider", center=list(spec.body_centre), size=list(spec.body_size), friction=0.2)])
    kori = s.add("kori", parent=root, components=[
        comp("MeshFilter", model="vehicle_" + spec.lower), comp("MeshRenderer"),
        comp("MeshCollider", convex=True, isTrigger=True)])
    parts = [kori]
    for part_name, _, position in spec.extra_parts:
        parts.append(s.add(part_name, parent=kori, position=list(position), components=[
            comp("MeshFilter", model="vehicle_%s_%s" % (spec.lower, part_name)), comp("MeshRenderer"),
            comp("MeshCollider", convex=True, isTrigger=True)]))
    # The rider is thrown out as a ragdoll when the round ends (the player's)
    # or its vehicle crashes ("DriverOut", a computer driver's); its mesh is
    # the driver's child, so the throw hides it.
    driver = s.add("driver", parent=kori, position=list(spec.rider_at), components=[
        comp("HumanCtrlDriverCS", ragdoll=template_ref("ragdoll"), isNPC=not player, useOverride=True)])
    s.add("rider", parent=driver, components=[comp("MeshFilter", model="vehicle_%s_rider" % spec.lower),
                                              comp("MeshRenderer")])

    # Physics wheels: hung a little above the visible wheel's centre, so the
    # loaded suspension settles the wheel on the ground.
    colliders = {}
    axles = []
    for axle_name, z, steering in (("axle_front", spec.front_z, True), ("axle_rear", spec.rear_z, False)):
        axle = s.add(axle_name, parent=root, position=[0, spec.wheel_radius + 0.12, z])
        left = s.add(axle_name + "_left", parent=axle, position=[-spec.track, 0, 0], components=[
            comp("WheelCollider", radius=spec.wheel_radius, suspensionDistance=0.3, mass=20)])
        right = s.add(axle_name + "_right", parent=axle, position=[spec.track, 0, 0], components=[
            comp("WheelCollider", radius=spec.wheel_radius, suspensionDistance=0.3, mass=20)])
        colliders[axle_name + "_left"] = left
        colliders[axle_name + "_right"] = right
        axle["components"] = [comp("AxleInfo", leftWheel=ref(left), rightWheel=ref(right), steering=steering,
                                   motorized=True)]
        axles.append(axle)

    for w in spec.wheels:
        wheel = s.add("rengas_" + w.name, parent=root, position=[w.x, w.radius, w.z])
        normal, sand = _emitters(s, wheel)
        wheel["components"] = [
            comp("MeshFilter", model=wheel_model_name(w)), comp("MeshRenderer"),
            comp("MeshCollider", convex=True, isTrigger=True),
            comp("WheelAlign", CorrespondingCollider=ref(colliders[w.collider]), skidMark=ref(normal),
                 skidMarkSand=ref(sand), rotateWheels=True)]
        parts.append(wheel)

    control = dict(isPlayer=player, driver=ref(driver), friction=GRIP, sideFriction=spec.side_friction,
                   turnSpeed=spec.turn_speed, speed=spec.speed, wheelRadius=spec.wheel_radius,
                   axleInfos=[ref(a) for a in axles], rb=ref(root), wheelCount=WHEELS,
                   exploPrefab=template_ref("explosion"), myType=spec.car_type or spec.key.replace(" ", "_"),
                   vehicleParts=[ref(p) for p in parts], carBody=ref(kori), tiltAngle=spec.tilt_angle)
    root["components"].append(comp("CarControl", **control))
    if not player:
        root["components"].append(comp("NPC", carCtrl=ref(root), followDistance=2))
    return s


def vehicle_models(spec):
    """The body, rider, extra part and wheel models of a vehicle."""
    body = Model("vehicle_" + spec.lower)
    spec.body(body)
    rider = Model("vehicle_%s_rider" % spec.lower)
    spec.rider(rider)
    out = [body, rider]
    for part_name, fn, _ in spec.extra_parts:
        m = Model("vehicle_%s_%s" % (spec.lower, part_name))
        fn(m)
        out.append(m)
    seen = set()
    for w in spec.wheels:
        n = wheel_model_name(w)
        if n not in seen:
            seen.add(n)
            out.append(wheel_model(w))
    return out
