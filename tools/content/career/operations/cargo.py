"""The container unloading at the port: the panel with its two swipe sliders
and, at the truck's parking bay in the port, the machine scene they drive:
a stand-in of the truck and trailer with the container, and the port's
container lifter that drives up, lifts the container off, backs away with
it and sets it down. The truck itself is hidden when the panel opens, so
the stand-in stands exactly where the truck is parked; the whole scene stays
hidden until the panel shows it."""
from lib import *
from art import dress, stage
from career import world

RIG = "/CargoRig"
CARGO = "/HUD/CargoPanel:CargoController"
# The truck's parking pose at the port, shared with the level that ends here.
PARK = world.site_point("Port", across=4)
_, _, _INWARD = world.site("Port")
PARK_HEADING = world.heading_deg(_INWARD)

# Rig coordinates: +z is the parked truck's forward, +x its right.
TRAILER_Z = -6.9
BED_Y = 2.95           # the container's centre on the trailer
DECK_Y = BED_Y - 1.3 - 0.845   # the flatbed model's origin, its deck top under the container
LIFTED_Y = 4.3
GROUND_Y = 1.3
FAR_X, AT_X = 18.0, 6.6   # the lifter: waiting, and with its fork against the container
AWAY_X = 16.0
REACH = 5.0               # the fork ahead of the lifter's origin


def settings():
    return {"cargoPanel": "/HUD/CargoPanel"}


def hud():
    changed = [[CARGO, "ManageUnloadContainer"]]
    return [obj("CargoPanel", [FULL,
        {"CargoController": {"horizontalSlider": "HorizontalSlider", "verticalSlider": "VerticalSlider",
                             "_cargoAnim": RIG, "_vitualCam_01": RIG + "/Cam01",
                             "_vitualCam_02": RIG + "/Cam02", "_vitualCam_03": RIG + "/Cam03"}},
        # The machine scene appears with the panel.
        {"Timeline": {"playOnAwake": True, "duration": 0.1, "signalTimes": [0.02], "signalTargets": [RIG],
                      "signalOperations": ["SetActive"], "signalArguments": ["true"]}}], [
        # Swiped left to drive the lifter up, right to back it away.
        obj("HorizontalSlider", [rt((0, -400), (1000, 90)), img("#404858"),
                                 {"Slider": {"value": 0, "direction": 1, "onValueChanged": changed}}],
            [obj("Track", [rt((0, 0), (980, 20)), img("#f0c040", ray=False)])]),
        # Swiped down both to lift the container and to set it down.
        obj("VerticalSlider", [rt((780, -150), (110, 480)), img("#404858"),
                               {"Slider": {"value": 0, "direction": 3, "onValueChanged": changed}}],
            [obj("Track", [rt((0, 0), (20, 620)), img("#f0c040", ray=False)])], active=False),
    ], active=False)]


def _lifter():
    # The spreader rides the mast with the container it clamps.
    fork = obj("Fork", [dress.model("port_lifter_spreader")], pos=[0, BED_Y, REACH - 0.2])
    return obj("Lifter", None, [obj("Body", [dress.model("port_lifter")]), fork],
               pos=[FAR_X, 0, TRAILER_Z], rot=[0, -90, 0])


def scene():
    cam = lambda name, pos, rot, on: obj(name, [{"Camera": {"fieldOfView": 55}}], pos=pos, rot=rot, active=on)
    return [obj("CargoRig", [{"Animator": {"controller": "CargoLifter"}}], [
        obj("TruckStandIn", None, stage.showroom_truck(0, "#7a8090")),
        # The flatbed sits so its deck meets the container's floor.
        obj("TrailerStandIn", None, [obj("Deck", [dress.model("trailer_flatbed", "#50545c")], pos=[0, DECK_Y, 0])] + [
            obj("W%d" % i, [dress.model("wheel_trailer")], pos=[x, 0.5, z])
            for i, (x, z) in enumerate([(-1.1, -3.4), (1.1, -3.4), (-1.1, -4.6), (1.1, -4.6)])], pos=[0, 0, TRAILER_Z]),
        obj("Container", [dress.model("cargo_container")], pos=[0, BED_Y, TRAILER_Z]),
        _lifter(),
        obj("GroundMark", [mr(4, [3.4, 1, 9.6], "#f0f0f0", emissive=True)], pos=[AWAY_X - REACH, 0.04, TRAILER_Z]),
        cam("Cam01", [20, 14, 8], [30, -135, 0], True),
        cam("Cam02", [10, 5, 2], [10, -142, 0], False),
        cam("Cam03", [12, 10, -22], [28, 0, 0], False),
    ], pos=world.pos3(PARK), rot=[0, round(PARK_HEADING, 1), 0], active=False)]


def _keys(*pairs):
    return [{"t": t, "value": v} for t, v in pairs]


def _state(name, lifter_x, container, fork_y):
    """A state scrubbed by the parameter of its own name: the lifter's x, the
    container's (x, y) and the fork's height, each from t = 0 to t = 1."""
    (lx0, lx1), ((cx0, cy0), (cx1, cy1)), (fy0, fy1) = lifter_x, container, fork_y
    return {"name": name, "length": 1, "timeParameter": name, "curves": [
        {"path": "Lifter", "property": "localPosition", "keys": _keys((0, [lx0, 0, TRAILER_Z]), (1, [lx1, 0, TRAILER_Z]))},
        {"path": "Container", "property": "localPosition", "keys": _keys((0, [cx0, cy0, TRAILER_Z]), (1, [cx1, cy1, TRAILER_Z]))},
        {"path": "Lifter/Fork", "property": "localPosition", "keys": _keys((0, [0, fy0, REACH - 0.2]), (1, [0, fy1, REACH - 0.2]))},
    ]}


def animations():
    away_c = AWAY_X - AT_X
    return [{"name": "CargoLifter", "defaultState": "DriveToContainer",
             "parameters": [{"name": n, "type": "float", "default": 0} for n in
                            ("DriveToContainer", "AttachContainer", "DriveAwayContainer", "DropContainer", "LiftContainer")],
             "states": [
                 _state("DriveToContainer", (FAR_X, AT_X), ((0, BED_Y), (0, BED_Y)), (BED_Y, BED_Y)),
                 _state("AttachContainer", (AT_X, AT_X), ((0, BED_Y), (0, LIFTED_Y)), (BED_Y, LIFTED_Y)),
                 # Scrubbed from 1 back to 0 as the lifter backs away with the container.
                 _state("DriveAwayContainer", (AWAY_X, AT_X), ((away_c, LIFTED_Y), (0, LIFTED_Y)), (LIFTED_Y, LIFTED_Y)),
                 _state("DropContainer", (AWAY_X, AWAY_X), ((away_c, LIFTED_Y), (away_c, GROUND_Y)), (LIFTED_Y, GROUND_Y)),
             ]}]
