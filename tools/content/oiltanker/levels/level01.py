"""Oil-tanker level 1: the first day. The truck leaves town alone, drives down
the west avenue to the fuel depot and backs under a waiting tanker; the
tanker is hitched and the contract starts."""
from lib import *
from oiltanker import common, world

NUMBER = 1


def _elements():
    # The depot's other tankers, parked in a row beside the bay.
    return [world.prop("Depot", "Tanker%d" % i, along, 2, None, [
        obj("Tank", [mr(3, [2.4, 9.4, 2.4], "#d8dade")], pos=[0, 2.9, 0], rot=[90, 0, 0]),
        obj("Frame", [mr(0, [2.3, 0.3, 10], "#3a3a3e", center=[0, 1.45, 0])])]) for i, along in enumerate([-22, -13, 13, 22])]

LEVEL = common.Level(NUMBER, 240, "Depot", (-200, 330), (-200, 200), None,
                     "Drive to the fuel depot and pick up your tanker.", _elements())
