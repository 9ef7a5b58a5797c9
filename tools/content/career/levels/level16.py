"""Career level 16: the last delivery. From the north-east of the city across
town in traffic, with rain on the way, to the port, up the quay ramp onto
the ship lift, which lowers the truck and trailer to the ship's deck; parked
on board, the ship casts off and sails."""
import math

from lib import *
from art import dress, sites, stage
from career import world
from career.common import MARKER, checkpoints_along
from career.operations import obstacle

NUMBER = 16
TIME = 420
NAME = "CareerLevel16"
ROOT = "/" + NAME
LIFT = ROOT + "/ShipLift"
START = (200, 520)

# The quay, in the ship lift's own frame: +z runs west from the port's gate
# into the lot and on to the ship, +x to the north; y is height.
QUAY_AT = (-440.0, 100.0)
QUAY_HEADING = -90.0
RAMP_LEN, LIFT_H = 30.0, 2.5
DECK_Z0, DECK_Z1 = 30.0, 56.0          # the lift platform
STOP_Z = 51.0                          # the truck's pose on the platform
SHIP_Z0, SHIP_Z1 = 56.0, 96.0          # the ship's deck
PARK_Z = 72.0
LOWER_TIME = 4.0
INTRO_TIME = 6.0


def quay(z, x=0.0):
    """A point of the lift's frame in world coordinates (x, z)."""
    return (QUAY_AT[0] - z, QUAY_AT[1] + x)


def _wp(points):
    return [obj("W%02d" % (i + 1), pos=[round(p[0], 2), round(y, 2), round(p[1], 2)]) for i, (p, y) in enumerate(points)]


def routes():
    path = world.drive_path(START, (200, 400), "Port")
    # Straighten up across the lot before the ramp.
    city = path[:-1] + [quay(-16), quay(-5)]
    rise = [(quay(z), 1.0 + LIFT_H * min(z, RAMP_LEN) / RAMP_LEN) for z in (0, 6, 12, 18, 24, 30, 36, 42, STOP_Z)]
    rise[-1] = (quay(STOP_Z), 1.0 + LIFT_H)
    to_ship = [(quay(z), 1.0) for z in (STOP_Z + 5, 60, 66, PARK_Z + 2)]
    return city, rise, to_ship


def rain_ends():
    # The rain clears as the truck climbs the quay ramp to the ship lift.
    return [quay(20)]


def _ship(name, active=True):
    """The ship moored at the quay; its deck is level with the lowered lift."""
    w = 18.0
    mid = (SHIP_Z0 + SHIP_Z1) / 2
    length = SHIP_Z1 - SHIP_Z0
    return obj(name, None, [
        obj("Deck", [mr(0, [w, 0.1, length], "#6a6a60", center=[0, 0.05, mid])]),
        # Hull, bow, bridge house and funnel (art/sites.py).
        obj("Hull", [dress.model(sites.cargo_ship(w, SHIP_Z0, SHIP_Z1))]),
    ], active=active)


def _lift_objects():
    slope = math.degrees(math.atan2(LIFT_H, RAMP_LEN))
    ramp_len = math.hypot(RAMP_LEN, LIFT_H) + 0.6
    top = LIFT_H - 0.25
    return [
        # The ramp's surface runs from the lot up to the raised platform.
        obj("Ramp", [box([8, 0.5, ramp_len]), mr(0, [8, 0.5, ramp_len], "#707078")],
            pos=[0, LIFT_H / 2 - 0.25, RAMP_LEN / 2], rot=[-round(slope, 3), 0, 0]),
        obj("Platform", [{"Rigidbody": {"isKinematic": True, "mass": 20000}}, {"Animator": {"controller": "ShipLift"}},
                         box([8, 0.5, DECK_Z1 - DECK_Z0]),
                         dress.model(sites.ship_lift_platform(8, DECK_Z1 - DECK_Z0))],
            pos=[0, top, (DECK_Z0 + DECK_Z1) / 2]),
        obj("Tower", [dress.model(sites.ship_lift_tower(6, DECK_Z0, DECK_Z1, 12))]),
        obj("StopPose", pos=[0, LIFT_H + 1.0, STOP_Z]),
        obj("LiftStop", [box([8, 4, 8], center=[0, LIFT_H + 2, 52], trigger=True), {"StopHere": {
            "shipLifter": True, "liftAnim": LIFT + "/Platform", "lifterCam": LIFT + "/LiftCam",
            "positionReset": LIFT + "/StopPose"}}], [
            obj("Sign", [mr(0, [6, 0.1, 1.5], "#f0f0f0", emissive=True, center=[0, LIFT_H + 0.1, 47])]),
            obj("Arrow", [mr(5, [1.2, 1.5, 1.2], "#30d0ff", emissive=True)], pos=[0, LIFT_H + 6, STOP_Z], rot=[180, 0, 0]),
        ]),
        obj("LiftCam", [{"Camera": {"fieldOfView": 55}}], pos=[-14, 14, 22], rot=[26, 35, 0], active=False),
        obj("Destination", [box([12, 5, 10], center=[0, 2.5, 0], trigger=True),
                            {"AudioSource": {"playOnAwake": False, "clip": "winning"}},
                            {"Destination": {"_positionReset": LIFT + "/ShipSpot"}}, MARKER], [
            obj("Bay", [mr(4, [6, 1, 20], "#ffd040", emissive=True)], pos=[0, 0.1, -5]),
            obj("Arrow", [mr(5, [1.2, 1.5, 1.2], "#ffd040", emissive=True)], pos=[0, 6, 0], rot=[180, 0, 0]),
        ], pos=[0, 0, PARK_Z]),
        obj("ShipSpot", pos=[0, 1.0, PARK_Z]),
        obj("Water", [mr(4, [90, 1, 90], "#1f4f7a")], pos=[0, 0.01, 85]),
    ]


def _containers():
    # Two containers off a lorry lie across the lane on the way to the port.
    city = routes()[0]
    (p, d), = world.along(city, [world.length(city) * 0.76])
    return obstacle.across_lane(ROOT, NUMBER, "Containers", p, world.heading_deg(d))


def template():
    city, rise, to_ship = routes()
    containers, container_fields, _ = _containers()
    cps = checkpoints_along(city, [0.15, 0.4, 0.65, 0.88])
    spawn = world.lane_points([START, (200, 400)])[0]
    stacks = [obj("Stack%d" % i, [mr(0, [6.0, 2.6, 2.4], ["#2a70b0", "#b04020", "#3a9040", "#c0a030"][i % 4],
                                     center=[0, 1.3 + 2.6 * (i % 2), 0])],
                  pos=world.pos3(world.site_point("Port", along=14 + 7 * (i % 3), across=-20 + 3 * (i // 3))),
                  rot=[0, QUAY_HEADING, 0]) for i in range(9)]
    lighthouse = obj("Lighthouse", [mr(3, [3, 18, 3], "#f0f0f0", center=[0, 9, 0]),
                                    mr(1, [2, 2, 2], "#ffe060", emissive=True, center=[0, 19, 0])],
                     pos=world.pos3(quay(100, 30)))
    ship = _ship("Ship")
    ship["transform"] = {"position": world.pos3(QUAY_AT), "rotation": [0, QUAY_HEADING, 0]}
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": True, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True,
        "isRainStart": True,
        "startingMessage": "Last run: take the load across town and onto the ship at the port.",
        "_spawnPoint": ROOT + "/SpawnPoint", "_levelElements": ROOT + "/Elements",
        "_checkPointsManager": ROOT + "/CheckPoints", "_destination": LIFT + "/Destination", **container_fields}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, 180, 0]),
        containers,
        obj("Elements", None, stacks + [lighthouse, ship]),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        obj("ShipLift", None, _lift_objects(), pos=world.pos3(QUAY_AT), rot=[0, QUAY_HEADING, 0]),
        obj("Route", None, world.waypoints(world.dense(city))),
        obj("RouteOntoLift", None, _wp(rise)),
        obj("RouteToShip", None, _wp(to_ship)),
    ])


def animations():
    return _lift_animations() + [_containers()[2]]


def _lift_animations():
    top = LIFT_H - 0.25
    mid = (DECK_Z0 + DECK_Z1) / 2
    at = lambda y: [0, round(y, 3), mid]
    sail = lambda t, z: {"t": t, "value": [0, 0, z]}
    return [
        {"name": "ShipLift", "defaultState": "Raised", "states": [
            {"name": "Raised", "length": 1, "curves": [{"path": "", "property": "localPosition",
                                                       "keys": [{"t": 0, "value": at(top)}]}]},
            {"name": "ShipLiftDown", "length": LOWER_TIME, "curves": [{"path": "", "property": "localPosition",
                "keys": [{"t": 0, "value": at(top)}, {"t": LOWER_TIME, "value": at(-0.25)}]}]}]},
        {"name": "PortFlyover", "defaultState": "Fly", "states": [
            {"name": "Fly", "length": INTRO_TIME, "curves": [{"path": "Camera", "property": "localPosition", "keys": [
                {"t": 0, "value": [60, 40, -40]}, {"t": INTRO_TIME, "value": [30, 16, 20]}]}]}]},
        {"name": "ShipSails", "defaultState": "Sail", "states": [
            {"name": "Sail", "length": 8, "curves": [{"path": "Ship", "property": "localPosition",
                                                      "keys": [sail(0, 0), sail(1.5, 0), sail(8, 120)]}]}]},
    ]


def cutscenes():
    end = "/CutScenes/Level16/Ending"
    # The truck and trailer ride out on the deck where they were parked.
    ship = _ship("Ship")
    # The level's truck (the fourth, green) with a container on its flatbed.
    ship["children"].append(obj("Load", None, [
        obj("Truck", None, stage.showroom_truck(3, "#3c9a4c"), pos=[0, 0, PARK_Z]),
        obj("Trailer", None, stage.showroom_trailer(0), pos=[0, 0, PARK_Z - 6.9])]))
    ending = obj("Ending", [
        {"Animator": {"controller": "ShipSails"}},
        {"LevelToClear": {}},
        {"SkipEmmitter": {}},
        # A hard cut to the quay; the hull bumps the fenders as the ship casts
        # off (a shake); the level is cleared while the ship is on its way out.
        {"Timeline": {"playOnAwake": True, "duration": 8, "signalTimes": [0, 1.2, 5], "signalTargets": [end, end, end],
                      "signalOperations": ["SkipEmmitter.Blend_HardOut", "SkipEmmitter.CollisionFeedback",
                                           "LevelToClear.LevelToClearFunc"], "signalArguments": ["", "", ""]}},
    ], [
        ship,
        obj("Camera", [{"Camera": {"fieldOfView": 50}}], pos=[40, 14, 60], rot=[12, -80, 0]),
    ], pos=world.pos3(QUAY_AT), rot=[0, QUAY_HEADING, 0], active=False)
    start = "/CutScenes/Level16/Intro"
    # A look over the quay, the lift and the waiting ship; its end hands over to the drive.
    intro = obj("Intro", [
        {"Animator": {"controller": "PortFlyover"}},
        {"SkipEmmitter": {}},
        {"Timeline": {"playOnAwake": True, "duration": INTRO_TIME, "signalTimes": [INTRO_TIME], "signalTargets": [start],
                      "signalOperations": ["SkipEmmitter.SkipSignal"], "signalArguments": [""]}},
    ], [obj("Camera", [{"Camera": {"fieldOfView": 55}}], pos=[60, 40, -40], rot=[28, -40, 0])],
        pos=world.pos3(QUAY_AT), rot=[0, QUAY_HEADING, 0], active=False)
    return intro, ending
