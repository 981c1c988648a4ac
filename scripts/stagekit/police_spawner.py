"""The police kit's spawner: a SpawnerCS that brings police cars (the
police template) in turn at spawn points near the stage's edges, each car
with one life, keeping at most `max_enemies` of its own on the road."""
from .scene import comp, ref, template_ref


def spawner(scene, points, max_enemies=8, delay=3.0, template="police_car", name="Police"):
    """Spawn points at (x, z); returns the spawner object. A stage whose
    spawner brings other pursuers names its objects after them with `name`."""
    spots = [scene.add("%s_Spawnpoint_%d" % (name, i), position=[x, 0, z]) for i, (x, z) in enumerate(points)]
    return scene.add(name + "Spawner", components=[
        comp("SpawnerCS", vihu=template_ref(template), delay=delay, maxEnemies=max_enemies,
             spawnPoints=[ref(o) for o in spots])])
