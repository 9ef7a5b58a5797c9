"""Oil-tanker level 13: the farm. From the centre of town south and east out
to the farm beyond the east avenue, where the tractor stands in the yard with
an empty tank; the tanker fills it until the tank is below half."""
from lib import *
from oiltanker import common, props

NUMBER = 13

LEVEL = common.Level(NUMBER, 240, "Farm", (0, 260), (0, 200), common.HALF,
                     "Out to the farm: the tractor needs diesel.", props.farm)
