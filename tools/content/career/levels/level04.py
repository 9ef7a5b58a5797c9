"""Career level 4: a container for the port. Down the food court road, west
along the middle avenue and south to the port, where the truck parks beside
the container lifter and the player swipes the lifter through taking the
container off the trailer and setting it down on the quay."""
from lib import *
from career import world
from career.common import checkpoints_along, destination, level_parts
from career.operations.cargo import PARK, PARK_HEADING

NUMBER = 4
TIME = 300
NAME = "CareerLevel04"
ROOT = "/" + NAME
START = (-200, 330)


def route():
    _, _, inward = world.site("Port")
    path = world.drive_path(START, (-200, 200), "Port", into=4)
    # End a little past the bay so the truck rolls into it rather than stopping short.
    path[-1] = (PARK[0] + inward[0] * 3, PARK[1] + inward[1] * 3)
    return path


def template():
    path = route()
    cps = checkpoints_along(path, [0.2, 0.5, 0.8])
    spawn = world.lane_points([START, (-200, 200)])[0]
    stacks = []
    for i in range(9):
        p = world.site_point("Port", along=-28 + 7 * (i % 3), across=-22 + 3 * (i // 3))
        stacks.append(obj("Stack%d" % i, [mr(0, [6.0, 2.6, 2.4], ["#2a70b0", "#b04020", "#3a9040", "#c0a030"][i % 4],
                                             center=[0, 1.3 + 2.6 * (i % 2), 0])],
                          pos=world.pos3(p), rot=[0, PARK_HEADING, 0]))
    crane = obj("QuayCrane", [mr(0, [1.2, 24, 1.2], "#d04030", center=[-6, 12, 0]),
                              mr(0, [1.2, 24, 1.2], "#d04030", center=[6, 12, 0]),
                              mr(0, [16, 1.5, 30], "#d04030", center=[0, 24, -6])],
                pos=world.pos3(world.site_point("Port", along=-10, across=26)), rot=[0, PARK_HEADING, 0])
    bollards = [obj("Bollard%d" % i, [mr(3, [0.5, 0.8, 0.5], "#303030")],
                    pos=world.pos3(world.site_point("Port", along=-30 + 10 * i, across=30))) for i in range(7)]
    return obj(NAME, [{"LevelController": {
        "cargoLifter": True, "isEndingCutScene": False, "isPlayerOn": True, "isLevelElementsOn": True,
        "isTrafficOn": True,
        "startingMessage": "Deliver the container to the port.",
        **level_parts(ROOT)}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, 180, 0]),
        obj("Elements", None, stacks + bollards + [crane]),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        destination(ROOT + "/ParkSpot", world.pos3(PARK), round(PARK_HEADING, 1), trigger=(8, 5, 10), bay=(6, 20), bay_z=-5),
        obj("ParkSpot", pos=world.pos3(PARK, 1.0), rot=[0, round(PARK_HEADING, 1), 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def cutscenes():
    return None, None
