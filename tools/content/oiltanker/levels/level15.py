"""Oil-tanker level 15: the police station. North through town to the police
station on the centre road, whose standby generator needs fuel."""
from lib import *
from oiltanker import common, props

NUMBER = 15

LEVEL = common.Level(NUMBER, 240, "PoliceStation", (260, 0), (200, 0), common.EMPTY,
                     "The police station's generator needs fuel.", props.police, generator=True)
