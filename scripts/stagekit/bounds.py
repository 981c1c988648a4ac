"""Edge blockers: four trigger volumes (`Blocker`) just inside a stage's
play-area bounds. The player's vehicle driving into one is stopped and
wrecked; a wreck or the hockey puck gets the same message (the puck goes back
to its face-off spot). They sit on the default layer as triggers, so neither
the navigation bake nor anything driving sees them as solid.

The bounds are the stage catalogue's (top z, bottom z, left x, right x); a
scene test checks that every shipped stage's blockers lie just inside them.
"""
from .scene import comp

_WIDE = (280, -280, -280, 280)
BOUNDS = {
    "mall": (110, -110, -110, 110),
    "suburbia": _WIDE, "cemetery": _WIDE, "highway": _WIDE, "square": _WIDE, "oldtown": _WIDE,
    "desert": _WIDE, "arena": _WIDE, "airport": _WIDE,
    "beach": (96, -110, -389, 363),
    "hockey": _WIDE,
    "finland": (200, -100, -160, 160),
    "trailerpark": (100, -100, -100, 100),
    "launchsite": (180, -200, -170, 260),
    "moon": (80, -70, -75, 75),
    "rallycross": _WIDE, "lakeside": _WIDE, "forest": _WIDE, "aftermath": _WIDE,
    "holiday": (80, -75, -65, 90),
}

INSET = 1.0      # gap between a bound and its blocker's outer face
THICKNESS = 2.0
HEIGHT = 12.0


def blocker(scene, name, centre, size, yaw=0.0, destroy_npc=False):
    """One blocker volume: a box trigger of `size` with its base at `centre`,
    turned `yaw` degrees."""
    fields = {"destroyNPC": True} if destroy_npc else {}
    return scene.add(name, position=list(centre), rotation=[0, yaw, 0] if yaw else None, components=[
        comp("BoxCollider", size=list(size), center=[0, size[1] / 2, 0], isTrigger=True),
        comp("Blocker", **fields)])


def edge_blockers(scene, stage, ground_y=0.0):
    """The four blockers just inside the catalogue bounds of `stage`."""
    top, bottom, left, right = BOUNDS[stage]
    width, depth = right - left, top - bottom
    cx, cz = (left + right) / 2, (top + bottom) / 2
    edge = INSET + THICKNESS / 2
    for name, centre, size in (
            ("Blocker_N", [cx, ground_y, top - edge], [width, HEIGHT, THICKNESS]),
            ("Blocker_S", [cx, ground_y, bottom + edge], [width, HEIGHT, THICKNESS]),
            ("Blocker_W", [left + edge, ground_y, cz], [THICKNESS, HEIGHT, depth]),
            ("Blocker_E", [right - edge, ground_y, cz], [THICKNESS, HEIGHT, depth])):
        blocker(scene, name, centre, size)
