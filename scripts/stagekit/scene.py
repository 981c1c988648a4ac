"""Scene, template and model files as the engine's loader reads them.

A Scene hands out object ids in creation order, so a generator that adds the
same objects in the same order writes the same file byte for byte.
"""
import json
import os


def comp(type_name, enabled=None, **fields):
    """One component entry; keyword arguments become its fields."""
    c = {"type": type_name}
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def ref(obj):
    """A field value pointing at another object of the same file."""
    return {"ref": obj["id"]}


def template_ref(name):
    return {"template": name}


def box_collider(size, center=None, **extra):
    fields = {"size": list(size)}
    if center is not None:
        fields["center"] = list(center)
    fields.update(extra)
    return comp("BoxCollider", **fields)


def model(name, **renderer):
    """MeshFilter and MeshRenderer for a composite model."""
    return [comp("MeshFilter", model=name), comp("MeshRenderer", **renderer)]


def _round(v):
    """Floats to millimetres, so files stay short and diff well."""
    if isinstance(v, float):
        return round(v, 3)
    if isinstance(v, list):
        return [_round(x) for x in v]
    if isinstance(v, dict):
        return {k: _round(x) for k, x in v.items()}
    return v


class Scene:
    """Objects of one scene or template file, in file order."""

    def __init__(self, first_id=1):
        self.objects = []
        self._next = first_id

    def add(self, name, components=(), parent=None, position=None, rotation=None, scale=None,
            tag=None, layer=None, active=None, template=None):
        o = {"id": self._next, "name": name}
        self._next += 1
        if tag is not None:
            o["tag"] = tag
        if layer is not None:
            o["layer"] = layer
        if active is not None:
            o["active"] = active
        if parent is not None:
            o["parent"] = parent["id"]
        if template is not None:
            o["template"] = template
        if position is not None:
            o["position"] = list(position)
        if rotation is not None:
            o["rotation"] = list(rotation)
        if scale is not None:
            o["scale"] = list(scale)
        if components:
            o["components"] = list(components)
        self.objects.append(o)
        return o

    def instance(self, template, position, yaw=0.0, name=None, **kw):
        """An instance of assets/templates/<template>.json; it keeps the
        template root's name unless `name` is given."""
        rotation = [0, yaw, 0] if yaw else None
        o = self.add(name or "", template=template, position=position, rotation=rotation, **kw)
        if name is None:
            del o["name"]
        return o

    def text(self, settings=None):
        lines = ["{"]
        if settings is not None:
            lines.append('  "settings": ' + json.dumps(_round(settings)) + ",")
        lines.append('  "objects": [')
        body = [("    " + json.dumps(_round(o))) for o in self.objects]
        lines.append(",\n".join(body))
        lines.append("  ]")
        lines.append("}")
        return "\n".join(lines) + "\n"


class Model:
    """A composite model: primitive parts in model space."""

    def __init__(self, name):
        self.name = name
        self.parts = []

    def part(self, name, shape, position, scale, color, rotation=None, segments=None):
        p = {"name": name, "shape": shape, "position": list(position), "scale": list(scale), "color": list(color)}
        if rotation is not None:
            p["rotation"] = list(rotation)
        if segments is not None:
            p["segments"] = segments
        self.parts.append(p)
        return p

    def box(self, name, position, scale, color, rotation=None):
        return self.part(name, "box", position, scale, color, rotation)

    def text(self):
        body = ",\n".join("    " + json.dumps(_round(p)) for p in self.parts)
        return '{\n  "name": "%s",\n  "parts": [\n%s\n  ]\n}\n' % (self.name, body)


class AssetWriter:
    """Writes files under the asset root and remembers what it wrote."""

    def __init__(self, asset_root):
        self.root = asset_root
        self.written = []

    def _write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        self.written.append(rel)

    def scene(self, name, scene, settings):
        self._write(os.path.join("scenes", name + ".json"), scene.text(settings))

    def template(self, name, scene):
        self._write(os.path.join("templates", name + ".json"), scene.text())

    def model(self, m):
        self._write(os.path.join("models", m.name + ".json"), m.text())
