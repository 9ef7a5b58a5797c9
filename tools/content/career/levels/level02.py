"""Career level 2: freight for the railway yard. North from the car dealer's
block, east along the 400 road and up to the yard, with the city's traffic
about. Road works have left a row of cones across the eastbound lane: the
truck stops short of them, one swipe pushes them onto the verge, and the run
goes on; swerving onto the verge past them drops the truck into the works'
open trench and ends the run. Pulling into the yard's loading bay clears the
level by itself."""
from lib import *
from career import world
from career.common import checkpoints_along, destination, level_parts

NUMBER = 2
TIME = 240
NAME = "CareerLevel02"
START = (200, 220)
SITE = "RailwayYard"
ANIM = "Level02Cones"
# Where the cones stand on the eastbound lane of the 400 road.
CONES_X = 300.0
LANE_Z = 400 - world.LANE
TRENCH_Z = 400 - world.ROAD_WIDTH / 2 - 4.5
PUSH = 6.0  # metres the swipe moves the cones, towards the verge


def _path():
    return world.drive_path(START, (200, 400), SITE, into=-6)


def _cone_spots():
    # Local to the row, which faces east: x runs across the lane (+x is the verge side).
    return [(-2.6 + 1.3 * i, (i % 2) * 1.2) for i in range(5)]


def template():
    path = _path()
    # One checkpoint before the cones, two after them.
    cps = checkpoints_along(path, [0.2, 0.62, 0.85])
    _, lot, inward = world.site(SITE)
    park = world.site_point(SITE, across=2)
    spawn = world.lane_points([START, (200, 400)])[0]
    east = 90.0
    level = "/" + NAME
    route = world.dense(path)
    # The drive up to the cones ends well short of them; the player rolls on into the trigger.
    approach = [p for p in route if p[0] <= CONES_X - 40] + [(CONES_X - 40, LANE_Z)]
    cones = obj("Cones", [{"Animator": {"controller": ANIM}}], [
        obj("Cone%d" % i, [mr(5, [0.6, 0.9, 0.6], "#ff6a00")], pos=[x, 0.45, z]) for i, (x, z) in enumerate(_cone_spots())] + [
        obj("Sign", [mr(0, [1.6, 1.0, 0.1], "#f0c020", center=[0, 1.2, 0])], [
            obj("Post", [mr(0, [0.1, 0.8, 0.1], "#404040", center=[0, 0.4, 0])])], pos=[0, 0, 3])],
        pos=[CONES_X, 0, LANE_Z], rot=[0, east, 0])
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": False, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True,
        "avoidCollision": True,
        "startingMessage": "Freight for the railway yard. Road works on the 400 road.",
        **level_parts(level),
        "conesAnim": level + "/Obstacle/Cones", "conesCam": level + "/Obstacle/ConesCam"}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0)),
        obj("Elements", None, _yard_props()),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        obj("Obstacle", None, [
            cones,
            # The truck meets the trigger with its nose; its first child is where it is held.
            obj("ConesTrigger", [box([4, 4, 7], center=[0, 2, 0], trigger=True)], [
                obj("StopPose", pos=[-1.5, 1, 0], rot=[0, east, 0])],
                pos=[CONES_X - 12, 0, LANE_Z], rot=[0, 0, 0], tag="ConesTrigger"),
            obj("ConesCam", [{"VirtualCamera": {"priority": 20, "lookAt": level + "/Obstacle/Cones", "fieldOfView": 50}}],
                # High behind the held truck: over its cab and clear of the street trees to the cones.
                active=False, pos=[CONES_X - 26, 12, LANE_Z - 3], rot=[20, 40, 0]),
        ]),
        destination(level + "/ParkSpot", world.pos3(lot), world.heading_deg(inward)),
        obj("ParkSpot", pos=world.pos3(park, 1.0), rot=[0, world.heading_deg(inward), 0]),
        # The road works' open trench on the verge past the cones: driving into it ends the run.
        obj("Trench", [box([24, 4, 5], center=[0, 2, 0], trigger=True), mr(0, [24, 0.1, 5], "#4a3020")],
            pos=[CONES_X + 18, 0.03, TRENCH_Z], tag="LevelFailed"),
        obj("Route", None, world.waypoints(route)),
        obj("ToCones", None, world.waypoints(approach)),
        obj("TrenchRoute", None, [obj("T01", pos=[CONES_X + 8, 0, LANE_Z]), obj("T02", pos=[CONES_X + 18, 0, TRENCH_Z])]),
    ])


def _yard_props():
    """Tracks, wagons and a signal beside the bay, north of it so the truck's way in stays clear."""
    out = []
    for k in range(3):
        p = world.site_point(SITE, along=-14 - 4.5 * k, across=0)
        out.append(obj("Track%d" % k, [mr(0, [0.2, 0.15, 50], "#707070", center=[-0.7, 0.08, 0]),
                                        mr(0, [0.2, 0.15, 50], "#707070", center=[0.7, 0.08, 0])],
                       pos=world.pos3(p), rot=[0, 90, 0]))
    for k, c in enumerate(["#7a3a2a", "#3a4a6a", "#6a6a3a"]):
        p = world.site_point(SITE, along=-14 - 4.5 * (k % 2), across=-12 + 13 * k)
        out.append(obj("Wagon%d" % k, [mr(0, [2.8, 3.0, 11.0], c, center=[0, 1.9, 0])], pos=world.pos3(p), rot=[0, 0, 0]))
    sig = world.site_point(SITE, along=-10, across=20)
    out.append(obj("Signal", [mr(0, [0.3, 4.5, 0.3], "#303030", center=[0, 2.25, 0])], [
        obj("Lamp", [mr(1, [0.5, 0.5, 0.5], "#e02020", emissive=True)], pos=[0, 4.6, 0])], pos=world.pos3(sig)))
    return out


def animations():
    # The slider scrubs the push: each cone slides to the verge, the sign with them.
    curves = [{"path": "Cone%d" % i, "property": "localPosition",
               "keys": [{"t": 0, "value": [x, 0.45, z]}, {"t": 1, "value": [x + PUSH, 0.45, z - 1.5 + 0.4 * i]}]}
              for i, (x, z) in enumerate(_cone_spots())]
    curves.append({"path": "Sign", "property": "localPosition",
                   "keys": [{"t": 0, "value": [0, 0, 3]}, {"t": 1, "value": [PUSH + 1, 0, 3]}]})
    return [{"name": ANIM, "parameters": [{"name": "ConesAway", "type": "float", "default": 0}],
             "states": [{"name": "ConesAway", "length": 1, "timeParameter": "ConesAway", "curves": curves}]}]


def cutscenes():
    return None, None
