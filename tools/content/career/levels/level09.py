"""Career level 9: timber for the building site. The truck leaves the logging
yard with a trailer of logs, heads east across the north of the city and
down to the construction site, where the excavator unloads the logs in four
swipes."""
from lib import *
from art import dress
from career import world
from career.common import FlyOver, checkpoints_along, destination, level_parts
from career.operations import excavator

NUMBER = 9
TIME = 360
NAME = "CareerLevel09"
START = (-330, 600)
SITE = "Construction"


def _elements():
    out = []
    # Stacked timber, cut stumps and the yard's cabin at the yard the truck leaves from.
    for i in range(4):
        p = world.site_point("LoggingYard", along=-18 + 12 * i, across=8)
        out.append(obj("Timber%d" % i, [box([3, 2.2, 9], center=[0, 1.1, 0])], [
            obj("Log%d" % k, [mr(3, [0.7, 9, 0.7], "#7a5030")], pos=[-1.0 + 0.7 * (k % 3) + 0.35 * (k // 3), 0.35 + 0.62 * (k // 3), 0],
                rot=[90, 0, 0]) for k in range(6)] + [
            obj("Log6", [mr(3, [0.7, 9, 0.7], "#7a5030")], pos=[0, 1.6, 0], rot=[90, 0, 0])], pos=world.pos3(p)))
    for i in range(5):
        p = world.site_point("LoggingYard", along=-20 + 10 * i, across=-14)
        out.append(obj("Stump%d" % i, [mr(3, [0.9, 0.8, 0.9], "#6a4528")], pos=world.pos3(p, 0.4)))
    cabin = world.site_point("LoggingYard", along=26, across=14)
    out.append(obj("Cabin", [box([6, 3, 3], center=[0, 1.5, 0]), dress.model("site_cabin")], pos=world.pos3(cabin)))
    # The building site: a crane mast, a half-built frame, a fence of barriers.
    mast = world.site_point(SITE, along=-24, across=14)
    out.append(obj("CraneMast", [box([2, 30, 2], center=[0, 15, 0]), dress.model("tower_crane")], pos=world.pos3(mast)))
    frame = world.site_point(SITE, along=-22, across=-6)
    out.append(obj("Frame", [box([10, 9, 10], center=[0, 4.5, 0]), dress.model("building_frame")], pos=world.pos3(frame)))
    for i in range(6):
        p = world.site_point(SITE, along=18 + 2.2 * (i % 3), across=-20 + 12 * (i // 3))
        out.append(obj("Barrier%d" % i, [dress.model("site_barrier")], pos=world.pos3(p)))
    return out


def template():
    path = world.drive_path(START, (-200, 600), SITE, into=-4)
    cps = checkpoints_along(path, [0.2, 0.45, 0.7, 0.9])
    _, lot, inward = world.site(SITE)
    heading = world.heading_deg(inward)
    spawn = world.lane_points([START, (-200, 600)])[0]
    return obj(NAME, [{"LevelController": {
        "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True, "excavator": True,
        "startingMessage": "Take the logs to the construction site.",
        **level_parts("/" + NAME)}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, 90, 0]),
        obj("Elements", None, _elements()),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        destination("/%s/ParkSpot" % NAME, world.pos3(excavator.PARK), heading, trigger=(8, 4, 20), bay=(8, 18), bay_z=-4),
        # The truck stands where the excavator's stage has its own truck.
        obj("ParkSpot", pos=world.pos3(excavator.PARK, 1.0), rot=[0, heading, 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def opening():
    # The camera pans along the timber stacks of the yard to the waiting truck.
    keys = [(0, world.pos3(world.site_point("LoggingYard", along=30, across=34), 24)),
            (7.0, world.pos3(world.site_point("LoggingYard", along=-8, across=18), 7))]
    return FlyOver(NUMBER, "The logging yard: a trailer of timber is wanted on the building site.", keys,
                   world.pos3(world.lane_points([START, (-200, 600)])[0], 2), 7.0)

