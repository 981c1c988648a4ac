"""A walled stage lot: the ground slab (layer 8, with its ground kind) and
the four perimeter walls round the drivable rectangle, as one model with
their colliders."""
from .scene import Model, box_collider, comp, model

WALL_HEIGHT = 1.4
WALL_THICKNESS = 1.5


def ground(scene, name, x0, x1, z0, z1, tag, colour):
    """A ground slab whose top is at y 0."""
    size = [x1 - x0, 1, z1 - z0]
    return scene.add(name, tag=tag, layer=8, position=[(x0 + x1) / 2, -0.5, (z0 + z1) / 2], components=[
        comp("MeshFilter", mesh="box", size=size), comp("MeshRenderer", color=colour, castShadows=False),
        box_collider(size)])


def walls_model(name, x0, x1, z0, z1, colour, cap_colour):
    """The walls' look: inner faces on x0..x1 and z0..z1, with a lighter cap."""
    m = Model(name)
    t, h = WALL_THICKNESS, WALL_HEIGHT
    for side, (cx, cz, sx, sz) in _sides(x0, x1, z0, z1).items():
        m.box("wall_" + side, [cx, h / 2, cz], [sx, h, sz], colour)
        m.box("cap_" + side, [cx, h + 0.06, cz], [sx + 0.1, 0.12, sz + 0.1], cap_colour)
    return m


def walls(scene, model_name, x0, x1, z0, z1):
    """The walls' colliders (hazards) and their model."""
    for side, (cx, cz, sx, sz) in _sides(x0, x1, z0, z1).items():
        scene.add("Wall_" + side, position=[cx, 0, cz], components=[box_collider([sx, WALL_HEIGHT, sz], [0, WALL_HEIGHT / 2, 0])])
    scene.add("Walls", components=model(model_name))


def _sides(x0, x1, z0, z1):
    t = WALL_THICKNESS
    w, d = x1 - x0 + 2 * t, z1 - z0 + 2 * t
    mx, mz = (x0 + x1) / 2, (z0 + z1) / 2
    return {"N": (mx, z1 + t / 2, w, t), "S": (mx, z0 - t / 2, w, t),
            "E": (x1 + t / 2, mz, t, d), "W": (x0 - t / 2, mz, t, d)}
