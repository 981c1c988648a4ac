"""Weather, sky and billboard for a stage: the sky chooser with every stage's
sky, the sun's weather (its tints, rain or snowfall, the thunder ambience and
lightning, seen only with the weather option on), and a roadside billboard
that shows the stage's poster. The skies and posters are written by
scripts/gen_skies.py; the rain, snow and thunder templates by write_templates.

Our sun shines at about half the intensity the weather's numbers assume, so
the sun's weather is scaled to it through its scene fields: the dim-light
raise never applies, flashes and the Zuvocalypse glow keep their ratio to it.
"""
from .scene import Scene, comp, template_ref

SKIES = ["sky_%02d" % i for i in range(15)]
APOCALYPSE_SKY = "sky_apocalypse"
BILLBOARDS = ["billboard_%02d" % i for i in range(18)]

# What our kit's sun (intensity 1.05) takes for the weather's 2.24 baseline.
_SCALE = 1.05 / 2.24


def sky(scene):
    """The sky chooser: every stage's sky and the apocalypse sky."""
    return scene.add("SkyboxSelect", components=[
        comp("SkyboxSelect", materials=list(SKIES), zuvocalypse=[APOCALYPSE_SKY])])


def _sun(scene):
    for o in scene.objects:
        if o.get("name") == "Sun":
            return o
    raise ValueError("the stage has no Sun (kit.sun) to give weather to")


def dress(scene, billboard=None, rain=True, snow=False, thunder=False):
    """Sky, the sun's weather and the billboard (its poster is the stage's,
    picked when it starts); `billboard` is (position, yaw) or None, facing
    south (the camera) at yaw 0. Rain falls from the sun's rainy
    tints when `rain`; `snow` makes the fall snowflakes; `thunder` adds the
    storm's ambience and lightning, with or without rain."""
    sky(scene)
    sun = _sun(scene)
    fields = dict(thunder=thunder, ambient=template_ref("thunder_ambience"),
                  defaultIntensity=round(2.24 * _SCALE, 3), lightningIntensity=round(3 * _SCALE, 3),
                  zuvocalypseIntensity=round(2.9 * _SCALE, 3))
    if rain or snow:
        fields["rainPrefab"] = template_ref("snowfall" if snow else "rain")
    sun.setdefault("components", []).extend([
        comp("LamppuPreset", **fields),
        comp("AudioSource", clip="thunder", volume=0.9, playOnAwake=False)])
    if billboard is not None:
        position, yaw = billboard
        scene.instance("billboard", list(position), yaw, name="Billboard")
    return sun


def write_templates(out):
    """The rain, snowfall and thunder ambience templates and the billboard."""
    out.template("rain", _fall("rain", color=[0.82, 0.87, 0.96, 0.8], size=[0.22, 0.34], speed=[38, 44],
                               lifetime=[0.9, 0.9], rate=1700, depth=1, max_particles=1800))
    out.template("snowfall", _fall("snowfall", color=[1, 1, 1, 0.9], size=[0.3, 0.55], speed=[3, 4.5],
                                   lifetime=[8, 8], rate=300, depth=34, max_particles=2600))
    t = Scene()
    t.add("thunder_ambience", components=[
        comp("AudioSource", clip="ambience_rain", volume=0.5, loop=True, playOnAwake=True),
        comp("MuteFix", music=False, sfx=True)])
    out.template("thunder_ambience", t)
    b = Scene()
    root = b.add("billboard", components=[comp("BoxCollider", size=[0.5, 9, 0.5], center=[-4.2, 4.5, 0]),
                                           comp("BoxCollider", size=[0.5, 9, 0.5], center=[4.2, 4.5, 0]),
                                           comp("BoxCollider", size=[10, 5, 0.6], center=[0, 6.5, 0])])
    for x in (-4.2, 4.2):
        b.add("post", parent=root, position=[x, 2.5, 0], components=[
            comp("MeshFilter", mesh="box", size=[0.35, 5, 0.35]), comp("MeshRenderer", color=[0.35, 0.35, 0.37])])
    b.add("frame", parent=root, position=[0, 6.5, 0.08], components=[
        comp("MeshFilter", mesh="box", size=[10, 5, 0.25]), comp("MeshRenderer", color=[0.2, 0.2, 0.22])])
    b.add("poster", parent=root, position=[0, 6.5, -0.06], components=[
        comp("MeshFilter", mesh="quad", size=[9.6, 4.6, 1]),
        comp("MeshRenderer", texture=BILLBOARDS[0], castShadows=False), comp("SetTexture", textures=list(BILLBOARDS))])
    out.template("billboard", b)


def _fall(name, color, size, speed, lifetime, rate, depth, max_particles):
    """Falling particles over the view: the root follows the player as the
    camera rig does, the emitter box above it points down."""
    t = Scene()
    root = t.add(name, components=[comp("Follower", zOffset=17, smooth=True)])
    t.add("drops", parent=root, position=[0, 34, 8], rotation=[90, 0, 0], components=[
        comp("ParticleSystem", shape="Box", boxSize=[120, 100, depth], rateOverTime=rate, startLifetime=list(lifetime),
             startSize=list(size), startSpeed=list(speed), startColor=color, maxParticles=max_particles,
             worldSpace=False, blend="Transparent", texture="softDot", seed=7)])
    return t
