"""Oil-tanker level 3: the gas station. From the refinery road the full tanker
heads north, round the block and west along the bottom road to the city's gas
station, where it empties into the station's underground tank until it is
below half."""
from lib import *
from oiltanker import common, props

NUMBER = 3

LEVEL = common.Level(NUMBER, 240, "GasStation", (200, 60), (200, 0), common.HALF,
                     "Deliver fuel to the gas station.", props.station)
