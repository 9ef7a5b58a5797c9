"""Career level 13: the food van's lunch round. From the middle of the city
the van drives west along the cross road and down to the food court, where
it opens its hatch: a customer walks over and the cook hands out a parcel,
one swipe each."""
from lib import *
from career import world
from career.common import checkpoint
from career.operations import foodvan

NUMBER = 13
TIME = 240
NAME = "CareerLevel13"
START = (100, 400)
SITE = "FoodCourt"


def _elements():
    out = []
    # Stalls along the back of the court, benches and bins, and the pitch's sign.
    for i in range(3):
        p = world.site_point(SITE, along=-18 + 18 * i, across=16)
        out.append(obj("Stall%d" % i, [box([5, 3, 4], center=[0, 1.5, 0]), mr(0, [5, 3, 4], ["#c05050", "#50a0c0", "#e0b040"][i], center=[0, 1.5, 0])],
                       [obj("Canopy", [mr(0, [5.6, 0.2, 5], "#f0f0f0", center=[0, 3.2, -0.5])])],
                       pos=world.pos3(p), rot=[0, foodvan.HEADING + 180, 0]))
    for i in range(4):
        p = world.site_point(SITE, along=-22 + 6 * i, across=4)
        out.append(obj("Bench%d" % i, [mr(0, [2.0, 0.5, 0.6], "#8a6a40", center=[0, 0.45, 0])], pos=world.pos3(p)))
    for i in range(2):
        p = world.site_point(SITE, along=-25 + 50 * i, across=-6)
        out.append(obj("Bin%d" % i, [mr(3, [0.6, 1.0, 0.6], "#406040", center=[0, 0.5, 0])], pos=world.pos3(p)))
    # The lunch crowd at the stalls and benches.
    for i in range(8):
        p = world.site_point(SITE, along=-22 + 6 * i, across=10 + 2 * (i % 2))
        out.append(obj("Customer%d" % i, [mr(2, [0.5, 1.7, 0.4], ["#3060a0", "#a03030", "#30a060", "#c0a040"][i % 4], center=[0, 0.85, 0])],
                       pos=world.pos3(p)))
    # The tables by the van's pitch, where the customer waits for the van.
    out.append(obj("Terrace", None, foodvan.terrace(), pos=world.pos3(foodvan.PARK), rot=[0, foodvan.HEADING, 0]))
    sign = world.site_point(SITE, along=-6, across=-14)
    out.append(obj("Sign", [mr(0, [0.2, 3.0, 0.2], "#808080", center=[0, 1.5, 0])],
                   [obj("Board", [mr(0, [2.4, 1.0, 0.1], "#f0a040", emissive=True, center=[0, 3.2, 0])])],
                   pos=world.pos3(sign), rot=[0, foodvan.HEADING, 0]))
    return out


def template():
    path = world.drive_path(START, (0, 400), SITE, into=-8)
    total = world.length(path)
    cps = [checkpoint("CP%d" % (i + 1), p, world.heading_deg(d))
           for i, (p, d) in enumerate(world.along(path, [total * f for f in (0.2, 0.5, 0.8)]))]
    spawn = world.lane_points([START, (0, 400)])[0]
    return obj(NAME, [{"LevelController": {
        "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True, "foodVan": True,
        "startingMessage": "Lunch time! Drive the van to the food court.",
        "_spawnPoint": "/%s/SpawnPoint" % NAME, "_levelElements": "/%s/Elements" % NAME,
        "_checkPointsManager": "/%s/CheckPoints" % NAME, "_destination": "/%s/Destination" % NAME}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, -90, 0]),
        obj("Elements", None, _elements()),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        obj("Destination", [
            box([6, 4, 9], center=[0, 2, 0], trigger=True),
            {"AudioSource": {"playOnAwake": False, "clip": "winning"}},
            {"Destination": {"_positionReset": "/%s/ParkSpot" % NAME}},
        ], [
            obj("Bay", [mr(4, [6, 1, 9], "#ffd040", emissive=True)], pos=[0, 0.05, 0]),
            obj("Arrow", [mr(5, [1.2, 1.5, 1.2], "#ffd040", emissive=True)], pos=[0, 4, 0], rot=[180, 0, 0]),
        ], pos=world.pos3(foodvan.PARK), rot=[0, foodvan.HEADING, 0]),
        obj("ParkSpot", pos=world.pos3(foodvan.PARK, 1.0), rot=[0, foodvan.HEADING, 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


OPENING = "/CutScenes/Level%02d/Opening" % NUMBER
INTRO = "/HUD/Level%02dIntro" % NUMBER
OPENING_TIME = 6.0


def animations():
    # The opening drops from above the food court down to the empty pitch.
    a, b = world.pos3(world.site_point(SITE, along=30, across=-40), 40), world.pos3(world.site_point(SITE, along=10, across=-22), 6)
    return [{"name": "Level%02dOpening" % NUMBER, "states": [{"name": "Sweep", "length": OPENING_TIME, "curves": [
        {"path": "View", "property": "localPosition", "keys": [{"t": 0, "value": a}, {"t": OPENING_TIME, "value": b}]}]}]}]


def hud():
    # The opening's caption and its skip button, up while the opening plays.
    return [panel("Level%02dIntro" % NUMBER, [
        text("Caption", "The food court's lunch crowd is waiting for the van.", (0, 380), (1600, 90), 56),
        button("Skip", (820, -440), (220, 100), "Skip", [[INTRO, "SetActive", False], [OPENING + ":SkipEmmitter", "SkipSignal"]],
               "#303848"),
    ], active=False)]


def cutscenes():
    opening = obj("Opening", [
        {"Animator": {"controller": "Level%02dOpening" % NUMBER}},
        {"SkipEmmitter": {}},
        # The caption comes up with the opening; at its end the level starts as a skip would start it.
        {"Timeline": {"playOnAwake": True, "signalTimes": [0, OPENING_TIME, OPENING_TIME],
                      "signalTargets": [INTRO, INTRO, OPENING],
                      "signalOperations": ["SetActive", "SetActive", "SkipEmmitter.SkipSignal"],
                      "signalArguments": ["true", "false", ""]}},
    ], [
        obj("Focus", pos=world.pos3(foodvan.PARK, 1.5)),
        obj("View", [{"VirtualCamera": {"priority": 30, "lookAt": OPENING + "/Focus", "fieldOfView": 50}}]),
    ], active=False)
    return opening, None
