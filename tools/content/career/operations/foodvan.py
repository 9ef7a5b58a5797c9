"""Lunch service at the food court: the food-van panel with its two swipe
sliders and the stage beside the van's pitch. The player's van is put away
when it is frozen on its pitch, so the stage carries its own van at the
same pose, hatch open and the cook inside; a customer walks over from the
tables, and the cook reaches out with the parcel, which passes to the
customer half-way through the swipe. The stage stays hidden until the panel
opens (the panel's timeline shows it)."""
import math

from lib import *
from art import dress, stage
from career import vehicles, world

SITE = "FoodCourt"
# Where the van is frozen; the level's park spot uses the same pose.
PARK = world.site_point(SITE, across=-8)
HEADING = world.heading_deg(world.site(SITE)[2])
STAGE = "FoodVanStage"
PANEL = "/HUD/FoodVanPanel"
C = PANEL + ":FoodVanController"
# Stage space: +z along the van, +x to its right, where the hatch opens.
WALK_FROM = [9.0, 0, -8.0]
WALK_TO = [2.4, 0, -0.6]
WALK_YAW = round(math.degrees(math.atan2(WALK_TO[0] - WALK_FROM[0], WALK_TO[2] - WALK_FROM[2])), 1)
PARCEL_HANDED = 0.5   # the parcel leaves the cook's hand past this point of the swipe
RIDE = 0.45   # the van's axles above the ground at rest


def _key(t, v): return {"t": t, "value": v}
def _state(name, curves, length=1):
    return {"name": name, "length": length, "timeParameter": name, "curves": curves}
def _params(*names): return [{"name": n, "type": "float", "default": 0} for n in names]


def animations():
    steps = 8  # strides over the walk
    swing = lambda s: [_key(i / steps, [s * (25 if i % 2 else -25), 0, 0]) for i in range(steps + 1)]
    return [
        {"name": "FoodVanScene", "parameters": _params("DriveCustomer"), "defaultState": "DriveCustomer",
         "states": [_state("DriveCustomer", [{"path": "Civilian", "property": "localPosition",
                                              "keys": [_key(0, WALK_FROM), _key(1, WALK_TO)]}])]},
        {"name": "FoodVanCivilian", "parameters": _params("Walking"), "defaultState": "Walking",
         "states": [_state("Walking", [{"path": "LegL", "property": "localEulerAngles", "keys": swing(1)},
                                       {"path": "LegR", "property": "localEulerAngles", "keys": swing(-1)}])]},
        {"name": "FoodVanCook", "parameters": _params("RaiseHandForward"), "defaultState": "RaiseHandForward",
         "states": [_state("RaiseHandForward", [
             {"path": "Cook/Arm", "property": "localEulerAngles", "keys": [_key(0, [0, 0, 0]), _key(1, [0, 0, 85])]},
             {"path": "HandedParcel", "property": "active",
              "keys": [_key(0, False), _key(PARCEL_HANDED + 0.01, True)]}])]},
    ]


def settings():
    return {"foodVanPanel": PANEL}


def _cam(name, pos, look):
    return obj(name, [{"VirtualCamera": {"priority": 20, "lookAt": "/%s/%s" % (STAGE, look), "fieldOfView": 50}}],
               pos=pos, active=False)


def _van():
    """The player's van as it stands on its pitch: the same model on the same
    wheels, the hatch open where the cook serves (the second view looks at
    the hatch)."""
    return obj("Van", None, [
        obj("Body", [dress.model("food_van", vehicles.FOOD_VAN_COLOR)], pos=[0, RIDE, 0]),
        obj("Hatch", pos=[0.96, 1.9, -0.6]),
    ] + [obj("Wheel%d" % i, [dress.model("wheel_car")], pos=[x, 0.35, z])
         for i, (x, z) in enumerate([(-0.85, 1.4), (0.85, 1.4), (-0.85, -1.4), (0.85, -1.4)])])


def _person(name, kind, extra=None, children=None, pos=None, rot=None, active=True, without=()):
    """The art library's jointed figure; the customer's walk swings its legs.
    `without` leaves limbs out (the cook's right arm is his serving arm)."""
    limbs = [p for p in stage.limbs(kind) if p["name"] not in without]
    return obj(name, extra, limbs + (children or []), pos=pos, rot=rot, active=active)


def terrace():
    """The tables the customer walks over from, in stage space. They belong to
    the court and stand there the whole level, so the level places them."""
    return [obj("Table%d" % i, [mr(3, [1.2, 0.1, 1.2], "#d0d0d0", center=[0, 0.75, 0])], [
        obj("Leg", [mr(3, [0.1, 0.75, 0.1], "#808080", center=[0, 0.375, 0])]),
        obj("Pole", [mr(3, [0.06, 1.6, 0.06], "#e8e8e8", center=[0, 1.6, 0])]),
        obj("Chairs", None, [obj("Chair%d" % k, [mr(0, [0.45, 0.45, 0.45], "#c05030", center=[0, 0.225, 0])], [
            obj("Back", [mr(0, [0.45, 0.5, 0.06], "#c05030", center=[0, 0.7, -0.2])])],
            pos=[0.95 * s, 0, 0], rot=[0, -90 * s, 0]) for k, s in enumerate((-1, 1))]),
        obj("Umbrella", [mr(5, [2.4, 0.6, 2.4], ["#e04040", "#40a0e0", "#f0c040"][i % 3], center=[0, 2.4, 0])])],
        pos=[10.5 + 3.5 * (i % 2), 0, -14 + 4 * (i // 2)]) for i in range(4)]


def scene():
    cook = _person("Cook", "cook", children=[
        # The arm pivots at the shoulder and swings out through the hatch.
        obj("Arm", [mr(0, [0.6, 0.13, 0.14], "#f4f4f4", center=[0.3, 0, 0])], [
            obj("FoodBox", [mr(0, [0.3, 0.2, 0.3], "#c08040")], pos=[0.7, 0, 0])], pos=[0.15, 1.55, 0], rot=[0, 0, -60]),
    ], pos=[0.75, 0, -0.6], without=("ArmR",))
    service = obj("Service", [{"Animator": {"controller": "FoodVanCook"}}], [
        cook, obj("HandedParcel", [mr(0, [0.3, 0.2, 0.3], "#c08040")], pos=[WALK_TO[0] - 0.35, 1.2, WALK_TO[2]], active=False)])
    civilian = _person("Civilian", "walker_blue", [{"Animator": {"controller": "FoodVanCivilian"}}],
                       pos=WALK_FROM, rot=[0, WALK_YAW, 0])
    return [obj(STAGE, [{"Animator": {"controller": "FoodVanScene"}}], [
        _van(), service, civilian,
        # The first view looks past the van's nose down the customer's way
        # from the tables to the hatch; the second watches the hatch.
        obj("ServeView", pos=[4, 1.0, -4]),
        _cam("Cam01", [9.5, 5, 11], "ServeView"),
        _cam("Cam02", [4.5, 2.4, 2.5], "Van/Hatch"),
    ], active=False, pos=world.pos3(PARK), rot=[0, HEADING, 0])]


def hud():
    act = [[C, "ManageSlider"]]
    return [panel("FoodVanPanel", [
        obj("Horizontal", [rt((0, -380), (1100, 90)), img("#40485880"),
                           {"Slider": {"direction": 1, "value": 0, "onValueChanged": act}}], [label("<<   swipe   >>", 36)]),
        obj("Vertical", [rt((760, -150), (110, 480)), img("#40485880"),
                         {"Slider": {"direction": 2, "value": 0, "onValueChanged": act}}], [label("^\nv", 44)], active=False),
    ], active=False, extra=[
        {"FoodVanController": {
            "horizontalSlider": PANEL + "/Horizontal", "verticalSlider": PANEL + "/Vertical",
            "_anim": "/" + STAGE, "civilianAnim": "/%s/Civilian" % STAGE, "cookAnim": "/%s/Service" % STAGE,
            "_cam01": "/%s/Cam01" % STAGE, "_cam02": "/%s/Cam02" % STAGE,
            "foodBox": "/%s/Service/Cook/Arm/FoodBox" % STAGE}},
        # Opening the panel brings up the stage; the controller picks its first view.
        {"Timeline": {"playOnAwake": True, "signalTimes": [0], "signalTargets": ["/" + STAGE],
                      "signalOperations": ["SetActive"], "signalArguments": ["true"]}},
    ])]
