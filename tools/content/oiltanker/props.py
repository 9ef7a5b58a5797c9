"""What the tanker levels deliver to or load from, placed where the rig's pipe
reaches (the receiver, right of the trailer) and around it: the refinery's
loading racks, the gas station's fill point, the locomotive, the site bowser,
the tractor, the cargo plane and the dressing of the generator levels; and
the fairground's and the airfield's closing fireworks."""
from lib import *
from art import dress
from oiltanker import fair as fairground, world
from oiltanker.common import RECEIVER
from oiltanker.world import block


def _beside(lv, name, x, z, comps, children=None, turn=0.0):
    """A prop at a stage point of the level, facing the truck's way (turned)."""
    return obj(name, comps, children, pos=lv.stage3(x, z), rot=[0, round(lv.heading + turn, 1), 0])


def rack(lv):
    return [lv.at_receiver("LoadingRack", [box([1.2, 5, 1.2], center=[0, 2.5, 0]), dress.model("loading_rack")])] + [
        _beside(lv, "Bollard%d" % i, 4.5, -14 + 5 * i, [dress.model("bollard")]) for i in range(4)]


def bay(lv):
    # The filling bay: a roof over the rack and a pump house beside it.
    return rack(lv) + [
        _beside(lv, "Roof", 7.5, -7, [mr(0, [11, 0.4, 16], "#c0c4c8", center=[0, 7, 0])],
                [obj("Post%d" % i, block([0.4, 7, 0.4], "#909498"), pos=[x, 0, z]) for i, (x, z) in enumerate([(-4.5, -7.5), (4.5, -7.5), (-4.5, 7.5), (4.5, 7.5)])]),
        _beside(lv, "PumpHouse", 16, -8, block([4, 3, 6], "#a05030"))]


def station(lv):
    return [lv.at_receiver("FillPoint", [mr(0, [2.0, 0.3, 2.0], "#505458", center=[0, 0.15, 0])], [
        obj("Cap%d" % i, [mr(3, [0.5, 0.6, 0.5], ["#20a040", "#f0c020", "#d02a2a"][i], center=[0, 0.4, 0])], pos=[-0.6 + 0.6 * i, 0, 0]) for i in range(3)])]


def loco(lv):
    return [lv.at_receiver("Locomotive", block([3.0, 4.2, 16], "#2a5a9a", y=0.6), [
        obj("Cab", [mr(0, [3.0, 1.4, 4], "#204880", center=[0, 5.5, -5])]),
        obj("Chimney", [mr(3, [0.6, 1.2, 0.6], "#202020", center=[0, 5.4, 4])]),
        obj("FuelTank", [mr(0, [2.6, 0.9, 6], "#303030", center=[0, 0.9, 0])])], turn=0)] + [
        _beside(lv, "Rail%d" % i, RECEIVER[0] + s, RECEIVER[1], [mr(0, [0.15, 0.15, 60], "#707070", center=[0, 0.08, 0])])
        for i, s in enumerate([-0.75, 0.75])] + [
        _beside(lv, "Wagon%d" % i, RECEIVER[0], RECEIVER[1] + 18 + 13 * i, block([3.0, 3.2, 11], "#7a4a30", y=0.6)) for i in range(2)]


def bowser(lv):
    return [lv.at_receiver("Bowser", [mr(3, [2.0, 4.0, 2.0], "#d0a020")], [
        obj("Wheels", [mr(0, [2.2, 0.8, 3.4], "#202020", center=[0, -1.4, 0])])], turn=0)] + [
        _beside(lv, "Digger", 14, -4, block([3, 3, 5], "#e0b020"), [obj("Boom", [mr(0, [0.6, 0.6, 6], "#e0b020", center=[0, 3.5, 4])])]),
        _beside(lv, "Crane", -14, 10, [mr(0, [1.2, 30, 1.2], "#e0b020", center=[0, 15, 0]), mr(0, [1.0, 1.0, 24], "#e0b020", center=[0, 30, 6])]),
        _beside(lv, "Rebar", 12, 8, block([6, 1, 3], "#704030"))]


def _generator_site(lv, things):
    # The cable from the generator to what it runs.
    return [_beside(lv, "Cable", RECEIVER[0] + 2, RECEIVER[1] + 6, [mr(0, [0.15, 0.1, 12], "#101010", center=[0, 0.05, 0])])] + things


def quay(lv):
    return _generator_site(lv, [
        _beside(lv, "Containers%d" % i, 16, -12 + 7 * i, block([3, 2.6, 6.1], ["#2a70b0", "#b04020", "#3a9040"][i], solid=False)) for i in range(3)] + [
        _beside(lv, "QuayWall", -26, 6, [mr(0, [12, 0.4, 14], "#2a5a8a", center=[0, -0.1, 0])])])


def fair(lv):
    return _generator_site(lv, [_beside(lv, "Sign", 14, 0, [mr(0, [0.3, 5, 0.3], "#808080", center=[0, 2.5, 0]),
                                                           mr(0, [4, 1.5, 0.2], "#ff40a0", center=[0, 5, 0], emissive=True)])])


def soccer(lv):
    return _generator_site(lv, [_beside(lv, "Floodlight%d" % i, 12, -14 + 22 * i, [mr(0, [0.5, 18, 0.5], "#808890", center=[0, 9, 0]),
                                                                              mr(0, [3, 1.5, 0.4], "#fff6d0", center=[0, 18, 0], emissive=True)]) for i in range(2)])


def parking(lv):
    return _generator_site(lv, [_beside(lv, "Car%d" % i, 14, -16 + 6 * i, block([1.9, 1.4, 4.4], ["#c0c0d0", "#3060a0", "#a03030", "#303030"][i], solid=False))
                                for i in range(4)] + [_beside(lv, "Barrier", 10, 12, [mr(0, [6, 0.2, 0.2], "#f0f0f0", center=[0, 1.1, 0])])])


def farm(lv):
    return [lv.at_receiver("Tractor", [mr(0, [1.8, 1.4, 3.2], "#2a8a3a", center=[0, 1.2, 0])], [
        obj("Cabin", [mr(0, [1.4, 1.4, 1.4], "#80b8e0", center=[0, 2.6, -0.6])]),
        obj("BigWheels", [mr(3, [1.8, 2.0, 1.8], "#202020", center=[0, 0, -1.0])], pos=[0, 0.9, 0], rot=[0, 0, 90]),
        obj("SmallWheels", [mr(3, [1.0, 1.8, 1.0], "#202020", center=[0, 0, 1.1])], pos=[0, 0.5, 0], rot=[0, 0, 90])])] + [
        _beside(lv, "Bale%d" % i, 14, -10 + 4 * i, [mr(3, [1.6, 1.4, 1.6], "#d0b050", center=[0, 0.8, 0])]) for i in range(4)]


def police(lv):
    return _generator_site(lv, [_beside(lv, "Light%d" % i, 12, -10 + 10 * i, [mr(0, [0.3, 5, 0.3], "#606060", center=[0, 2.5, 0]),
                                                                       mr(1, [0.6, 0.6, 0.6], "#fff6d0", center=[0, 5.2, 0], emissive=True)]) for i in range(3)])


def hospital(lv):
    return _generator_site(lv, [
        _beside(lv, "Hospital", 0, 24, block([40, 14, 10], "#eef0f4"), [
            obj("CrossV", [mr(0, [1.2, 4, 0.2], "#e02020", center=[0, 10.5, -5.1], emissive=True)]),
            obj("CrossH", [mr(0, [4, 1.2, 0.2], "#e02020", center=[0, 10.5, -5.1], emissive=True)])])])


def plane(lv):
    # A twin-engined cargo plane beside the rig, parallel to it, its wing over the hydrant.
    lying = [90, 0, 0]
    return [_beside(lv, "Plane", RECEIVER[0] + 9, RECEIVER[1], None, [
        obj("Fuselage", [mr(3, [3.4, 26, 3.4], "#e8ecf0")], pos=[0, 3.2, 0], rot=lying),
        obj("Nose", [mr(1, [3.4, 3.4, 4.0], "#e8ecf0")], pos=[0, 3.2, 13]),
        obj("Wing", [mr(0, [24, 0.4, 4], "#d0d4d8", center=[0, 3.8, 0])]),
        obj("Fin", [mr(0, [0.3, 5, 3], "#d02a2a", center=[0, 6.5, -11.5])]),
        obj("Tailplane", [mr(0, [9, 0.3, 2.5], "#d0d4d8", center=[0, 4.6, -11.8])]),
        obj("Engine0", [mr(3, [1.4, 3, 1.4], "#606468")], pos=[-6, 3.0, 1.0], rot=lying),
        obj("Engine1", [mr(3, [1.4, 3, 1.4], "#606468")], pos=[6, 3.0, 1.0], rot=lying),
        obj("Gear", [mr(0, [0.4, 1.6, 0.4], "#303030", center=[0, 0.8, 10])]),
        obj("MainGear", [mr(0, [4, 1.6, 0.6], "#303030", center=[0, 0.8, -1])]),
    ]), lv.at_receiver("FuelHydrant", [mr(0, [0.8, 0.5, 0.8], "#f0c020", center=[0, 0.25, 0])])]


# --- the fairground level and the last one

# The opening shows the wheel turning, then stopping as the fuel runs out.
WHEEL_STOPS = [(2.5, fairground.WHEEL, "PlaylandSwing.SwingStops", "")]


def fair_done():
    """The fairground's closing shot: the wheel turns again and the fireworks go up."""
    return [{"Timeline": {"playOnAwake": True, "signalTimes": [0.2, 0.6], "signalTargets": [fairground.WHEEL, fairground.FIREWORKS],
                          "signalOperations": ["SwingRotation.Resume", "FireWorks.FireWorksStarts"], "signalArguments": ["", ""]}}]


APRON_FIREWORKS = "/ApronFireworks"


def apron_fireworks():
    return [obj("ApronFireworks", [{"FireWorks": {"fireWorks": ["@Firework%d" % i for i in range(3)],
                                                  "pos": [APRON_FIREWORKS + "/Launch%d" % i for i in range(4)]}}],
                [obj("Launch%d" % i, pos=[-30 + 20 * i, 2, 30]) for i in range(4)], pos=world.at("Airfield"), rot=world.facing("Airfield"))]


def apron_done():
    return [{"Timeline": {"playOnAwake": True, "signalTimes": [0.5], "signalTargets": [APRON_FIREWORKS],
                          "signalOperations": ["FireWorks.FireWorksStarts"], "signalArguments": [""]}}]
