"""Career level 12: the emergency run. The ambulance races north up the
centre road through the traffic, turns east along the top road and pulls
up at the hospital's emergency bay, past three checkpoints. Reaching the
bay is the whole task: the camera circles the ambulance and the level is
cleared. A police barrage left across the top road has to be swiped aside
on the way."""
from lib import *
from career import world
from career.common import FlyOver, checkpoints_along, destination, level_parts
from career.operations import obstacle

NUMBER = 12
TIME = 150
NAME = "CareerLevel12"
START = (0, 420)
SITE = "Hospital"


def _elements(heading):
    building = world.site_point(SITE, across=18)
    helipad = world.site_point(SITE, along=20, across=6)
    kids = [
        obj("Hospital", [box([40, 14, 10], center=[0, 7, 0]), mr(0, [40, 14, 10], "#eef0f4", center=[0, 7, 0])], [
            obj("Entrance", [mr(0, [8, 4, 0.2], "#80b8e0", center=[0, 2, -5.1], emissive=True)]),
            obj("Canopy", [mr(0, [10, 0.3, 6], "#c8ccd4", center=[0, 4.2, -8])]),
            obj("CrossV", [mr(0, [1.2, 4, 0.2], "#e02020", center=[0, 10.5, -5.1], emissive=True)]),
            obj("CrossH", [mr(0, [4, 1.2, 0.2], "#e02020", center=[0, 10.5, -5.1], emissive=True)]),
        ], pos=world.pos3(building), rot=[0, heading, 0]),
        obj("Helipad", [mr(3, [12, 0.08, 12], "#3a3a40")], [
            obj("H1", [mr(0, [0.6, 0.1, 4], "#f0f0f0", center=[-1.2, 0.05, 0])]),
            obj("H2", [mr(0, [0.6, 0.1, 4], "#f0f0f0", center=[1.2, 0.05, 0])]),
            obj("H3", [mr(0, [2.4, 0.1, 0.6], "#f0f0f0", center=[0, 0.05, 0])]),
        ], pos=world.pos3(helipad, 0.04), rot=[0, heading, 0]),
    ]
    # Parked ambulances in the bays beside the one the player takes.
    for i, along in enumerate([-10, -5, 5, 10]):
        p = world.site_point(SITE, along=along, across=4)
        kids.append(obj("ParkedAmbulance%d" % i, [mr(0, [1.9, 2.0, 5.6], "#f0f0f0", center=[0, 1.1, 0])], [
            obj("Stripe", [mr(0, [1.95, 0.3, 5.6], "#e02020", center=[0, 1.2, 0])])], pos=world.pos3(p), rot=[0, heading, 0]))
    for i in range(4):
        p = world.site_point(SITE, along=-22 + 4 * i, across=12)
        kids.append(obj("Bench%d" % i, [mr(0, [2.0, 0.5, 0.6], "#806040", center=[0, 0.25, 0])], pos=world.pos3(p), rot=[0, heading, 0]))
    return obj("Elements", None, kids)


def _path():
    return world.drive_path(START, (0, 600), SITE, into=4)


def _barrage():
    # A police barrage left across the lane on the top road, past the second checkpoint.
    path = _path()
    (p, d), = world.along(path, [world.length(path) * 0.62])
    return obstacle.across_lane("/" + NAME, NUMBER, "Barrages", p, world.heading_deg(d))


def animations():
    return [_barrage()[2]]


def template():
    path = _path()
    cps = checkpoints_along(path, [0.2, 0.5, 0.8])
    barrage, barrage_fields, _ = _barrage()
    _, _, inward = world.site(SITE)
    heading = world.heading_deg(inward)
    spawn = world.lane_points([START, (0, 600)])[0]
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": False, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True,
        # The arrival itself ends this level.
        "overSpeeding": True,
        "startingMessage": "A patient needs help: rush to the hospital!",
        **level_parts("/" + NAME), **barrage_fields}}], [
        barrage,
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, world.heading_deg((0, 1)), 0]),
        _elements(heading),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        destination("/%s/ParkSpot" % NAME, world.pos3(world.site_point(SITE, across=2)), heading, trigger=(6, 4, 8), bay=(4, 8), color="#ff4040"),
        obj("ParkSpot", pos=world.pos3(world.site_point(SITE, across=4), 1.0), rot=[0, heading, 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def opening():
    # The camera swings round in front of the hospital's emergency entrance.
    keys = [(0, world.pos3(world.site_point(SITE, along=-30, across=-10), 12)),
            (2.5, world.pos3(world.site_point(SITE, along=-8, across=-14), 6)),
            (5.0, world.pos3(world.site_point(SITE, along=14, across=-8), 4))]
    return FlyOver(NUMBER, "Emergency call: the hospital needs the ambulance now.", keys,
                   world.pos3(world.site_point(SITE, across=14), 3), 5.0)

