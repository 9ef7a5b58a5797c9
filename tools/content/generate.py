#!/usr/bin/env python3
"""Writes the generated content: the boot scene, the main menu, the career
(its city, vehicles, scene, level templates and animation controllers) and
the oil-tanker campaign (its town, rigs, scene and level templates). Run it after changing any file here:

    python3 tools/content/generate.py              # into content/
    python3 tools/content/generate.py --out DIR    # a copy of content/ in DIR, regenerated

Hand-written content (the test world, the scenarios, the small templates not
listed here) is left alone.
"""
import argparse
import os
import runpy
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import lib  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", help="write into a copy of the content folder here instead")
    args = ap.parse_args()
    if args.out:
        src = os.path.normpath(lib.OUT)
        if os.path.exists(args.out):
            shutil.rmtree(args.out)
        shutil.copytree(src, args.out)
        lib.OUT = args.out
    runpy.run_path(os.path.join(HERE, "boot.py"))
    runpy.run_path(os.path.join(HERE, "menu.py"))
    from career import common, vehicles, world, scene  # noqa: E402
    common.generate()
    world.generate()
    vehicles.generate()
    scene.generate()
    from oiltanker import world as tanker_world, vehicles as tanker_vehicles, scene as tanker_scene  # noqa: E402
    tanker_world.generate()
    tanker_vehicles.generate()
    tanker_scene.generate()
    from art import citydress, model  # noqa: E402
    citydress.generate()
    from drivingschool import scene as school, scenarios as school_scenarios  # noqa: E402
    school.generate()
    school_scenarios.generate()
    import people  # noqa: E402
    from openworld import scene as open_world  # noqa: E402
    from free import scene as free  # noqa: E402
    people.generate()
    open_world.generate()
    free.generate()
    # Last, so every mode's generator can add models of its own.
    model.write_all()
    print("content written to", os.path.normpath(lib.OUT))


if __name__ == "__main__":
    main()
