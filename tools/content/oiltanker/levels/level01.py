"""Oil-tanker level 1: the first day. The truck leaves town alone, drives down
the west avenue to the fuel depot and backs under a waiting tanker; the
tanker is hitched and the contract starts."""
from lib import *
from art import dress
from oiltanker import common, world

NUMBER = 1


def _elements():
    # The depot's other tankers, parked in a row beside the bay.
    # Each stands on its wheels and its landing legs, waiting for a truck.
    return [world.prop("Depot", "Tanker%d" % i, along, 2, None, [
        obj("Body", [dress.model("trailer_tanker")], pos=[0, 1.0, 0]),
        obj("Legs", [mr(0, [1.8, 0.9, 0.15], "#8c9096", center=[0, 0.45, 2.4])]),
    ] + [obj("W%d" % k, [dress.model("wheel_trailer")], pos=[x, 0.5, z])
         for k, (x, z) in enumerate([(-1.1, -3.4), (1.1, -3.4), (-1.1, -4.6), (1.1, -4.6)])])
        for i, along in enumerate([-22, -13, 13, 22])]

LEVEL = common.Level(NUMBER, 240, "Depot", (-200, 330), (-200, 200), None,
                     "Drive to the fuel depot and pick up your tanker.", _elements())
