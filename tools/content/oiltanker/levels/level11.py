"""Oil-tanker level 11: refuelling. From the west side across town to the
refinery's filling bay for a full tank."""
from lib import *
from oiltanker import common, props

NUMBER = 11

LEVEL = common.Level(NUMBER, 300, "Refinery", (-340, 200), (-200, 200), common.FILL,
                     "The tanker is empty: fill it at the refinery.", props.bay)
