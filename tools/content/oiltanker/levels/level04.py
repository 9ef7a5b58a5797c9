"""Oil-tanker level 4: the railway engine. A long run across town from the
south side to the railway yard in the north-east, where a locomotive stands
with an empty tank; the tanker gives it everything that is left."""
from lib import *
from oiltanker import common, props

NUMBER = 4

LEVEL = common.Level(NUMBER, 300, "RailwayYard", (-60, 0), (0, 0), common.EMPTY,
                     "Get to the railway yard: the engine is waiting.", props.loco,
                     # Behind and above the rig: the locomotive stands where the usual view would.
                     view=(2, 15, -32))
