"""The open-world scene: the gameplay controller in open-world mode with the
career's dialogs and driving controls, the mission runner with every mission
of the six kinds, its dialog, loading, counter, celebration and exit panels,
the opening shot over the map, the walk to the truck, and the global
template that holds the mission triggers. The map itself is OpenWorldMap,
loaded with it (map.py)."""
import math

from lib import *
from career import vehicles, world
from career import scene as career
from career import cruise
from career.operations import lifter, onfoot
import people
from openworld import map as owmap, missions, roads

G = career.G
H = career.H
OW = "/OpenWorld:OpenWorldController"
GLOBAL = "OpenWorldGlobal"
ROOT = "/" + GLOBAL

# The free-roaming truck waits downtown, facing north; the driver walks up
# its left side from behind to the door.
SPAWN, SPAWN_HEADING = roads.lane_point((0, 0), (0, 300), 40)
DOOR_ZONE = (SPAWN[0] - 2.6, SPAWN[1] + 2.2)
ON_FOOT_SPAWN = (DOOR_ZONE[0], DOOR_ZONE[1] - 10)

# (kind, trigger flag, road (a, b, at), title, text, colour); the pad lies on
# the right of that road, beside the lane.
TRIGGERS = [
    ("Treasure", "isTreasureHuntMission", ((0, 0), (0, 300), 200), "Treasure hunt",
     "Coins are scattered along the streets. Collect them all to earn 250 coins.", "#ffd040"),
    ("Log", "isLogMission", ((0, 300), (0, 600), 150), "Log haulage",
     "A trailer of logs is ready at the logging area. Deliver it to earn 250 coins.", "#a07040"),
    ("Container", "isContainerMission", ((0, 300), (-300, 300), 150), "Container haulage",
     "A container has come in at the port. Haul it to its customer for 250 coins.", "#b04020"),
    ("ContainerLifter", "isContainerLifterMission", ((0, 300), (300, 300), 150), "Container lifter",
     "Take the lifter, hook a container in the yard and set it down on the marked spot.", "#f0b020"),
    ("WoodenBox", "isWoodenBoxMission", ((300, 300), (300, 600), 150), "Wooden boxes",
     "Crates of goods wait on the eastern road. Bring them in for 250 coins.", "#c09050"),
    ("CarTransportation", "isCarTransportationMission", ((-300, 300), (-300, 600), 150), "Car transportation",
     "New cars need to go on the transporter and across the map. 250 coins on delivery.", "#3060a0"),
]
PAD_OFFSET = roads.ROAD_WIDTH / 2 + 6


def _pad(a, b, at):
    c = roads.centre_point(a, b, at)
    n = math.hypot(b[0] - a[0], b[1] - a[1])
    d = ((b[0] - a[0]) / n, (b[1] - a[1]) / n)
    r = world.right_of(d)
    return (c[0] + r[0] * PAD_OFFSET, c[1] + r[1] * PAD_OFFSET), d


def trigger(kind, flag, road, title, context, colour):
    a, b, at = road
    pad, d = _pad(a, b, at)
    h = world.heading_deg(d)
    reset, _ = roads.lane_point(a, b, at + 30)
    return obj(kind + "Trigger", [
        box([10, 4, 12], center=[0, 2, 0], trigger=True),
        {"MissionTriggerScript": {"playerTag": "Player", "playerResetPoint": ROOT + "/MissionTriggers/%sTrigger/ResetPoint" % kind,
                                  "title": title, "context": context, "icon": kind.lower(), flag: True}},
        {"MinimapMarker": {"icon": "mission", "color": colour}},
    ], [
        obj("Pad", [mr(4, [10, 1, 12], colour, emissive=True)], pos=[0, 0.05, 0]),
        obj("Marker", [{"MissionSprite": {}}], [obj("Face", [mr(0, [3, 3, 0.1], colour, emissive=True)])], pos=[0, 6, 0]),
        # Where the truck is put back after the mission: on the lane beyond the pad.
        obj("ResetPoint", pos=[-(PAD_OFFSET - world.LANE), 1.0, 30]),
    ], pos=world.pos3(pad), rot=[0, round(h, 1), 0])


def approaches():
    """From the free-roaming truck to each pad, as a player would drive there."""
    out = []
    for kind, _f, (a, b, at), *_r in TRIGGERS:
        pad, d = _pad(a, b, at)
        road = roads.centre_point(a, b, at - 14)
        pts = world.lane_points(roads.route(roads.centre_point((0, 0), (0, 300), 40), (0, 300), road))
        pts[0] = SPAWN
        r = world.right_of(d)
        out.append(obj(kind, None, world.waypoints(world.dense(pts[:-1] + [(road[0] + r[0] * 6, road[1] + r[1] * 6), pad], 25))))
    return out


def global_template():
    return obj(GLOBAL, [{"LevelController": {
        "isEndingCutScene": False, "isPlayerOn": True, "isPlayerInOnFootMode": True, "isOnFootOn": True,
        "isLevelElementsOn": True, "isTrafficOn": True,
        "startingMessage": "Drive onto a coloured pad to take a mission.",
        "_spawnPoint": ROOT + "/SpawnPoint", "_levelElements": ROOT + "/Elements", "_checkPointsManager": ROOT + "/CheckPoints"}}], [
        obj("SpawnPoint", pos=world.pos3(SPAWN, 1.0), rot=[0, round(SPAWN_HEADING, 1), 0]),
        # Where the driver gets in: beside the cab's door.
        obj("TruckDoor", [box([2.0, 2.5, 3.0], center=[0, 1.25, 0], trigger=True)], [
            obj("Mark", [mr(4, [2.0, 1, 3.0], "#40c060", emissive=True)], pos=[0, 0.04, 0])],
            pos=world.pos3(DOOR_ZONE), tag="SwitchToVehicle"),
        obj("Elements", None, []),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}]),
        obj("MissionTriggers", None, [trigger(*t) for t in TRIGGERS]),
        obj("Approaches", None, approaches()),
    ])


# ---------------------------------------------------------------- the opening

OPENING = "/CutScenes/Opening"
INTRO = "/HUD/OpenWorldIntro"
OPENING_LENGTH = 8.0


def opening():
    # A sweep from the port over downtown to the truck; the driver's lines come from
    # the timeline through the message relay, and only when the shot is watched.
    relay = OPENING
    keys = [(0, [-900, 160, -400]), (4, [-300, 120, -200]), (OPENING_LENGTH, [SPAWN[0] - 30, 20, SPAWN[1] - 40])]
    return obj("Opening", [
        {"Animator": {"controller": "OpenWorldOpening"}},
        {"SkipEmmitter": {}}, {"MessageController": {}},
        {"Timeline": {"playOnAwake": True, "signalTimes": [0, 1, 5, OPENING_LENGTH, OPENING_LENGTH],
                      "signalTargets": [INTRO, relay, relay, INTRO, OPENING],
                      "signalOperations": ["SetActive", "MessageController.ShowMessageForTimeline",
                                           "MessageController.ShowMessageForTimeline", "SetActive", "SkipEmmitter.SkipSignal"],
                      "signalArguments": ["true", "The whole map is yours. Work is wherever the coloured pads are.",
                                          "The truck is parked downtown. Walk over and get in.", "false", ""]}},
    ], [
        obj("Focus", pos=world.pos3(SPAWN, 2)),
        obj("View", [{"VirtualCamera": {"priority": 30, "lookAt": OPENING + "/Focus", "fieldOfView": 50}}]),
    ], active=False), {"name": "OpenWorldOpening", "states": [{"name": "Sweep", "length": OPENING_LENGTH, "curves": [
        {"path": "View", "property": "localPosition", "keys": [{"t": t, "value": v} for t, v in keys]}]}]}


# ---------------------------------------------------------------- the HUD

def ow_hud():
    def ow(op): return [OW, op]
    dialog = panel("MissionDialog", [
        obj("Icon", [rt((0, 230), (140, 140)), img("#ffffff", ray=False)]),
        text("Title", "", (0, 110), (1200, 100), 72),
        obj("Context", [rt((0, -10), (1200, 140)), txt("", 40)]),
        button("Yes", (220, -200), (320, 120), "Start", [ow("Yes")], "#2a8f3a"),
        button("No", (-220, -200), (320, 120), "Not now", [ow("No")], "#5a5a66"),
    ], active=False, pos=(0, 0), size=(1400, 700), full=False, color="#0c1420e0")
    counter = obj("TreasureCount", [rt((0, -170), (420, 90), amin=(0.5, 1), amax=(0.5, 1), pivot=(0.5, 1)), img("#202830c0", ray=False)], [
        obj("Icon", [rt((-160, 0), (60, 60)), img("#ffd040", ray=False)]),
        obj("Count", [rt((40, 0), (300, 80)), txt("0 / 0", 48)])], active=False)
    exit_button = button("ExitMission", (-700, 320), (280, 100), "Leave mission", [ow("ExitMission")], "#8a2a2a", active=False)
    coins = panel("CoinsAttraction", [
        text("Title", "MISSION COMPLETE", (0, 300), (1400, 120), 90),
        obj("Coins", [rt((0, 120), (600, 110)), img("#202830", ray=False)], [obj("Amount", [FULL, txt("0", 72)])]),
        text("Reward", "+250", (0, -20), (600, 90), 64)] + [
        obj("Coin%d" % i, [rt((-300 + 120 * i, -160), (70, 70)), img("#ffd040", ray=False)]) for i in range(6)],
        active=False)
    map_panel = panel("MapPanel", [
        obj("Map", [rt((0, 0), (1000, 1000)), img("#10202880", ray=False),
                    {"Minimap": {"worldMin": roads.WORLD_MIN, "worldMax": roads.WORLD_MAX, "rotateWithTarget": False}}]),
        button("Close", (700, 420), (220, 100), "Close", [["/HUD/MapPanel", "SetActive", False]], "#5a5a66"),
    ], active=False, color="#0c1420e0")
    # Under the pause button, clear of the driver's banner at the top.
    map_button = button("MapButton", (-880, 320), (120, 100), "Map", [["/HUD/MapPanel", "SetActive", True]], "#303848")
    caption = panel("OpenWorldIntro", [
        text("Caption", "Longhaul country: the town, the port, the woods and the highway ring.", (-60, 300), (1300, 140), 56),
        button("Skip", (820, -440), (220, 100), "Skip", [[INTRO, "SetActive", False], [OPENING + ":SkipEmmitter", "SkipSignal"]], "#303848"),
    ], active=False)
    # Last, so it covers everything while a mission starts or ends.
    loading = panel("MissionLoading", [text("Message", "Loading...", (0, 0), (800, 100), 60)], active=False, color="#0c1018")
    return [caption, map_button, counter, exit_button, dialog, map_panel, coins, loading]


def controller_object(hunts, kinds):
    fields = {
        "oWLoadingPanel": H + "MissionLoading", "missionTriggerPanel": H + "MissionDialog",
        "titleText": H + "MissionDialog/Title", "contextText": H + "MissionDialog/Context", "icon": H + "MissionDialog/Icon",
        "treasureCountSubPanel": H + "TreasureCount", "treasureCountText": H + "TreasureCount/Count",
        "exitMission": H + "ExitMission", "confettiEffect": "/CameraRig/MainCamera/Confetti",
        "coinsAttractionParent": H + "CoinsAttraction", "coinsText": H + "CoinsAttraction/Coins/Amount",
        "treasureMission": ["/OpenWorld/Hunts/Hunt%d" % i for i in range(len(hunts))],
    }
    for kind, field in [("Log", "logMission"), ("Container", "containerMission"), ("ContainerLifter", "containerLifterMission"),
                        ("WoodenBox", "woodenBoxMission"), ("CarTransportation", "carTransportationMission")]:
        fields[field] = ["@" + t["name"] for t in kinds[kind]]
    return obj("OpenWorld", [{"OpenWorldController": fields}], [
        obj("Hunts", None, [obj("Hunt%d" % i, [{"TreasureArray": {"treasureTemplate": "@" + t["name"], "treasureCountTarget": str(n)}}])
                            for i, (t, n) in enumerate(hunts)])])


def gameplay_scene(fields, extra_hud, extra_scene):
    """A gameplay scene on the open world's map: the career's controls, dialogs,
    camera and weather round a controller with the given settings. There is no
    set route here, so cruise control holds the speed without steering."""
    hud = career.hud(lifter.hud() + onfoot.hud() + extra_hud)
    for o in hud["children"]:
        if o["name"] == "MiniMap":
            for c in o["components"]:
                if "Minimap" in c: c["Minimap"] = {"worldMin": roads.WORLD_MIN, "worldMax": roads.WORLD_MAX}
    f = dict(career.BASE_FIELDS)
    f.update(vehicles.truck_fields())
    f.update(lifter.settings())
    f.update(onfoot.settings())
    f.update({"careerMode": False, "environment": "OpenWorldMap"})
    f.update(fields)
    roots = career.shared_roots()
    for o in roots:
        if o["name"] == "CameraRig":
            camera = o["children"][0]
            # The map is large: the far plane reaches across town.
            camera["components"][0]["Camera"]["farClipPlane"] = 1500
            # The mission's confetti bursts in front of the camera.
            camera["children"] = [obj("Confetti", [{"ParticleSystem": {
                "playOnAwake": True, "looping": False, "burst": 120, "lifetime": 2.5, "startSpeed": 5, "startSize": 0.25,
                "startColor": "#ff60c0", "endColor": "#40c0ff00", "gravityModifier": 0.5}}], active=False, pos=[0, 1, 8])]
        if o["name"] == "Traffic":
            o["components"][0]["TrafficSettings"]["carCount"] = 12
    return [career.controller_object(f)] + roots + cruise.scene([]) + extra_scene + [hud]


def generate():
    kinds = missions.templates()
    hunts = kinds.pop("Treasure")
    cut, anim = opening()
    driver = onfoot.scene()[0]
    objects = gameplay_scene({"openWorldMode": True, "openWorldGlobalTemplate": "@" + GLOBAL}, ow_hud(), [
        controller_object(hunts, kinds),
        obj("CutScenes", [{"CutscenesHandler": {"openWorldCutscenes": OPENING}}], [cut]),
        driver,
        obj("OnFootSpawns", [{"OnFootController": {"characterSpawnPoint_OpenWorld": "/OnFootSpawns/OpenWorld"}}], [
            obj("OpenWorld", pos=[round(ON_FOOT_SPAWN[0], 2), 0.05, round(ON_FOOT_SPAWN[1], 2)], rot=[0, 0, 0])]),
    ])
    write("scenes/OpenWorld.json", {"objects": objects}, __doc__)
    write("scenes/OpenWorldMap.json", owmap.scene(people.open_world()), owmap.__doc__)
    write("templates/%s.json" % GLOBAL, global_template(), """The open world's free-roaming content: where the truck waits and the
driver gets in, and the six mission pads with their markers and the points
the truck is put back at after a mission. Hidden while a mission runs.""")
    for t, _n in hunts:
        write("templates/%s.json" % t["name"], t, "An open-world treasure hunt: the truck, its start and the treasures on its way.")
    for kind, ts in kinds.items():
        for t in ts:
            write("templates/%s.json" % t["name"], t, "An open-world %s mission: the vehicle it hands the player, its start and its drop-off." % kind)
    write("animations/OpenWorldOpening.json", anim, "Animation controller OpenWorldOpening.")
