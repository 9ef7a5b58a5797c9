"""Oil-tanker level 8: refinery run. From the harbour the empty tanker crosses
the whole south of town along the bottom road to the refinery and fills up."""
from lib import *
from oiltanker import common, props

NUMBER = 8

LEVEL = common.Level(NUMBER, 300, "Refinery", (-400, 60), (-400, 0), common.FILL,
                     "Back to the refinery for another load.", props.rack)
