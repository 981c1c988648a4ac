#!/usr/bin/env python3
"""Writes the templates and models of the self-driving road actors and the
player's gun: three rammers (`road_warrior`, `pickup_rammer`, `raider`, each
with its wreck body), the desert racer (`desert_racer` and its wreck, both
wearing one of seven liveries) and the Zuvocalypse gun (`gun`).

Rammers and racers move themselves (their agents only plan), so their bodies
are dynamic without gravity and with rotation frozen, tagged "Enemy" so that
blasts and the gun reach them. Wreck bodies are harmless "Score" wreckage on
the wreck layer that clear themselves away after 10 s.
Run from anywhere: `python3 scripts/gen_road_actors.py [--out DIR]`.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit.road_actors import LIVERIES, racer, skids, sliding_car_body  # noqa: E402
from stagekit.scene import AssetWriter, Model, Scene, box_collider, comp, model, ref, template_ref  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

TYRE = [0.08, 0.08, 0.09]
HUB = [0.55, 0.56, 0.58]
DARK = [0.12, 0.12, 0.13]
GLASS = [0.14, 0.18, 0.26]
WRECK_SMOKE = {"shape": "Sphere", "radius": 0.8, "duration": 3, "looping": False, "rateOverTime": 10,
               "burstTimes": [0], "burstCounts": [24], "startLifetime": [1.2, 2.6], "startSize": [1.0, 2.4],
               "startSpeed": [1, 4], "startColor": [0.2, 0.19, 0.18, 0.85], "randomStartColor": True,
               "startColor2": [1, 0.45, 0.1, 0.9], "gravityModifier": -0.06, "colorOverLifetime": True,
               "lifetimeStartColor": [1, 1, 1, 1], "lifetimeEndColor": [0.5, 0.5, 0.5, 0], "maxParticles": 60,
               "worldSpace": True, "playOnAwake": True, "blend": "Transparent"}
MUZZLE_FLASH = {"shape": "Cone", "radius": 0.1, "duration": 0.1, "looping": False, "rateOverTime": 0,
                "burstTimes": [0], "burstCounts": [14], "startLifetime": [0.05, 0.15], "startSize": [0.3, 0.7],
                "startSpeed": [6, 12], "startColor": [1, 0.85, 0.3, 1], "maxParticles": 20, "worldSpace": False,
                "playOnAwake": False, "blend": "Additive"}


def wheels(m, half_width, axles, radius=0.37, width=0.26):
    for i, z in enumerate(axles):
        for side in (-1, 1):
            m.part("tyre_%d" % i, "cylinder", [side * half_width, radius, z], [2 * radius, width / 2, 2 * radius], TYRE,
                   rotation=[0, 0, 90], segments=12)
            m.part("hub_%d" % i, "cylinder", [side * (half_width + 0.01), radius, z], [radius * 1.1, width / 2 + 0.01,
                                                                                    radius * 1.1], HUB,
                   rotation=[0, 0, 90], segments=8)


def road_warrior_model(name, body, trim, wrecked=False):
    """A low muscle car with a ram plate and spikes on its nose."""
    m = Model(name)
    body = [c * 0.35 for c in body] if wrecked else body
    m.box("body", [0, 0.6, 0], [1.9, 0.5, 4.6], body)
    m.box("cabin", [0, 1.05, -0.5], [1.6, 0.45, 1.9], DARK if not wrecked else [0.1, 0.09, 0.08])
    m.box("glass", [0, 1.05, -0.5], [1.64, 0.28, 1.6], GLASS if not wrecked else [0.05, 0.05, 0.05])
    m.part("hood", "wedge", [0, 0.9, 1.45], [1.8, 0.15, 1.4], body, rotation=[0, 180, 0])
    m.box("ram", [0, 0.55, 2.4], [2.1, 0.6, 0.2], trim)
    for x in (-0.75, -0.25, 0.25, 0.75):
        m.part("spike", "wedge", [x, 0.55, 2.7], [0.16, 0.3, 0.5], [0.75, 0.74, 0.7], rotation=[0, 180, 0])
    m.box("scoop", [0, 1.02, 1.1], [0.6, 0.2, 0.7], trim)
    m.box("exhaust", [1.0, 0.5, -0.9], [0.12, 0.12, 1.6], [0.5, 0.5, 0.52])
    wheels(m, 0.92, (1.45, -1.5), radius=0.4, width=0.32)
    return m


def pickup_model(name, body, trim, wrecked=False):
    """A tall pickup with a bull bar and an open bed."""
    m = Model(name)
    body = [c * 0.35 for c in body] if wrecked else body
    m.box("body", [0, 0.8, 0.2], [2.0, 0.7, 4.9], body)
    m.box("cab", [0, 1.45, 0.6], [1.9, 0.65, 1.7], body)
    m.box("glass", [0, 1.5, 0.6], [1.94, 0.38, 1.4], GLASS if not wrecked else [0.05, 0.05, 0.05])
    m.box("bed", [0, 1.18, -1.3], [1.8, 0.05, 2.0], DARK)
    m.box("bull_bar", [0, 0.85, 2.75], [1.8, 0.7, 0.15], trim)
    m.box("roll_bar", [0, 1.75, -0.45], [1.9, 0.12, 0.12], trim)
    wheels(m, 0.98, (1.6, -1.5), radius=0.48, width=0.36)
    return m


def raider_model(name, body, trim, wrecked=False):
    """A rusted raider buggy with armour plates, a roll cage and a blade."""
    m = Model(name)
    body = [c * 0.4 for c in body] if wrecked else body
    m.box("chassis", [0, 0.65, 0], [1.8, 0.35, 4.2], DARK)
    m.box("armour_l", [-0.92, 0.85, 0], [0.08, 0.5, 3.2], body, rotation=[0, 0, -8])
    m.box("armour_r", [0.92, 0.85, 0], [0.08, 0.5, 3.2], body, rotation=[0, 0, 8])
    m.box("deck", [0, 0.88, -0.2], [1.7, 0.1, 2.6], body)
    for z in (0.4, -1.0):
        m.box("cage", [0, 1.55, z], [1.6, 0.1, 0.1], trim)
        for x in (-0.75, 0.75):
            m.box("cage_post", [x, 1.22, z], [0.1, 0.7, 0.1], trim)
    m.box("cage_top_l", [-0.75, 1.55, -0.3], [0.1, 0.1, 1.5], trim)
    m.box("cage_top_r", [0.75, 1.55, -0.3], [0.1, 0.1, 1.5], trim)
    m.part("blade", "wedge", [0, 0.6, 2.3], [2.1, 0.7, 0.5], [0.45, 0.44, 0.42], rotation=[0, 180, 0])
    m.part("tank", "cylinder", [0, 1.1, -1.7], [0.5, 0.45, 0.5], [0.6, 0.1, 0.08], rotation=[0, 0, 90], segments=10)
    wheels(m, 0.98, (1.45, -1.4), radius=0.5, width=0.4)
    return m


def racer_model(name, wrecked=False):
    """A desert racer: a light buggy whose painted parts are pale, so its
    livery shows through, with a number board and a spare wheel."""
    m = Model(name)
    pale = [0.35, 0.33, 0.3] if wrecked else [0.95, 0.95, 0.95]
    m.box("body", [0, 0.7, 0.1], [1.7, 0.45, 3.9], pale)
    m.part("nose", "wedge", [0, 0.95, 1.55], [1.6, 0.25, 1.0], pale, rotation=[0, 180, 0])
    m.box("seat", [0, 1.05, -0.4], [1.2, 0.3, 1.2], DARK)
    m.box("number", [0, 1.35, -1.1], [1.0, 0.6, 0.06], [0.96, 0.96, 0.9])
    for x in (-0.65, 0.65):
        m.box("cage", [x, 1.4, -0.4], [0.09, 0.9, 0.09], [0.2, 0.2, 0.22])
    m.box("cage_top", [0, 1.85, -0.4], [1.4, 0.09, 0.09], [0.2, 0.2, 0.22])
    m.part("spare", "cylinder", [0, 1.0, -1.75], [0.7, 0.12, 0.7], TYRE, rotation=[90, 0, 0], segments=12)
    wheels(m, 0.95, (1.35, -1.35), radius=0.45, width=0.34)
    return m


def crosshair_model():
    m = Model("gun_crosshair")
    red = [1, 0.12, 0.08]
    for yaw in (0, 90):
        m.box("bar", [0, 0, 0], [0.12, 0.02, 1.2], red, rotation=[0, yaw, 0])
    for x, z in ((0.5, 0), (-0.5, 0), (0, 0.5), (0, -0.5)):
        m.box("tick", [x, 0, z], [0.3, 0.02, 0.3], red, rotation=[0, 45, 0])
    return m


def gun_model():
    m = Model("gun")
    m.box("mount", [0, 0.1, 0], [0.5, 0.2, 0.5], [0.2, 0.2, 0.22])
    m.box("housing", [0, 0.35, 0.1], [0.38, 0.3, 0.7], [0.28, 0.3, 0.26])
    m.part("barrel", "cylinder", [0, 0.37, 0.85], [0.12, 0.45, 0.12], [0.15, 0.15, 0.16], rotation=[90, 0, 0], segments=8)
    return m


def wreck_template(name, model_name, size, livery=False):
    t = Scene()
    comps = [comp("Rigidbody", mass=900, drag=0.4, angularDrag=0.8), box_collider(size, [0, size[1] / 2, 0], friction=0.8)]
    comps += model(model_name)
    comps += [comp("ParticleSystem", **WRECK_SMOKE),
              comp("AudioSource", clip="crash", volume=0.9, loop=False, playOnAwake=True, spatialBlend=1,
                   minDistance=6, maxDistance=120), comp("Destroy10")]
    root = t.add(name.upper(), tag="Score", layer=11, components=comps)
    if livery:
        root["components"].append(comp("DesertNPCTexture", automaalit=LIVERIES, kohde=ref(root)))
    return t


RAMMERS = (
    # template, model function, body colour, trim, collider size, speed (x 2, the full grip, in m/s)
    ("road_warrior", road_warrior_model, [0.55, 0.12, 0.08], [0.62, 0.6, 0.56], [2.0, 1.3, 4.9], 8),
    ("pickup_rammer", pickup_model, [0.2, 0.32, 0.5], [0.15, 0.15, 0.16], [2.1, 1.8, 5.2], 7),
    ("raider", raider_model, [0.45, 0.25, 0.12], [0.3, 0.28, 0.26], [2.1, 1.6, 4.6], 7),
)


def rammer_template(name, size, speed):
    t = Scene()
    behaviour = comp("CarAIRad", crashedCar=template_ref(name + "_wreck"), speed=speed)
    root, _ = sliding_car_body(t, name.upper(), behaviour, name, size, agent_radius=1.0)
    left, right = skids(t, root, -size[2] / 2 + 0.5, size[0] / 2 - 0.2)
    behaviour["fields"]["skidLeft"] = ref(left)
    behaviour["fields"]["skidRight"] = ref(right)
    return t


def gun_template():
    t = Scene()
    root = t.add("GUN", components=[comp("SphereCollider", radius=14, isTrigger=True),
                                    comp("AudioSource", clip="crash", volume=0.5, pitch=1.6, loop=False,
                                         playOnAwake=False, spatialBlend=0.5, minDistance=6, maxDistance=80)])
    t.add("gun_model", parent=root, components=model("gun", castShadows=False))
    muzzle = t.add("muzzle", parent=root, position=[0, 0.37, 1.3], components=[comp("ParticleSystem", **MUZZLE_FLASH)])
    cross = t.add("crosshair", parent=root, position=[0, 0.4, 0],
                  components=model("gun_crosshair", castShadows=False, surface="Unlit"))
    root["components"].append(comp("PlayerGun", crosshair=ref(cross), partikkelit=ref(muzzle), myAudio=ref(root)))
    return t


def main():
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    for name, make, body, trim, size, speed in RAMMERS:
        out.model(make(name, body, trim))
        out.model(make(name + "_wreck", body, trim, wrecked=True))
        out.template(name, rammer_template(name, size, speed))
        out.template(name + "_wreck", wreck_template(name + "_wreck", name + "_wreck", size))
    out.model(racer_model("desert_racer"))
    out.model(racer_model("desert_racer_wreck", wrecked=True))
    t = Scene()
    racer(t)
    out.template("desert_racer", t)
    out.template("desert_racer_wreck", wreck_template("desert_racer_wreck", "desert_racer_wreck", [1.9, 1.5, 4.3],
                                                      livery=True))
    out.model(gun_model())
    out.model(crosshair_model())
    out.template("gun", gun_template())
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
