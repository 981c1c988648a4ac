"""Self-driving road actors built inline in a scene or template: the sliding
cars (rammers and desert racers) move themselves, so their agents only plan;
their bodies are dynamic without gravity and with rotation frozen, tagged
"Enemy" so that blasts and the gun reach them. A desert racer placed in a
stage carries its own waypoint loop, so stages build racers here rather than
as template instances.
"""
from .scene import box_collider, comp, model, ref, template_ref

# The seven liveries of the desert racers, in paint order.
LIVERIES = ["paint_red", "paint_blue", "paint_yellow", "paint_green", "paint_orange", "paint_purple", "paint_white"]

SKID_SMOKE = {"shape": "Sphere", "radius": 0.3, "duration": 1, "looping": True, "rateOverTime": 18,
              "startLifetime": [0.5, 1.1], "startSize": [0.5, 1.2], "startSpeed": [0.2, 0.8],
              "startColor": [0.78, 0.66, 0.5, 0.55], "colorOverLifetime": True,
              "lifetimeStartColor": [1, 1, 1, 1], "lifetimeEndColor": [1, 1, 1, 0], "maxParticles": 30,
              "worldSpace": True, "playOnAwake": False, "blend": "Transparent"}
def sliding_car_body(t, name, behaviour, model_name, size, agent_radius, extra=(), audio=True, position=None, yaw=None):
    """The root of a self-driving car: agent (planner only), body, collider and
    behaviour, plus its body renderer named "kori"."""
    comps = [comp("NavMeshAgent", speed=16, acceleration=30, angularSpeed=360, radius=agent_radius, height=1.6,
                  autoBraking=False, updatePosition=False, updateRotation=False),
             comp("Rigidbody", mass=1100, drag=2, angularDrag=0.5, useGravity=False, constraints=112),
             box_collider(size, [0, size[1] / 2, 0], friction=0.2)]
    if audio:
        comps.append(comp("AudioSource", clip="crash", volume=0.9, loop=False, playOnAwake=False, spatialBlend=1,
                          minDistance=6, maxDistance=120))
    root = t.add(name, tag="Enemy", layer=0, position=position, rotation=None if yaw is None else [0, yaw, 0],
                 components=comps + [behaviour] + list(extra))
    kori = t.add("kori", parent=root, components=model(model_name))
    return root, kori


def skids(t, root, rear_z, half_width):
    out = []
    for name, x in (("skidLeft", -half_width), ("skidRight", half_width)):
        out.append(t.add(name, parent=root, position=[x, 0.15, rear_z], components=[comp("ParticleSystem", **SKID_SMOKE)]))
    return out




def racer(t, name="DESERT_RACER", position=None, yaw=None, waypoints=None):
    """A desert racer with its livery and skid smoke, driving `waypoints`
    (objects of the same file) or, without them, chasing the player."""
    fields = {"crashedCar": template_ref("desert_racer_wreck")}
    if waypoints:
        fields["waypoints"] = [ref(w) for w in waypoints]
    behaviour = comp("DesertNPCCtrl", **fields)
    livery = comp("DesertNPCTexture", automaalit=LIVERIES)
    root, kori = sliding_car_body(t, name, behaviour, "desert_racer", [1.9, 1.5, 4.3], agent_radius=1.0,
                                  extra=[livery], audio=False, position=position, yaw=yaw)
    livery["fields"]["kohde"] = ref(kori)
    skids(t, root, -1.6, 0.8)
    return root
