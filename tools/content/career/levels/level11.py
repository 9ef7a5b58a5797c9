"""Career level 11: new cars for the dealer. The truck pulls the two-deck car
transporter east along the middle road, turns south and swings into the car
dealer's lot past three checkpoints. There the truck is parked and the cars
are unloaded with the two sliders: drop the ramp, roll the first car off,
bring the upper deck down, roll the second car off."""
from lib import *
from career import world
from career.common import checkpoint
from career.operations.cartransporter import park_pose

NUMBER = 11
TIME = 240
NAME = "CareerLevel11"
START = (-60, 200)
SITE = "CarDealer"


def _for_sale(i, p, heading, color):
    return obj("ForSale%d" % i, [mr(0, [1.8, 0.8, 4.0], color, center=[0, 0.5, 0])], [
        obj("Cabin", [mr(0, [1.6, 0.5, 2.0], color, center=[0, 1.15, -0.2])]),
        obj("PriceTag", [mr(0, [0.8, 0.4, 0.05], "#ffffff", center=[0, 1.2, 0.9], emissive=True)]),
    ], pos=world.pos3(p), rot=[0, heading, 0])


def _elements(heading):
    colours = ["#d03030", "#f0f0f0", "#303030", "#2060c0", "#c0a020", "#20a060"]
    cars = []
    for row, across in enumerate([-24, 24]):
        for k in range(6):
            p = world.site_point(SITE, along=across, across=-16 + 6.5 * k)
            cars.append(_for_sale(row * 6 + k, p, heading + (90 if across < 0 else -90), colours[(k + row) % 6]))
    showroom = world.site_point(SITE, across=24)
    flags = [obj("Flag%d" % i, [mr(3, [0.15, 7, 0.15], "#d0d0d0", center=[0, 3.5, 0])], [
        obj("Banner", [mr(0, [0.05, 1.2, 2.0], ["#e03030", "#3060e0", "#f0c040"][i % 3], center=[0, 6.2, 1.0])])],
        pos=world.pos3(world.site_point(SITE, along=-8 + 16 * (i % 2), across=-20 + 12 * (i // 2))))
             for i in range(6)]
    return obj("Elements", None, cars + flags + [
        obj("Showroom", [box([30, 8, 6], center=[0, 4, 0]), mr(0, [30, 8, 6], "#d8dce4", center=[0, 4, 0])], [
            obj("Windows", [mr(0, [26, 5, 0.1], "#80b8e0", center=[0, 3.2, -3.05], emissive=True)]),
            obj("Sign", [mr(0, [14, 1.6, 0.2], "#2050a0", center=[0, 8.8, -3.0], emissive=True)]),
        ], pos=world.pos3(showroom), rot=[0, heading, 0]),
    ])


def template():
    path = world.drive_path(START, (0, 200), SITE, into=10)
    total = world.length(path)
    cps = [checkpoint("CP%d" % (i + 1), p, world.heading_deg(d))
           for i, (p, d) in enumerate(world.along(path, [total * 0.2, total * 0.5, total * 0.8]))]
    _, _, inward = world.site(SITE)
    heading = world.heading_deg(inward)
    park, park_heading = park_pose()
    spawn = world.lane_points([START, (0, 200)])[0]
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": False, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True,
        "carTransportation": True,
        "startingMessage": "Take the new cars to the car dealer.",
        "_spawnPoint": "/%s/SpawnPoint" % NAME, "_levelElements": "/%s/Elements" % NAME,
        "_checkPointsManager": "/%s/CheckPoints" % NAME, "_destination": "/%s/Destination" % NAME}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, world.heading_deg((1, 0)), 0]),
        _elements(heading),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        obj("Destination", [
            box([8, 4, 10], center=[0, 2, 0], trigger=True),
            {"AudioSource": {"playOnAwake": False, "clip": "winning"}},
            {"Destination": {"_positionReset": "/%s/ParkSpot" % NAME}},
        ], [
            obj("Bay", [mr(4, [6, 1, 22], "#ffd040", emissive=True)], pos=[0, 0.05, -6]),
            obj("Arrow", [mr(5, [1.2, 1.5, 1.2], "#ffd040", emissive=True)], pos=[0, 5, 0], rot=[180, 0, 0]),
        ], pos=world.pos3(world.site_point(SITE, across=10)), rot=[0, heading, 0]),
        obj("ParkSpot", pos=world.pos3(park, 1.0), rot=[0, park_heading, 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


OPENING = "/CutScenes/Level%02d/Opening" % NUMBER
INTRO = "/HUD/Level%02dIntro" % NUMBER
OPENING_TIME = 6.0


def animations():
    # The opening runs low along the loaded transporter, then climbs to show
    # the road east towards the dealer.
    spawn = world.lane_points([START, (0, 200)])[0]
    keys = [(0, world.pos3((spawn[0] - 22, spawn[1] + 7), 3)), (2.5, world.pos3((spawn[0] - 4, spawn[1] + 6), 4)),
            (OPENING_TIME, world.pos3((spawn[0] + 20, spawn[1] + 14), 26))]
    return [{"name": "Level%02dOpening" % NUMBER, "states": [{"name": "Sweep", "length": OPENING_TIME, "curves": [
        {"path": "View", "property": "localPosition", "keys": [{"t": t, "value": v} for t, v in keys]}]}]}]


def hud():
    # The opening's caption and its skip button, up while the opening plays.
    return [panel("Level%02dIntro" % NUMBER, [
        text("Caption", "Two new cars are loaded for the dealer across town.", (0, 380), (1600, 90), 56),
        button("Skip", (820, -440), (220, 100), "Skip", [[INTRO, "SetActive", False], [OPENING + ":SkipEmmitter", "SkipSignal"]],
               "#303848"),
    ], active=False)]


def cutscenes():
    spawn = world.lane_points([START, (0, 200)])[0]
    opening = obj("Opening", [
        {"Animator": {"controller": "Level%02dOpening" % NUMBER}},
        {"SkipEmmitter": {}},
        # The caption comes up with the opening; at its end the level starts as a skip would start it.
        {"Timeline": {"playOnAwake": True, "signalTimes": [0, OPENING_TIME, OPENING_TIME],
                      "signalTargets": [INTRO, INTRO, OPENING],
                      "signalOperations": ["SetActive", "SetActive", "SkipEmmitter.SkipSignal"],
                      "signalArguments": ["true", "false", ""]}},
    ], [
        obj("Focus", pos=world.pos3((spawn[0] - 6, spawn[1]), 2)),
        obj("View", [{"VirtualCamera": {"priority": 30, "lookAt": OPENING + "/Focus", "fieldOfView": 50}}]),
    ], active=False)
    return opening, None
