"""Cruise control for every career level: the button and its panel on the
driving controls, one waypoint path per level for the truck's auto-steer
(the level's own routes, end to end) and braking zones at the routes'
corners, where the auto-steer lets the truck's drag slow it for the turn."""
import math

from lib import *

H = "/HUD/Controller/"
CRUISE = "/CruiseControl:CruiseController"
# A turn sharper than this gets a braking zone.
CORNER_DEG = 35.0


def route_points(template):
    """The waypoints of a level's routes (its children named Route...), in order."""
    points = []
    for child in template.get("children", []):
        if child["name"].startswith("Route"):
            points += [w["transform"]["position"] for w in child.get("children", [])]
    return points


def path(number, points):
    # Each waypoint carries an enabled box trigger: that is what makes it one
    # the auto-steer may join the path at.
    return obj("Level%02d" % number, None, [
        obj("W%03d" % (i + 1), [box([4, 4, 4], center=[0, 2, 0], trigger=True)], pos=list(p)) for i, p in enumerate(points)],
        active=False)


def brake_points(points):
    zones = []
    for i in range(1, len(points) - 1):
        a, b, c = points[i - 1], points[i], points[i + 1]
        d1 = (b[0] - a[0], b[2] - a[2])
        d2 = (c[0] - b[0], c[2] - b[2])
        n1, n2 = math.hypot(*d1), math.hypot(*d2)
        if n1 < 1e-6 or n2 < 1e-6:
            continue
        cos = max(-1.0, min(1.0, (d1[0] * d2[0] + d1[1] * d2[1]) / (n1 * n2)))
        if math.degrees(math.acos(cos)) < CORNER_DEG:
            continue
        zones.append(obj("Brake%02d" % (len(zones) + 1), [box([18, 6, 18], center=[0, 3, 0], trigger=True)],
                         pos=[round(b[0], 2), round(b[1], 2), round(b[2], 2)], tag="BrakePoint"))
    return obj("BrakePoints", None, zones)


def scene(paths, field="waypointPath_Career"):
    """The cruise controller and the paths, one per level (level n at n - 1),
    handed over in the mode's path list (`field`)."""
    return [
        obj("CruiseControl", [{"CruiseController": {
            "accelCanvasGroup": H + "Pedals/Accelerator", "rightButtonCanvasGroup": H + "Steering/Right",
            "leftButtonCanvasGroup": H + "Steering/Left", "steeringCanvasGroup": H + "Steering/SteeringWheel",
            "cruiseSubPanel": H + "CruisePanel", "cruiseButtonIcon": H + "Cruise", "cruiseIgnitionIcon": H + "CruisePanel/Lamp",
            "cruiseSpeedText": H + "CruisePanel/Speed", "minSpeed": 10, "maxSpeed": 100,
            field: ["/CruisePaths/" + p["name"] for p in paths]}}]),
        obj("CruisePaths", None, paths),
    ]


def controls():
    """The cruise button and its panel, for the driving controls."""
    def op(name):
        return [CRUISE, name]
    return [
        # Tinted by the cruise control while it holds the speed.
        icon_button("Cruise", (880, -120), (140, 100), "speedometer", [op("CruiseButtonPressed")]),
        obj("CruisePanel", [rt((700, 40), (440, 170)), img("#10182880", ray=False)], [
            button("Slower", (-160, 20), (100, 90), "-", [op("SpeedDown")], "#384458"),
            text("Speed", "60", (0, 20), (160, 90), 52),
            button("Faster", (160, 20), (100, 90), "+", [op("SpeedUp")], "#384458"),
            obj("Lamp", [rt((-160, -55), (40, 40)), img("#ff0000", ray=False)]),
            button("Off", (60, -55), (200, 60), "Off", [op("IgnitionOff")], "#5a5a66"),
        ], active=False),
    ]
