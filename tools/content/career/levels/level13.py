"""Career level 13: the food van's lunch round. From the middle of the city
the van drives west along the cross road and down to the food court, where
it opens its hatch: a customer walks over and the cook hands out a parcel,
one swipe each."""
from lib import *
from career import world
from career.common import FlyOver, checkpoints_along, destination, level_parts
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
    cps = checkpoints_along(path, [0.2, 0.5, 0.8])
    spawn = world.lane_points([START, (0, 400)])[0]
    return obj(NAME, [{"LevelController": {
        "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True, "foodVan": True,
        "startingMessage": "Lunch time! Drive the van to the food court.",
        **level_parts("/" + NAME)}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, -90, 0]),
        obj("Elements", None, _elements()),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        destination("/%s/ParkSpot" % NAME, world.pos3(foodvan.PARK), foodvan.HEADING, trigger=(6, 4, 9), bay=(6, 9), arrow_y=4),
        obj("ParkSpot", pos=world.pos3(foodvan.PARK, 1.0), rot=[0, foodvan.HEADING, 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def opening():
    # The camera drops from above the food court down to the empty pitch.
    keys = [(0, world.pos3(world.site_point(SITE, along=30, across=-40), 40)),
            (6.0, world.pos3(world.site_point(SITE, along=10, across=-22), 6))]
    return FlyOver(NUMBER, "The food court's lunch crowd is waiting for the van.", keys, world.pos3(foodvan.PARK, 1.5), 6.0)

