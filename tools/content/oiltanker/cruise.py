"""Cruise control on the tanker levels: the cruise button beside the pedals,
its panel (speed down and up, the speed, the ignition lamp, off), the canvas
groups that dim the pedal and steering controls while it drives, and the
controller that picks the level's path out of the scene's paths (one per
level, under /CruisePaths, laid along the level's route)."""
from lib import *

C = "/Cruise:CruiseController"
CONTROLLER = "/HUD/Controller/"
DIMMED = ["Accelerator", "Left", "Right", "SteeringWheel"]


def add_to_controls(hud_obj):
    """Adds the cruise button and panel to the driving controls of a HUD, and a
    canvas group to each control that cruise control dims (unless it has one)."""
    controller = next(c for c in hud_obj["children"] if c["name"] == "Controller")
    for child in controller["children"]:
        if child["name"] in DIMMED and not any("CanvasGroup" in comp for comp in child.get("components", [])):
            child.setdefault("components", []).append({"CanvasGroup": {}})
    controller["children"] += [
        button("Cruise", (820, -120), (200, 100), "Cruise", [[C, "CruiseButtonPressed"]], "#303848",
               children=[obj("Icon", [rt((-80, 30), (24, 24)), img("#ffffff", ray=False)])]),
        panel("CruisePanel", [
            button("Down", (-150, 0), (100, 90), "-", [[C, "SpeedDown"]], "#384458"),
            obj("Speed", [rt((0, 0), (160, 90)), img("#101820c0", ray=False), txt("60", 44)]),
            button("Up", (150, 0), (100, 90), "+", [[C, "SpeedUp"]], "#384458"),
            obj("Ignition", [rt((250, 0), (40, 40)), img("#ff0000", ray=False)]),
            button("Off", (360, 0), (120, 90), "Off", [[C, "IgnitionOff"]], "#5a5a66"),
        ], active=False, pos=(520, 0), size=(820, 100), full=False),
    ]


def scene(paths):
    return [obj("Cruise", [{"CruiseController": {
        "accelCanvasGroup": CONTROLLER + "Accelerator", "rightButtonCanvasGroup": CONTROLLER + "Right",
        "leftButtonCanvasGroup": CONTROLLER + "Left", "steeringCanvasGroup": CONTROLLER + "SteeringWheel",
        "cruiseSubPanel": CONTROLLER + "CruisePanel", "cruiseButtonIcon": CONTROLLER + "Cruise/Icon",
        "cruiseIgnitionIcon": CONTROLLER + "CruisePanel/Ignition", "cruiseSpeedText": CONTROLLER + "CruisePanel/Speed",
        "waypointPath_OilTanker": paths}}])]
