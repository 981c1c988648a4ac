"""A sky for stages in space, seen by the classic camera.

The classic camera is orthographic and looks down, so no real horizon ever
shows: instead a band across the top of its view, a child of the camera,
shows the black sky with stars over a ridge of distant hills, and a planet
hangs in it. The band is one merged model (one draw call); the planet is lit
by the stage's sun, so it shows a phase.
"""
import math

from .scene import Model, comp
from . import kit


RIDGE_NEARER = 4.0  # the hills stand this much nearer the camera than the sky, so a planet fits between


def sky_band_model(name, rng, aspect=2.4, band=0.17, stars=140, ridge_color=(0.36, 0.36, 0.37)):
    """The band in camera space: x across, y up, the sky at z = 0 facing the
    camera, the ridge of hills nearer by RIDGE_NEARER."""
    half_h = kit.CAMERA_SIZE
    half_w = half_h * aspect
    height = 2 * half_h * band
    bottom = half_h - height
    m = Model(name)
    m.box("sky", [0, bottom + height / 2 + 0.5, 0.05], [2 * half_w, height + 1, 0.02], [0.0, 0.0, 0.02])
    for _ in range(stars):
        x = rng.uniform(-half_w, half_w)
        y = rng.uniform(bottom + 1.2, half_h + 0.5)
        s = rng.choice((0.12, 0.16, 0.2, 0.28))
        b = rng.uniform(0.6, 1.0)
        m.box("star", [round(x, 3), round(y, 3), 0.0], [s, s, 0.02], [b, b, min(1.0, b + 0.05)])
    x = -half_w
    while x < half_w:  # the ridge: low rounded hills along the band's lower edge
        w = rng.uniform(3, 9)
        h = rng.uniform(0.4, 1.6)
        m.part("hill", "sphere", [round(x + w / 2, 3), bottom, -RIDGE_NEARER], [w, h * 2, 0.05], list(ridge_color),
               segments=10)
        x += w * 0.7
    m.box("haze", [0, bottom - 0.6, -RIDGE_NEARER - 0.01], [2 * half_w, 1.4, 0.02], [0.2, 0.2, 0.21])
    return m


def planet_model(name, rng, ocean=(0.12, 0.32, 0.78), land=(0.25, 0.55, 0.25), cloud=(0.95, 0.95, 0.97)):
    """A unit-radius planet: ocean, continents and clouds."""
    m = Model(name)
    m.part("ocean", "sphere", [0, 0, 0], [2, 2, 2], list(ocean), segments=20)
    for kind, color, count, size in (("land", land, 6, 0.7), ("cloud", cloud, 9, 0.45)):
        for _ in range(count):
            lat = rng.uniform(-1.2, 1.2)
            lon = rng.uniform(0, 2 * math.pi)
            r = 0.93 if kind == "land" else 0.97
            p = [r * math.cos(lat) * math.sin(lon), r * math.sin(lat), r * math.cos(lat) * math.cos(lon)]
            s = size * rng.uniform(0.7, 1.2)
            m.part(kind, "sphere", [round(v, 3) for v in p], [s, s * 0.6, s], list(color), segments=10)
    return m


def sky_band(scene, camera, band_model, planet_model_name, planet_at=(0.62, 0.3), planet_radius=3.2):
    """The band and the planet as children of `camera` (the classic camera).
    planet_at: (across, up) inside the band, as fractions of its width and
    height; low values sink the planet behind the ridge. The planet is
    flattened along the view, so it fits between the sky and the hills."""
    depth = 6.0  # in front of the camera's near plane, behind nothing in the world
    band = scene.add("Sky_Band", parent=camera, position=[0, 0, depth], components=[
        comp("MeshFilter", model=band_model), comp("MeshRenderer", surface="Unlit", castShadows=False,
                                                   receiveShadows=False, fog=False)])
    half_h = kit.CAMERA_SIZE
    across, up = planet_at
    y = half_h - 2 * half_h * 0.17 * (1 - up)
    scene.add("Planet", parent=camera, position=[round(across * half_h * 1.7, 3), round(y, 3), depth - 1.0],
              scale=[planet_radius, planet_radius, 0.4], components=[
                  comp("MeshFilter", model=planet_model_name),
                  comp("MeshRenderer", castShadows=False, receiveShadows=False, fog=False)])
    return band
