"""Oil-tanker level 2: the first load. With the empty tanker hitched the rig
runs south from the depot and east along the bottom road to the refinery,
parks beside the loading rack and fills the tank."""
from lib import *
from oiltanker import common, props

NUMBER = 2

LEVEL = common.Level(NUMBER, 240, "Refinery", (-200, 130), (-200, 0), common.FILL,
                     "Fill the tanker at the refinery.", props.rack)
