"""Career level 3: the container lifter. South and west to the airfield's
cargo apron, where the lifter stops before a container and the player lowers
the hook onto it and raises it; then round the apron and west to the port,
where the container is lowered onto the marked drop area."""
from lib import *
from art import dress
from career import world
from career.common import checkpoint, destination, level_parts
from career.operations.lifter import HOOK_REACH

NUMBER = 3
TIME = 360
NAME = "CareerLevel03"
ROOT = "/" + NAME
START = (-200, 100)


def _ahead(p, heading_dir, metres):
    return (p[0] + heading_dir[0] * metres, p[1] + heading_dir[1] * metres)


def _pose(name, p, heading, y=1.0):
    return obj(name, pos=world.pos3(p, y), rot=[0, round(heading, 1), 0])


def routes():
    to_pickup = world.drive_path(START, (-200, 0), "Airfield", into=-8)
    pick = to_pickup[-1]
    # Round the apron anticlockwise with the container on the hook, then out of the gate.
    loop = [(-300, -46), (-297, -56), (-289, -63), (-279, -63), (-272, -56), (-271, -45), (-275, -35),
            (-284, -28), (-295, -22), (-300, -12), (-302, -4), (-308, 2.5)]
    road = world.drive_path((-310, 0), (-400, 0), "Port")
    drop = world.site_point("Port", along=-18)
    to_port = loop + road[:-1] + [(-420, 90), (-430, 83.5), drop]
    return to_pickup, pick, to_port, drop



def _box_look(model, y):
    """A twenty-foot container's look, lying across the object's +x like its collider."""
    return obj("Look", [dress.model(model)], pos=[0, y, 0], rot=[0, 90, 0])

def template():
    to_pickup, pick, to_port, drop = routes()
    _, _, air_in = world.site("Airfield")
    _, _, port_in = world.site("Port")
    pick_h, drop_h = world.heading_deg(air_in), world.heading_deg(port_in)
    container_at = _ahead(pick, air_in, HOOK_REACH)
    drop_area = _ahead(drop, port_in, HOOK_REACH)

    first = world.along(to_pickup, [world.length(to_pickup) * 0.45])
    second = world.along(to_port, [world.length(to_port) * f for f in (0.45, 0.8)])
    cps = [checkpoint("CP%d" % (i + 1), p, world.heading_deg(d)) for i, (p, d) in enumerate(first + second)]

    spawn = world.lane_points([START, (-200, 0)])[0]
    stacks = []
    for i in range(6):
        p = world.site_point("Port", along=8 + 6.5 * (i % 3), across=-24 + 3 * (i // 3))
        look = ["container20_blue", "container20_red", "container20_green"][i % 3]
        stacks.append(obj("Stack%d" % i, None, [_box_look(look, 1.3 + 2.6 * (i // 3))], pos=world.pos3(p), rot=[0, drop_h, 0]))
    cones = [obj("Cone%d" % i, [dress.model("traffic_cone")],
                 pos=world.pos3(_ahead(world.site_point("Airfield", along=-9 + 18 * (i % 2), across=-8), air_in, 4 * (i // 2))))
             for i in range(6)]
    hangar = obj("Hangar", [dress.model("airfield_shed")],
                 pos=world.pos3(world.site_point("Airfield", along=25, across=20)))

    return obj(NAME, [{"LevelController": {
        "containerLifter": True, "isEndingCutScene": False, "isPlayerOn": True, "isLevelElementsOn": True,
        "isTrafficOn": True,
        "startingMessage": "Pick up the container at the airfield and take it to the port.",
        **level_parts(ROOT),
        "_containerCheckPoint": ROOT + "/PickUp/Marker",
        "_pickPosContainer": ROOT + "/PickPose", "_dropPosContainer": ROOT + "/DropPose",
        "_dropContainerTrigger": ROOT + "/DropArea"}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, 180, 0]),
        obj("Elements", None, stacks + cones + [hangar]),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        _pose("PickPose", pick, pick_h),
        _pose("DropPose", drop, drop_h),
        # The lifter stops here with the container under its hook; the markers go once it has stopped.
        obj("PickUp", [box([10, 5, 6], center=[0, 2.5, 0], trigger=True),
                       {"StopHere": {"containerLifter": True, "positionReset": ROOT + "/PickPose"}}], [
            obj("Bay", [mr(4, [8, 1, 10], "#ffd040", emissive=True)], pos=[0, 0.05, 0]),
            obj("Marker", [mr(5, [1.2, 1.5, 1.2], "#30d0ff", emissive=True)], pos=[0, 6.5, HOOK_REACH], rot=[180, 0, 0]),
        ], pos=world.pos3(pick), rot=[0, pick_h, 0]),
        obj("Container", [box([6.0, 2.6, 2.4], center=[0, 1.3, 0], trigger=True),
                          {"ContainerHandler": {"_destinationScript": ROOT + "/Destination"}}], [
            _box_look("container20_red", 1.3),
        ], pos=world.pos3(container_at, 0.05), rot=[0, pick_h, 0]),
        # Opened by the lifter's hand-back once the container is up.
        destination(ROOT + "/DropPose", world.pos3(drop), drop_h, trigger=(10, 5, 8), arrow_y=6,
                    flags={"_containerLifter": True}, active=False),
        # Where the container is set down; the destination opens it when the lifter has stopped.
        obj("DropArea", [box([6.6, 1.4, 3.0], center=[0, 0.2, 0], trigger=True)], [
            obj("Paint", [mr(4, [7, 1, 3.4], "#f0f0f0", emissive=True)], pos=[0, 0.04, 0])],
            pos=world.pos3(drop_area), rot=[0, drop_h, 0], tag="DropContainer", active=False),
        obj("RouteToPickup", None, world.waypoints(world.dense(to_pickup))),
        obj("RouteToPort", None, world.waypoints(world.dense(to_port, 20))),
    ])


def cutscenes():
    return None, None
