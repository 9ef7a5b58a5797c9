"""The forklift yards: the panel with its two swipe sliders, and one stage per
forklift job at the site where its level ends: vegetable boxes off the
trailer at the food court, a wrecked car onto the trailer at the car dealer,
the wrecked car off again at the parking lot, wooden boxes off at the
railway yard.

The player's truck is put away when it is frozen in the bay, so each stage
carries its own truck and trailer at the same pose, with the job's load. A
stage stays hidden until its level's ending shows it (the ending's timeline),
so only the yard of the level being played ever comes up, and only its first
view goes live. The forklift's controller picks the job by the career level
and scrubs the stage's animation, one state per swipe."""
import math

from lib import *
from art import dress, sites
from career import world

PANEL = "/HUD/ForkliftPanel"
C = PANEL + ":ForkliftController"
ROOT = "Forklifts"

# Stage space: +z along the parked truck, +x to its right; the forklift works
# from the right-hand side. The trailer bed is 6.9 m behind the cab.
BED_Z = -6.9
BED_TOP = 1.85
FAR_X = 16.0       # where a forklift waits for the truck
NEAR_X = 2.1       # forks under a load on the bed, the mast just clear of it
DROP_X = 11.0      # where an unloaded load is set down (or a loaded one waits)
REACH = 2.0        # from the forklift's origin to the middle of its forks
LIFT = 0.8         # how far a load is raised to carry it
FORK_REST = 0.3    # fork height while driving empty


def park(site):
    """The pose the truck is frozen at in a site's bay, shared with the level
    that ends there: 4 m short of the lot's centre, facing into the lot."""
    return world.site_point(site, across=-4), world.heading_deg(world.site(site)[2])


# One job per stage: its controller, the parameters ForkliftController scrubs
# (the step-1 state first, then the states played as steps 1 to 3 end), the
# camera fields, and whether the load starts on the bed (unloading) or beside
# the trailer (loading).
JOBS = [
    dict(stage="VegetableStage", site="FoodCourt", anim="_vagAnim", controller="ForkliftVegetableBoxes",
         params=["UnloadVagetableBoxes", "LoadBox", "DriveToUnload", "DropBox"],
         cams=["_cam_01", "_cam_02", "_cam_03", "_cam_04"], unload=True, load="boxes"),
    dict(stage="WreckLoadStage", site="CarDealer", anim="_wreckedAnim", controller="ForkliftLoadWreckedCar",
         params=["DriveForklift", "LoadWreckedCar", "DriveForkliftToTruck", "UnloadWreckedCar"],
         cams=["_cam_01_Wrecked", "_cam_02_Wrecked", "_cam_03_Wrecked", "_cam_04_Wrecked"], unload=False, load="wreck"),
    dict(stage="WreckUnloadStage", site="ParkingLot", anim="_unloadWreckedAnim", controller="ForkliftUnloadWreckedCar",
         params=["DriveForkliftToUnload", "LiftWreckedCar", "DriveForkliftToParkingLot", "DropWreckedCar"],
         cams=["_cam_01_UnloadWrecked", "_cam_02_UnloadWrecked", "_cam_03_UnloadWrecked", "_cam_04_UnloadWrecked"],
         unload=True, load="wreck"),
    dict(stage="WoodenBoxStage", site="RailwayYard", anim="_woodenAnim", controller="ForkliftWoodenBoxes",
         params=["DriveWoodenForklift", "UpliftWoodenBox", "ReverseForklift", "DropWoodenBox"],
         cams=["_cam_01_woodenBoxes", "_cam_02_woodenBoxes", "_cam_03_woodenBoxes", "_cam_04_woodenBoxes"],
         unload=True, load="crates"),
]


def stage_path(stage):
    return "/%s/%s" % (ROOT, stage)


def job(stage):
    return next(j for j in JOBS if j["stage"] == stage)


# ---------------------------------------------------------------- animation

def _v(*a): return [round(float(x), 3) for x in a]
def _curve(path, prop, a, b): return {"path": path, "property": prop, "keys": [{"t": 0, "value": a}, {"t": 1, "value": b}]}
def _fork(x): return _v(x, 0, BED_Z)
def _carriage(h): return _v(0, h, 0)
def _load(fork_x, h): return _v(fork_x - REACH, h, BED_Z)


def _tracks(unload):
    """Each state's curves at its parameter's 0 and 1. Every state writes the
    forklift, its forks and the load, so no state leaves a part where an
    earlier one put it. Steps 3 and 4 are swiped back from 1 to 0, so their
    tracks run from where the step ends (0) to where it starts (1)."""
    if unload:
        pick_h, drop_h, pick_x, drop_x = BED_TOP, 0.0, NEAR_X, DROP_X
    else:
        pick_h, drop_h, pick_x, drop_x = 0.0, BED_TOP, DROP_X, NEAR_X
    carry_h = max(pick_h, drop_h) + LIFT

    def f(h):  # the forks sit in the pallet (or under the car) just above its base
        return h + 0.05
    return [
        # 1: drive up to the load, forks coming down to it.
        [_curve("Forklift", "localPosition", _fork(FAR_X), _fork(pick_x)),
         _curve("Forklift/Mast/Carriage", "localPosition", _carriage(FORK_REST), _carriage(f(pick_h))),
         _curve("Load", "localPosition", _load(pick_x, pick_h), _load(pick_x, pick_h))],
        # 2: lift it.
        [_curve("Forklift", "localPosition", _fork(pick_x), _fork(pick_x)),
         _curve("Forklift/Mast/Carriage", "localPosition", _carriage(f(pick_h)), _carriage(f(carry_h))),
         _curve("Load", "localPosition", _load(pick_x, pick_h), _load(pick_x, carry_h))],
        # 3: carry it across, held high.
        [_curve("Forklift", "localPosition", _fork(drop_x), _fork(pick_x)),
         _curve("Forklift/Mast/Carriage", "localPosition", _carriage(f(carry_h)), _carriage(f(carry_h))),
         _curve("Load", "localPosition", _load(drop_x, carry_h), _load(pick_x, carry_h))],
        # 4: lower it where it goes.
        [_curve("Forklift", "localPosition", _fork(drop_x), _fork(drop_x)),
         _curve("Forklift/Mast/Carriage", "localPosition", _carriage(f(drop_h)), _carriage(f(carry_h))),
         _curve("Load", "localPosition", _load(drop_x, drop_h), _load(drop_x, carry_h))],
    ]


def animations():
    out = []
    for j in JOBS:
        states = [{"name": p, "length": 1, "timeParameter": p, "curves": c}
                  for p, c in zip(j["params"], _tracks(j["unload"]))]
        out.append({"name": j["controller"],
                    "parameters": [{"name": p, "type": "float", "default": 0} for p in j["params"]],
                    # The panel opens on the first swipe, which scrubs this state.
                    "defaultState": j["params"][0],
                    "states": states})
    return out


# ---------------------------------------------------------------- the stages

def _wheel(name, x, y, z, r, color="#202020"):
    big = r >= 0.5
    k = round(r / (0.55 if big else 0.35), 3)
    return obj(name, [dress.model("wheel_truck" if big else "wheel_car")], pos=_v(x, y, z), scale=[1, k, k])


def forklift(color="#f0b020"):
    """A counterbalance forklift facing along its +z, origin on the ground."""
    return obj("Forklift", None, [
        obj("Body", [dress.model("forklift_body")]),
        obj("Mast", [dress.model("forklift_mast")], [
            obj("Carriage", [dress.model("forklift_carriage")], pos=_carriage(FORK_REST)),
        ], pos=[0, 0, 0.8]),
        _wheel("WheelFL", -0.62, 0.35, 0.5, 0.35), _wheel("WheelFR", 0.62, 0.35, 0.5, 0.35),
        _wheel("WheelRL", -0.62, 0.3, -1.2, 0.3), _wheel("WheelRR", 0.62, 0.3, -1.2, 0.3),
    ], pos=_fork(FAR_X), rot=[0, -90, 0])


def stand_in_truck(cab="#8a8f99"):
    """The parked truck and its trailer, as the player left them."""
    return obj("Truck", None, [
        obj("Cab", [dress.model("truck_tractor", cab)], pos=[0, 0.95, 0]),
        obj("Chassis"),
        obj("Bed", [dress.model("trailer_flatbed")], pos=[0, BED_TOP - 0.25 - 0.595, BED_Z]),
    ] + [_wheel("Wheel%d" % i, x, 0.55, z, 0.55) for i, (x, z) in enumerate(
        [(-1.1, 2.6), (1.1, 2.6), (-1.1, -2.2), (1.1, -2.2), (-1.1, BED_Z - 3.5), (1.1, BED_Z - 3.5),
         (-1.1, BED_Z - 4.7), (1.1, BED_Z - 4.7)])])


def _pallet(children):
    """A pallet, its base at the load's origin, with the goods on it."""
    return [obj("Pallet", [mr(0, [1.2, 0.15, 1.6], "#8a6a40", center=[0, 0.075, 0])])] + children


def load(kind):
    if kind == "boxes":
        kids = _pallet([obj("Crate%d" % i, [mr(0, [0.55, 0.4, 0.75], "#6aa040", center=[0, 0.2, 0])], [
            obj("Greens", [mr(1, [0.45, 0.15, 0.6], "#3a8a30", center=[0, 0.42, 0])])],
            pos=_v(-0.3 + 0.6 * (i % 2), 0.15 + 0.42 * (i // 4), -0.4 + 0.8 * ((i // 2) % 2))) for i in range(8)])
    elif kind == "crates":
        kids = _pallet([obj("Crate%d" % i, [mr(0, [1.1, 0.6, 0.75], "#a07840", center=[0, 0.3, 0])], [
            obj("Slat", [mr(0, [1.12, 0.08, 0.77], "#7a5830", center=[0, 0.35, 0])])],
            pos=_v(0, 0.15 + 0.62 * (i // 2), -0.4 + 0.8 * (i % 2))) for i in range(4)])
    else:  # a wrecked car, lengthwise along the trailer, on its own wheels
        kids = [obj("Body", [mr(0, [1.9, 0.8, 4.2], "#5a6a8a", center=[0, 0.65, 0])]),
                obj("Roof", [mr(0, [1.6, 0.45, 1.8], "#4a5a78", center=[0.1, 1.2, -0.3])], rot=[0, 0, 8]),
                obj("Dent", [mr(1, [1.0, 0.5, 1.1], "#404040", center=[0.5, 1.05, 1.3])]),
                obj("Glass", [mr(0, [1.5, 0.3, 0.05], "#9ab0c0", center=[0, 1.1, 0.8])], rot=[20, 0, 0])] + [
            _wheel("Wheel%d" % i, x, 0.3, z, 0.3) for i, (x, z) in enumerate([(-0.85, 1.4), (0.85, 1.4), (-0.85, -1.4), (0.9, -1.5)])]
    return obj("Load", None, kids)


def dressing(stage):
    """What the yard keeps beside the drop point, so the set-down reads as arriving somewhere."""
    gx = DROP_X - REACH
    if stage == "VegetableStage":
        # The greengrocer's stall, its counter to the drop point.
        return [obj("Stall", [dress.model(sites.market_stall())], pos=_v(gx - 2.0, 0, BED_Z - 4.0), rot=[0, 90, 0])]
    if stage == "WoodenBoxStage":
        # Across the yard behind the drop point, clear of the forklift's way.
        return [obj("Wagon", None, [
            obj("Rails", [mr(0, [1.6, 0.12, 24], "#606060", center=[0, 0.06, 0])]),
            obj("Flatcar", [mr(0, [2.8, 0.5, 12], "#6a4030", center=[0, 1.1, 0])]),
            obj("Bogie1", [mr(0, [2.0, 0.6, 2.0], "#303030", center=[0, 0.4, -4.5])]),
            obj("Bogie2", [mr(0, [2.0, 0.6, 2.0], "#303030", center=[0, 0.4, 4.5])])], pos=_v(gx, 0, BED_Z - 5), rot=[0, 90, 0])]
    if stage == "WreckUnloadStage":
        return [obj("Bay", [mr(4, [3.0, 1, 5.5], "#e0e0e0")], pos=_v(gx, 0.04, BED_Z)),
                obj("Wreck2", [dress.model("wreck_body", "#704040")], pos=_v(gx, 0.35, BED_Z - 7), rot=[0, 6, 2])]
    # The dealer's yard corner where the wreck was left.
    return [obj("OilStain", [mr(4, [2.6, 1, 4.6], "#2a2a2e")], pos=_v(gx, 0.04, BED_Z)),
            obj("Barrier", None, [obj("Barrier%d" % i, [dress.model("site_barrier")], pos=[0, 0, -2.0 + 2.0 * i], rot=[0, 90, 0])
                                  for i in range(3)], pos=_v(gx + 4.8, 0, BED_Z))]


def _cam(stage, name, pos, look, active=False):
    return obj(name, [{"VirtualCamera": {"priority": 20, "lookAt": "%s/%s" % (stage_path(stage), look), "fieldOfView": 50}}],
               pos=_v(*pos), active=active)


def stage(j):
    s = j["stage"]
    p, heading = park(j["site"])
    pick = NEAR_X if j["unload"] else DROP_X
    drop = DROP_X if j["unload"] else NEAR_X
    ld = load(j["load"])
    ld["transform"] = {"position": _load(pick, BED_TOP if j["unload"] else 0.0)}
    return obj(s, [{"Animator": {"controller": j["controller"]}}], [
        stand_in_truck(), ld, forklift()] + dressing(s) + [
        # Approach, lift, carry, set down: each view looks at what the swipe moves.
        _cam(s, "Cam01", (FAR_X - 6, 10, BED_Z + 28), "Forklift", active=True),  # the truck and the forklift both in view
        _cam(s, "Cam02", (pick + 5, 4, BED_Z + 7), "Load"),
        _cam(s, "Cam03", ((pick + drop) / 2, 8, BED_Z + 17), "Forklift"),
        _cam(s, "Cam04", (drop + 5, 4, BED_Z - 5), "Load"),
    ], active=False, pos=world.pos3(p), rot=[0, round(heading, 1), 0])


def scene():
    return [obj(ROOT, None, [stage(j) for j in JOBS])]


def reveal(stage):
    """The timeline a level's ending carries to bring up its forklift stage."""
    return {"Timeline": {"playOnAwake": True, "signalTimes": [0], "signalTargets": [stage_path(stage)],
                         "signalOperations": ["SetActive"], "signalArguments": ["true"]}}


# ---------------------------------------------------------------- the panel

def settings():
    return {"forkLifterPanel": PANEL}


def hud():
    act = [[C, "SliderButtonPressed"]]
    fields = {"horizontalSlider": PANEL + "/Horizontal", "verticalSlider": PANEL + "/Vertical",
              "_verticalIcon": PANEL + "/Vertical/Icon", "_forkliftDown": "forkliftDown"}
    for j in JOBS:
        fields[j["anim"]] = stage_path(j["stage"])
        for i, f in enumerate(j["cams"]):
            fields[f] = "%s/Cam%02d" % (stage_path(j["stage"]), i + 1)
    return [panel("ForkliftPanel", [
        # 1 is at the left end: the first swipe drives the forklift left, towards the trailer.
        obj("Horizontal", [rt((0, -380), (1100, 90)), img("#40485880"),
                           {"Slider": {"direction": 1, "value": 0, "onValueChanged": act}}]),
        obj("Vertical", [rt((760, -150), (110, 480)), img("#40485880"),
                         {"Slider": {"direction": 2, "value": 0, "onValueChanged": act}}], [
            obj("Icon", [rt((0, 420), (110, 110)), {"Image": {"color": "#ffffff", "sprite": "forkliftUp", "raycastTarget": False}}]),
        ], active=False),
    ], active=False, extra=[{"ForkliftController": fields}])]


# ---------------------------------------------------------------- the levels that end here

def level_template(number, stage, start, toward, message, elements, traffic=True):
    """A forklift level: spawn on the road at `start` heading for the node
    `toward`, checkpoints along the way, and the destination in the bay of the
    stage's site, which opens the forklift panel. `elements` are the level's
    props (world positions)."""
    from career.common import checkpoints_along, destination, level_parts
    name = "CareerLevel%02d" % number
    site = job(stage)["site"]
    spot, heading = park(site)
    path = world.drive_path(start, toward, site, into=-4)
    cps = checkpoints_along(path, [0.25, 0.5, 0.78])
    spawn = world.lane_points([start, toward])[0]
    spawn_heading = world.heading_deg((toward[0] - start[0], toward[1] - start[1]))
    me = "/" + name
    return obj(name, [{"LevelController": {
        "isEndingCutScene": True, "isPlayerOn": True, "isLevelElementsOn": True, "isTrafficOn": traffic,
        "forkLifter": True, "startingMessage": message,
        **level_parts(me)}}], [
        obj("SpawnPoint", pos=world.pos3(spawn, 1.0), rot=[0, round(spawn_heading, 1), 0]),
        obj("Elements", None, elements),
        obj("CheckPoints", [{"checkPointsManager": {"counter": 0}}], cps),
        destination(me + "/ParkSpot", world.pos3(spot), round(heading, 1), bay=(6, 20), bay_z=-4),
        obj("ParkSpot", pos=world.pos3(spot, 1.0), rot=[0, round(heading, 1), 0]),
        obj("Route", None, world.waypoints(world.dense(path))),
    ])


def ending(stage):
    """A forklift level's ending: it brings up the level's stage, whose first
    view takes over from the chase camera as the panel opens."""
    return obj("Ending", [reveal(stage)], active=False)


def site_prop(site, name, along, across, comps, rot=0):
    """A prop in a site's lot, `along` to the right of someone facing in and `across` further in."""
    p = world.site_point(site, along, across)
    return obj(name, comps, pos=world.pos3(p), rot=[0, round(world.heading_deg(world.site(site)[2]) + rot, 1), 0])


OPENING_TIME = 6.0


def opening(number, start, toward, site, caption):
    """A forklift level's opening: the view sweeps from high over the yard the
    level ends in down to the truck waiting on the road, with a caption and a
    skip button; at its end the level starts as a skip would start it.
    Returns the cut-scene, its HUD panel and its animation controller."""
    cut = "/CutScenes/Level%02d/Opening" % number
    intro = "/HUD/Level%02dIntro" % number
    spawn = world.lane_points([start, toward])[0]
    over_site = world.pos3(world.site_point(site, along=-30, across=30), 35)
    dx, dz = toward[0] - start[0], toward[1] - start[1]
    n = math.hypot(dx, dz)
    # Ends 25 m behind the truck and above it, looking at it.
    near_truck = world.pos3((spawn[0] - dx / n * 25, spawn[1] - dz / n * 25), 9)
    controller = "Level%02dOpening" % number
    anim = {"name": controller, "states": [{"name": "Sweep", "length": OPENING_TIME, "curves": [
        {"path": "View", "property": "localPosition", "keys": [{"t": 0, "value": over_site}, {"t": OPENING_TIME, "value": near_truck}]},
        {"path": "Focus", "property": "localPosition",
         "keys": [{"t": 0, "value": world.pos3(world.site_point(site), 2)}, {"t": OPENING_TIME, "value": world.pos3(spawn, 2)}]}]}]}
    scene_obj = obj("Opening", [
        {"Animator": {"controller": controller}},
        {"SkipEmmitter": {}},
        {"Timeline": {"playOnAwake": True, "signalTimes": [0, OPENING_TIME, OPENING_TIME],
                      "signalTargets": [intro, intro, cut],
                      "signalOperations": ["SetActive", "SetActive", "SkipEmmitter.SkipSignal"],
                      "signalArguments": ["true", "false", ""]}},
    ], [
        obj("Focus", pos=world.pos3(world.site_point(site), 2)),
        obj("View", [{"VirtualCamera": {"priority": 30, "lookAt": cut + "/Focus", "fieldOfView": 50}}], pos=over_site),
    ], active=False)
    hud_obj = panel("Level%02dIntro" % number, [
        text("Caption", caption, (0, 380), (1600, 90), 56),
        button("Skip", (820, -440), (220, 100), "Skip", [[intro, "SetActive", False], [cut + ":SkipEmmitter", "SkipSignal"]],
               "#303848"),
    ], active=False)
    return {"cutscene": scene_obj, "hud": hud_obj, "animation": anim}
