"""An endless floor of pooled tiles (StagePopulate tiles from a StagePooler).

Each tile is a square of ground on layer 8 with a solid floor box, a trigger
volume above it (wheeled vehicles touch the floor only with their wheel rays,
so the tile notices them through the trigger) and a renderer the tile tints.
The first tile sits under the start; every tile the player touches lays the
free cells of the grid around it from the pool.

Props must keep clear of the tile centres on the grid through the first tile:
a cell counts as taken when its centre's test ray hits any solid collider.
"""
from .scene import comp, template_ref

TILE = 10.0


def tile_template(t, name, model_name, size=TILE, tag="Ground", glow=True):
    """The tile's root: floor box (top at y 0), trigger volume, overlay renderer."""
    renderer = comp("MeshRenderer", surface="Additive", castShadows=False, receiveShadows=False) if glow else \
        comp("MeshRenderer", castShadows=False)
    return t.add(name, tag=tag, layer=8, components=[
        comp("BoxCollider", size=[size, 1, size], center=[0, -0.5, 0]),
        comp("BoxCollider", isTrigger=True, size=[size, 3, size], center=[0, 1.5, 0]),
        comp("MeshFilter", model=model_name), renderer,
        comp("StagePopulate", gridSize=size, gridCount=4)])


def floor(scene, template_name, first_tile_at, pooled=60):
    """The pool of tiles and the first tile under the start."""
    scene.add("StagePooler", components=[
        comp("StagePooler", pooledObject=template_ref(template_name), pooledAmount=pooled, willGrow=True)])
    return scene.instance(template_name, first_tile_at, name="stage_0_0")


def clear_of_tile_centres(x, z, radius, origin, size=TILE, margin=0.5):
    """True when a round prop of `radius` at (x, z) covers no tile centre."""
    ox, oz = origin
    cx = ox + round((x - ox) / size) * size
    cz = oz + round((z - oz) / size) * size
    return (x - cx) ** 2 + (z - cz) ** 2 > (radius + margin) ** 2
