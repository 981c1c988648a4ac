"""Helpers for the stage generators (scripts/gen_<stage>.py).

scene:  writes scene, template and composite-model files in the loader's format.
layout: placement helpers (points along lines, parking-bay rows, seeded fills,
        keep-out areas) that return plain positions for any stage.
kit:    the objects every stage scene carries (round start, camera rig,
        interface cameras and screens, sun) with the shared camera and
        navigation settings.
"""
