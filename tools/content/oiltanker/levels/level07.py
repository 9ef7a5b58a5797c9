"""Oil-tanker level 7: the cargo area. West along the middle avenue and down
the west road to the harbour, where the generator of the container cranes is
running dry. Stay off the quay edge: the truck that goes over it into the
harbour ends the level."""
from lib import *
from oiltanker import common, props

NUMBER = 7

LEVEL = common.Level(NUMBER, 300, "Port", (260, 400), (200, 400), common.EMPTY,
                     "The harbour's generator is running dry. Mind the quay!", props.quay, generator=True,
                     fail=("QuayEdge", -26, 6, [12, 4, 14]))
