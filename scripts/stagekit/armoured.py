"""Armoured police: SWAT vans with their own wreck ring, and armoured trucks
(heavy police that drive through props). Spots are (name, position, yaw).
"""
from .scene import comp, template_ref


def swat(scene, spots, wrecks=4):
    """The SWAT wreck ring and placed SWAT vans."""
    scene.add("HylytSwat", components=[comp("HylytSwat", hylky=template_ref("swat_wreck"), hylkyCount=wrecks)])
    for name, position, yaw in spots:
        scene.add(name, template="police_swat", position=list(position), rotation=[0, yaw, 0])


def heavy(scene, spots):
    """Placed armoured trucks (their wrecks come from the police ring)."""
    for name, position, yaw in spots:
        scene.add(name, template="police_heavy", position=list(position), rotation=[0, yaw, 0])
