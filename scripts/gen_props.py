#!/usr/bin/env python3
"""Writes the props every stage may place: the explosion effect (with its
smoke and debris), oil drums, picket fences, the fuel tanker and its flames,
glass panes, the vending machine and its cans, and their models. Run from
anywhere: `python3 scripts/gen_props.py [--out DIR]`; each run writes the
same files and prints their paths under the asset folder. Stage generators
place them with the helpers in scripts/stagekit/props.py.
"""
import os
import sys

sys.dont_write_bytecode = True  # running the generator leaves nothing behind
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from stagekit import props  # noqa: E402
from stagekit.scene import AssetWriter  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def main():
    # --out DIR writes the same files under DIR instead (the tests compare them with the shipped ones).
    root = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--out" else os.path.normpath(ASSETS)
    out = AssetWriter(root)
    for name, template in props.shared_templates().items():
        out.template(name, template)
    for m in props.shared_models():
        out.model(m)
    for rel in out.written:
        print(rel)


if __name__ == "__main__":
    main()
