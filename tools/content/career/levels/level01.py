"""Career level 1: the first delivery. North up the centre road past three
checkpoints to the warehouse, where the truck is backed into its bay with
the parking slider. The building pit east of the road ends the run."""
import math

from lib import *
from career import vehicles, world
from career.common import checkpoints_along, destination, level_parts
from art import dress, vehicles as art_vehicles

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


# The parking finale, in the bay's own frame (+z runs into the bay): the
# truck stands out on the lot facing the road and backs in as the player
# slides; its tyres roll with it.
BACK_FROM = 16.0
TYRE_RADIUS = 0.55
TYRE_TURNS = round(BACK_FROM / (2 * math.pi * TYRE_RADIUS) * 360.0, 1)
WHEELS = [("WheelFL", -1.1, 2.6), ("WheelFR", 1.1, 2.6), ("WheelRL1", -1.1, -1.6), ("WheelRR1", 1.1, -1.6),
          ("WheelRL2", -1.1, -2.9), ("WheelRR2", 1.1, -2.9)]


def _parked_truck():
    cabs = [obj("Cab%d" % i, [dress.model(art_vehicles.TRACTORS[i], t[1])], active=i == 0)
            for i, t in enumerate(vehicles.TRUCKS)]
    # The tyre's model lies along x already: a child undoes the turn the roll keys carry.
    wheels = [obj(n, None, [obj("Tyre", None, [obj("Look", [dress.model("wheel_truck")], rot=[0, 0, -90])], rot=[0, 0, 90])],
                  pos=[x, -0.1, z]) for n, x, z in WHEELS]
    return obj("Truck", [{"Animator": {"controller": "Level01Tyres"}}, {"RotateTyre": {}}], [
        obj("Chassis"),
        obj("Cabs", None, cabs),
    ] + wheels, pos=[0, 1.0, -BACK_FROM], rot=[0, 180, 0])


def _look(eye, at):
    dx, dy, dz = (at[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def animations():
    ease = lambda v: {"t": v[0], "value": v[1]}
    return [
        {"name": "Level01Parking", "parameters": [{"name": "SliderValue", "type": "float", "default": 0}],
         "defaultState": "BackIn", "states": [{"name": "BackIn", "length": 1, "timeParameter": "SliderValue", "curves": [
             {"path": "Truck", "property": "localPosition",
              "keys": [ease(k) for k in [(0, [0, 1.0, -BACK_FROM]), (0.5, [0.8, 1.0, -BACK_FROM / 2]), (1, [0, 1.0, 0])]]},
             {"path": "Truck", "property": "localEulerAngles",
              "keys": [ease(k) for k in [(0, [0, 180, 0]), (0.5, [0, 172, 0]), (1, [0, 180, 0])]]}]}]},
        {"name": "Level01Tyres", "parameters": [{"name": "RotateTyre", "type": "float", "default": 0}],
         "defaultState": "Roll", "states": [{"name": "Roll", "length": 1, "timeParameter": "RotateTyre", "curves": [
             {"path": "%s/Tyre" % n, "property": "localEulerAngles",
              "keys": [{"t": 0, "value": [0, 0, 90]}, {"t": 1, "value": [TYRE_TURNS, 0, 90]}]} for n, _, _ in WHEELS]}]},
    ]


def cutscenes():
    # The gameplay controller's reverse-parking step drives the rig and its
    # tyres from the slider, under a camera at the bay's side; the truck is
    # the one chosen in the garage.
    _, lot, inward = world.site("Warehouse")
    eye = [9.0, 6.0, -20.0]
    rig = obj("Rig", [{"Animator": {"controller": "Level01Parking"}}], [
        _parked_truck(),
        obj("Camera", [{"Camera": {"fieldOfView": 55}}], pos=eye, rot=_look(eye, [0, 1.0, -6.0])),
    ], pos=world.pos3(world.site_point("Warehouse", across=2)), rot=[0, round(world.heading_deg(inward), 2), 0])
    return None, obj("Ending", [{"VehicleSequence": {
        "dummyTrucks": True, "truck": ["Rig/Truck/Cabs/Cab%d" % i for i in range(len(vehicles.TRUCKS))]}}], [rig], active=False)
