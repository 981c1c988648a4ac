"""Playing on foot: the parked cars a runner can steal, and the on-foot hint.

A parked car is a copy of the vehicle's own template (its body, wheels and
seated driver) with the controller set `parked`, so it waits driverless and
tagged "Parked" until the runner walks into it; `DriverParked` keeps the
driver hidden until then. The hint (`DummyGuide`) shows in the in-round
interface only when the round is played on foot.
"""
import copy
import json
import os

from .scene import comp, ref, template_ref

_TEMPLATES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates")

# What a parked car's feat flag is called, by vehicle key (AchievementCS's own fields).
FEATS = {"POLICE": "foundPoliceCar", "CLASSIC": "foundEldorado", "MONSTER": "foundMonsterTruck"}


def _template_objects(vehicle_key):
    name = "vehicle_" + vehicle_key.lower().replace(" ", "_")
    with open(os.path.join(_TEMPLATES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)["objects"]


def stealable_car(scene, name, vehicle_key, position, yaw=0.0, feat=False):
    """One parked car at `position`, facing `yaw`; with `feat` its vehicle's
    feat flag is set when it is stolen (only for the vehicles in FEATS)."""
    source = _template_objects(vehicle_key)
    ids = {}
    root = None
    for o in source:
        parent = ids.get(o.get("parent"))
        kw = {k: o[k] for k in ("position", "rotation", "scale", "template") if k in o}
        if parent is None:
            kw["position"] = list(position)
            kw["rotation"] = [0, yaw, 0]
        added = scene.add(name if parent is None else o["name"], parent=parent, tag=o.get("tag"),
                          layer=o.get("layer"), components=copy.deepcopy(o.get("components", [])), **kw)
        if parent is None:
            root = added
        ids[o["id"]] = added
    driver = next(o for o in scene.objects if o.get("parent") == root["id"] and o["name"] == "driver")
    for c in root["components"]:
        if c["type"] == "CarCtrlCS":
            c.setdefault("fields", {})["parked"] = True
    root["tag"] = "Parked"
    root["components"].append(comp("DriverParked", carCtrl=ref(root), driver=ref(driver)))
    if feat:
        root["components"].append(comp("AchievementCS", onCommand=True, **{FEATS[vehicle_key]: True}))
    return root


def on_foot(scene, cars):
    """The hint and the stealable cars: `cars` lists (name, vehicle key,
    position, yaw, feat)."""
    scene.add("DummyGuide", layer=9, components=[comp("DummyGuide", guide=template_ref("dummy_guide"))])
    return [stealable_car(scene, *car) for car in cars]
