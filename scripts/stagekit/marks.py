"""Tyre marks: the stage's pool of tyre-mark segments (SkidPooler), which
the tyre markers of the player's car lay from."""
from .scene import comp

MARK_COLOUR = [0.07, 0.07, 0.07, 0.55]  # dark, alpha blended


def skid_pool(scene, amount=120):
    return scene.add("SkidPooler", components=[comp("SkidPooler", pooledAmount=amount, skidMat=MARK_COLOUR)])
