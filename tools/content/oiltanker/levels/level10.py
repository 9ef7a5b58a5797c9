"""Oil-tanker level 10: the soccer ground. South down the west road from the
fairground to the soccer ground, whose floodlight generator needs fuel before
the evening match."""
from lib import *
from oiltanker import common, props

NUMBER = 10

LEVEL = common.Level(NUMBER, 200, "SoccerGround", (-400, 560), (-400, 400), common.EMPTY,
                     "The floodlights need fuel before kick-off.", props.soccer, generator=True)
