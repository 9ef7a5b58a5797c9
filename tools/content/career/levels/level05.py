"""Career level 5: vegetable boxes for the food court. West along the
middle road from the east side of town, north at the corner and into the
market lot, where the forklift takes the crates off the trailer and sets
them down by the greengrocer's stall."""
from lib import *
from career.operations import forklift

NUMBER = 5
TIME = 300
NAME = "CareerLevel05"
STAGE = "VegetableStage"
SITE = "FoodCourt"
START = (120, 200)
TOWARD = (0, 200)


def _elements():
    p = forklift.site_prop
    tables = [p(SITE, "Table%d" % i, -22 + 7 * (i % 3), 8 - 9 * (i // 3), [
        mr(3, [1.4, 0.08, 1.4], "#e0e0e0", center=[0, 0.9, 0]), mr(3, [0.12, 0.9, 0.12], "#808080", center=[0, 0.45, 0])])
        for i in range(6)]
    umbrellas = [p(SITE, "Umbrella%d" % i, -22 + 7 * (i % 3), 8 - 9 * (i // 3), [
        mr(5, [2.6, 0.8, 2.6], ["#e04040", "#40a0e0", "#f0c030"][i % 3], center=[0, 2.6, 0])]) for i in range(6)]
    stalls = [p(SITE, "Kiosk%d" % i, -24 + 12 * i, 19, [
        mr(0, [5, 3, 3], ["#a05a3a", "#3a7a5a", "#7a3a6a"][i], center=[0, 1.5, 0]),
        mr(0, [5.6, 0.15, 4], "#f0f0e0", center=[0, 3.2, 0.4])]) for i in range(3)]
    sign = [p(SITE, "Sign", -14, -18, [mr(0, [0.2, 3.5, 0.2], "#404040", center=[0, 1.75, 0]),
                                     mr(0, [3.0, 1.2, 0.15], "#e08020", center=[0, 3.6, 0], emissive=True)])]
    return tables + umbrellas + stalls + sign


OPENING = forklift.opening(NUMBER, START, TOWARD, SITE, "The food court's market is waiting for fresh vegetables.")


def animations():
    return [OPENING["animation"]]


def hud():
    return [OPENING["hud"]]


def template():
    return forklift.level_template(NUMBER, STAGE, START, TOWARD, "Take the vegetable boxes to the food court.",
                                   _elements())


def cutscenes():
    return OPENING["cutscene"], forklift.ending(STAGE)
