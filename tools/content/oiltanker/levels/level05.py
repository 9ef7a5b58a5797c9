"""Oil-tanker level 5: back for fuel. From the railway yard the empty tanker
runs south down the east avenue to the refinery's filling bay and fills up."""
from lib import *
from oiltanker import common, props

NUMBER = 5

LEVEL = common.Level(NUMBER, 240, "Refinery", (400, 540), (400, 400), common.FILL,
                     "Fill up at the refinery.", props.bay)
