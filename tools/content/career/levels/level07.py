"""Career level 7: a wrecked car to collect. The empty trailer goes east
along the south road past the gas station and north to the car dealer,
where the forklift lifts the wreck from the yard onto the trailer."""
from lib import *
from art import dress, sites
from art.vehicles import TRAFFIC_MODELS
from career.operations import forklift

NUMBER = 7
TIME = 300
NAME = "CareerLevel07"
STAGE = "WreckLoadStage"
SITE = "CarDealer"
START = (-150, 0)
TOWARD = (0, 0)


def _elements():
    p = forklift.site_prop
    colours = ["#c02020", "#2050c0", "#e0e0e0", "#202020", "#20a060", "#e0b020"]
    cars = [p(SITE, "Car%d" % i, -24 + 5 * (i % 4), 4 + 9 * (i // 4), [
        dress.model(TRAFFIC_MODELS[i % len(TRAFFIC_MODELS)], colours[i % len(colours)])]) for i in range(8)]
    showroom = [p(SITE, "Showroom", 16, 20, [dress.model(sites.showroom_model(22, 6, 8, "#404858"))])]
    flags = [p(SITE, "Flag%d" % i, -26 + 9 * i, -20, [mr(3, [0.15, 6, 0.15], "#c0c0c0", center=[0, 3, 0]),
                                                    mr(0, [0.05, 1.0, 1.6], colours[i], center=[0, 5.4, 0.8])]) for i in range(3)]
    return cars + showroom + flags


OPENING = forklift.opening(NUMBER, START, TOWARD, SITE, "A wrecked car waits in the car dealer's yard.")


def animations():
    return [OPENING["animation"]]


def hud():
    return [OPENING["hud"]]


def template():
    return forklift.level_template(NUMBER, STAGE, START, TOWARD, "Pick up the wrecked car at the car dealer.",
                                   _elements())


def cutscenes():
    return OPENING["cutscene"], forklift.ending(STAGE)
