"""The ice rammer: a heavy plough truck pushed straight at the player
(`CarAIIce`), with its smoke, crash sound and wreck body, and its models. Used
by the stages with ice ("hockey", "finland")."""
from .scene import Model, Scene, box_collider, comp, model, template_ref

BODY = [0.18, 0.3, 0.55]
BLADE = [0.85, 0.75, 0.15]


def rammer_model():
    m = Model("ice_rammer")
    m.box("chassis", [0, 0.55, 0], [2.0, 0.5, 4.2], [0.15, 0.15, 0.17])
    m.box("body", [0, 1.15, -0.4], [1.9, 0.8, 3.0], BODY)
    m.box("cab", [0, 1.85, 0.5], [1.7, 0.7, 1.5], BODY)
    m.box("windscreen", [0, 1.9, 1.27], [1.5, 0.5, 0.04], [0.55, 0.7, 0.85])
    m.box("blade", [0, 0.7, 2.35], [2.6, 0.9, 0.25], BLADE, [-12, 0, 0])
    m.box("beacon", [0, 2.3, 0.5], [0.5, 0.18, 0.3], [1.0, 0.55, 0.05])
    for x in (-0.95, 0.95):
        for z in (-1.4, 1.3):
            m.part("wheel", "cylinder", [x, 0.42, z], [0.84, 0.3, 0.84], [0.08, 0.08, 0.08], [0, 0, 90], 10)
    return m


def wreck_model():
    m = Model("ice_rammer_debris")
    for i, (x, z, y) in enumerate(((-0.8, 0.4, 0.1), (0.7, -0.5, 0.12), (0.1, 1.1, 0.08), (-0.2, -1.2, 0.1))):
        m.box("debris", [x, y, z], [0.6, 0.15, 0.4], BODY if i % 2 else BLADE, [0, 35 * i, 10])
    return m


def write_templates(out):
    out.model(rammer_model())
    out.model(wreck_model())
    # The wreck body: scattered parts and a smoke burst where it crashed; gone
    # again after a few seconds.
    w = Scene()
    w.add("ICE_RAMMER_WRECK", tag="Score", layer=11, components=model("ice_rammer_debris", castShadows=False) + [
        comp("ParticleSystem", shape="Sphere", radius=0.8, duration=2, looping=False, rateOverTime=0, burstTimes=[0],
             burstCounts=[25], startLifetime=[1.0, 2.2], startSize=[1.0, 2.4], startSpeed=[1, 3],
             startColor=[0.85, 0.88, 0.92, 0.8], randomStartColor=True, startColor2=[0.3, 0.3, 0.32, 0.8],
             gravityModifier=-0.05, colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1],
             lifetimeEndColor=[1, 1, 1, 0], maxParticles=30, worldSpace=True, playOnAwake=True, blend="Transparent"),
        comp("DestroySoonCS")])
    out.template("ice_rammer_wreck", w)
    t = Scene()
    root = t.add("ICE_RAMMER", tag="Enemy", layer=0, components=[
        comp("NavMeshAgent", speed=16, acceleration=20, angularSpeed=260, radius=1.0, height=1.5, autoBraking=False),
        comp("Rigidbody", mass=900, drag=0.05, angularDrag=0.5, constraints=80),
        comp("BoxCollider", center=[0, 1.0, 0], size=[2.0, 1.8, 4.4], friction=0.02),
        comp("AudioSource", clip="crash", volume=0.9, loop=False, playOnAwake=False, spatialBlend=1, minDistance=6,
             maxDistance=120)])
    t.add("kori", parent=root, components=model("ice_rammer"))
    smoke = t.add("Smoke", parent=root, position=[0, 1.4, -0.5], rotation=[-90, 0, 0], components=[
        comp("ParticleSystem", shape="Cone", radius=0.4, duration=5, looping=True, rateOverTime=14,
             startLifetime=[1.2, 2.4], startSize=[0.8, 1.8], startSpeed=[1, 2.5], startColor=[0.25, 0.24, 0.23, 0.85],
             gravityModifier=-0.04, colorOverLifetime=True, lifetimeStartColor=[1, 1, 1, 1],
             lifetimeEndColor=[1, 1, 1, 0], maxParticles=50, worldSpace=True, playOnAwake=False, blend="Transparent")])
    # Slower than the defaults: on ice the player steers late, and a 30 m/s
    # charge could not be dodged.
    root["components"].append(comp("CarAIIce", smokePrefab={"ref": smoke["id"]}, maxSpeed=17, accel=3600,
                                   crashedCar=template_ref("ice_rammer_wreck")))
    out.template("ice_rammer", t)


def rammers(scene, spots):
    """Ice rammers at (name, position, yaw)."""
    for name, position, yaw in spots:
        scene.add(name, template="ice_rammer", position=position, rotation=[0, yaw, 0])
