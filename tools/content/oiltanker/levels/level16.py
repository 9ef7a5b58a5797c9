"""Oil-tanker level 16: the hospital. From the police station east and up to
the top road to the hospital, whose emergency generator must not run dry."""
from lib import *
from oiltanker import common, props

NUMBER = 16

LEVEL = common.Level(NUMBER, 240, "Hospital", (60, 400), (200, 400), common.EMPTY,
                     "The hospital's generator must not run dry!", props.hospital, generator=True)
