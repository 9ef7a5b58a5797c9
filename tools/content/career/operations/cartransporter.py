"""The car transporter's unloading at the car dealer: a panel with a
vertical and a horizontal slider, and beside the dealer's lot a stand-in of
the truck and its two-deck trailer whose rear ramp drops, whose cars roll
off one after the other and whose upper deck comes down in between. The
stand-in stays hidden until the panel first opens, when the truck the
player drove is put away and the stand-in takes its place, seen through
four virtual cameras (the first is the starting view).

The stand-in's animation controller, CarTransporter, has one slider-scrubbed
state per swipe; the controller of the panel plays them in turn.
"""
from lib import *
from art import dress, job_vehicles
from career import world

PANEL = "/HUD/CarTransporterPanel"
RIG = "CarTransporterRig"
SITE = "CarDealer"
# Where the truck is parked in the dealer's lot: this far in from the lot's
# centre, so the ramp and the unloaded cars stay clear of the road.
PARK_ACROSS = 12.0

BED_TOP = 1.8           # height of the trailer bed
TRAILER_Z = -6.9        # trailer centre behind the truck's origin
TRAILER_REAR = -11.9    # where the ramp is hinged
RAMP_LENGTH = 5.0
RAMP_DOWN = -21.0       # the ramp's pitch when its end lies on the ground
DECK_UP, DECK_DOWN = 3.3, 2.0
CAR_HALF = 0.65         # half a car's height
RAMP_FOOT = TRAILER_REAR - RAMP_LENGTH * 0.93


def park_pose():
    """(point, heading in degrees) of the truck's origin where it is unloaded."""
    _, _, inward = world.site(SITE)
    return world.site_point(SITE, across=PARK_ACROSS), world.heading_deg(inward)


def settings():
    return {"carTransporterPanel": PANEL}


def _slider(name, pos, size, direction):
    return obj(name, [rt(pos, size), img("#404858c0"), {"Slider": {
        "value": 0, "direction": direction,
        "onValueChanged": [[PANEL + ":CarTransporterController", "ManageSlider"]]}}],
        [obj("Handle", [rt((0, 0), (size[1], size[1]) if size[0] > size[1] else (size[0], size[0])), img("#f0c040", ray=False)])])


def hud():
    rig = "/" + RIG
    return [panel("CarTransporterPanel", [
        text("Title", "Unload the cars", (0, 440), (1200, 100), 60),
        # Swiping left and swiping down both run a slider from 0 to 1.
        _slider("HorizontalSlider", (0, -400), (1000, 100), 1),
        _slider("VerticalSlider", (760, -150), (100, 480), 3),
    ], active=False, extra=[
        {"CarTransporterController": {
            "horizontalSlider": PANEL + "/HorizontalSlider", "verticalSlider": PANEL + "/VerticalSlider",
            "_anim": rig, "_cam01": rig + "/Cam01", "_cam02": rig + "/Cam02",
            "_cam03": rig + "/Cam03", "_cam04": rig + "/Cam04"}},
        # The stand-in appears with the panel, the moment the truck is put away.
        {"Timeline": {"playOnAwake": True, "signalTimes": [0], "signalTargets": [rig],
                      "signalOperations": ["SetActive"], "signalArguments": ["true"]}},
    ])]


def _car(name, color, pos):
    # The body model's origin is at its axles, 0.3 m above the car's base here.
    return obj(name, None, [
        obj("Body", [dress.model("carrier_car", color)], pos=[0, -0.35, 0]),
    ] + [obj("Wheel%d" % i, [dress.model("wheel_car")], pos=[x, -0.35, z])
         for i, (x, z) in enumerate([(-0.85, 1.3), (0.85, 1.3), (-0.85, -1.3), (0.85, -1.3)])], pos=pos)


def _cam(name, pos, look, active=False):
    return obj(name, [{"VirtualCamera": {"priority": 30, "lookAt": "/%s/%s" % (RIG, look), "fieldOfView": 50}}],
               pos=pos, active=active)


def scene():
    job_vehicles.car_carrier(BED_TOP, TRAILER_Z, RAMP_LENGTH)
    p, heading = park_pose()
    low = BED_TOP + CAR_HALF
    high = DECK_UP + 0.1 + CAR_HALF
    wheels = [obj("Wheel%d" % i, [dress.model("wheel_truck")], pos=[x, 0.55, z])
              for i, (x, z) in enumerate([(-1.1, 2.6), (1.1, 2.6), (-1.1, -1.6), (1.1, -1.6), (-1.1, -2.9), (1.1, -2.9),
                                          (-1.1, -9.4), (1.1, -9.4), (-1.1, -10.6), (1.1, -10.6)])]
    posts = [obj("Post%d" % i, [mr(0, [0.15, DECK_UP - BED_TOP + 0.4, 0.15], "#c0c4c8")],
                 pos=[x, (DECK_UP + BED_TOP) / 2, z]) for i, (x, z) in enumerate([(-1.2, -2.2), (1.2, -2.2), (-1.2, -11.6), (1.2, -11.6)])]
    return [obj(RIG, [{"Animator": {"controller": "CarTransporter"}}], [
        obj("Cab", [dress.model("truck_tractor", "#8a3c2c")], pos=[0, 1.0, 0]),
        obj("Chassis"),
        obj("Bed", [dress.model("carrier_bed")]),
        obj("Posts", None, posts),
        obj("UpperDeck", [dress.model("carrier_upper")], pos=[0, DECK_UP, TRAILER_Z]),
        # Hinged at the bed's rear edge; folded up while driving.
        obj("Ramp", None, [obj("Plate", [dress.model("carrier_ramp")])],
            pos=[0, BED_TOP, TRAILER_REAR], rot=[90, 0, 0]),
        _car("Car01", "#c0c0d0", [0, low, -5.0]),
        _car("Car02", "#3060a0", [0, high, -9.0]),
        obj("Wheels", None, wheels),
        _cam("Cam01", [9, 6, -6], "Bed", active=True),
        _cam("Cam02", [-7, 4, -20], "Ramp"),
        _cam("Cam03", [8, 7, -14], "UpperDeck"),
        _cam("Cam04", [-6, 3, -24], "Car02"),
    ], active=False, pos=world.pos3(p, 0.0), rot=[0, round(heading, 1), 0])]


def _pos(path, keys):
    return {"path": path, "property": "localPosition", "keys": [{"t": t, "value": v} for t, v in keys]}


def _rot(path, keys):
    return {"path": path, "property": "localEulerAngles", "keys": [{"t": t, "value": v} for t, v in keys]}


def _roll_off(car, start, side):
    """A car backing along the bed, down the ramp and aside onto the lot. It
    is there a little before the slider's end, so the last swipe never leaves
    it short."""
    x, y, z = start
    return [
        _pos(car, [(0, [x, y, z]), (0.4, [x, BED_TOP + CAR_HALF, TRAILER_REAR + 0.5]),
                   (0.7, [x, CAR_HALF, RAMP_FOOT]), (0.9, [side, CAR_HALF, RAMP_FOOT - 3.0])]),
        _rot(car, [(0, [0, 0, 0]), (0.4, [0, 0, 0]), (0.45, [-RAMP_DOWN, 0, 0]), (0.67, [-RAMP_DOWN, 0, 0]),
                   (0.73, [0, 0, 0]), (0.9, [0, -35 if side > 0 else 35, 0])]),
    ]


def animations():
    low = BED_TOP + CAR_HALF
    high = DECK_UP + 0.1 + CAR_HALF
    lowered = DECK_DOWN + 0.1 + CAR_HALF
    # What each swipe leaves behind, held by every later state, so a swipe that
    # ends between two frames still leaves the ramp, deck and cars where they belong.
    ramp_open = _rot("Ramp", [(0, [RAMP_DOWN, 0, 0])])
    car01_off = _pos("Car01", [(0, [3.5, CAR_HALF, RAMP_FOOT - 3.0])])
    car01_turned = _rot("Car01", [(0, [0, -35, 0])])
    deck_down = _pos("UpperDeck", [(0, [0, DECK_DOWN, TRAILER_Z])])

    def state(name, curves):
        return {"name": name, "length": 1, "timeParameter": name, "curves": curves}
    return [{
        "name": "CarTransporter",
        "parameters": [{"name": n, "type": "float", "default": 0}
                       for n in ["LifterOpen", "UnloadCar01", "LifterClose", "UnloadCar02"]],
        "defaultState": "LifterOpen",
        "states": [
            state("LifterOpen", [_rot("Ramp", [(0, [90, 0, 0]), (0.9, [RAMP_DOWN, 0, 0])])]),
            state("UnloadCar01", [ramp_open] + _roll_off("Car01", [0, low, -5.0], 3.5)),
            # The upper deck comes down with its car until it meets the ramp.
            state("LifterClose", [ramp_open, car01_off, car01_turned,
                                  _pos("UpperDeck", [(0, [0, DECK_UP, TRAILER_Z]), (0.9, [0, DECK_DOWN, TRAILER_Z])]),
                                  _pos("Car02", [(0, [0, high, -9.0]), (0.9, [0, lowered, -9.0])])]),
            state("UnloadCar02", [ramp_open, car01_off, car01_turned, deck_down] + _roll_off("Car02", [0, lowered, -9.0], -3.5)),
        ],
    }]
