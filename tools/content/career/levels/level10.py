"""Career level 10: the building site's rush order. The driver has stopped
for coffee at the gas station; the level opens on the forecourt, then the
player walks out of the shop to the truck (no trailer) parked by the pumps
and gets in. From there it is east and north through the city's traffic to
the construction site on the 400 road, with rain on the way. The route's
checkpoints and the site's machines show once the driver is out of the shop.
Fallen logs block the lane halfway and have to be swiped aside. Rolling
into the site's unloading bay clears the level by itself."""
from lib import *
from art import city, dress, sites
from career import world
from career.common import checkpoints_along, destination, level_parts
from career.operations import obstacle

NUMBER = 10
TIME = 300
NAME = "CareerLevel10"
STATION = "GasStation"
SITE = "Construction"

# The truck waits by the pumps, facing the road; the driver comes out of the
# shop behind it and walks straight north along its driver's side.
TRUCK = world.site_point(STATION, along=-8, across=2)
DOOR_ZONE = (TRUCK[0] - 2.6, TRUCK[1] + 2.2)
ON_FOOT_SPAWN = (round(DOOR_ZONE[0], 2), round(DOOR_ZONE[1] - 10, 2), 0.0)


def _path():
    x, z = TRUCK
    out_of_lot = [(x, z + 6), (x + 0.5, -9.0), (x + 6, -world.LANE - 1)]
    return out_of_lot + world.drive_path((x + 22, 0), (0, 0), SITE, into=-6)


def _woods():
    # The wind has brought logs down across the lane, halfway to the site.
    path = _path()
    (p, d), = world.along(path, [world.length(path) * 0.58])
    return obstacle.across_lane("/" + NAME, NUMBER, "Woods", p, world.heading_deg(d))


def animations():
    return [_woods()[2]]


def template():
    path = _path()
    cps = checkpoints_along(path, [0.2, 0.5, 0.8])
    woods, woods_fields, _ = _woods()
    _, lot, inward = world.site(SITE)
    park = world.site_point(SITE, across=2)
    level = "/" + NAME
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": False, "isPlayerOn": True, "isPlayerInOnFootMode": True, "isOnFootOn": True,
        "isLevelElementsOn": False, "isTrafficOn": True, "isRainStart": True, "overSpeeding": True,
        "startingMessage": "The site needs the truck now. Rain is on its way, mind the wet roads.",
        **level_parts(level), **woods_fields}}], [
        obj("SpawnPoint", pos=world.pos3(TRUCK, 1.0)),
        woods,
        # Where the driver gets in: beside the cab's door.
        obj("TruckDoor", [box([2.0, 2.5, 3.0], center=[0, 1.25, 0], trigger=True)], [
            obj("Mark", [mr(4, [2.0, 1, 3.0], "#40c060", emissive=True)], pos=[0, 0.04, 0])],
            pos=world.pos3(DOOR_ZONE), tag="SwitchToVehicle"),
        obj("Station", None, _station_props()),
        obj("Elements", None, _site_props()),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        destination(level + "/ParkSpot", world.pos3(lot), world.heading_deg(inward)),
        obj("ParkSpot", pos=world.pos3(park, 1.0), rot=[0, world.heading_deg(inward), 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def _station_props():
    """The forecourt the level opens on: shop, canopy over two pumps, price sign.
    Shown from the start, since the opening shot is of them."""
    def at(along, across, y=0.0):
        return world.pos3(world.site_point(STATION, along=along, across=across), y)
    pumps = [obj("Pump%d" % i, [dress.model(sites.fuel_pump())], pos=at(-2 + 6 * i, 2)) for i in range(2)]
    return [
        obj("Shop", [dress.model(city.building_model(16, 8, 5, 3))], pos=at(14, 14)),
        obj("Canopy", [mr(0, [14, 0.4, 8], "#e0e0e0", center=[0, 5.2, 0])], [
            obj("Fascia", [mr(0, [14.2, 0.5, 8.2], "#d02a2a", center=[0, 4.8, 0], emissive=True)])] + [
            obj("Post%d" % i, [mr(3, [0.3, 5.0, 0.3], "#a0a0a0", center=[0, 2.5, 0])], pos=[-6 + 12 * (i % 2), 0, -3 + 6 * (i // 2)])
            for i in range(4)], pos=at(3, 2)),
        obj("PriceSign", [mr(0, [0.3, 6, 0.3], "#505050", center=[0, 3, 0])], [
            obj("Board", [mr(0, [2.4, 1.6, 0.2], "#2060c0", emissive=True)], pos=[0, 6.4, 0])], pos=at(20, -12)),
    ] + pumps


def _site_props():
    """The building site: a half-built frame, sand piles, an excavator and site fencing, clear of the bay."""
    def at(along, across, y=0.0):
        return world.pos3(world.site_point(SITE, along=along, across=across), y)
    return [
        obj("Frame", [dress.model("building_frame")], pos=at(-22, 8)),
        obj("Sand0", [mr(5, [6, 3, 6], "#d8b878")], pos=at(18, 12)),
        obj("Sand1", [mr(5, [4, 2, 4], "#d0b070")], pos=at(24, 4)),
        obj("Excavator", [dress.model("excavator_tracks")], [
            obj("Upper", [dress.model("excavator_upper")], [
                obj("Boom", [dress.model("excavator_boom")], pos=[-1.0, 2.4, 0], rot=[0, 0, 20])], rot=[0, 60, 0])],
            pos=at(16, -6), rot=[0, 30, 0]),
        obj("Fence", [mr(0, [0.2, 2, 40], "#c0c0c0", center=[0, 1, 0])], pos=at(30, 0)),
    ]


INTRO = "/CutScenes/Level%02d/Starting" % NUMBER
SKIP = "/HUD/Level%02dSkip" % NUMBER


def hud():
    # Skipping the opening shot goes through the loading screen a second later.
    return [button("Level%02dSkip" % NUMBER, (780, 440), (260, 100), "Skip",
                   [[INTRO + ":SkipEmmitter", "SkipToLoading"], [SKIP, "SetActive", False]], "#384458", active=False)]


def cutscenes():
    # The opening shot looks over the forecourt, then hands over to the walk.
    start = obj("Starting", [
        {"SkipEmmitter": {}},
        {"Timeline": {"playOnAwake": True, "signalTimes": [0.0, 4.0, 4.0], "signalTargets": [SKIP, SKIP, "."],
                      "signalOperations": ["SetActive", "SetActive", "SkipEmmitter.SkipSignal"],
                      "signalArguments": ["true", "false", ""]}},
    ], [
        obj("Shot", [{"VirtualCamera": {"priority": 30, "lookAt": "../Target", "fieldOfView": 50}}],
            pos=world.pos3(world.site_point(STATION, along=-30, across=-30), 12)),
        obj("Target", pos=world.pos3(world.site_point(STATION, along=0, across=6), 1)),
    ], active=False)
    return start, None
