"""Oil-tanker level 9: the fairground. The big wheel stops as its generators
run out; the tanker crosses town to the fairground on the west edge and fills
the generator, the wheel turns again and the fireworks go up."""
from lib import *
from oiltanker import common, props

NUMBER = 9

LEVEL = common.Level(NUMBER, 300, "Fairground", (200, 60), (200, 200), common.EMPTY,
                     "The big wheel has stopped: get fuel to the fairground!", props.fair, generator=True,
                     opening_signals=props.WHEEL_STOPS, done=props.fair_done())
