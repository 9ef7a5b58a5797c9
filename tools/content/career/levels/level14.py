"""Career level 14: wooden boxes for the railway yard. East along the
south-middle road, then north up the east road past the fire station to the
goods yard, where the forklift unloads the boxes beside a waiting wagon."""
from lib import *
from career.operations import forklift

NUMBER = 14
TIME = 300
NAME = "CareerLevel14"
STAGE = "WoodenBoxStage"
SITE = "RailwayYard"
START = (250, 200)
TOWARD = (400, 200)


def _elements():
    p = forklift.site_prop
    rails = [p(SITE, "Rail%d" % i, -20 + 5 * i, 0, [mr(0, [0.2, 0.15, 50], "#707070", center=[0, 0.08, 0])]) for i in range(2)]
    sleepers = [p(SITE, "Sleepers%d" % i, -17.5, -22 + 4 * i, [mr(0, [3.2, 0.1, 0.4], "#5a4030", center=[0, 0.05, 0])])
                for i in range(12)]
    wagons = [p(SITE, "Wagon%d" % i, -17.5, -12 + 14 * i, [mr(0, [3.0, 3.2, 12], ["#7a3020", "#405a70"][i], center=[0, 2.2, 0]),
                                                           mr(0, [2.2, 0.6, 10], "#202020", center=[0, 0.4, 0])]) for i in range(2)]
    stacks = [p(SITE, "Stack%d" % i, -6 + 4 * (i % 2), 14 + 3 * (i // 2), [
        mr(0, [1.2, 1.0 + 0.6 * (i % 3), 1.6], "#a07840", center=[0, 0.5 + 0.3 * (i % 3), 0])]) for i in range(4)]
    signal = [p(SITE, "Signal", -22.5, 20, [mr(3, [0.2, 5, 0.2], "#303030", center=[0, 2.5, 0]),
                                             mr(1, [0.4, 0.4, 0.4], "#20e040", center=[0, 5.0, 0], emissive=True)])]
    return rails + sleepers + wagons + stacks + signal


OPENING = forklift.opening(NUMBER, START, TOWARD, SITE, "The railway yard is waiting for a load of wooden boxes.")


def animations():
    return [OPENING["animation"]]


def hud():
    return [OPENING["hud"]]


def template():
    return forklift.level_template(NUMBER, STAGE, START, TOWARD, "Take the wooden boxes to the railway yard.",
                                   _elements())


def cutscenes():
    return OPENING["cutscene"], forklift.ending(STAGE)
