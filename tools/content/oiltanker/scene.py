"""The oil-tanker scene: the career's gameplay controller, dialogs, driving
controls and cruise control set up for the tanker run, with every level's
opening and ending, its briefing panel and its fuel panel, the fairground
ride, and a cruise path along each level's route. The town is
OilTankerWorld, loaded with it.

A level module (levels/levelNN.py) defines NUMBER, LEVEL (a common.Level)
and may define hud(), scene() and templates() for parts of its own, and
BRIEFING, a briefing of its own for a level the typed briefings do not know.
"""
import os
import sys

from lib import *
from career import scene as career_scene
from career import cruise
from oiltanker import common, vehicles, fair

HERE = os.path.dirname(os.path.abspath(__file__))


def _levels():
    mods = sorted([m for m in career_scene._load("levels", HERE, "oiltanker") if hasattr(m, "NUMBER")], key=lambda m: m.NUMBER)
    numbers = [m.NUMBER for m in mods]
    if numbers != list(range(1, common.LEVELS + 1)):
        sys.exit("oil-tanker levels must be numbered 1 to %d without gaps or repeats, found %s" % (common.LEVELS, numbers))
    return mods


def _onfoot():
    # The switch to walking is part of every gameplay scene's controller, though no tanker level walks.
    for m in career_scene._load("operations"):
        if m.__name__.endswith("_onfoot"):
            return m
    sys.exit("the career's on-foot module is missing")


def _tanker_pictures(hud):
    """The loading screen pictures the chosen trailer as the tanker it is here."""
    loading = next(c for c in hud["children"] if c["name"] == "StartLoading")
    rig = next(c for c in loading["children"] if c["name"] == "Rig")
    for i, (_n, _m, color, _s, _d) in enumerate(vehicles.TANKERS):
        picture = next(c for c in rig["children"] if c["name"] == "Trailer%d" % i)
        for part in picture["children"]:
            if part["name"] == "Deck": part["components"][1]["Image"]["color"] = color
            if part["name"] == "Name": part["components"][1]["Text"]["text"] = ["Tanker", "Big tanker"][i]
    return hud


def _roots():
    roots = career_scene.shared_roots()
    # A tanker rig is twenty metres long: the chase camera sits further back and higher to see past the tank.
    rig = next(o for o in roots if o["name"] == "CameraRig")
    rig["children"][0]["components"][1]["ChaseCamera"].update({"distance": 24, "height": 8.5})
    return roots


def generate():
    levels = _levels()
    onfoot = _onfoot()
    fields = {k: v for k, v in career_scene.BASE_FIELDS.items() if k != "careerMode"}
    fields.update({"oilTankerMode": True, "environment": "OilTankerWorld"})
    fields.update(vehicles.truck_fields())
    fields.update(onfoot.settings())
    extra_hud = onfoot.hud()
    extra_scene = onfoot.scene() + fair.scene()
    templates, anims, cuts, paths = {}, [], [], []
    templates.update({n: (t, "A firework: a climbing shell that bursts into stars.") for n, t in fair.templates().items()})
    for m in levels:
        lv = m.LEVEL
        t = lv.template()
        route = cruise.route_points(t)
        t["children"].append(cruise.brake_points(route))
        templates[t["name"]] = (t, (m.__doc__ or "Oil-tanker level %d." % m.NUMBER).strip())
        anims.append(lv.animation())
        extra_hud.append(lv.intro_hud(getattr(m, "BRIEFING", "")))
        panel_obj = lv.fuel_panel()
        if panel_obj: extra_hud.append(panel_obj)
        extra_hud += career_scene._call(m, "hud", [])
        extra_scene += career_scene._call(m, "scene", [])
        for name, o in career_scene._call(m, "templates", {}).items():
            templates[name] = (o, "Oil-tanker content: %s." % name)
        entry = "Level%02d" % m.NUMBER
        cuts.append(obj(entry, [{"MultiArray": {"staring": lv.cut + "/Opening", "ending": lv.ending_path}}],
                        [lv.opening(), lv.ending()]))
        paths.append(cruise.path(m.NUMBER, route))
    fields["oilTankerLevelTemplates"] = ["@" + m.LEVEL.name for m in levels]
    fields["oilTankerLevelTimer"] = [m.LEVEL.time for m in levels]
    scene = {"objects": [
        career_scene.controller_object(fields),
        obj("CutScenes", [{"CutscenesHandler": {"oilTankerCutscenes": ["/CutScenes/" + c["name"] for c in cuts]}}], cuts),
    ] + cruise.scene(paths, "waypointPath_OilTanker") + _roots() + extra_scene + [_tanker_pictures(career_scene.hud(extra_hud))]}
    write("scenes/OilTanker.json", scene, """The oil-tanker scene: the gameplay controller with its dialogs and driving
controls, every tanker level's opening (with its typed briefing) and ending
stage, the fuel panels, the fairground ride, the auto-steer paths and the
camera. The town is OilTankerWorld, loaded with it; each level comes from its
level template, and the rig from the garage choice.""")
    for name, (t, header) in templates.items():
        write("templates/%s.json" % name, t, header)
    for a in anims:
        write("animations/%s.json" % a["name"], a, "Animation controller %s." % a["name"])
