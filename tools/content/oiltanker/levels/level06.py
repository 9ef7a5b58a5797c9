"""Oil-tanker level 6: the construction site. North up the east avenue and
west to the building site, where the tanker tops up the site's diesel bowser
until the tank is below half."""
from lib import *
from oiltanker import common, props

NUMBER = 6

LEVEL = common.Level(NUMBER, 240, "Construction", (360, 0), (400, 0), common.HALF,
                     "The construction site is waiting for diesel.", props.bowser)
