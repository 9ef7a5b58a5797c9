"""Oil-tanker level 12: the parking lot. West along the bottom road and up
the centre road to the parking lot, where the generator of the lot's lights
and barriers needs fuel."""
from lib import *
from oiltanker import common, props

NUMBER = 12

LEVEL = common.Level(NUMBER, 240, "ParkingLot", (340, 0), (200, 0), common.EMPTY,
                     "The parking lot's generator needs fuel.", props.parking, generator=True)
