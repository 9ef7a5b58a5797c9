"""The open world's missions, several of each of the six kinds. A mission is
a template with a mission controller at its root: the vehicle it hands the
player and where, what the trailer carries, and the drop-off that completes
it. Each one also lists its way as a Route of waypoints, which is where a
player would drive.

The missions of a kind are played in turn, from the second one on a new
install (the saved turn advances before it is used).
"""
import math

from lib import *
from career import world
from career.common import destination
from career.operations.lifter import HOOK_REACH
from openworld import roads

pos3 = world.pos3
R = roads.RING


def _pose(name, p, heading, y=1.0):
    return obj(name, pos=pos3(p, y), rot=[0, round(heading, 1), 0])


def _route(points, step=25.0):
    return obj("Route", None, world.waypoints(world.dense(points, step)))


def _briefing(root, brief):
    """The driver's brief, posted as the loading screen lifts off the job."""
    return [{"MessageController": {}},
            {"OnEnableEvent": {"eventDelay": BRIEF_DELAY, "eventToCall": [[root + ":MessageController", "ShowMessage", brief]]}}]


# Just after the job's loading screen (two waits of 1.25 s) has gone.
BRIEF_DELAY = 2.6


def _drop_off(root, site, into=0.0):
    """The drop-off in a site's lot, and the pose the truck is brought to there."""
    _, lot, inward = roads.site(site)
    h = world.heading_deg(inward)
    park = (lot[0] + inward[0] * into, lot[1] + inward[1] * into)
    return [destination(root + "/ParkPose", pos3(park), h, trigger=(8, 4, 10), flags={"openWorldDestination": True}),
            _pose("ParkPose", park, h)]


# ---------------------------------------------------------------- haulage

# (kind, trailer flag, [(name, the driver's brief, start road (a, b, at), site)])
HAULAGE = [
    ("Log", "trailer_Logs", [
        ("OWLog0", "Take the logs to the construction zone.", ((0, R), (0, 600), 200), "Construction"),
        ("OWLog1", "Take the logs to the sawmill on the ring road.", ((0, 600), (0, R), 300), "Sawmill"),
        ("OWLog2", "Take the logs to the port.", ((0, R), (0, 600), 200), "Port"),
    ]),
    ("Container", "trailer_container", [
        ("OWContainer0", "Take the container to the warehouse.", ((-R, 0), (-600, 0), 320), "Warehouse"),
        ("OWContainer1", "Take the container to the depot.", ((-R, 0), (-600, 0), 320), "Depot"),
        ("OWContainer2", "Take the container to the market.", ((-R, 0), (-600, 0), 320), "Market"),
    ]),
    ("WoodenBox", "trailer_WoodenBoxes", [
        ("OWWoodenBox0", "Take the crates to the construction zone.", ((R, 0), (600, 0), 180), "Construction"),
        ("OWWoodenBox1", "Take the crates to the market.", ((R, 0), (600, 0), 300), "Market"),
        ("OWWoodenBox2", "Take the crates to the farm.", ((600, 0), (R, 0), 300), "Farm"),
    ]),
    ("CarTransportation", "trailer_CarsTransportation", [
        ("OWCarTransportation0", "Take the cars to the farm.", ((-300, 0), (-300, 300), 220), "Farm"),
        ("OWCarTransportation1", "Take the new cars to the car dealer.", ((-R, 0), (-600, 0), 320), "CarDealer"),
        ("OWCarTransportation2", "Take the cars to the port.", ((-300, 300), (-300, 0), 60), "Port"),
    ]),
]


def haulage(name, flag, brief, start, site):
    root = "/" + name
    a, b, at = start
    p, h = roads.lane_point(a, b, at)
    path = roads.drive_path(roads.centre_point(a, b, at), b, site, into=-4)
    path[0] = p
    return obj(name, [{"MissionController": {"_spawnPoint": root + "/SpawnPoint", flag: True}}] + _briefing(root, brief), [
        _pose("SpawnPoint", p, h),
        *_drop_off(root, site, into=-4),
        _route(path),
    ])


# ---------------------------------------------------------------- treasure hunts

# (name, start road, the way, how many to collect, treasures at these shares
# of the way; a share given twice puts a pair side by side across the lane)
HUNTS = [
    ("OWTreasure0", ((0, 0), (0, 300), 60), [(0, 300), (300, 300), (300, 0), (0, 0)], 5, [0.1, 0.3, 0.5, 0.7, 0.9]),
    ("OWTreasure1", ((0, 0), (0, 300), 60), [(0, 300), (-300, 300), (-300, 0), (-300, -300)], 5, [0.12, 0.3, 0.48, 0.66, 0.84]),
    ("OWTreasure2", ((300, 0), (600, 0), 40), [(600, 0), (R, 0), (R, R)], 5, [0.15, 0.35, 0.55, 0.75, 0.95, 0.95]),
]


def _treasure(name, p, heading, across=0.0):
    r = world.right_of((math.sin(math.radians(heading)), math.cos(math.radians(heading))))
    q = (p[0] + r[0] * across, p[1] + r[1] * across)
    return obj(name, [box([3.0, 4, 3.0], center=[0, 2, 0], trigger=True),
                      {"MinimapMarker": {"icon": "treasure", "color": "#ffd040"}}], [
        obj("Coin", [mr(3, [1.6, 0.3, 1.6], "#ffd040", center=[0, 0, 0], emissive=True)], pos=[0, 2.2, 0], rot=[90, 0, 0]),
        obj("Glow", [mr(4, [3, 1, 3], "#ffe080", emissive=True)], pos=[0, 0.04, 0]),
    ], pos=pos3(q), rot=[0, round(heading, 1), 0], tag="Treasure")


def _distance_along(path, q):
    """How far along `path` the point q (lying on it) is."""
    acc = 0.0
    for i in range(len(path) - 1):
        a, b = path[i], path[i + 1]
        seg = world.length([a, b])
        if world.length([a, q]) + world.length([q, b]) - seg < 1e-6:
            return acc + world.length([a, q])
        acc += seg
    return acc


def hunt(name, start, way, target, shares):
    root = "/" + name
    a, b, at = start
    p, h = roads.lane_point(a, b, at)
    path = world.lane_points([roads.centre_point(a, b, at)] + way)
    total = world.length(path)
    treasures, seen = [], {}
    for i, s in enumerate(shares):
        (q, d), = world.along(path, [total * s])
        twin = seen.get(s, 0)
        seen[s] = twin + 1
        # A pair stands side by side, so the truck takes both at once.
        across = 0.0 if shares.count(s) == 1 else (-1.4 if twin == 0 else 1.4)
        treasures.append(_treasure("Treasure%d" % (i + 1), q, world.heading_deg(d), across))
    # The way ends just short of the last treasure, which the truck rolls
    # onto: the hunt is over there and the truck stops.
    end = total * max(shares) - 3
    way = [q for q in world.dense(path, 5.0) if _distance_along(path, q) < end] + [world.along(path, [end])[0][0]]
    words = {3: "three", 4: "four", 5: "five", 6: "six", 7: "seven", 8: "eight"}
    if target == len(shares):
        brief = "Follow the road and collect all %s coins." % words[target]
    else:
        brief = "Follow the road: %s of the %s coins will do." % (words[target], words[len(shares)])
    return obj(name, [{"MissionController": {"_spawnPoint": root + "/SpawnPoint", "truck": True}}] + _briefing(root, brief), [
        _pose("SpawnPoint", p, h),
        obj("Treasures", None, treasures),
        _route(way),
    ]), target


# ---------------------------------------------------------------- container lifter

# (name, site, along the lot: lifter start, pick-up stop, drop stop)
LIFTS = [
    ("OWContainerLifter0", "Depot", -38, -18, 24),
    ("OWContainerLifter1", "Port", -50, -30, 30),
]


def lift(name, site, start, pick, drop):
    """The lifter starts in the yard facing along it; the container waits one hook's
    reach past the pick-up stop, and the drop area one hook's reach past the drop
    stop further along. Reaching the pick-up opens the drop-off."""
    root = "/" + name
    _, _, inward = roads.site(site)
    along_dir = world.right_of(inward)
    h = world.heading_deg(along_dir)
    across = -10
    p_start = roads.site_point(site, along=start, across=across)
    p_pick = roads.site_point(site, along=pick, across=across)
    p_drop = roads.site_point(site, along=drop, across=across)
    container_at = roads.site_point(site, along=pick + HOOK_REACH, across=across)
    drop_area = roads.site_point(site, along=drop + HOOK_REACH, across=across)
    return obj(name, [{"MissionController": {"_spawnPoint": root + "/SpawnPoint", "trailer_ContainerLifter": True,
                                             "_dropPosContainer": root + "/DropPose"}}] +
               _briefing(root, "Drive up to the blue container and lower the hook onto it."), [
        _pose("SpawnPoint", p_start, h),
        _pose("PickPose", p_pick, h),
        _pose("DropPose", p_drop, h),
        obj("PickUp", [box([10, 5, 6], center=[0, 2.5, 0], trigger=True),
                       {"StopHere": {"containerLifter": True, "positionReset": root + "/PickPose"}},
                       {"TriggerActions": {"onEnter": [[root + "/Destination", "SetActive", True]]}}], [
            obj("Bay", [mr(4, [8, 1, 10], "#ffd040", emissive=True)], pos=[0, 0.05, 0]),
            obj("Marker", [mr(5, [1.2, 1.5, 1.2], "#30d0ff", emissive=True)], pos=[0, 6.5, HOOK_REACH], rot=[180, 0, 0]),
        ], pos=pos3(p_pick), rot=[0, h, 0]),
        obj("Container", [box([6.0, 2.6, 2.4], center=[0, 1.3, 0], trigger=True),
                          mr(0, [6.0, 2.6, 2.4], "#2a70b0", center=[0, 1.3, 0]), {"ContainerHandler": {}}], [
            obj("Doors", [mr(0, [0.1, 2.4, 2.2], "#1a4a80", center=[3.0, 1.3, 0])])],
            pos=pos3(container_at, 0.05), rot=[0, h, 0]),
        destination(root + "/DropPose", pos3(p_drop), h, trigger=(10, 5, 8), arrow_y=6, flags={"_containerLifter": True}, active=False),
        obj("DropArea", [box([6.6, 1.4, 3.0], center=[0, 0.2, 0], trigger=True)], [
            obj("Paint", [mr(4, [7, 1, 3.4], "#f0f0f0", emissive=True)], pos=[0, 0.04, 0])],
            pos=pos3(drop_area), rot=[0, h, 0], tag="DropContainer"),
        obj("RouteToPickup", None, world.waypoints([p_start, p_pick])),
        obj("RouteToDrop", None, world.waypoints(world.dense([p_pick, p_drop], 10))),
    ])


# ---------------------------------------------------------------- all of them

def templates():
    """{kind: [template, ...]} in turn order; treasure hunts as (template, target)."""
    out = {"Treasure": [hunt(*h) for h in HUNTS]}
    for kind, flag, entries in HAULAGE:
        out[kind] = [haulage(n, flag, brief, start, site) for n, brief, start, site in entries]
    out["ContainerLifter"] = [lift(*l) for l in LIFTS]
    return out
