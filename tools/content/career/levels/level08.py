"""Career level 8: the wrecked car goes to the parking lot. From the car
dealer's road north, west along the middle road and south to the lot,
where the forklift lifts the wreck off the trailer into an empty bay."""
from lib import *
from career.operations import forklift

NUMBER = 8
TIME = 300
NAME = "CareerLevel08"
STAGE = "WreckUnloadStage"
SITE = "ParkingLot"
START = (200, 40)
TOWARD = (200, 200)


def _elements():
    p = forklift.site_prop
    lines = [p(SITE, "Line%d" % i, -22 + 3.2 * i, 10, [mr(4, [0.15, 1, 5.0], "#f0f0f0")]) for i in range(7)]
    colours = ["#3060a0", "#a03030", "#d0d0d0", "#303030", "#c08020"]
    cars = [p(SITE, "Parked%d" % i, -20.4 + 3.2 * k, 10, [
        mr(0, [1.8, 0.8, 4.2], colours[i], center=[0, 0.6, 0]), mr(0, [1.5, 0.5, 2.0], colours[i], center=[0, 1.25, -0.2])])
        for i, k in enumerate([0, 1, 3, 4, 5])]
    booth = [p(SITE, "Booth", -8, -16, [mr(0, [2.0, 2.6, 2.0], "#d0c080", center=[0, 1.3, 0]),
                                         mr(0, [2.4, 0.2, 2.4], "#604020", center=[0, 2.7, 0])]),
             _barrier()]
    return lines + cars + booth


def _barrier():
    """The lot's barrier: its arm lies across the entrance and lifts while the
    truck is in front of it, dropping again once it has gone through."""
    gate = forklift.site_prop(SITE, "Barrier", -5, -16, [
        box([16, 4, 16], center=[0, 2, 0], trigger=True),
        {"Animator": {"controller": "Barrier"}},
        {"BarrierGate": {"gate": "."}},
    ], rot=90)
    gate["children"] = [obj("Arm", None, [obj("Bar", [mr(0, [0.15, 0.15, 4.0], "#e02020", center=[0, 0, 2.0])]),
                                          obj("Tip", pos=[0, 0, 4.0])], pos=[0, 1.0, 0])]
    return gate


def _arm(name, start, end):
    return {"name": name, "length": 1.5, "loop": False, "curves": [
        {"path": "Arm", "property": "localEulerAngles", "keys": [{"t": 0, "value": start}, {"t": 1.5, "value": end}]}]}


OPENING = forklift.opening(NUMBER, START, TOWARD, SITE, "The wrecked car has a bay waiting at the parking lot.")


def animations():
    return [OPENING["animation"],
            {"name": "Barrier", "defaultState": "Closed", "states": [
                _arm("Closed", [0, 0, 0], [0, 0, 0]), _arm("OpenBarrier", [0, 0, 0], [-80, 0, 0]),
                _arm("CloseBarrier", [-80, 0, 0], [0, 0, 0])]}]


def hud():
    return [OPENING["hud"]]


def template():
    return forklift.level_template(NUMBER, STAGE, START, TOWARD, "Take the wrecked car to the parking lot.",
                                   _elements())


def cutscenes():
    return OPENING["cutscene"], forklift.ending(STAGE)
