"""Career level 1: the first delivery. North up the centre road past three
checkpoints to the warehouse, where the truck is backed into its bay with
the parking slider. The building pit east of the road ends the run."""
from lib import *
from career import world
from career.common import checkpoints_along, destination, level_parts
from art import stage

NUMBER = 1
TIME = 300
NAME = "CareerLevel01"
START = (0, 20)


def template():
    path = world.drive_path(START, (0, 200), "Warehouse", into=-6)
    cps = checkpoints_along(path, [0.25, 0.5, 0.78])
    _, lot, inward = world.site("Warehouse")
    park = world.site_point("Warehouse", across=2)
    spawn = world.lane_points([START, (0, 200)])[0]
    pit = (22, 120)
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": True, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": False,
        "startingMessage": "Take the load north to the warehouse.",
        **level_parts("/" + NAME)}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0)),
        obj("Elements", None, [obj("Cone%d" % i, [mr(5, [0.6, 0.9, 0.6], "#ff6a00")],
                                   pos=world.pos3(world.site_point("Warehouse", along=-5 + 10 * (i % 2), across=-8 + 6 * (i // 2))))
                               for i in range(6)]),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        destination("/%s/ParkSpot" % NAME, world.pos3(lot), world.heading_deg(inward)),
        obj("ParkSpot", pos=world.pos3(park, 1.0), rot=[0, world.heading_deg(inward), 0]),
        obj("FailZone", [box([10, 4, 40], center=[0, 2, 0], trigger=True), mr(4, [10, 1, 40], "#803020")],
            pos=world.pos3(pit, 0.03), tag="LevelFailed"),
        obj("Route", None, world.waypoints(world.dense(path))),
        obj("DitchRoute", None, [obj("D01", pos=[3.5, 0, 90]), obj("D02", pos=[pit[0], 0, pit[1]])]),
    ])


def cutscenes():
    # The parking finale: the gameplay controller's reverse-parking step drives
    # this rig's animation while the player slides the truck into the bay.
    _, lot, inward = world.site("Warehouse")
    return None, stage.parking_ending("/CutScenes/Level01", world.site_point("Warehouse", across=2), inward)


def animations():
    return [stage.parking_animation()]
