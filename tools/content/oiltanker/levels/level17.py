"""Oil-tanker level 17: the airport apron. The last job of the contract: from
the top of town down to the airfield, where a cargo plane waits on the apron;
the tanker fuels it until the tank is below half, the plane is ready and
fireworks close the contract."""
from lib import *
from oiltanker import common, props

NUMBER = 17

# The contract's last job: the typed briefings end at level 16, so this one has its own.
BRIEFING = "Last job of the contract! A cargo plane on the airport apron needs fuel before take-off. Fuel it and close the deal... "


def scene():
    return props.apron_fireworks()


LEVEL = common.Level(NUMBER, 300, "Airfield", (200, 540), (200, 400), common.HALF,
                     "Fuel the cargo plane on the airport apron.", props.plane, done=props.apron_done(),
                     # Behind the rig and above it: the plane's wing stands where the usual view would.
                     view=(5, 13, -30))
