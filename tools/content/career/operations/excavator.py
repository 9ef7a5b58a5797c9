"""The excavator yard at the construction site: the panel with its two swipe
sliders, and the unloading stage beside the bay where the log truck stops.
The player's own truck is put away when it is frozen in the bay, so the
stage carries its own truck and trailer at the same pose, logs on the bed;
the excavator drives up, lifts the logs, backs away and lowers them on the
ground. The stage stays hidden until the panel opens (the panel's timeline
shows it), so the site is empty in every other level."""
from lib import *
from art import dress
from career import world

SITE = "Construction"
# Where the truck is frozen in the bay; the level's park spot uses the same pose.
PARK = world.site_point(SITE, across=-4)
HEADING = world.heading_deg(world.site(SITE)[2])
STAGE = "ExcavatorStage"
PANEL = "/HUD/ExcavatorPanel"
CONTROLLER = "ExcavatorLogs"
C = PANEL + ":ExcavatorController"

# Stage space: +z along the truck, +x to its right. The trailer bed is 6.9 m behind the cab.
BED_Z = -6.9
NEAR_X, FAR_X = 6.5, 14.0     # the excavator beside the trailer / backed off
LOGS_ON_BED = [0, 2.2, BED_Z]
LOGS_HELD_NEAR = [2.2, 5.2, BED_Z]
LOGS_HELD_FAR = [FAR_X - NEAR_X + 2.2, 5.2, BED_Z]
LOGS_ON_GROUND = [FAR_X - NEAR_X + 2.2, 0.45, BED_Z]
BOOM_UP, BOOM_DOWN = [0, 0, -25], [0, 0, 30]


def _key(t, v): return {"t": t, "value": v}
def _curve(path, prop, a, b): return {"path": path, "property": prop, "keys": [_key(0, a), _key(1, b)]}
def _state(name, curves):
    # Every step is scrubbed by its own slider through the parameter of the same name.
    return {"name": name, "length": 1, "timeParameter": name, "curves": curves}


def animations():
    return [{
        "name": CONTROLLER,
        "parameters": [{"name": p, "type": "float", "default": 0}
                       for p in ("DriveToTruck", "LiftLogs", "DriveBackToDropLogs", "DropLogs")],
        "defaultState": "DriveToTruck",
        "states": [
            _state("DriveToTruck", [_curve("Excavator", "localPosition", [FAR_X, 0, BED_Z], [NEAR_X, 0, BED_Z])]),
            _state("LiftLogs", [_curve("Logs", "localPosition", LOGS_ON_BED, LOGS_HELD_NEAR),
                                _curve("Excavator/Upper/Boom", "localEulerAngles", BOOM_DOWN, BOOM_UP)]),
            # Swiped back from 1 to 0, so the track runs from the backed-off pose to the trailer.
            _state("DriveBackToDropLogs", [_curve("Excavator", "localPosition", [FAR_X, 0, BED_Z], [NEAR_X, 0, BED_Z]),
                                           _curve("Logs", "localPosition", LOGS_HELD_FAR, LOGS_HELD_NEAR)]),
            _state("DropLogs", [_curve("Logs", "localPosition", LOGS_ON_GROUND, LOGS_HELD_FAR),
                                _curve("Excavator/Upper/Boom", "localEulerAngles", BOOM_DOWN, BOOM_UP)]),
        ],
    }]


def settings():
    return {"excavatorPanel": PANEL}


def _cam(name, pos, look, active=False):
    return obj(name, [{"VirtualCamera": {"priority": 20, "lookAt": "/%s/%s" % (STAGE, look), "fieldOfView": 50}}],
               pos=pos, active=active)


def _logs():
    return obj("Logs", None, [obj("Log%d" % i, [mr(3, [0.7, 8.5, 0.7], "#7a5030")],
                                  pos=[-0.8 + 0.8 * (i % 3), 0.7 * (i // 3), 0], rot=[90, 0, 0]) for i in range(6)],
               pos=LOGS_ON_BED)


def _truck():
    return obj("Truck", None, [
        obj("Cab", [dress.model("truck_tractor", "#8a5a2a")], pos=[0, 0.95, 0]),
        obj("Chassis"),
        obj("Bed", [dress.model("trailer_flatbed")], pos=[0, 1.6 - 0.595, BED_Z]),
    ] + [obj("Wheel%d" % i, [dress.model("wheel_truck")], pos=[x, 0.55, z])
         for i, (x, z) in enumerate([(-1.1, 2.6), (1.1, 2.6), (-1.1, -2.2), (1.1, -2.2),
                                     (-1.1, BED_Z - 3.5), (1.1, BED_Z - 3.5)])])


def _excavator():
    return obj("Excavator", None, [
        obj("Tracks", [dress.model("excavator_tracks")]),
        obj("Upper", [dress.model("excavator_upper")], [
            # Pivots at the body's front edge, reaching towards the trailer.
            obj("Boom", [dress.model("excavator_boom")], pos=[-1.0, 2.4, 0], rot=BOOM_DOWN),
        ]),
    ], pos=[FAR_X, 0, BED_Z])


def scene():
    # Logs dropped on earlier runs, clear of the excavator's track and of where this load goes down.
    props = [obj("Pile%d" % i, [mr(3, [0.7, 8.0, 0.7], "#6a4528")],
                 pos=[LOGS_ON_GROUND[0] - 0.75 + 0.75 * (i % 3) + 0.375 * (i // 3), 0.35 + 0.62 * (i // 3), BED_Z - 10],
                 rot=[90, 0, 0]) for i in range(5)]
    return [obj(STAGE, [{"Animator": {"controller": CONTROLLER}}], [
        _truck(), _logs(), _excavator(), obj("LogPile", None, props),
        # Driving up: from ahead of the truck, the truck and the excavator side by side.
        _cam("Cam01", [-1, 12, BED_Z + 26], "Excavator", active=True),
        _cam("Cam02", [-6, 8, BED_Z + 10], "Logs"),
        _cam("Cam03", [10, 9, BED_Z + 16], "Excavator"),
        _cam("Cam04", [1, 7, BED_Z - 17], "Logs"),
    ], active=False, pos=world.pos3(PARK), rot=[0, HEADING, 0])]


def hud():
    act = [[C, "ManageUnloadLogs"]]
    return [panel("ExcavatorPanel", [
        obj("Horizontal", [rt((0, -380), (1100, 90)), img("#40485880"),
                           {"Slider": {"direction": 1, "value": 0, "onValueChanged": act}}], [label("<<   swipe   >>", 36)]),
        obj("Vertical", [rt((760, -150), (110, 480)), img("#40485880"),
                         {"Slider": {"direction": 2, "value": 0, "onValueChanged": act}}], [label("^\nv", 44)], active=False),
    ], active=False, extra=[
        {"ExcavatorController": {
            "horizontalSlider": PANEL + "/Horizontal", "verticalSlider": PANEL + "/Vertical",
            "_logsAnim": "/" + STAGE,
            "_cam_01": "/%s/Cam01" % STAGE, "_cam_02": "/%s/Cam02" % STAGE,
            "_cam_03": "/%s/Cam03" % STAGE, "_cam_04": "/%s/Cam04" % STAGE}},
        # Opening the panel brings up the stage with its first view.
        {"Timeline": {"playOnAwake": True, "signalTimes": [0], "signalTargets": ["/" + STAGE],
                      "signalOperations": ["SetActive"], "signalArguments": ["true"]}},
    ])]
