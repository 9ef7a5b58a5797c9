"""The fairground at the west edge of town: the big wheel whose gondolas carry
lit picture panels, turning on its frame, and the fireworks over it. Level 9
runs out of fuel there: its opening stops the wheel, its panels stay dark
until the level starts, and when the generator is full the wheel turns again
and the fireworks go up. The fireworks are templates launched from fixed
places at random."""
import math

from lib import *
from oiltanker import world

SITE = "Fairground"
HUB = 15.0
RADIUS = 11.0
GONDOLAS = 8
WHEEL = "/Fairground/Wheel"
FIREWORKS = "/Fairground/Fireworks"
COLOURS = ["#ff4060", "#40d0ff", "#ffd040", "#80ff60", "#ff80ff"]


def _wheel():
    spokes = [obj("Spoke%d" % i, [mr(0, [0.3, RADIUS * 2, 0.3], "#e0e0e8")], rot=[0, 0, 180 / GONDOLAS * i]) for i in range(GONDOLAS)]
    rim = [obj("Rim%d" % i, [mr(0, [0.3, 2 * math.pi * RADIUS / (GONDOLAS * 2) + 0.4, 0.3], "#f0f0f8")],
               pos=[round(RADIUS * math.cos(a), 2), round(RADIUS * math.sin(a), 2), 0], rot=[0, 0, round(math.degrees(a), 1)])
           for i, a in ((i, 2 * math.pi * i / (GONDOLAS * 2)) for i in range(GONDOLAS * 2))]
    gondolas = []
    for i in range(GONDOLAS):
        a = 2 * math.pi * i / GONDOLAS
        gondolas.append(obj("Gondola%d" % i, [mr(0, [2.0, 1.6, 1.6], "#404858", center=[0, -1.0, 0])], [
            obj("Picture", [mr(0, [1.6, 1.0, 0.05], COLOURS[i % len(COLOURS)], center=[0, -1.0, -0.83], emissive=True)])],
            pos=[round(RADIUS * math.cos(a), 2), round(RADIUS * math.sin(a), 2), 0]))
    return obj("Wheel", [
        {"PlaylandSwing": {"ferrisImages": [WHEEL + "/Gondola%d/Picture" % i for i in range(GONDOLAS)]}},
        {"SwingRotation": {"axis": [0, 0, 1], "degreesPerSecond": 9}},
    ], [obj("Hub", [mr(3, [1.6, 1.2, 1.6], "#c0c0c8")], rot=[90, 0, 0])] + spokes + rim + gondolas, pos=[0, HUB, 0])


def scene():
    legs = [obj("Leg%d" % i, [mr(0, [0.6, HUB + 1, 0.6], "#b0b0b8", center=[0, (HUB + 1) / 2, 0])],
                pos=[s * 5, 0, z], rot=[0, 0, -s * 18]) for i, (s, z) in enumerate([(-1, -1.2), (1, -1.2), (-1, 1.2), (1, 1.2)])]
    launch = [obj("Launch%d" % i, pos=[-24 + 12 * i, 2, 10]) for i in range(5)]
    # The stalls line the lot's sides, clear of the bay in the middle.
    stalls = [obj("Stall%d" % i, [mr(0, [4, 3, 3], COLOURS[i], center=[0, 1.5, 0]), mr(5, [5, 1.5, 4], "#f0f0f0", center=[0, 3.8, 0])],
                  pos=[x, 0, -14]) for i, x in enumerate([-30, -21, -12, 21, 30])]
    return [obj("Fairground", None, legs + stalls + [
        _wheel(),
        obj("Fireworks", [{"FireWorks": {"fireWorks": ["@Firework%d" % i for i in range(3)], "pos": [FIREWORKS + "/Launch%d" % i for i in range(5)]}}],
            launch),
    ], pos=world.at(SITE, 0, 14), rot=world.facing(SITE))]


def firework(name, color):
    """A shell that climbs, bursts into stars and is removed when spent."""
    return obj(name, [{"Destroyer": {"destroyAfter": 4}},
                      {"Timeline": {"playOnAwake": True, "signalTimes": [0.8], "signalTargets": ["/%s/Burst" % name],
                                    "signalOperations": ["SetActive"], "signalArguments": ["true"]}}], [
        obj("Trail", [{"ParticleSystem": {"playOnAwake": True, "looping": False, "duration": 0.8, "emissionRate": 40, "lifetime": 0.5,
                                          "startSpeed": 1, "startSize": 0.3, "endSize": 0.05, "startColor": "#ffe0a0",
                                          "endColor": "#ff802000", "additive": True}}]),
        # A sphere of glowing stars that drift down and fade.
        obj("Burst", [{"ParticleSystem": {"playOnAwake": True, "looping": False, "burst": 90, "lifetime": 1.6, "startSpeed": 9,
                                          "startSize": 0.7, "endSize": 0.15, "startColor": "#ffffff", "endColor": color[:7] + "00",
                                          "coneAngle": 180, "gravityModifier": 0.3, "additive": True}}],
            pos=[0, 26, 0], active=False),
    ])


def templates():
    return {"Firework%d" % i: firework("Firework%d" % i, c) for i, c in enumerate(["#ff4060", "#40d0ff", "#ffd040"])}
