"""Career level 15: two cars into the cargo plane. The first car is driven
south down the west road, east along the bottom road and onto the airfield,
past three checkpoints, up the cargo plane's tail ramp to the front of the
hold. Once it is parked the player takes the second car, waiting behind
the plane's tail, up the ramp into the rear of the hold; with both cars
aboard the view moves inside the plane and the level is cleared."""
from lib import *
from art import dress, sites
from career import world
from career.common import MARKER, FlyOver, checkpoints_along, level_parts

NUMBER = 15
TIME = 300
NAME = "CareerLevel15"
START = (-400, 160)
SITE = "Airfield"

# Places in the lot, as metres further in from the lot's centre (site_point's across).
TAIL = -16          # the foot of the plane's tail ramp
NOSE = 22
FIRST_DROP = 8      # front of the hold
SECOND_DROP = -6    # rear of the hold, clear of the first drop's volume
SECOND_SPAWN = (0, -30)    # (along, across) behind the plane's tail, facing it


def P(along=0.0, across=0.0):
    return world.site_point(SITE, along=along, across=across)


def _plane(heading):
    """The cargo plane, nose away from the road, its hold open at the tail.
    It has no colliders: the cars drive in over its floor."""
    mid = (TAIL + NOSE) / 2.0
    length = NOSE - TAIL
    return obj("CargoPlane", None, [obj("Body", [dress.model(sites.cargo_plane(length))])],
        pos=world.pos3(P(across=mid)), rot=[0, heading, 0])


def _elements(heading):
    tower = P(along=-30, across=20)
    carts = [obj("Cart%d" % i, [dress.model(sites.baggage_cart())],
                 pos=world.pos3(P(along=-16, across=-20 + 4 * i)), rot=[0, heading, 0]) for i in range(4)]
    marks = [obj("Mark%d" % i, [mr(0, [0.5, 0.04, 6.0], "#f0f0f0")], pos=world.pos3(P(along=-24, across=-30 + 10 * i), 0.05),
                 rot=[0, heading, 0]) for i in range(7)]
    return obj("Elements", None, [_plane(heading)] + carts + marks + [
        obj("Tower", [box([5, 16, 5], center=[0, 8, 0]), dress.model("airfield_tower")], pos=world.pos3(tower)),
        obj("Windsock", [mr(3, [0.12, 6, 0.12], "#c0c0c0", center=[0, 3, 0])], [
            obj("Sock", [mr(5, [0.8, 2.2, 0.8], "#ff6a00", center=[0, 5.6, 1.0])], rot=[90, 0, 0])],
            pos=world.pos3(P(along=30, across=28))),
    ])


def _marker(color):
    return [obj("Bay", [mr(4, [3.5, 1, 6], color, emissive=True)], pos=[0, 0.15, 0]),
            obj("Arrow", [mr(5, [1.0, 1.2, 1.0], color, emissive=True)], pos=[0, 3.2, 0], rot=[180, 0, 0])]


def template():
    path = world.drive_path(START, (-400, 0), SITE, into=FIRST_DROP)
    cps = checkpoints_along(path, [0.2, 0.5, 0.75])
    _, _, inward = world.site(SITE)
    heading = world.heading_deg(inward)
    spawn = world.lane_points([START, (-400, 0)])[0]
    second = P(*SECOND_SPAWN)
    level = "/" + NAME
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": False, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True,
        "carTransportationInPlane": True,
        "startingMessage": "Drive the car into the cargo plane on the airfield.",
        **level_parts(level),
        "secondCarSpawnPoint": level + "/SecondCarSpawnPoint", "secondDummyCar": level + "/SecondDummyCar",
        "stopHere02": level + "/StopHere02", "innerPlaneCam": level + "/InnerPlaneCam"}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, world.heading_deg((0, -1)), 0]),
        _elements(heading),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        # The first drop-off, at the front of the hold.
        obj("Destination", [
            box([4, 3, 8], center=[0, 1.5, 0], trigger=True),
            {"AudioSource": {"playOnAwake": False, "clip": "winning"}},
            {"Destination": {"_positionReset": level + "/ParkSpot01"}},
            MARKER,
        ], _marker("#ffd040"), pos=world.pos3(P(across=FIRST_DROP)), rot=[0, heading, 0]),
        obj("ParkSpot01", pos=world.pos3(P(across=FIRST_DROP + 1), 1.0), rot=[0, heading, 0]),
        # The first car as it stays in the hold once the player has left it.
        obj("SecondDummyCar", [dress.model("traffic_sedan", "#3a70c0")],
            active=False, pos=world.pos3(P(across=FIRST_DROP + 1), 0.0), rot=[0, heading, 0]),
        obj("SecondCarSpawnPoint", pos=world.pos3(second, 1.0), rot=[0, heading, 0]),
        # The second drop-off, at the rear of the hold; shown once the second car is out.
        obj("StopHere02", [
            box([4, 3, 6], center=[0, 1.5, 0], trigger=True),
            {"AudioSource": {"playOnAwake": False, "clip": "winning"}},
            {"Destination": {"lastDestination": True, "_positionReset": level + "/ParkSpot02"}},
            MARKER,
        ], _marker("#40d0ff"), active=False, pos=world.pos3(P(across=SECOND_DROP)), rot=[0, heading, 0]),
        obj("ParkSpot02", pos=world.pos3(P(across=SECOND_DROP - 1), 1.0), rot=[0, heading, 0]),
        obj("InnerPlaneCam", [{"VirtualCamera": {"priority": 30, "lookAt": level + "/ParkSpot02", "fieldOfView": 65}}],
            active=False, pos=world.pos3(P(along=1.5, across=FIRST_DROP + 6), 3.6)),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def opening():
    # The camera flies past the cargo plane's wing and ends looking into its open tail.
    keys = [(0, world.pos3(P(along=40, across=30), 18)), (3.0, world.pos3(P(along=22, across=0), 8)),
            (6.0, world.pos3(P(along=4, across=TAIL - 14), 3))]
    return FlyOver(NUMBER, "A cargo plane on the airfield is waiting for two cars.", keys,
                   world.pos3(P(across=TAIL + 4), 2.5), 6.0)

