"""Oil-tanker level 14: refinery run. A short run from the farm road south to
the refinery and a full tank."""
from lib import *
from oiltanker import common, props

NUMBER = 14

LEVEL = common.Level(NUMBER, 180, "Refinery", (400, 160), (400, 0), common.FILL,
                     "Fill the tanker at the refinery.", props.rack)
