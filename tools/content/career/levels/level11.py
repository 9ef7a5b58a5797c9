"""Career level 11: new cars for the dealer. The truck pulls the two-deck car
transporter east along the middle road, turns south and swings into the car
dealer's lot past three checkpoints. There the truck is parked and the cars
are unloaded with the two sliders: drop the ramp, roll the first car off,
bring the upper deck down, roll the second car off."""
from lib import *
from art import dress, sites
from art.vehicles import TRAFFIC_MODELS
from career import world
from career.common import FlyOver, checkpoints_along, destination, level_parts
from career.operations.cartransporter import park_pose

NUMBER = 11
TIME = 240
NAME = "CareerLevel11"
START = (-60, 200)
SITE = "CarDealer"


def _for_sale(i, p, heading, color):
    return obj("ForSale%d" % i, [dress.model(TRAFFIC_MODELS[i % len(TRAFFIC_MODELS)], color)], [
        # The price card behind the windscreen.
        obj("PriceTag", [mr(0, [0.6, 0.3, 0.04], "#ffffff", center=[0, 1.1, 0.55], emissive=True)]),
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
        obj("Showroom", [box([30, 8, 6], center=[0, 4, 0]), dress.model(sites.showroom_model(30, 8, 6, "#2050a0"))],
            pos=world.pos3(showroom), rot=[0, heading, 0]),
    ])


def template():
    path = world.drive_path(START, (0, 200), SITE, into=10)
    cps = checkpoints_along(path, [0.2, 0.5, 0.8])
    _, _, inward = world.site(SITE)
    heading = world.heading_deg(inward)
    park, park_heading = park_pose()
    spawn = world.lane_points([START, (0, 200)])[0]
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": False, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True,
        "carTransportation": True,
        "startingMessage": "Take the new cars to the car dealer.",
        **level_parts("/" + NAME)}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, world.heading_deg((1, 0)), 0]),
        _elements(heading),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        destination("/%s/ParkSpot" % NAME, world.pos3(world.site_point(SITE, across=10)), heading, trigger=(8, 4, 10), bay=(6, 22), bay_z=-6),
        obj("ParkSpot", pos=world.pos3(park, 1.0), rot=[0, park_heading, 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def opening():
    # The camera runs low along the loaded transporter, then climbs to show
    # the road east towards the dealer.
    spawn = world.lane_points([START, (0, 200)])[0]
    keys = [(0, world.pos3((spawn[0] - 22, spawn[1] + 7), 3)), (2.5, world.pos3((spawn[0] - 4, spawn[1] + 6), 4)),
            (6.0, world.pos3((spawn[0] + 20, spawn[1] + 14), 26))]
    return FlyOver(NUMBER, "Two new cars are loaded for the dealer across town.", keys,
                   world.pos3((spawn[0] - 6, spawn[1]), 2), 6.0)

