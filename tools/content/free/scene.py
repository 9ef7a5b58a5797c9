"""The free-driving scene: the whole open-world map with no missions, the
truck and trailer of the player's choice, the control dialog first, and the
traffic. The map is OpenWorldMap (openworld/map.py), loaded with it."""
from lib import *
from career import world
from career.operations import onfoot
from openworld import roads
from openworld import scene as ow

NAME = "FreeLevel"
ROOT = "/" + NAME


def _tour():
    """A lap a player might drive: north into town, east, and out to the ring."""
    a, b = (0, -roads.RING), (0, -600)
    start, _ = roads.lane_point(a, b, 120)
    centre = [roads.centre_point(a, b, 120), (0, -600), (0, -300), (300, -300), (600, -300), (600, 0), (roads.RING, 0)]
    pts = world.lane_points(centre)
    pts[0] = start
    return pts


def template():
    a, b = (0, -roads.RING), (0, -600)
    spawn, heading = roads.lane_point(a, b, 120)
    return obj(NAME, [{"LevelController": {
        "isEndingCutScene": False, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": True,
        "startingMessage": "The roads are yours. No cargo, no clock: just drive.",
        "_spawnPoint": ROOT + "/SpawnPoint", "_levelElements": ROOT + "/Elements", "_checkPointsManager": ROOT + "/CheckPoints"}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, round(heading, 1), 0]),
        obj("Elements", None, []),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}]),
        obj("Tour", None, world.waypoints(world.dense(_tour(), 30))),
    ])


def generate():
    objects = ow.gameplay_scene({"freeMode": True, "freeLevelTemplate": "@" + NAME}, [], [
        obj("CutScenes", [{"CutscenesHandler": {}}]),
        onfoot.scene()[0],
    ])
    write("scenes/Free.json", {"objects": objects}, __doc__)
    write("templates/%s.json" % NAME, template(), """Free driving: where the truck starts on the open-world map, and a lap
of it a player might drive.""")
